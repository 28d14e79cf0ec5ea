-- The writ tables, one row per stored writ, keyed by its number
-- "SECUENCIA" (above 0; a writ that has not been stored yet holds 0, which
-- finds no row). The number is the highest one stored plus 1, taken inside
-- the transaction that inserts the writ's first part, so that two users
-- storing at once never share one. "SECUENCIA" is declared INT, not
-- INTEGER: an INTEGER key would be SQLite's row number, which makes up a
-- number of its own for a NULL instead of refusing it.
--
-- A writ's parts are the connections of 50_interfaces_bas.sql, each a set
-- of columns of the one row: the header, the persons, each text, and for
-- the appeal the appealed act and the suspension request. The first part
-- stored inserts the row, the others update it, so every column but the
-- key is nullable. The persons' columns hold the persons as the writ was
-- stored (see 30_personas.sql); their names, streets, towns and provinces
-- compare with ESNOCASE, as in "PERSONAS". Marks hold "S" or "N"; periods
-- the "ORDEN" of "LISTA_PERIODOS" as text.

CREATE TABLE "REQUERIMIENTO" (
    "SECUENCIA"     INT      NOT NULL,
    "ORGANO"        TEXT(60) COLLATE NOCASE,
    "NUM_REQ"       TEXT(20) COLLATE NOCASE,
    "CONC_IMP"      TEXT(80) COLLATE NOCASE,
    "EJERCICIO"     INTEGER,
    "PERIODO"       TEXT(3)  COLLATE NOCASE,
    "PER_DES"       TEXT(30) COLLATE NOCASE,
    "CON_NIF"       TEXT(9)  COLLATE NOCASE,
    "CON_NOM"       TEXT(60) COLLATE ESNOCASE,
    "CON_VIA"       TEXT(60) COLLATE ESNOCASE,
    "CON_NUM"       TEXT(5)  COLLATE NOCASE,
    "CON_PISO"      TEXT(3)  COLLATE NOCASE,
    "CON_ESC"       TEXT(2)  COLLATE NOCASE,
    "CON_PTA"       TEXT(3)  COLLATE NOCASE,
    "CON_CPO"       TEXT(5)  COLLATE NOCASE,
    "CON_MUN"       TEXT(30) COLLATE ESNOCASE,
    "CON_PRO"       TEXT(25) COLLATE ESNOCASE,
    "CON_TEL"       TEXT(9)  COLLATE NOCASE,
    "CON_EMAIL"     TEXT(60) COLLATE NOCASE,
    "REP_NIF"       TEXT(9)  COLLATE NOCASE,
    "REP_NOM"       TEXT(60) COLLATE ESNOCASE,
    "REP_VIA"       TEXT(60) COLLATE ESNOCASE,
    "REP_NUM"       TEXT(5)  COLLATE NOCASE,
    "REP_PISO"      TEXT(3)  COLLATE NOCASE,
    "REP_ESC"       TEXT(2)  COLLATE NOCASE,
    "REP_PTA"       TEXT(3)  COLLATE NOCASE,
    "REP_CPO"       TEXT(5)  COLLATE NOCASE,
    "REP_MUN"       TEXT(30) COLLATE ESNOCASE,
    "REP_PRO"       TEXT(25) COLLATE ESNOCASE,
    "REP_TEL"       TEXT(9)  COLLATE NOCASE,
    "REP_EMAIL"     TEXT(60) COLLATE NOCASE,
    "ALEGACION"     TEXT,
    "DOCUMENTACION" TEXT,
    CONSTRAINT "PK_REQUERIMIENTO" PRIMARY KEY ("SECUENCIA"),
    CONSTRAINT "CK_REQUERIMIENTO_SECUENCIA" CHECK ("SECUENCIA" > 0)
);

