-- "CON": the main window's answer for an entry of work whose window this
-- build of the program does not include yet.
INSERT INTO "MENSAJES" ("OBJETO", "CODIGO", "TXT_CAS", "TXT_EUS") VALUES
    ('CON', 6, 'Esta opción todavía no está disponible en esta versión del programa.',
               'Aukera hau oraindik ez dago erabilgarri programaren bertsio honetan.');
