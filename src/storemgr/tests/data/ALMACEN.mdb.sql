-- The storage's test database: small tables for reading, executing, code
-- lists, row collections, saved queries and the design check.

-- Reading: two equal records, blanks around a value, a Null.
CREATE TABLE "T" ("A" TEXT COLLATE NOCASE, "B" TEXT COLLATE NOCASE, "N" INTEGER);
INSERT INTO "T" VALUES ('x', 'y', 1);
INSERT INTO "T" VALUES ('x', 'y', 1);
INSERT INTO "T" VALUES ('  con  blancos  ', NULL, 2);
INSERT INTO "T" VALUES ('O''Connor', 'Íñigo', 3);

-- Executing: a key, a required column, money, a date and a flag.
CREATE TABLE "PERSONAS" (
    "NIF"     TEXT(9) NOT NULL COLLATE NOCASE,
    "NOMBRE"  TEXT(40) NOT NULL COLLATE NOCASE,
    "IMPORTE" CURRENCY,
    "ALTA"    DATE,
    "ACTIVO"  BOOLEAN,
    CONSTRAINT "PK_PERSONAS" PRIMARY KEY ("NIF")
);
INSERT INTO "PERSONAS" VALUES ('11111111H', 'Ana', 10.5, '2004-03-15', 1);

-- Code lists.
CREATE TABLE "PROVINCIAS" ("CODIGO" TEXT, "DES_CAS" TEXT, "DES_EUS" TEXT, "ORDEN" INTEGER);
INSERT INTO "PROVINCIAS" VALUES ('01', 'Álava', 'Araba', 1);
INSERT INTO "PROVINCIAS" VALUES ('2', 'Albacete', 'Albacete', 2);
INSERT INTO "PROVINCIAS" VALUES ('ab', 'Minúsculas', 'Txikiak', 3);
-- The same record twice: one entry.
INSERT INTO "PROVINCIAS" VALUES ('ab', 'Minúsculas', 'Txikiak', 3);
CREATE TABLE "LISTA_REPETIDA" ("CODIGO" TEXT, "DES_CAS" TEXT, "DES_EUS" TEXT);
INSERT INTO "LISTA_REPETIDA" VALUES ('A', 'Uno', 'Bat');
INSERT INTO "LISTA_REPETIDA" VALUES ('A', 'Otro', 'Beste');

-- Row collections: three records, a field spelled "Nif", blanks kept.
CREATE TABLE "TRES" ("Nif" TEXT, "Nombre" TEXT, "ORDEN" INTEGER);
INSERT INTO "TRES" VALUES ('1', '  uno  ', 1);
INSERT INTO "TRES" VALUES ('2', 'dos', 2);
INSERT INTO "TRES" VALUES ('3', NULL, 3);

-- Design check: names in mixed case, a view, a parameter query.
CREATE TABLE "DECLARANTES" ("Nif" TEXT, "Ejercicio" INTEGER);
CREATE VIEW "V_PERSONAS" AS SELECT "NIF", "NOMBRE" FROM "PERSONAS";
CREATE TABLE "MSysParamQueries" ("NAME" TEXT NOT NULL, "SQL" TEXT NOT NULL);
INSERT INTO "MSysParamQueries" VALUES
    ('Q_PERSONA', 'SELECT NIF, NOMBRE, '' hueco '' AS RELLENO, IMPORTE FROM PERSONAS WHERE NIF = :PNIF');
