-- "DEC560": the return of form 560 (quarterly) or 561 (monthly), a row of
-- "DECLARACION560" of the working database (connection "DATOS_DEC560").
--
-- Boxes: the property of box n is "PARTIDA" and n in two digits, with
-- "PARTIDA" n. The form has eleven rows of three boxes: row i holds box i
-- (number of recipients, a count), box i + 11 (amounts paid) and box
-- i + 22 (withholdings); 34, 35 and 36 total the three columns, 37 is the
-- surcharge, 38 a further amount (the one box that may be negative) and 39
-- the result, 36 + 37 + 38. Counts are "LNG" / "ENTERO" and come in the
-- data file as "P00N0" records; amounts are "CUR" / "IMPORTE" with 13
-- digits (two of them decimals, so at most 99.999.999.999,99) and come as
-- "P00IM" records ("TIPO_EXT").
--
-- Counters: 201 to 211 for the other properties, 220 + n for box n.
INSERT INTO "OBJETOS" (
    "OBJETO", "ORDEN", "CAMPO", "DES_CAS", "DES_EUS", "TIPO", "OBLIGATORIO", "VAL_DEF", "NUM", "TAG",
    "CONTADOR", "PARTIDA", "SUBPARTIDA", "TIPO_DATO", "DECIMALES", "TIPO_EXT", "LON_EXT", "TIPO_SAL",
    "LON_SAL", "ADMITE_NEG", "CONTADOR_ALTERNATIVO", "MODALIDAD")
