-- The test overlay of the reference database "TD560R04.MDB". The fixture
-- the error catalogue's and the return-form validator's tests read is the
-- shipped database (data/db/TD560R04.MDB.sql and the files of its .d/) with this file
-- run after it (rd_add_test_shipped_database), so the tests see the rows
-- the program ships; what follows adds only what those rows cannot show.

-- The readers take a table as a hand-edited or older copy holds it: error
-- codes repeated or that are no numbers, error types in small letters or
-- with blanks around them, fields of one object that share an order. The
-- shipped tables refuse such rows, so here "LISTA_ERRORES" and "OBJETOS"
-- hold the shipped rows without those constraints (the columns, their
-- collations and the key of "OBJETOS" that "INTERFACES_BAS" refers to stay).
PRAGMA foreign_keys = OFF;
PRAGMA legacy_alter_table = ON;

CREATE TABLE "LISTA_ERRORES_ABIERTA" (
    "CODIGO"  INTEGER,
    "TXT_CAS" TEXT,
    "TXT_EUS" TEXT,
    "TIPO"    TEXT COLLATE NOCASE,
    "ORDEN"   INTEGER
);
INSERT INTO "LISTA_ERRORES_ABIERTA" SELECT "CODIGO", "TXT_CAS", "TXT_EUS", "TIPO", "ORDEN" FROM "LISTA_ERRORES";
DROP TABLE "LISTA_ERRORES";
ALTER TABLE "LISTA_ERRORES_ABIERTA" RENAME TO "LISTA_ERRORES";

CREATE TABLE "OBJETOS_ABIERTA" (
    "OBJETO" TEXT NOT NULL COLLATE NOCASE, "ORDEN" INTEGER NOT NULL, "CAMPO" TEXT NOT NULL COLLATE NOCASE,
    "DES_CAS" TEXT COLLATE NOCASE, "DES_EUS" TEXT COLLATE NOCASE, "TIPO" TEXT COLLATE NOCASE,
    "OBLIGATORIO" TEXT COLLATE NOCASE, "VAL_DEF" TEXT COLLATE NOCASE, "NUM" INTEGER, "TAG" TEXT COLLATE NOCASE,
    "CONTADOR" INTEGER, "PARTIDA" INTEGER, "SUBPARTIDA" TEXT COLLATE NOCASE, "TIPO_DATO" TEXT COLLATE NOCASE,
    "DECIMALES" INTEGER, "TIPO_EXT" TEXT COLLATE NOCASE, "LON_EXT" INTEGER, "TIPO_SAL" TEXT COLLATE NOCASE,
    "LON_SAL" INTEGER, "ADMITE_NEG" TEXT COLLATE NOCASE, "CONTADOR_ALTERNATIVO" INTEGER,
    "MODALIDAD" TEXT COLLATE NOCASE,
    PRIMARY KEY ("OBJETO", "CAMPO")
);
INSERT INTO "OBJETOS_ABIERTA" SELECT * FROM "OBJETOS";
DROP TABLE "OBJETOS";
ALTER TABLE "OBJETOS_ABIERTA" RENAME TO "OBJETOS";

-- Findings of the first-error tests, one of each type, before and after the
-- shipped ones (whose orders are their codes); two types written in small
-- letters with blanks around them.
INSERT INTO "LISTA_ERRORES" ("CODIGO", "TXT_CAS", "TXT_EUS", "TIPO", "ORDEN") VALUES
    (-7, 'Código negativo', 'Kode negatiboa', 'MENSAJE', -3),
    (501, 'Mensaje de orden muy bajo', 'Ordena oso baxuko mezua', 'MENSAJE', -2),
    (500, 'Aviso de orden bajo', 'Ordena baxuko oharra', ' aviso ', -1),
    (502, 'Grave de orden alto', 'Ordena altuko akats larria', 'GRAVE', 2000),
    (503, 'Aviso de orden alto', 'Ordena altuko oharra', 'AVISO', 2010),
    (504, 'Grave en minúsculas', 'Akats larria minuskulaz', ' grave ', 2020);

-- An object of the master without fields, and two objects of one order.
INSERT INTO "MAESTRO_OBJETOS" ("OBJETO", "DES_CAS", "DES_EUS", "ORDEN") VALUES
    ('RESUMEN', 'Resumen', 'Laburpena', 3),
    ('PAGADOR', 'Pagador', 'Ordaintzailea', 4),
    ('PERCEPTOR', 'Perceptor', 'Hartzailea', 4);
-- Their fields: two of one order, and a later one.
INSERT INTO "OBJETOS" ("OBJETO", "ORDEN", "CAMPO", "DES_CAS", "DES_EUS", "TIPO", "OBLIGATORIO", "NUM", "CONTADOR",
                       "TIPO_DATO", "LON_EXT", "LON_SAL", "ADMITE_NEG", "CONTADOR_ALTERNATIVO") VALUES
    ('PAGADOR', 1, 'CLAVE', 'Clave', 'Gakoa', 'STR', 'N', 1, 0, 'TEXTO', 0, 0, 'N', 0),
    ('PAGADOR', 1, 'IMPORTE', 'Importe', 'Zenbatekoa', 'STR', 'N', 13, 0, 'TEXTO', 0, 0, 'N', 0),
    ('PAGADOR', 5, 'NOTA', 'Nota', 'Oharra', 'STR', 'N', 40, 0, 'TEXTO', 0, 0, 'N', 0),
    ('PERCEPTOR', 1, 'NIF', 'NIF del perceptor', 'Hartzailearen IFZ', 'STR', 'N', 9, 0, 'TEXTO', 0, 0, 'N', 0),
    ('PERCEPTOR', 2, 'NOMBRE', 'Nombre del perceptor', 'Hartzailearen izena', 'STR', 'N', 40, 0, 'TEXTO', 0, 0, 'N', 0);

-- An amount of fewer digits than the boxes' (11), last in the return.
INSERT INTO "OBJETOS" ("OBJETO", "ORDEN", "CAMPO", "DES_CAS", "DES_EUS", "TIPO", "OBLIGATORIO", "NUM", "CONTADOR",
                       "TIPO_DATO", "DECIMALES", "LON_EXT", "LON_SAL", "ADMITE_NEG", "CONTADOR_ALTERNATIVO") VALUES
    ('DEC560', 50, 'IMPORTE_COMPLEMENTARIA', 'Importe de la complementaria', 'Osagarriaren zenbatekoa', 'CUR', 'N',
     11, 0, 'IMPORTE', 2, 0, 0, 'S', 0);

-- A street type without a description.
INSERT INTO "LISTA_SIGLAS" ("CODIGO", "TXT_CAS", "TXT_EUS") VALUES ('XX', '', 'HUTSA');

-- A section the rules take with any epigraph, and an epigraph whose code is
-- 0, which no section accepts.
INSERT INTO "LISTA_SECCIONES" ("CODIGO", "DES_CAS", "DES_EUS") VALUES ('4', 'Otras actividades', 'Beste jarduerak');
INSERT INTO "LISTA_EPIGRAFES" ("SECCION", "CODIGO", "DES_CAS", "DES_EUS") VALUES
    ('2', '0', 'Sin epígrafe', 'Epigraferik gabe');
