-- "OTROS": the values of a filing run that belong to no declarant or
-- return. The main program fills the place and date of signature
-- ("LOCALIDAD", "DIA", "MES", "ANYO"), the test builds' "REFERENCIA" and the
-- bank footer "PIE_PAG" before it writes the data file; the print module
-- reads them back from that file and computes the rest (barcode values
-- "PDF_...", printed literals "IMP_...", internet values "XML_..."), which
-- the page layouts and the barcode record take by counter.
-- Counters 301 to 333 in property order.
INSERT INTO "OBJETOS" (
    "OBJETO", "ORDEN", "CAMPO", "DES_CAS", "DES_EUS", "TIPO", "OBLIGATORIO", "VAL_DEF", "NUM", "TAG",
    "CONTADOR", "PARTIDA", "SUBPARTIDA", "TIPO_DATO", "DECIMALES", "TIPO_EXT", "LON_EXT", "TIPO_SAL",
    "LON_SAL", "ADMITE_NEG", "CONTADOR_ALTERNATIVO", "MODALIDAD")
VALUES
    ('OTROS', 1, 'LOCALIDAD', 'Localidad de la firma', 'Sinaduraren herria', 'STR', 'N', NULL, 30, NULL, 301, NULL, NULL, 'TEXTO', NULL, 'A', 30, 'A', 30, 'N', 0, NULL),
    ('OTROS', 2, 'DIA', 'Día de la firma', 'Sinaduraren eguna', 'STR', 'N', NULL, 2, NULL, 302, NULL, NULL, 'TEXTO', NULL, 'A', 2, 'A', 2, 'N', 0, NULL),
    ('OTROS', 3, 'MES', 'Mes de la firma', 'Sinaduraren hilabetea', 'STR', 'N', NULL, 15, NULL, 303, NULL, NULL, 'TEXTO', NULL, 'A', 15, 'A', 15, 'N', 0, NULL),
    ('OTROS', 4, 'ANYO', 'Año de la firma', 'Sinaduraren urtea', 'STR', 'N', NULL, 4, NULL, 304, NULL, NULL, 'TEXTO', NULL, 'A', 4, 'A', 4, 'N', 0, NULL),
    ('OTROS', 5, 'REFERENCIA', 'Referencia de la declaración', 'Aitorpenaren erreferentzia', 'STR', 'N', NULL, 13, NULL, 305, NULL, NULL, 'TEXTO', NULL, 'A', 13, 'A', 13, 'N', 0, NULL),
    ('OTROS', 6, 'PIE_PAG', 'Pie de página: cuenta de domiciliación', 'Orri-oina: helbideratze-kontua', 'STR', 'N', NULL, 80, NULL, 306, NULL, NULL, 'TEXTO', NULL, 'A', 80, 'A', 80, 'N', 0, NULL),
    ('OTROS', 7, 'MODELO', 'Modelo', 'Eredua', 'STR', 'N', NULL, 3, NULL, 307, NULL, NULL, 'TEXTO', NULL, 'A', 3, 'A', 3, 'N', 0, NULL),
    ('OTROS', 8, 'APLAZAM', 'Solicitud de aplazamiento', 'Gerorapen-eskaera', 'BOO', 'N', NULL, 1, NULL, 308, NULL, NULL, 'LOGICO', NULL, 'A', 1, 'A', 1, 'N', 0, NULL),
    ('OTROS', 9, 'DEUDA', 'Reconocimiento de deuda', 'Zorraren onarpena', 'BOO', 'N', NULL, 1, NULL, 309, NULL, NULL, 'LOGICO', NULL, 'A', 1, 'A', 1, 'N', 0, NULL),
    ('OTROS', 10, 'COMPLEM', 'Declaración complementaria', 'Aitorpen osagarria', 'BOO', 'N', NULL, 1, NULL, 310, NULL, NULL, 'LOGICO', NULL, 'A', 1, 'A', 1, 'N', 0, NULL),
    ('OTROS', 11, 'EJEMPLAR', 'Ejemplar', 'Alea', 'STR', 'N', NULL, 40, NULL, 311, NULL, NULL, 'TEXTO', NULL, 'A', 40, 'A', 40, 'N', 0, NULL),
    ('OTROS', 12, 'VERSION', 'Versión del programa', 'Programaren bertsioa', 'STR', 'N', NULL, 20, NULL, 312, NULL, NULL, 'TEXTO', NULL, 'A', 20, 'A', 20, 'N', 0, NULL),
    ('OTROS', 13, 'PDF_TIPO_ENTRADA', 'Tipo de entrada', 'Sarrera mota', 'STR', 'N', NULL, 1, NULL, 313, NULL, NULL, 'TEXTO', NULL, 'A', 1, 'A', 1, 'N', 0, NULL),
    ('OTROS', 14, 'PDF_FEC_INGRESO_8', 'Fecha de ingreso (AAAAMMDD)', 'Sarrera-data (UUUUHHEE)', 'STR', 'N', NULL, 8, NULL, 314, NULL, NULL, 'TEXTO', NULL, 'A', 8, 'A', 8, 'N', 0, NULL),
    ('OTROS', 15, 'PDF_FEC_INGRESO_6', 'Fecha de ingreso (AAMMDD)', 'Sarrera-data (UUHHEE)', 'STR', 'N', NULL, 6, NULL, 315, NULL, NULL, 'TEXTO', NULL, 'A', 6, 'A', 6, 'N', 0, NULL),
    ('OTROS', 16, 'PDF_RESULTADO', 'Resultado de la declaración', 'Aitorpenaren emaitza', 'CUR', 'N', NULL, 13, NULL, 316, NULL, NULL, 'IMPORTE', 2, 'N', 13, 'N', 13, 'S', 0, NULL),
    ('OTROS', 17, 'PDF_TIPO_OPERACION', 'Tipo de operación', 'Eragiketa mota', 'STR', 'N', NULL, 1, NULL, 317, NULL, NULL, 'TEXTO', NULL, 'A', 1, 'A', 1, 'N', 0, NULL),
    ('OTROS', 18, 'PDF_ORIGEN_PDF', 'Origen del código de barras', 'Barra-kodearen jatorria', 'STR', 'N', NULL, 1, NULL, 318, NULL, NULL, 'TEXTO', NULL, 'A', 1, 'A', 1, 'N', 0, NULL),
    ('OTROS', 19, 'PDF_ORIGEN_GRAB', 'Origen de la grabación', 'Grabazioaren jatorria', 'STR', 'N', NULL, 1, NULL, 319, NULL, NULL, 'TEXTO', NULL, 'A', 1, 'A', 1, 'N', 0, NULL),
    ('OTROS', 20, 'DAT_PDF', 'Datos en el código de barras', 'Datuak barra-kodean', 'STR', 'N', NULL, 1, NULL, 320, NULL, NULL, 'TEXTO', NULL, 'A', 1, 'A', 1, 'N', 0, NULL),
    ('OTROS', 21, 'LEID_PDF', 'Leída por código de barras', 'Barra-kodez irakurria', 'STR', 'N', NULL, 1, NULL, 321, NULL, NULL, 'TEXTO', NULL, 'A', 1, 'A', 1, 'N', 0, NULL),
    ('OTROS', 22, 'PDF_EJERCICIO_GF', 'Ejercicio (dos cifras)', 'Ekitaldia (bi zifra)', 'STR', 'N', NULL, 2, NULL, 322, NULL, NULL, 'TEXTO', NULL, 'A', 2, 'A', 2, 'N', 0, NULL),
    ('OTROS', 23, 'PDF_CAJA', 'Caja', 'Kutxa', 'STR', 'N', NULL, 8, NULL, 323, NULL, NULL, 'TEXTO', NULL, 'A', 8, 'A', 8, 'N', 0, NULL),
    ('OTROS', 24, 'TELEFONO_PDF', 'Teléfono (número)', 'Telefonoa (zenbakia)', 'LNG', 'N', NULL, 9, NULL, 324, NULL, NULL, 'ENTERO', NULL, 'N', 9, 'N', 9, 'N', 0, NULL),
    ('OTROS', 25, 'IMP_FECHA', 'Fecha de la firma', 'Sinaduraren data', 'STR', 'N', NULL, 30, NULL, 325, NULL, NULL, 'TEXTO', NULL, 'A', 30, 'A', 30, 'N', 0, NULL),
    ('OTROS', 26, 'IMP_LIT_PERIODO', 'Periodo (texto impreso)', 'Aldia (testu inprimatua)', 'STR', 'N', NULL, 30, NULL, 326, NULL, NULL, 'TEXTO', NULL, 'A', 30, 'A', 30, 'N', 0, NULL),
    ('OTROS', 27, 'PERIODO_PDF', 'Código del periodo', 'Aldiaren kodea', 'STR', 'N', NULL, 1, NULL, 327, NULL, NULL, 'TEXTO', NULL, 'A', 1, 'A', 1, 'N', 0, NULL),
    ('OTROS', 28, 'IMP_LIT_APLA_DEUDA', 'Aplazamiento o reconocimiento de deuda (texto impreso)', 'Gerorapena edo zorraren onarpena (testu inprimatua)', 'STR', 'N', NULL, 60, NULL, 328, NULL, NULL, 'TEXTO', NULL, 'A', 60, 'A', 60, 'N', 0, NULL),
    ('OTROS', 29, 'DEC_COMPLEMENTARIA', 'Declaración complementaria (texto impreso)', 'Aitorpen osagarria (testu inprimatua)', 'STR', 'N', NULL, 60, NULL, 329, NULL, NULL, 'TEXTO', NULL, 'A', 60, 'A', 60, 'N', 0, NULL),
    ('OTROS', 30, 'XML_RDO_XML', 'Código del resultado', 'Emaitzaren kodea', 'LNG', 'N', NULL, 1, NULL, 330, NULL, NULL, 'ENTERO', NULL, 'N', 1, 'N', 1, 'N', 0, NULL),
    ('OTROS', 31, 'XML_IMP_TOT', 'Importe total (texto)', 'Zenbateko osoa (testua)', 'STR', 'N', NULL, 20, NULL, 331, NULL, NULL, 'TEXTO', NULL, 'A', 20, 'A', 20, 'N', 0, NULL),
    ('OTROS', 32, 'DOMIC', 'Domiciliación bancaria', 'Banku-helbideratzea', 'STR', 'N', NULL, 1, NULL, 332, NULL, NULL, 'TEXTO', NULL, 'A', 1, 'A', 1, 'N', 0, NULL),
    ('OTROS', 33, 'PDF_BMP_01', 'Código de barras (imagen)', 'Barra-kodea (irudia)', 'STR', 'N', NULL, 255, NULL, 333, NULL, NULL, 'TEXTO', NULL, 'A', 255, 'A', 255, 'N', 0, NULL);
