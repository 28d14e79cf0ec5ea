-- "CLS": the period window's answer when the stored return it was to move
-- is no longer there as it was listed (its row matched nothing), so nothing
-- was changed.
INSERT INTO "MENSAJES" ("OBJETO", "CODIGO", "TXT_CAS", "TXT_EUS") VALUES
    ('CLS', 20, 'No se ha encontrado la declaración que se quería cambiar; no se ha cambiado nada. Vuelva a abrir la lista de declaraciones.',
                'Ez da aurkitu aldatu nahi zen aitorpena; ez da ezer aldatu. Ireki berriro aitorpenen zerrenda.');
