-- The SQL connection manager's reference database: an object dictionary
-- of two objects and the connections over them, with tables of faulty
-- connection rows for the load's failures.

CREATE TABLE "OBJETOS" (
    "OBJETO" TEXT COLLATE NOCASE, "ORDEN" INTEGER, "CAMPO" TEXT COLLATE NOCASE,
    "DES_CAS" TEXT, "DES_EUS" TEXT, "TIPO" TEXT, "OBLIGATORIO" TEXT, "VAL_DEF" TEXT,
    "NUM" INTEGER, "TAG" TEXT, "CONTADOR" INTEGER, "PARTIDA" INTEGER, "SUBPARTIDA" TEXT,
    "TIPO_DATO" TEXT, "DECIMALES" INTEGER, "TIPO_EXT" TEXT, "LON_EXT" INTEGER,
    "TIPO_SAL" TEXT, "LON_SAL" INTEGER, "ADMITE_NEG" TEXT, "CONTADOR_ALTERNATIVO" INTEGER,
    "MODALIDAD" TEXT
);
INSERT INTO "OBJETOS" ("OBJETO", "ORDEN", "CAMPO", "DES_CAS", "DES_EUS", "TIPO", "NUM", "CONTADOR",
                       "TIPO_DATO", "DECIMALES", "LON_EXT", "LON_SAL", "ADMITE_NEG", "CONTADOR_ALTERNATIVO") VALUES
    ('CLIENTE', 1, 'NIF',       'NIF',       'IFZ',       'STR', 9,  0, 'TEXTO',   0, 0, 0, 'N', 0),
    ('CLIENTE', 2, 'NOMBRE',    'Nombre',    'Izena',     'STR', 40, 0, 'TEXTO',   0, 0, 0, 'N', 0),
    ('CLIENTE', 3, 'ALTA',      'Alta',      'Alta',      'STR', 10, 0, 'FECHA',   0, 0, 0, 'N', 0),
    ('CLIENTE', 4, 'ACTIVO',    'Activo',    'Aktiboa',   'BOO', 1,  0, 'LOGICO',  0, 0, 0, 'N', 0),
    ('CLIENTE', 5, 'EJERCICIO', 'Ejercicio', 'Ekitaldia', 'LNG', 4,  0, 'NUMERO',  0, 0, 0, 'N', 0),
    ('CUENTA',  1, 'IMPORTE',   'Importe',   'Zenbatekoa','CUR', 2,  0, 'IMPORTE', 2, 0, 0, 'N', 0),
    ('CUENTA',  2, 'SALDO',     'Saldo',     'Saldoa',    'CUR', 2,  0, 'IMPORTE', 2, 0, 0, 'S', 0),
    ('CUENTA',  3, 'PERIODO',   'Periodo',   'Aldia',     'LNG', 2,  0, 'NUMERO',  0, 0, 0, 'N', 0),
    ('CUENTA',  4, 'NOTA',      'Nota',      'Oharra',    'STR', 20, 0, 'TEXTO',   0, 0, 0, 'N', 0),
    ('CUENTA',  5, 'IMP0',      'Entero',    'Osoa',      'CUR', 0,  0, 'IMPORTE', 0, 0, 0, 'N', 0),
    ('CUENTA',  6, 'IMP4',      'Cuatro',    'Lau',       'CUR', 6,  0, 'IMPORTE', 4, 0, 0, 'N', 0);

