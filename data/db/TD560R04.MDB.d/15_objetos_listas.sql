-- Objects that are merged into no value map, so their counters are 0:
-- "TITULO", the title group of the return-form validator's grouped
-- report ("Titulo" to its caller; object names compare without case), and
-- the list items, one object per row of a list grid, whose properties are
-- the grid's columns in order and take the columns of their connection in
-- name order: "LST01_ITEM" (the declarants, connection
-- "LISTA_DECLARANTES"; the tax id first, the list reselects by it) and
-- "LST02_ITEM" (the returns of one declarant, connection
-- "LISTA_DECLARACIONES"; the counter first, for the same reason).
INSERT INTO "OBJETOS" (
    "OBJETO", "ORDEN", "CAMPO", "DES_CAS", "DES_EUS", "TIPO", "OBLIGATORIO", "VAL_DEF", "NUM", "TAG",
    "CONTADOR", "PARTIDA", "SUBPARTIDA", "TIPO_DATO", "DECIMALES", "TIPO_EXT", "LON_EXT", "TIPO_SAL",
    "LON_SAL", "ADMITE_NEG", "CONTADOR_ALTERNATIVO", "MODALIDAD")
VALUES
    ('TITULO', 1, 'MODELO', 'Modelo', 'Eredua', 'STR', 'N', NULL, 3, NULL, 0, NULL, NULL, 'TEXTO', NULL, 'A', 3, 'A', 3, 'N', 0, NULL),
    ('TITULO', 2, 'NOMBRE', 'Apellidos y nombre o razón social', 'Deiturak eta izena edo sozietatearen izena', 'STR', 'N', NULL, 60, NULL, 0, NULL, NULL, 'TEXTO', NULL, 'A', 60, 'A', 60, 'N', 0, NULL),
    ('LST01_ITEM', 1, 'NIF', 'NIF', 'IFZ', 'STR', 'N', NULL, 9, NULL, 0, NULL, NULL, 'TEXTO', NULL, 'A', 9, 'A', 9, 'N', 0, NULL),
    ('LST01_ITEM', 2, 'NOMBRE', 'Apellidos y nombre o razón social', 'Deiturak eta izena edo sozietatearen izena', 'STR', 'N', NULL, 60, NULL, 0, NULL, NULL, 'TEXTO', NULL, 'A', 60, 'A', 60, 'N', 0, NULL),
    ('LST01_ITEM', 3, 'MUNICIPIO', 'Municipio', 'Udalerria', 'STR', 'N', NULL, 30, NULL, 0, NULL, NULL, 'TEXTO', NULL, 'A', 30, 'A', 30, 'N', 0, NULL),
    ('LST01_ITEM', 4, 'PROVINCIA', 'Provincia', 'Probintzia', 'STR', 'N', NULL, 25, NULL, 0, NULL, NULL, 'TEXTO', NULL, 'A', 25, 'A', 25, 'N', 0, NULL),
    ('LST02_ITEM', 1, 'CONTADOR', 'Nº', 'Zk.', 'LNG', 'N', NULL, 9, NULL, 0, NULL, NULL, 'ENTERO', NULL, 'N', 9, 'N', 9, 'N', 0, NULL),
    ('LST02_ITEM', 2, 'NIF', 'NIF', 'IFZ', 'STR', 'N', NULL, 9, NULL, 0, NULL, NULL, 'TEXTO', NULL, 'A', 9, 'A', 9, 'N', 0, NULL),
    ('LST02_ITEM', 3, 'PERIODO', 'Código del periodo', 'Aldiaren kodea', 'STR', 'N', NULL, 3, NULL, 0, NULL, NULL, 'TEXTO', NULL, 'A', 3, 'A', 3, 'N', 0, NULL),
    ('LST02_ITEM', 4, 'EJERCICIO', 'Año', 'Urtea', 'LNG', 'N', NULL, 4, NULL, 0, NULL, NULL, 'ENTERO', NULL, 'N', 4, 'N', 4, 'N', 0, NULL),
    ('LST02_ITEM', 5, 'DES_PERIODO_CAS', 'Periodo', 'Aldia', 'STR', 'N', NULL, 30, NULL, 0, NULL, NULL, 'TEXTO', NULL, 'A', 30, 'A', 30, 'N', 0, NULL),
    ('LST02_ITEM', 6, 'DES_PERIODO_EUS', 'Periodo', 'Aldia', 'STR', 'N', NULL, 30, NULL, 0, NULL, NULL, 'TEXTO', NULL, 'A', 30, 'A', 30, 'N', 0, NULL),
    ('LST02_ITEM', 7, 'MODELO', 'Modelo', 'Eredua', 'STR', 'N', NULL, 3, NULL, 0, NULL, NULL, 'TEXTO', NULL, 'A', 3, 'A', 3, 'N', 0, NULL),
    ('LST02_ITEM', 8, 'DESTINO', 'Presentada como', 'Nola aurkeztua', 'STR', 'N', NULL, 1, NULL, 0, NULL, NULL, 'TEXTO', NULL, 'A', 1, 'A', 1, 'N', 0, NULL),
    ('LST02_ITEM', 9, 'PARTIDA39', 'A ingresar', 'Ordaintzekoa', 'CUR', 'N', NULL, 13, NULL, 0, NULL, NULL, 'IMPORTE', 2, 'N', 13, 'N', 13, 'S', 0, NULL),
    ('LST02_ITEM', 10, 'FECHA', 'Presentada', 'Aurkeztua', 'STR', 'N', NULL, 10, NULL, 0, NULL, NULL, 'TEXTO', NULL, 'A', 10, 'A', 10, 'N', 0, NULL);