CREATE TABLE "RECTIFICACION" (
    "SECUENCIA"     INT      NOT NULL,
    "ORGANO"        TEXT(60) COLLATE NOCASE,
    "CONC_IMP"      TEXT(80) COLLATE NOCASE,
    "EJERCICIO"     INTEGER,
    "PERIODO"       TEXT(3)  COLLATE NOCASE,
    "PER_DES"       TEXT(30) COLLATE NOCASE,
    "CON_NIF"       TEXT(9)  COLLATE NOCASE,
    "CON_NOM"       TEXT(60) COLLATE ESNOCASE,
    "CON_VIA"       TEXT(60) COLLATE ESNOCASE,
    "CON_NUM"       TEXT(5)  COLLATE NOCASE,
    "CON_PISO"      TEXT(3)  COLLATE NOCASE,
    "CON_ESC"       TEXT(2)  COLLATE NOCASE,
    "CON_PTA"       TEXT(3)  COLLATE NOCASE,
    "CON_CPO"       TEXT(5)  COLLATE NOCASE,
    "CON_MUN"       TEXT(30) COLLATE ESNOCASE,
    "CON_PRO"       TEXT(25) COLLATE ESNOCASE,
    "CON_TEL"       TEXT(9)  COLLATE NOCASE,
    "CON_EMAIL"     TEXT(60) COLLATE NOCASE,
    "REP_NIF"       TEXT(9)  COLLATE NOCASE,
    "REP_NOM"       TEXT(60) COLLATE ESNOCASE,
    "REP_VIA"       TEXT(60) COLLATE ESNOCASE,
    "REP_NUM"       TEXT(5)  COLLATE NOCASE,
    "REP_PISO"      TEXT(3)  COLLATE NOCASE,
    "REP_ESC"       TEXT(2)  COLLATE NOCASE,
    "REP_PTA"       TEXT(3)  COLLATE NOCASE,
    "REP_CPO"       TEXT(5)  COLLATE NOCASE,
    "REP_MUN"       TEXT(30) COLLATE ESNOCASE,
    "REP_PRO"       TEXT(25) COLLATE ESNOCASE,
    "REP_TEL"       TEXT(9)  COLLATE NOCASE,
    "REP_EMAIL"     TEXT(60) COLLATE NOCASE,
    "ALEGACION"     TEXT,
    "DOCUMENTACION" TEXT,
    CONSTRAINT "PK_RECTIFICACION" PRIMARY KEY ("SECUENCIA"),
    CONSTRAINT "CK_RECTIFICACION_SECUENCIA" CHECK ("SECUENCIA" > 0)
);

CREATE TABLE "RECURSO" (
    "SECUENCIA"     INT      NOT NULL,
    "REC_NIF"       TEXT(9)  COLLATE NOCASE,
    "REC_NOM"       TEXT(60) COLLATE ESNOCASE,
    "REC_VIA"       TEXT(60) COLLATE ESNOCASE,
    "REC_NUM"       TEXT(5)  COLLATE NOCASE,
    "REC_PISO"      TEXT(3)  COLLATE NOCASE,
    "REC_ESC"       TEXT(2)  COLLATE NOCASE,
    "REC_PTA"       TEXT(3)  COLLATE NOCASE,
    "REC_CPO"       TEXT(5)  COLLATE NOCASE,
    "REC_MUN"       TEXT(30) COLLATE ESNOCASE,
    "REC_PRO"       TEXT(25) COLLATE ESNOCASE,
    "REC_TEL"       TEXT(9)  COLLATE NOCASE,
    "REC_EMAIL"     TEXT(60) COLLATE NOCASE,
    "REC_CODENT"    TEXT(4)  COLLATE NOCASE,
    "REC_CODSUC"    TEXT(4)  COLLATE NOCASE,
    "REC_DIGCON"    TEXT(2)  COLLATE NOCASE,
    "REC_NUMCTA"    TEXT(10) COLLATE NOCASE,
    "REP_NIF"       TEXT(9)  COLLATE NOCASE,
    "REP_NOM"       TEXT(60) COLLATE ESNOCASE,
    "REP_VIA"       TEXT(60) COLLATE ESNOCASE,
    "REP_NUM"       TEXT(5)  COLLATE NOCASE,
    "REP_PISO"      TEXT(3)  COLLATE NOCASE,
    "REP_ESC"       TEXT(2)  COLLATE NOCASE,
    "REP_PTA"       TEXT(3)  COLLATE NOCASE,
    "REP_CPO"       TEXT(5)  COLLATE NOCASE,
    "REP_MUN"       TEXT(30) COLLATE ESNOCASE,
    "REP_PRO"       TEXT(25) COLLATE ESNOCASE,
    "REP_TEL"       TEXT(9)  COLLATE NOCASE,
    "REP_EMAIL"     TEXT(60) COLLATE NOCASE,
    "LIQ_ING_DEV"   TEXT(1)  COLLATE NOCASE,
    "PROV_APRE"     TEXT(1)  COLLATE NOCASE,
    "EMBARGOS"      TEXT(1)  COLLATE NOCASE,
    "VALORACION"    TEXT(1)  COLLATE NOCASE,
    "COMPENSA"      TEXT(1)  COLLATE NOCASE,
    "SANCION"       TEXT(1)  COLLATE NOCASE,
    "OTROS"         TEXT(1)  COLLATE NOCASE,
    "ORGANO"        TEXT(60) COLLATE NOCASE,
    "NUM_LIQ"       TEXT(20) COLLATE NOCASE,
    "IMPORTE"       CURRENCY,
    "CONC_IMP"      TEXT(80) COLLATE NOCASE,
    "EJERCICIO"     INTEGER,
    "PERIODO"       TEXT(3)  COLLATE NOCASE,
    "PER_DES"       TEXT(30) COLLATE NOCASE,
    "DEPOSITO"      TEXT(1)  COLLATE NOCASE,
    "AVAL"          TEXT(1)  COLLATE NOCASE,
    "FIANZA"        TEXT(1)  COLLATE NOCASE,
    "SEGURO"        TEXT(1)  COLLATE NOCASE,
    "IMP_GARAN"     CURRENCY,
    "ALEGACION"     TEXT,
    "DOCUMENTACION" TEXT,
    CONSTRAINT "PK_RECURSO" PRIMARY KEY ("SECUENCIA"),
    CONSTRAINT "CK_RECURSO_SECUENCIA" CHECK ("SECUENCIA" > 0)
);

