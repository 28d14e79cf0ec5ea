-- "DEC560": the questions of the return form. 1 before a print or an
-- internet file of a return that is new or differs from its stored row
-- (the run records the stored row as filed, so it must hold what is
-- filed); 2 when the form is left with boxes that differ from the stored
-- row.
INSERT INTO "MENSAJES" ("OBJETO", "CODIGO", "TXT_CAS", "TXT_EUS") VALUES
    ('DEC560', 1,
        'Para imprimir o presentar la declaración hay que grabarla antes con los datos que muestra la pantalla. ¿Desea grabarla ahora?',
        'Aitorpena inprimatu edo aurkeztu aurretik, pantailan dauden datuekin grabatu behar da. Orain grabatu nahi duzu?'),
    ('DEC560', 2,
        'Los cambios de la declaración no se han grabado y se perderán. ¿Desea salir sin grabarlos?',
        'Aitorpenaren aldaketak ez dira grabatu eta galdu egingo dira. Grabatu gabe irten nahi duzu?');
