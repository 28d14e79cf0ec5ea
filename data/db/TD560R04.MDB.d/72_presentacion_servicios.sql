-- The closing lines of the error tree window and of its printed list when
-- something could not be shown: each text is followed by one blank and the
-- number left out (groups beyond the window's 1,000, errors beyond the
-- tree's maximum, list lines beyond the printed 5,000 nodes).
INSERT INTO "PRESENTACION_MENSAJES" ("CODIGO", "DES_CAS", "DES_EUS") VALUES
    ('M_GRUPOS_OMITIDOS', 'Grupos de errores que no se muestran en esta lista:',
                          'Zerrenda honetan erakusten ez diren errore-taldeak:'),
    ('M_ERRORES_OMITIDOS', 'Errores no recogidos por superar el número máximo de errores de la lista:',
                           'Zerrendaren errore kopuru handiena gainditzeagatik jaso ez diren erroreak:'),
    ('M_LINEAS_OMITIDAS', 'Líneas que no se han impreso:',
                          'Inprimatu ez diren lerroak:');