-- The sources of the stored-writs lists: the connections "LISTA_..." read
-- their eight columns in name order, which is the order of the list's
-- columns: tax id and name of the taxpayer (appellant) as stored with the
-- writ, the organ, the year, the period in Castellano and in Euskera, the
-- writ's number (the seventh column, by which a list selects a writ again)
-- and the tax concept. "NIF" and "NOMBRE" are the columns a list is ordered
-- by, "NIF" also the one it is filtered by. A writ whose persons are not
-- stored yet is listed with an empty tax id and name.
CREATE VIEW "V_LISTA_REQUERIMIENTO" AS
SELECT E."CON_NIF" AS "NIF", E."CON_NOM" AS "NOMBRE", E."ORGANO" AS "ORGANO",
       E."EJERCICIO" AS "PER_EJERCICIO", P."TXTCAS" AS "PER_TXTCAS", P."TXTEUS" AS "PER_TXTEUS",
       E."SECUENCIA" AS "SECUENCIA", E."CONC_IMP" AS "TXT_CONCEPTO"
FROM "REQUERIMIENTO" AS E LEFT JOIN "LISTA_PERIODOS" AS P ON P."ORDEN" = CAST(E."PERIODO" AS INTEGER);

CREATE VIEW "V_LISTA_RECTIFICACION" AS
SELECT E."CON_NIF" AS "NIF", E."CON_NOM" AS "NOMBRE", E."ORGANO" AS "ORGANO",
       E."EJERCICIO" AS "PER_EJERCICIO", P."TXTCAS" AS "PER_TXTCAS", P."TXTEUS" AS "PER_TXTEUS",
       E."SECUENCIA" AS "SECUENCIA", E."CONC_IMP" AS "TXT_CONCEPTO"
FROM "RECTIFICACION" AS E LEFT JOIN "LISTA_PERIODOS" AS P ON P."ORDEN" = CAST(E."PERIODO" AS INTEGER);

CREATE VIEW "V_LISTA_RECURSO" AS
SELECT E."REC_NIF" AS "NIF", E."REC_NOM" AS "NOMBRE", E."ORGANO" AS "ORGANO",
       E."EJERCICIO" AS "PER_EJERCICIO", P."TXTCAS" AS "PER_TXTCAS", P."TXTEUS" AS "PER_TXTEUS",
       E."SECUENCIA" AS "SECUENCIA", E."CONC_IMP" AS "TXT_CONCEPTO"
FROM "RECURSO" AS E LEFT JOIN "LISTA_PERIODOS" AS P ON P."ORDEN" = CAST(E."PERIODO" AS INTEGER);
