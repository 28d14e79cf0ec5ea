-- The return form ("F_DECLARACION560"): its display formats, the bindings of
-- its boxes and display fields, and its captions in Castellano and Euskera.
--
-- Box n is the control "txtPartida" of index n bound to "PARTIDA" and n in
-- two digits; the computed boxes 34, 35, 36 and 39 are the display labels
-- "lblPartida" of the same index. Counts group thousands and take no
-- decimals; amounts take the dictionary's two decimals, group thousands
-- and read a lone "." as the decimal comma. Only box 38 may be negative
-- (and so box 39, which adds it). Typed boxes show nothing for zero; the
-- computed ones always show their value. A length counts the separators:
-- nine digits of a count with two points, thirteen of an amount with three
-- points and the comma.
INSERT INTO "INTERFACES_PAN_FORMATOS" ("FORMATO", "FORMATO_GENERICO", "SEPARADORES_MILES", "SIGNO", "LONGITUD",
    "DECIMALES", "CEROS_IZQUIERDA", "CEROS_DERECHA", "MAYUSCULAS", "MOSTRAR_CERO", "PUNTO_COMA",
    "CUALQUIER_CARACTER", "ALFABETICOS", "DIGITOS", "ESPACIOS", "OTROS_CARACTERES", "PROHIBIDOS") VALUES
    ('FT_560_CUENTA', 'NUMERO', 'S', 'N', 11, 0, 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'S', 'N', NULL, NULL),
    ('FT_560_IMPORTE', 'IMPORTE', 'S', 'N', 17, 0, 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'S', 'N', NULL, NULL),
    ('FT_560_IMPORTE_SIGNO', 'IMPORTE', 'S', 'S', 18, 0, 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'S', 'N', NULL, NULL),
    ('FT_560_TOTAL_CUENTA', 'NUMERO', 'S', 'N', 11, 0, 'N', 'N', 'N', 'S', 'N', 'N', 'N', 'S', 'N', NULL, NULL),
    ('FT_560_TOTAL_IMPORTE', 'IMPORTE', 'S', 'S', 18, 0, 'N', 'N', 'N', 'S', 'S', 'N', 'N', 'S', 'N', NULL, NULL);

