-- "XMLIMP": the values of the internet filing document, its summary sheet
-- and listing, computed by the print module for each return. The main
-- program creates it with the rest of the dictionary and never fills it.
-- Counters 401 to 420 in property order.
INSERT INTO "OBJETOS" (
    "OBJETO", "ORDEN", "CAMPO", "DES_CAS", "DES_EUS", "TIPO", "OBLIGATORIO", "VAL_DEF", "NUM", "TAG",
    "CONTADOR", "PARTIDA", "SUBPARTIDA", "TIPO_DATO", "DECIMALES", "TIPO_EXT", "LON_EXT", "TIPO_SAL",
    "LON_SAL", "ADMITE_NEG", "CONTADOR_ALTERNATIVO", "MODALIDAD")
VALUES
    ('XMLIMP', 1, 'XML_ELEM', 'Letra, piso y mano', 'Letra, solairua eta aldea', 'STR', 'N', NULL, 10, NULL, 401, NULL, NULL, 'TEXTO', NULL, 'A', 10, 'A', 10, 'N', 0, NULL),
    ('XMLIMP', 2, 'XML_FP', 'Forma de pago (código)', 'Ordainketa-modua (kodea)', 'LNG', 'N', NULL, 1, NULL, 402, NULL, NULL, 'ENTERO', NULL, 'N', 1, 'N', 1, 'N', 0, NULL),
    ('XMLIMP', 3, 'XML_EPIGRAFE', 'Sección y epígrafe de la actividad', 'Jardueraren atala eta epigrafea', 'STR', 'N', NULL, 8, NULL, 403, NULL, NULL, 'TEXTO', NULL, 'A', 8, 'A', 8, 'N', 0, NULL),
    ('XMLIMP', 4, 'XML_FORMA_PAGO', 'Forma de pago', 'Ordainketa-modua', 'STR', 'N', NULL, 60, NULL, 404, NULL, NULL, 'TEXTO', NULL, 'A', 60, 'A', 60, 'N', 0, NULL),
    ('XMLIMP', 5, 'XML_MODELO', 'Modelo', 'Eredua', 'STR', 'N', NULL, 3, NULL, 405, NULL, NULL, 'TEXTO', NULL, 'A', 3, 'A', 3, 'N', 0, NULL),
    ('XMLIMP', 6, 'XML_EJERCICIO', 'Ejercicio', 'Ekitaldia', 'LNG', 'N', NULL, 4, NULL, 406, NULL, NULL, 'ENTERO', NULL, 'N', 4, 'N', 4, 'N', 0, NULL),
    ('XMLIMP', 7, 'XML_PERIODO', 'Periodo', 'Aldia', 'STR', 'N', NULL, 30, NULL, 407, NULL, NULL, 'TEXTO', NULL, 'A', 30, 'A', 30, 'N', 0, NULL),
    ('XMLIMP', 8, 'XML_NIF', 'NIF del declarante', 'Aitortzailearen IFZ', 'STR', 'N', NULL, 9, NULL, 408, NULL, NULL, 'TEXTO', NULL, 'A', 9, 'A', 9, 'N', 0, NULL),
    ('XMLIMP', 9, 'XML_NOMBRE', 'Apellidos y nombre o razón social', 'Deiturak eta izena edo sozietatearen izena', 'STR', 'N', NULL, 60, NULL, 409, NULL, NULL, 'TEXTO', NULL, 'A', 60, 'A', 60, 'N', 0, NULL),
    ('XMLIMP', 10, 'XML_COD_PERIODO', 'Código del periodo', 'Aldiaren kodea', 'STR', 'N', NULL, 1, NULL, 410, NULL, NULL, 'TEXTO', NULL, 'A', 1, 'A', 1, 'N', 0, NULL),
    ('XMLIMP', 11, 'XML_ORIGEN', 'Origen', 'Jatorria', 'STR', 'N', NULL, 8, NULL, 411, NULL, NULL, 'TEXTO', NULL, 'A', 8, 'A', 8, 'N', 0, NULL),
    ('XMLIMP', 12, 'XML_TIPO_RESULTADO', 'Tipo de resultado', 'Emaitza mota', 'STR', 'N', NULL, 1, NULL, 412, NULL, NULL, 'TEXTO', NULL, 'A', 1, 'A', 1, 'N', 0, NULL),
    ('XMLIMP', 13, 'XML_RESULTADO', 'Resultado', 'Emaitza', 'STR', 'N', NULL, 20, NULL, 413, NULL, NULL, 'TEXTO', NULL, 'A', 20, 'A', 20, 'N', 0, NULL),
    ('XMLIMP', 14, 'XML_VERSION', 'Versión del programa', 'Programaren bertsioa', 'STR', 'N', NULL, 20, NULL, 414, NULL, NULL, 'TEXTO', NULL, 'A', 20, 'A', 20, 'N', 0, NULL),
    ('XMLIMP', 15, 'XML_FIC_NOM', 'Fichero de Internet', 'Interneteko fitxategia', 'STR', 'N', NULL, 255, NULL, 415, NULL, NULL, 'TEXTO', NULL, 'A', 255, 'A', 255, 'N', 0, NULL),
    ('XMLIMP', 16, 'XML_NOM_FIC_AJUSTADO', 'Fichero de Internet (abreviado)', 'Interneteko fitxategia (laburtua)', 'STR', 'N', NULL, 60, NULL, 416, NULL, NULL, 'TEXTO', NULL, 'A', 60, 'A', 60, 'N', 0, NULL),
    ('XMLIMP', 17, 'XML_FIC_FECHA', 'Fecha del fichero', 'Fitxategiaren data', 'STR', 'N', NULL, 10, NULL, 417, NULL, NULL, 'TEXTO', NULL, 'A', 10, 'A', 10, 'N', 0, NULL),
    ('XMLIMP', 18, 'XML_FIC_TAM', 'Tamaño del fichero en bytes', 'Fitxategiaren tamaina bytetan', 'STR', 'N', NULL, 15, NULL, 418, NULL, NULL, 'TEXTO', NULL, 'A', 15, 'A', 15, 'N', 0, NULL),
    ('XMLIMP', 19, 'XML_NUM_DEC', 'Número de declaraciones', 'Aitorpen kopurua', 'LNG', 'N', NULL, 3, NULL, 419, NULL, NULL, 'ENTERO', NULL, 'N', 3, 'N', 3, 'N', 0, NULL),
    ('XMLIMP', 20, 'XML_NUMERACION', 'Número de orden', 'Ordena-zenbakia', 'LNG', 'N', NULL, 3, NULL, 420, NULL, NULL, 'ENTERO', NULL, 'N', 3, 'N', 3, 'N', 0, NULL);
