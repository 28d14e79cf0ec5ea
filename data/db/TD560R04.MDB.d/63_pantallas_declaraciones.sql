-- The returns windows of one declarant: the returns list
-- ("F_DECLARACIONES_LISTA"), the text of a row of that list ("LST02_ITEM",
-- one binding per grid column in column order) and the period window
-- ("F_PERIODO"). Formats, bindings, then captions in Castellano and Euskera.
--
-- "FT_LST_IMPORTE" shows the amount to pay of a listed return with
-- thousands separators and its two decimals, zero included.
INSERT INTO "INTERFACES_PAN_FORMATOS" ("FORMATO", "FORMATO_GENERICO", "SEPARADORES_MILES", "SIGNO", "LONGITUD",
    "DECIMALES", "CEROS_IZQUIERDA", "CEROS_DERECHA", "MAYUSCULAS", "MOSTRAR_CERO", "PUNTO_COMA",
    "CUALQUIER_CARACTER", "ALFABETICOS", "DIGITOS", "ESPACIOS", "OTROS_CARACTERES", "PROHIBIDOS") VALUES
    ('FT_LST_IMPORTE', 'IMPORTE', 'S', 'S', 0, 2, 'N', 'N', 'N', 'S', 'N', 'N', 'N', 'S', 'N', NULL, NULL);

INSERT INTO "INTERFACES_PAN" ("PANTALLA", "OBJETO", "PROPIEDAD", "CONTROL", "INDICE", "TIPOCONTROL", "FORMATO",
    "ALINEACION") VALUES
    ('LST02_ITEM', 'LST02_ITEM', 'CONTADOR', 'Col', 1, 'TEXTBOX', NULL, 0),
    ('LST02_ITEM', 'LST02_ITEM', 'NIF', 'Col', 2, 'TEXTBOX', NULL, 0),
    ('LST02_ITEM', 'LST02_ITEM', 'PERIODO', 'Col', 3, 'TEXTBOX', NULL, 0),
    ('LST02_ITEM', 'LST02_ITEM', 'EJERCICIO', 'Col', 4, 'TEXTBOX', NULL, 0),
    ('LST02_ITEM', 'LST02_ITEM', 'DES_PERIODO_CAS', 'Col', 5, 'TEXTBOX', NULL, 0),
    ('LST02_ITEM', 'LST02_ITEM', 'DES_PERIODO_EUS', 'Col', 6, 'TEXTBOX', NULL, 0),
    ('LST02_ITEM', 'LST02_ITEM', 'MODELO', 'Col', 7, 'TEXTBOX', NULL, 0),
    ('LST02_ITEM', 'LST02_ITEM', 'DESTINO', 'Col', 8, 'TEXTBOX', NULL, 0),
    ('LST02_ITEM', 'LST02_ITEM', 'PARTIDA39', 'Col', 9, 'TEXTBOX', 'FT_LST_IMPORTE', 0),
    ('LST02_ITEM', 'LST02_ITEM', 'FECHA', 'Col', 10, 'TEXTBOX', NULL, 0);

INSERT INTO "DEFINICIONES_PAN" ("PANTALLA", "CONTROL", "INDICE", "DES_CAS", "DES_EUS", "TIPOCONTROL") VALUES
    ('F_DECLARACIONES_LISTA', 'F_DECLARACION_LISTA', -1, 'Lista de declaraciones', 'Aitorpenen zerrenda', 'FORM'),
    ('F_DECLARACIONES_LISTA', 'lblTitulo', 0, 'Lista de declaraciones', 'Aitorpenen zerrenda', 'LABEL'),
    ('F_DECLARACIONES_LISTA', 'Cmd', 0, '&Nueva', 'B&erria', 'BOTON'),
    ('F_DECLARACIONES_LISTA', 'Cmd', 1, '&Modificar', 'Al&datu', 'BOTON'),
    ('F_DECLARACIONES_LISTA', 'Cmd', 2, '&Borrar', 'E&zabatu', 'BOTON'),
    ('F_DECLARACIONES_LISTA', 'Cmd', 3, 'Modificar &Periodo', 'Aldia aldat&u', 'BOTON'),
    ('F_DECLARACIONES_LISTA', 'Cmd', 4, '&Salir', 'I&rten', 'BOTON'),

    ('F_PERIODO', 'F_PERIODO', -1, 'Periodo de la declaración', 'Aitorpenaren aldia', 'FORM'),
    ('F_PERIODO', 'lbl', 0, 'Ejercicio', 'Ekitaldia', 'LABEL'),
    ('F_PERIODO', 'lbl', 1, 'Periodo', 'Aldia', 'LABEL'),
    ('F_PERIODO', 'Cmd', 0, '&Aceptar', '&Onartu', 'BOTON'),
    ('F_PERIODO', 'Cmd', 1, '&Cancelar', '&Utzi', 'BOTON');