INSERT INTO "INTERFACES_PAN" ("PANTALLA", "OBJETO", "PROPIEDAD", "CONTROL", "INDICE", "TIPOCONTROL", "FORMATO",
    "ALINEACION") VALUES
    ('F_DECLARACION560', 'DECLARANTE', 'NIF', 'txtCab', 0, 'CUSTOM_TEXTBOX', 'FT_TEXTO', 0),
    ('F_DECLARACION560', 'DECLARANTE', 'NOMBRE', 'txtCab', 1, 'CUSTOM_TEXTBOX', 'FT_TEXTO', 0),
    ('F_DECLARACION560', 'DEC560', 'DES_PERIODO', 'txtCab', 2, 'CUSTOM_TEXTBOX', 'FT_TEXTO', 0),
    ('F_DECLARACION560', 'DEC560', 'FEC_INI', 'txtCab', 3, 'CUSTOM_TEXTBOX', 'FT_TEXTO', 0),
    ('F_DECLARACION560', 'DEC560', 'FEC_FIN', 'txtCab', 4, 'CUSTOM_TEXTBOX', 'FT_TEXTO', 0),
    ('F_DECLARACION560', 'DEC560', 'PARTIDA01', 'txtPartida', 1, 'CUSTOM_TEXTBOX', 'FT_560_CUENTA', 'DER'),
    ('F_DECLARACION560', 'DEC560', 'PARTIDA02', 'txtPartida', 2, 'CUSTOM_TEXTBOX', 'FT_560_CUENTA', 'DER'),
    ('F_DECLARACION560', 'DEC560', 'PARTIDA03', 'txtPartida', 3, 'CUSTOM_TEXTBOX', 'FT_560_CUENTA', 'DER'),
    ('F_DECLARACION560', 'DEC560', 'PARTIDA04', 'txtPartida', 4, 'CUSTOM_TEXTBOX', 'FT_560_CUENTA', 'DER'),
    ('F_DECLARACION560', 'DEC560', 'PARTIDA05', 'txtPartida', 5, 'CUSTOM_TEXTBOX', 'FT_560_CUENTA', 'DER'),
    ('F_DECLARACION560', 'DEC560', 'PARTIDA06', 'txtPartida', 6, 'CUSTOM_TEXTBOX', 'FT_560_CUENTA', 'DER'),
    ('F_DECLARACION560', 'DEC560', 'PARTIDA07', 'txtPartida', 7, 'CUSTOM_TEXTBOX', 'FT_560_CUENTA', 'DER'),
    ('F_DECLARACION560', 'DEC560', 'PARTIDA08', 'txtPartida', 8, 'CUSTOM_TEXTBOX', 'FT_560_CUENTA', 'DER'),
    ('F_DECLARACION560', 'DEC560', 'PARTIDA09', 'txtPartida', 9, 'CUSTOM_TEXTBOX', 'FT_560_CUENTA', 'DER'),
    ('F_DECLARACION560', 'DEC560', 'PARTIDA10', 'txtPartida', 10, 'CUSTOM_TEXTBOX', 'FT_560_CUENTA', 'DER'),
    ('F_DECLARACION560', 'DEC560', 'PARTIDA11', 'txtPartida', 11, 'CUSTOM_TEXTBOX', 'FT_560_CUENTA', 'DER'),
    ('F_DECLARACION560', 'DEC560', 'PARTIDA12', 'txtPartida', 12, 'CUSTOM_TEXTBOX', 'FT_560_IMPORTE', 'DER'),
    ('F_DECLARACION560', 'DEC560', 'PARTIDA13', 'txtPartida', 13, 'CUSTOM_TEXTBOX', 'FT_560_IMPORTE', 'DER'),
    ('F_DECLARACION560', 'DEC560', 'PARTIDA14', 'txtPartida', 14, 'CUSTOM_TEXTBOX', 'FT_560_IMPORTE', 'DER'),
    ('F_DECLARACION560', 'DEC560', 'PARTIDA15', 'txtPartida', 15, 'CUSTOM_TEXTBOX', 'FT_560_IMPORTE', 'DER'),
    ('F_DECLARACION560', 'DEC560', 'PARTIDA16', 'txtPartida', 16, 'CUSTOM_TEXTBOX', 'FT_560_IMPORTE', 'DER'),
    ('F_DECLARACION560', 'DEC560', 'PARTIDA17', 'txtPartida', 17, 'CUSTOM_TEXTBOX', 'FT_560_IMPORTE', 'DER'),
    ('F_DECLARACION560', 'DEC560', 'PARTIDA18', 'txtPartida', 18, 'CUSTOM_TEXTBOX', 'FT_560_IMPORTE', 'DER'),
    ('F_DECLARACION560', 'DEC560', 'PARTIDA19', 'txtPartida', 19, 'CUSTOM_TEXTBOX', 'FT_560_IMPORTE', 'DER'),
    ('F_DECLARACION560', 'DEC560', 'PARTIDA20', 'txtPartida', 20, 'CUSTOM_TEXTBOX', 'FT_560_IMPORTE', 'DER'),
    ('F_DECLARACION560', 'DEC560', 'PARTIDA21', 'txtPartida', 21, 'CUSTOM_TEXTBOX', 'FT_560_IMPORTE', 'DER'),
    ('F_DECLARACION560', 'DEC560', 'PARTIDA22', 'txtPartida', 22, 'CUSTOM_TEXTBOX', 'FT_560_IMPORTE', 'DER'),
    ('F_DECLARACION560', 'DEC560', 'PARTIDA23', 'txtPartida', 23, 'CUSTOM_TEXTBOX', 'FT_560_IMPORTE', 'DER'),
    ('F_DECLARACION560', 'DEC560', 'PARTIDA24', 'txtPartida', 24, 'CUSTOM_TEXTBOX', 'FT_560_IMPORTE', 'DER'),
    ('F_DECLARACION560', 'DEC560', 'PARTIDA25', 'txtPartida', 25, 'CUSTOM_TEXTBOX', 'FT_560_IMPORTE', 'DER'),
    ('F_DECLARACION560', 'DEC560', 'PARTIDA26', 'txtPartida', 26, 'CUSTOM_TEXTBOX', 'FT_560_IMPORTE', 'DER'),
    ('F_DECLARACION560', 'DEC560', 'PARTIDA27', 'txtPartida', 27, 'CUSTOM_TEXTBOX', 'FT_560_IMPORTE', 'DER'),
    ('F_DECLARACION560', 'DEC560', 'PARTIDA28', 'txtPartida', 28, 'CUSTOM_TEXTBOX', 'FT_560_IMPORTE', 'DER'),
    ('F_DECLARACION560', 'DEC560', 'PARTIDA29', 'txtPartida', 29, 'CUSTOM_TEXTBOX', 'FT_560_IMPORTE', 'DER'),
    ('F_DECLARACION560', 'DEC560', 'PARTIDA30', 'txtPartida', 30, 'CUSTOM_TEXTBOX', 'FT_560_IMPORTE', 'DER'),
    ('F_DECLARACION560', 'DEC560', 'PARTIDA31', 'txtPartida', 31, 'CUSTOM_TEXTBOX', 'FT_560_IMPORTE', 'DER'),
    ('F_DECLARACION560', 'DEC560', 'PARTIDA32', 'txtPartida', 32, 'CUSTOM_TEXTBOX', 'FT_560_IMPORTE', 'DER'),
    ('F_DECLARACION560', 'DEC560', 'PARTIDA33', 'txtPartida', 33, 'CUSTOM_TEXTBOX', 'FT_560_IMPORTE', 'DER'),
    ('F_DECLARACION560', 'DEC560', 'PARTIDA34', 'lblPartida', 34, 'LABEL', 'FT_560_TOTAL_CUENTA', 'DER'),
    ('F_DECLARACION560', 'DEC560', 'PARTIDA35', 'lblPartida', 35, 'LABEL', 'FT_560_TOTAL_IMPORTE', 'DER'),
    ('F_DECLARACION560', 'DEC560', 'PARTIDA36', 'lblPartida', 36, 'LABEL', 'FT_560_TOTAL_IMPORTE', 'DER'),
    ('F_DECLARACION560', 'DEC560', 'PARTIDA37', 'txtPartida', 37, 'CUSTOM_TEXTBOX', 'FT_560_IMPORTE', 'DER'),
    ('F_DECLARACION560', 'DEC560', 'PARTIDA38', 'txtPartida', 38, 'CUSTOM_TEXTBOX', 'FT_560_IMPORTE_SIGNO', 'DER'),
    ('F_DECLARACION560', 'DEC560', 'PARTIDA39', 'lblPartida', 39, 'LABEL', 'FT_560_TOTAL_IMPORTE', 'DER'),
    ('F_DECLARACION560', 'DEC560', 'COMPLEMENTARIA', 'chk', 0, 'CHECK', NULL, 0);

