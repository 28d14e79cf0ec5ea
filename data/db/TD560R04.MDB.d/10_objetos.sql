-- "OBJETOS": the object dictionary, one row per property of an object. The
-- object manager reads the 22 columns in this order, ordered by "OBJETO"
-- and "ORDEN"; the error catalogue reads "CAMPO", "DES_CAS", "DES_EUS" and
-- "ORDEN" of the objects of "MAESTRO_OBJETOS".
--
-- The print module reads the same rows from "OBJ_OBJ.TXT" and
-- "OBJ_PRO.TXT", which the build writes from this table: one "|"-separated
-- line per row. No text may therefore hold "|", a carriage return or a line
-- feed (CK_OBJETOS_LINEA).
--
-- Objects and their counter ranges ("CONTADOR": the key "K_" + counter of
-- the value maps). The main program merges "DEC560", "DECLARANTE" and
-- "OTROS" into one map and the print module merges "DECLARANTE", "DEC560",
-- "OTROS" and "XMLIMP", so a counter belongs to one property of those four
-- (UX_OBJETOS_CONTADOR):
--   DECLARANTE  101-199   the declarant
--   DEC560      201-299   the return (box n has counter 220 + n)
--   OTROS       301-399   the run's print data and the computed values
--   XMLIMP      401-499   the internet document
--   TITULO, LST01_ITEM, LST02_ITEM: not exported (counter 0)
-- Box numbers ("PARTIDA") are unique over the whole dictionary
-- (UX_OBJETOS_PARTIDA): only the boxes 1 to 39 of "DEC560" have one.
--
-- Whole-number columns are NOT NULL (0 for none) because the object
-- manager shows a box for an empty "NUM", "CONTADOR", "LON_EXT", "LON_SAL"
-- or "CONTADOR_ALTERNATIVO"; "PARTIDA" and "DECIMALES" may be empty.
CREATE TABLE "OBJETOS" (
    "OBJETO"               TEXT(20) NOT NULL COLLATE NOCASE,
    "ORDEN"                INTEGER  NOT NULL,
    "CAMPO"                TEXT(30) NOT NULL COLLATE NOCASE,
    "DES_CAS"              TEXT(120) NOT NULL COLLATE NOCASE,
    "DES_EUS"              TEXT(120) NOT NULL COLLATE NOCASE,
    "TIPO"                 TEXT(3)  NOT NULL COLLATE NOCASE,
    "OBLIGATORIO"          TEXT(1)  NOT NULL DEFAULT 'N' COLLATE NOCASE,
    "VAL_DEF"              TEXT(20) COLLATE NOCASE,
    "NUM"                  INTEGER  NOT NULL DEFAULT 0,
    "TAG"                  TEXT(20) COLLATE NOCASE,
    "CONTADOR"             INTEGER  NOT NULL DEFAULT 0,
    "PARTIDA"              INTEGER,
    "SUBPARTIDA"           TEXT(1)  COLLATE NOCASE,
    "TIPO_DATO"            TEXT(12) NOT NULL COLLATE NOCASE,
    "DECIMALES"            INTEGER,
    "TIPO_EXT"             TEXT(5)  COLLATE NOCASE,
    "LON_EXT"              INTEGER  NOT NULL DEFAULT 0,
    "TIPO_SAL"             TEXT(5)  COLLATE NOCASE,
    "LON_SAL"              INTEGER  NOT NULL DEFAULT 0,
    "ADMITE_NEG"           TEXT(1)  NOT NULL DEFAULT 'N' COLLATE NOCASE,
    "CONTADOR_ALTERNATIVO" INTEGER  NOT NULL DEFAULT 0,
    "MODALIDAD"            TEXT(20) COLLATE NOCASE,
    CONSTRAINT "PK_OBJETOS" PRIMARY KEY ("OBJETO", "CAMPO"),
    CONSTRAINT "UQ_OBJETOS_ORDEN" UNIQUE ("OBJETO", "ORDEN"),
    CONSTRAINT "CK_OBJETOS_TIPO" CHECK ("TIPO" IN ('LNG', 'CUR', 'BOO', 'STR')),
    CONSTRAINT "CK_OBJETOS_TIPO_DATO" CHECK ("TIPO_DATO" IN ('IMPORTE', 'ENTERO_EDIT', 'FECHA', 'REAL',
        'PORCENTAJE', 'TEXTO', 'EPIGRAFE', 'MARCA', 'LOGICO', 'CODIGO', 'ENTERO')),
    CONSTRAINT "CK_OBJETOS_SN" CHECK ("OBLIGATORIO" IN ('S', 'N') AND "ADMITE_NEG" IN ('S', 'N')),
    CONSTRAINT "CK_OBJETOS_LINEA" CHECK (
        instr("OBJETO" || "CAMPO" || "DES_CAS" || "DES_EUS" || "TIPO" || "OBLIGATORIO"
              || COALESCE("VAL_DEF", '') || COALESCE("TAG", '') || COALESCE("SUBPARTIDA", '')
              || "TIPO_DATO" || COALESCE("TIPO_EXT", '') || COALESCE("TIPO_SAL", '') || "ADMITE_NEG"
              || COALESCE("MODALIDAD", ''), '|') = 0
        AND instr("DES_CAS" || "DES_EUS" || COALESCE("VAL_DEF", ''), char(10)) = 0
        AND instr("DES_CAS" || "DES_EUS" || COALESCE("VAL_DEF", ''), char(13)) = 0)
);
CREATE UNIQUE INDEX "UX_OBJETOS_PARTIDA" ON "OBJETOS" ("PARTIDA") WHERE "PARTIDA" > 0;
CREATE UNIQUE INDEX "UX_OBJETOS_CONTADOR" ON "OBJETOS" ("CONTADOR")
    WHERE "CONTADOR" <> 0 AND "OBJETO" IN ('DECLARANTE', 'DEC560', 'OTROS', 'XMLIMP');
