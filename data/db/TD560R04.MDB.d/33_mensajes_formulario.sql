-- "DEC560": the question of the return form before a print or an internet
-- file of a return that is new or differs from its stored row (the run
-- records the stored row as filed, so it must hold what is filed).
INSERT INTO "MENSAJES" ("OBJETO", "CODIGO", "TXT_CAS", "TXT_EUS") VALUES
    ('DEC560', 1,
        'Para imprimir o presentar la declaración hay que grabarla antes con los datos que muestra la pantalla. ¿Desea grabarla ahora?',
        'Aitorpena inprimatu edo aurkeztu aurretik, pantailan dauden datuekin grabatu behar da. Orain grabatu nahi duzu?');