INSERT INTO "DEFINICIONES_PAN" ("PANTALLA", "CONTROL", "INDICE", "DES_CAS", "DES_EUS", "TIPOCONTROL") VALUES
    ('F_DECLARACION560', 'F_DECLARACION560', -1, 'Declaración de retenciones', 'Atxikipenen aitorpena', 'FORM'),
    ('F_DECLARACION560', 'lblTitulo', 0, 'Retenciones e ingresos a cuenta - Modelos 560 / 561', 'Atxikipenak eta konturako sarrerak - 560 / 561 ereduak', 'LABEL'),
    ('F_DECLARACION560', 'lblCab', 0, 'NIF', 'IFZ', 'LABEL'),
    ('F_DECLARACION560', 'lblCab', 1, 'Nombre o Razón Social', 'Izena edo sozietatearen izena', 'LABEL'),
    ('F_DECLARACION560', 'lblCab', 2, 'Periodo', 'Aldia', 'LABEL'),
    ('F_DECLARACION560', 'lblCab', 3, 'Fecha inicio', 'Hasierako data', 'LABEL'),
    ('F_DECLARACION560', 'lblCab', 4, 'Fecha fin', 'Amaierako data', 'LABEL'),
    ('F_DECLARACION560', 'lblColumna', 0, 'Nº Contribuyentes', 'Zergadun kopurua', 'LABEL'),
    ('F_DECLARACION560', 'lblColumna', 1, 'Cantidades Abonadas', 'Ordaindutako zenbatekoak', 'LABEL'),
    ('F_DECLARACION560', 'lblColumna', 2, 'Retenciones', 'Atxikipenak', 'LABEL'),
    ('F_DECLARACION560', 'lblFila', 0, 'Totales', 'Guztira', 'LABEL'),
    ('F_DECLARACION560', 'lblFila', 1, 'Rendimiento de trabajo', 'Lanaren etekinak', 'LABEL'),
    ('F_DECLARACION560', 'lblFila', 2, 'Retribuciones de consejeros', 'Kontseilarien ordainsariak', 'LABEL'),
    ('F_DECLARACION560', 'lblFila', 3, 'Retribuciones de consejeros V.O.', 'Kontseilarien ordainsariak V.O.', 'LABEL'),
    ('F_DECLARACION560', 'lblFila', 4, 'Trabajos de temporada', 'Denboraldiko lanak', 'LABEL'),
    ('F_DECLARACION560', 'lblFila', 5, 'Prestaciones por desempleo', 'Langabezia-prestazioak', 'LABEL'),
    ('F_DECLARACION560', 'lblFila', 6, 'Pensiones y haberes pasivos', 'Pentsioak eta pasiboen ordainsariak', 'LABEL'),
    ('F_DECLARACION560', 'lblFila', 7, 'Actividades artísticas, profesionales,...', 'Arte- eta lanbide-jarduerak,...', 'LABEL'),
    ('F_DECLARACION560', 'lblFila', 8, 'Actividades agrícolas, ganaderas y forestales...', 'Nekazaritza, abeltzaintza eta basogintza...', 'LABEL'),
    ('F_DECLARACION560', 'lblFila', 9, 'Retribuciones en especie', 'Gauzazko ordainsariak', 'LABEL'),
    ('F_DECLARACION560', 'lblFila', 10, 'Premios', 'Sariak', 'LABEL'),
    ('F_DECLARACION560', 'lblFila', 11, 'Otros rendimientos', 'Beste etekin batzuk', 'LABEL'),
    ('F_DECLARACION560', 'lblPie', 0, 'Recargo', 'Errekargua', 'LABEL'),
    ('F_DECLARACION560', 'lblPie', 1, 'Otros importes a ingresar o deducir', 'Sartu edo kendu beharreko beste zenbateko batzuk', 'LABEL'),
    ('F_DECLARACION560', 'lblPie', 2, 'Deuda a ingresar', 'Ordaindu beharreko zorra', 'LABEL'),
    ('F_DECLARACION560', 'chk', 0, 'Complementaria', 'Osagarria', 'CHECK'),
    ('F_DECLARACION560', 'lblCmd', 2, 'Imprimir', 'Inprimatu', 'LABEL'),
    ('F_DECLARACION560', 'lblCmd', 3, 'Presentación por Internet', 'Interneteko aurkezpena', 'LABEL'),
    ('F_DECLARACION560', 'cmd', 0, '&Aceptar', '&Onartu', 'BOTON'),
    ('F_DECLARACION560', 'cmd', 1, '&Cancelar', '&Utzi', 'BOTON');