VALUES
    ('DEC560', 1, 'EJERCICIO', 'Ejercicio', 'Ekitaldia', 'LNG', 'S', NULL, 4, NULL, 201, NULL, NULL, 'ENTERO', NULL, 'N', 4, 'N', 4, 'N', 0, 'CABECERA'),
    ('DEC560', 2, 'PERIODO', 'Periodo', 'Aldia', 'STR', 'S', NULL, 3, NULL, 202, NULL, NULL, 'TEXTO', NULL, 'A', 3, 'A', 3, 'N', 0, 'CABECERA'),
    ('DEC560', 3, 'CONTADOR', 'Número de declaración', 'Aitorpen-zenbakia', 'LNG', 'N', NULL, 9, NULL, 203, NULL, NULL, 'ENTERO', NULL, 'N', 9, 'N', 9, 'N', 0, 'CABECERA'),
    ('DEC560', 4, 'MODELO', 'Modelo', 'Eredua', 'STR', 'N', NULL, 3, NULL, 204, NULL, NULL, 'TEXTO', NULL, 'A', 3, 'A', 3, 'N', 0, 'CABECERA'),
    ('DEC560', 5, 'PARTIDA01', 'Nº de perceptores: rendimiento de trabajo', 'Hartzaile kopurua: lanaren etekinak', 'LNG', 'N', NULL, 9, NULL, 221, 1, NULL, 'ENTERO', NULL, 'P00N0', 9, 'N', 9, 'N', 0, 'PARTIDA'),
    ('DEC560', 6, 'PARTIDA02', 'Nº de perceptores: retribuciones de consejeros', 'Hartzaile kopurua: kontseilarien ordainsariak', 'LNG', 'N', NULL, 9, NULL, 222, 2, NULL, 'ENTERO', NULL, 'P00N0', 9, 'N', 9, 'N', 0, 'PARTIDA'),
    ('DEC560', 7, 'PARTIDA03', 'Nº de perceptores: retribuciones de consejeros V.O.', 'Hartzaile kopurua: kontseilarien ordainsariak V.O.', 'LNG', 'N', NULL, 9, NULL, 223, 3, NULL, 'ENTERO', NULL, 'P00N0', 9, 'N', 9, 'N', 0, 'PARTIDA'),
    ('DEC560', 8, 'PARTIDA04', 'Nº de perceptores: trabajos de temporada', 'Hartzaile kopurua: denboraldiko lanak', 'LNG', 'N', NULL, 9, NULL, 224, 4, NULL, 'ENTERO', NULL, 'P00N0', 9, 'N', 9, 'N', 0, 'PARTIDA'),
    ('DEC560', 9, 'PARTIDA05', 'Nº de perceptores: prestaciones por desempleo', 'Hartzaile kopurua: langabezia-prestazioak', 'LNG', 'N', NULL, 9, NULL, 225, 5, NULL, 'ENTERO', NULL, 'P00N0', 9, 'N', 9, 'N', 0, 'PARTIDA'),
    ('DEC560', 10, 'PARTIDA06', 'Nº de perceptores: pensiones y haberes pasivos', 'Hartzaile kopurua: pentsioak eta pasiboen ordainsariak', 'LNG', 'N', NULL, 9, NULL, 226, 6, NULL, 'ENTERO', NULL, 'P00N0', 9, 'N', 9, 'N', 0, 'PARTIDA'),
    ('DEC560', 11, 'PARTIDA07', 'Nº de perceptores: actividades artísticas, profesionales', 'Hartzaile kopurua: arte- eta lanbide-jarduerak', 'LNG', 'N', NULL, 9, NULL, 227, 7, NULL, 'ENTERO', NULL, 'P00N0', 9, 'N', 9, 'N', 0, 'PARTIDA'),
    ('DEC560', 12, 'PARTIDA08', 'Nº de perceptores: actividades agrícolas, ganaderas y forestales', 'Hartzaile kopurua: nekazaritza, abeltzaintza eta basogintza', 'LNG', 'N', NULL, 9, NULL, 228, 8, NULL, 'ENTERO', NULL, 'P00N0', 9, 'N', 9, 'N', 0, 'PARTIDA'),
    ('DEC560', 13, 'PARTIDA09', 'Nº de perceptores: retribuciones en especie', 'Hartzaile kopurua: gauzazko ordainsariak', 'LNG', 'N', NULL, 9, NULL, 229, 9, NULL, 'ENTERO', NULL, 'P00N0', 9, 'N', 9, 'N', 0, 'PARTIDA'),
    ('DEC560', 14, 'PARTIDA10', 'Nº de perceptores: premios', 'Hartzaile kopurua: sariak', 'LNG', 'N', NULL, 9, NULL, 230, 10, NULL, 'ENTERO', NULL, 'P00N0', 9, 'N', 9, 'N', 0, 'PARTIDA'),
    ('DEC560', 15, 'PARTIDA11', 'Nº de perceptores: otros rendimientos', 'Hartzaile kopurua: beste etekin batzuk', 'LNG', 'N', NULL, 9, NULL, 231, 11, NULL, 'ENTERO', NULL, 'P00N0', 9, 'N', 9, 'N', 0, 'PARTIDA'),
    ('DEC560', 16, 'PARTIDA12', 'Importe de las percepciones: rendimiento de trabajo', 'Ordainketen zenbatekoa: lanaren etekinak', 'CUR', 'N', NULL, 13, NULL, 232, 12, NULL, 'IMPORTE', 2, 'P00IM', 13, 'N', 13, 'N', 0, 'PARTIDA'),
    ('DEC560', 17, 'PARTIDA13', 'Importe de las percepciones: retribuciones de consejeros', 'Ordainketen zenbatekoa: kontseilarien ordainsariak', 'CUR', 'N', NULL, 13, NULL, 233, 13, NULL, 'IMPORTE', 2, 'P00IM', 13, 'N', 13, 'N', 0, 'PARTIDA'),
    ('DEC560', 18, 'PARTIDA14', 'Importe de las percepciones: retribuciones de consejeros V.O.', 'Ordainketen zenbatekoa: kontseilarien ordainsariak V.O.', 'CUR', 'N', NULL, 13, NULL, 234, 14, NULL, 'IMPORTE', 2, 'P00IM', 13, 'N', 13, 'N', 0, 'PARTIDA'),
    ('DEC560', 19, 'PARTIDA15', 'Importe de las percepciones: trabajos de temporada', 'Ordainketen zenbatekoa: denboraldiko lanak', 'CUR', 'N', NULL, 13, NULL, 235, 15, NULL, 'IMPORTE', 2, 'P00IM', 13, 'N', 13, 'N', 0, 'PARTIDA'),
    ('DEC560', 20, 'PARTIDA16', 'Importe de las percepciones: prestaciones por desempleo', 'Ordainketen zenbatekoa: langabezia-prestazioak', 'CUR', 'N', NULL, 13, NULL, 236, 16, NULL, 'IMPORTE', 2, 'P00IM', 13, 'N', 13, 'N', 0, 'PARTIDA'),
    ('DEC560', 21, 'PARTIDA17', 'Importe de las percepciones: pensiones y haberes pasivos', 'Ordainketen zenbatekoa: pentsioak eta pasiboen ordainsariak', 'CUR', 'N', NULL, 13, NULL, 237, 17, NULL, 'IMPORTE', 2, 'P00IM', 13, 'N', 13, 'N', 0, 'PARTIDA'),
    ('DEC560', 22, 'PARTIDA18', 'Importe de las percepciones: actividades artísticas, profesionales', 'Ordainketen zenbatekoa: arte- eta lanbide-jarduerak', 'CUR', 'N', NULL, 13, NULL, 238, 18, NULL, 'IMPORTE', 2, 'P00IM', 13, 'N', 13, 'N', 0, 'PARTIDA'),
    ('DEC560', 23, 'PARTIDA19', 'Importe de las percepciones: actividades agrícolas, ganaderas y forestales', 'Ordainketen zenbatekoa: nekazaritza, abeltzaintza eta basogintza', 'CUR', 'N', NULL, 13, NULL, 239, 19, NULL, 'IMPORTE', 2, 'P00IM', 13, 'N', 13, 'N', 0, 'PARTIDA'),
    ('DEC560', 24, 'PARTIDA20', 'Importe de las percepciones: retribuciones en especie', 'Ordainketen zenbatekoa: gauzazko ordainsariak', 'CUR', 'N', NULL, 13, NULL, 240, 20, NULL, 'IMPORTE', 2, 'P00IM', 13, 'N', 13, 'N', 0, 'PARTIDA'),
    ('DEC560', 25, 'PARTIDA21', 'Importe de las percepciones: premios', 'Ordainketen zenbatekoa: sariak', 'CUR', 'N', NULL, 13, NULL, 241, 21, NULL, 'IMPORTE', 2, 'P00IM', 13, 'N', 13, 'N', 0, 'PARTIDA'),
    ('DEC560', 26, 'PARTIDA22', 'Importe de las percepciones: otros rendimientos', 'Ordainketen zenbatekoa: beste etekin batzuk', 'CUR', 'N', NULL, 13, NULL, 242, 22, NULL, 'IMPORTE', 2, 'P00IM', 13, 'N', 13, 'N', 0, 'PARTIDA'),
    ('DEC560', 27, 'PARTIDA23', 'Retenciones e ingresos a cuenta: rendimiento de trabajo', 'Atxikipenak eta konturako sarrerak: lanaren etekinak', 'CUR', 'N', NULL, 13, NULL, 243, 23, NULL, 'IMPORTE', 2, 'P00IM', 13, 'N', 13, 'N', 0, 'PARTIDA'),
    ('DEC560', 28, 'PARTIDA24', 'Retenciones e ingresos a cuenta: retribuciones de consejeros', 'Atxikipenak eta konturako sarrerak: kontseilarien ordainsariak', 'CUR', 'N', NULL, 13, NULL, 244, 24, NULL, 'IMPORTE', 2, 'P00IM', 13, 'N', 13, 'N', 0, 'PARTIDA'),
    ('DEC560', 29, 'PARTIDA25', 'Retenciones e ingresos a cuenta: retribuciones de consejeros V.O.', 'Atxikipenak eta konturako sarrerak: kontseilarien ordainsariak V.O.', 'CUR', 'N', NULL, 13, NULL, 245, 25, NULL, 'IMPORTE', 2, 'P00IM', 13, 'N', 13, 'N', 0, 'PARTIDA'),
    ('DEC560', 30, 'PARTIDA26', 'Retenciones e ingresos a cuenta: trabajos de temporada', 'Atxikipenak eta konturako sarrerak: denboraldiko lanak', 'CUR', 'N', NULL, 13, NULL, 246, 26, NULL, 'IMPORTE', 2, 'P00IM', 13, 'N', 13, 'N', 0, 'PARTIDA'),
    ('DEC560', 31, 'PARTIDA27', 'Retenciones e ingresos a cuenta: prestaciones por desempleo', 'Atxikipenak eta konturako sarrerak: langabezia-prestazioak', 'CUR', 'N', NULL, 13, NULL, 247, 27, NULL, 'IMPORTE', 2, 'P00IM', 13, 'N', 13, 'N', 0, 'PARTIDA'),
    ('DEC560', 32, 'PARTIDA28', 'Retenciones e ingresos a cuenta: pensiones y haberes pasivos', 'Atxikipenak eta konturako sarrerak: pentsioak eta pasiboen ordainsariak', 'CUR', 'N', NULL, 13, NULL, 248, 28, NULL, 'IMPORTE', 2, 'P00IM', 13, 'N', 13, 'N', 0, 'PARTIDA'),
    ('DEC560', 33, 'PARTIDA29', 'Retenciones e ingresos a cuenta: actividades artísticas, profesionales', 'Atxikipenak eta konturako sarrerak: arte- eta lanbide-jarduerak', 'CUR', 'N', NULL, 13, NULL, 249, 29, NULL, 'IMPORTE', 2, 'P00IM', 13, 'N', 13, 'N', 0, 'PARTIDA'),
    ('DEC560', 34, 'PARTIDA30', 'Retenciones e ingresos a cuenta: actividades agrícolas, ganaderas y forestales', 'Atxikipenak eta konturako sarrerak: nekazaritza, abeltzaintza eta basogintza', 'CUR', 'N', NULL, 13, NULL, 250, 30, NULL, 'IMPORTE', 2, 'P00IM', 13, 'N', 13, 'N', 0, 'PARTIDA'),
    ('DEC560', 35, 'PARTIDA31', 'Retenciones e ingresos a cuenta: retribuciones en especie', 'Atxikipenak eta konturako sarrerak: gauzazko ordainsariak', 'CUR', 'N', NULL, 13, NULL, 251, 31, NULL, 'IMPORTE', 2, 'P00IM', 13, 'N', 13, 'N', 0, 'PARTIDA'),
    ('DEC560', 36, 'PARTIDA32', 'Retenciones e ingresos a cuenta: premios', 'Atxikipenak eta konturako sarrerak: sariak', 'CUR', 'N', NULL, 13, NULL, 252, 32, NULL, 'IMPORTE', 2, 'P00IM', 13, 'N', 13, 'N', 0, 'PARTIDA'),
    ('DEC560', 37, 'PARTIDA33', 'Retenciones e ingresos a cuenta: otros rendimientos', 'Atxikipenak eta konturako sarrerak: beste etekin batzuk', 'CUR', 'N', NULL, 13, NULL, 253, 33, NULL, 'IMPORTE', 2, 'P00IM', 13, 'N', 13, 'N', 0, 'PARTIDA'),
    ('DEC560', 38, 'PARTIDA34', 'Total nº de perceptores', 'Hartzaileak guztira', 'LNG', 'N', NULL, 9, NULL, 254, 34, NULL, 'ENTERO', NULL, 'P00N0', 9, 'N', 9, 'N', 0, 'PARTIDA'),
    ('DEC560', 39, 'PARTIDA35', 'Total importe de las percepciones', 'Ordainketen zenbatekoa guztira', 'CUR', 'N', NULL, 13, NULL, 255, 35, NULL, 'IMPORTE', 2, 'P00IM', 13, 'N', 13, 'N', 0, 'PARTIDA'),
    ('DEC560', 40, 'PARTIDA36', 'Total retenciones e ingresos a cuenta', 'Atxikipenak eta konturako sarrerak guztira', 'CUR', 'N', NULL, 13, NULL, 256, 36, NULL, 'IMPORTE', 2, 'P00IM', 13, 'N', 13, 'N', 0, 'PARTIDA'),
    ('DEC560', 41, 'PARTIDA37', 'Recargo', 'Errekargua', 'CUR', 'N', NULL, 13, NULL, 257, 37, NULL, 'IMPORTE', 2, 'P00IM', 13, 'N', 13, 'N', 0, 'PARTIDA'),
    ('DEC560', 42, 'PARTIDA38', 'Otros importes a ingresar o deducir', 'Sartu edo kendu beharreko beste zenbateko batzuk', 'CUR', 'N', NULL, 13, NULL, 258, 38, NULL, 'IMPORTE', 2, 'P00IM', 13, 'N', 13, 'S', 0, 'PARTIDA'),
    ('DEC560', 43, 'PARTIDA39', 'Total a ingresar', 'Guztira sartu beharrekoa', 'CUR', 'N', NULL, 13, NULL, 259, 39, NULL, 'IMPORTE', 2, 'P00IM', 13, 'N', 13, 'N', 0, 'PARTIDA'),
    ('DEC560', 44, 'DEUDA', 'Reconocimiento de deuda', 'Zorraren onarpena', 'STR', 'N', 'N', 1, NULL, 205, NULL, NULL, 'MARCA', NULL, 'A', 1, 'A', 1, 'N', 0, 'PAGO'),
    ('DEC560', 45, 'APLAZAMIENTO', 'Solicitud de aplazamiento', 'Gerorapen-eskaera', 'STR', 'N', 'N', 1, NULL, 206, NULL, NULL, 'MARCA', NULL, 'A', 1, 'A', 1, 'N', 0, 'PAGO'),
    ('DEC560', 46, 'IDIOMA', 'Idioma', 'Hizkuntza', 'STR', 'N', 'C', 1, NULL, 207, NULL, NULL, 'TEXTO', NULL, 'A', 1, 'A', 1, 'N', 0, 'CABECERA'),
    ('DEC560', 47, 'DES_PERIODO', 'Descripción del periodo', 'Aldiaren deskribapena', 'STR', 'N', NULL, 30, NULL, 208, NULL, NULL, 'TEXTO', NULL, 'A', 30, 'A', 30, 'N', 0, 'CABECERA'),
    ('DEC560', 48, 'FEC_INI', 'Primer día del periodo', 'Aldiaren lehen eguna', 'STR', 'N', NULL, 10, NULL, 209, NULL, NULL, 'FECHA', NULL, 'A', 10, 'A', 10, 'N', 0, 'CABECERA'),
    ('DEC560', 49, 'FEC_FIN', 'Último día del periodo', 'Aldiaren azken eguna', 'STR', 'N', NULL, 10, NULL, 210, NULL, NULL, 'FECHA', NULL, 'A', 10, 'A', 10, 'N', 0, 'CABECERA'),
    ('DEC560', 50, 'COMPLEMENTARIA', 'Declaración complementaria', 'Aitorpen osagarria', 'STR', 'N', 'N', 1, NULL, 211, NULL, NULL, 'MARCA', NULL, 'A', 1, 'A', 1, 'N', 0, 'CABECERA');