CREATE TABLE "INTERFACES_BAS" (
    "CONEXION" TEXT COLLATE NOCASE, "TABLA" TEXT COLLATE NOCASE, "CAMPO" TEXT COLLATE NOCASE,
    "CLAVE" TEXT, "OBJETO" TEXT, "PROPIEDAD" TEXT, "TIPO_BAS" TEXT
);
INSERT INTO "INTERFACES_BAS" VALUES
    -- One table over two objects, keyed by three columns.
    ('DATOS_CLIENTE', 'CLIENTES', 'NIF',       'S', 'CLIENTE', 'NIF',       'TXT'),
    ('DATOS_CLIENTE', 'CLIENTES', 'EJERCICIO', 'S', 'CLIENTE', 'EJERCICIO', 'NUM'),
    ('DATOS_CLIENTE', 'CLIENTES', 'PERIODO',   'S', 'CUENTA',  'PERIODO',   'NUM'),
    ('DATOS_CLIENTE', 'CLIENTES', 'NOMBRE',    'N', 'CLIENTE', 'NOMBRE',    'TXT'),
    ('DATOS_CLIENTE', 'CLIENTES', 'ALTA',      'N', 'CLIENTE', 'ALTA',      'FEC'),
    ('DATOS_CLIENTE', 'CLIENTES', 'ACTIVO',    'N', 'CLIENTE', 'ACTIVO',    'TXT'),
    ('DATOS_CLIENTE', 'CLIENTES', 'IMPORTE',   'N', 'CUENTA',  'IMPORTE',   'NUM'),
    ('DATOS_CLIENTE', 'CLIENTES', 'SALDO',     'N', 'CUENTA',  'SALDO',     'NUM'),
    -- Two tables: statements in ascending table order.
    ('DATOS_DOS_TABLAS', 'B_NOTAS',  'NIF',   'S', 'CLIENTE', 'NIF',   'TXT'),
    ('DATOS_DOS_TABLAS', 'B_NOTAS',  'NOTA',  'N', 'CUENTA',  'NOTA',  'TXT'),
    ('DATOS_DOS_TABLAS', 'A_SALDOS', 'NIF',   'S', 'CLIENTE', 'NIF',   'TXT'),
    ('DATOS_DOS_TABLAS', 'A_SALDOS', 'SALDO', 'N', 'CUENTA',  'SALDO', 'NUM'),
    -- Every column a key; no key at all.
    ('SOLO_CLAVES', 'MARCAS', 'NIF',       'S', 'CLIENTE', 'NIF',       'TXT'),
    ('SOLO_CLAVES', 'MARCAS', 'EJERCICIO', 'S', 'CLIENTE', 'EJERCICIO', 'NUM'),
    ('SIN_CLAVE', 'NOTAS_LIBRES', 'NOTA', 'N', 'CUENTA', 'NOTA', 'TXT'),
    -- Value forms.
    ('TIPOS', 'TIPOS', 'FECHA',    'N', 'CLIENTE', 'ALTA', 'FEC'),
    ('TIPOS', 'TIPOS', 'IMP0',     'N', 'CUENTA',  'IMP0', 'NUM'),
    ('TIPOS', 'TIPOS', 'IMP4',     'N', 'CUENTA',  'IMP4', 'NUM'),
    ('TIPOS', 'TIPOS', 'NOTA_NUM', 'N', 'CUENTA',  'NOTA', 'NUM'),
    ('TIPOS', 'TIPOS', 'NOTA_TXT', 'S', 'CUENTA',  'NOTA', 'TXT'),
    ('TIPOS', 'TIPOS', 'SALDO',    'N', 'CUENTA',  'SALDO', 'NUM'),
    -- A table the working database does not hold: left to others.
    ('DATOS_PERSONA', 'PERSONAS', 'NIF',    'S', 'CLIENTE', 'NIF',    'TXT'),
    ('DATOS_PERSONA', 'PERSONAS', 'NOMBRE', 'N', 'CLIENTE', 'NOMBRE', 'TXT'),
    -- CLIENTES again, in a second connection.
    ('LISTA_CLIENTES', 'CLIENTES', 'NIF',    'S', 'CLIENTE', 'NIF',    'TXT'),
    ('LISTA_CLIENTES', 'CLIENTES', 'NOMBRE', 'N', 'CLIENTE', 'NOMBRE', 'TXT');

-- Faulty or unusual definition rows, read by pointing the manager at them.
CREATE TABLE "INTERFACES_VACIA" AS SELECT * FROM "INTERFACES_BAS" WHERE 0;
CREATE TABLE "INTERFACES_MINUSCULAS" AS SELECT * FROM "INTERFACES_BAS" WHERE 0;
INSERT INTO "INTERFACES_MINUSCULAS" VALUES
    (' datos ', ' clientes ', ' nif ', ' s ', ' cliente ', ' nif ', ' txt'),
    (' datos ', ' clientes ', 'nombre', 'n', 'cliente', 'nombre', 'Txt ');
CREATE TABLE "INTERFACES_MAL_TIPO" AS SELECT * FROM "INTERFACES_BAS" WHERE 0;
INSERT INTO "INTERFACES_MAL_TIPO" VALUES
    ('A_BIEN', 'T', 'C', 'S', 'CLIENTE', 'NIF', 'TXT'),
    ('B_MAL', 'T', 'C', 'S', 'CLIENTE', 'NIF', 'DAT');
CREATE TABLE "INTERFACES_DUPLICADA" AS SELECT * FROM "INTERFACES_BAS" WHERE 0;
INSERT INTO "INTERFACES_DUPLICADA" VALUES
    ('D', 'T', 'C', 'S', 'CLIENTE', 'NIF', 'TXT'),
    ('D', 'T', 'C', 'S', 'CUENTA', 'NOTA', 'TXT'),
    ('D', 'T', 'C', 'S', 'CUENTA', 'NOTA', 'TXT');
CREATE TABLE "INTERFACES_NOMBRE" AS SELECT * FROM "INTERFACES_BAS" WHERE 0;
INSERT INTO "INTERFACES_NOMBRE" VALUES
    ('N', 'T', 'C] FROM [T', 'S', 'CLIENTE', 'NIF', 'TXT');
