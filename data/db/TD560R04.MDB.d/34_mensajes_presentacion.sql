-- "VAL": the further refusal of a filing run. 19 is followed by one blank
-- and the record type that could not be built.
INSERT INTO "MENSAJES" ("OBJETO", "CODIGO", "TXT_CAS", "TXT_EUS") VALUES
    ('VAL', 19, 'No se ha podido preparar el fichero de datos para el módulo de impresión; no se ha impreso ni presentado nada. Registro:',
                'Ezin izan da inprimatze-modulurako datu-fitxategia prestatu; ez da ezer inprimatu edo aurkeztu. Erregistroa:');
