-- "OBJETOS": the object dictionary of the writs, one row per property, in
-- the 22 columns the object manager reads, ordered by "OBJETO" and "ORDEN".
--
-- The three writs: "CONTESTACION" (reply to a requirement, prefix "CONT_"),
-- "RECTIFICACION" (writ of rectification, "RECT_") and "RECURSO" (appeal
-- for reconsideration, "RECU_"). The persons are the prefix, "CON_" (the
-- taxpayer; "REC_" the appellant) or "REP_" (the representative) and the
-- keys of the person record: "NIF", "NOM", "VIA", "NUM", "PISO", "ESC",
-- "PTA", "CPO", "MUN", "PRO", "TEL", "EMAIL". Every property is a text but
-- the key and the year (whole numbers) and the appeal's two amounts
-- (currency). A postal code is a text of five digits: its leading zero
-- ("01010") is part of it.
--
-- "TAG" names the screen that captures a property: the mandatory
-- properties of a screen are checked when that screen is accepted, and all
-- of them before a writ is printed. The signature, the texts and the marks
-- are never mandatory: the signature is set from the print options, a writ
-- without texts only asks before printing, and the marks are judged by the
-- appealed-act and guarantee rules. The representative is optional; its
-- rules are those of the writ validation.
--
-- "CONTADOR" is the key "K_" + counter of a writ's value map, which the
-- page layouts print. Counters are unique within each object
-- (UX_OBJETOS_CONTADOR). The table fields of the printed listings have
-- counters of their own that no property may take (CK_OBJETOS_LISTADOS):
-- 58 and 59 (reply), 26 and 27 (rectification), 103 and 111 (appeal). The
-- appeal's counts of additional pages are 104 (allegations), 112 and 113
-- (documentation): properties the print fills in and no connection stores.
--
-- The list items "LST_REQ", "LST_RECT" and "LST_RECU" are the rows of the
-- three stored-writs lists; their property order is the order of the
-- list's columns (see 50_interfaces_bas.sql and 70_pantallas.sql). No text
-- may hold "|", a carriage return or a line feed (CK_OBJETOS_LINEA).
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
    CONSTRAINT "CK_OBJETOS_LISTADOS" CHECK (NOT (
        ("OBJETO" = 'CONTESTACION' AND "CONTADOR" IN (58, 59))
        OR ("OBJETO" = 'RECTIFICACION' AND "CONTADOR" IN (26, 27))
        OR ("OBJETO" = 'RECURSO' AND "CONTADOR" IN (103, 111)))),
    CONSTRAINT "CK_OBJETOS_LINEA" CHECK (
        instr("OBJETO" || "CAMPO" || "DES_CAS" || "DES_EUS" || "TIPO" || "OBLIGATORIO"
              || COALESCE("VAL_DEF", '') || COALESCE("TAG", '') || COALESCE("SUBPARTIDA", '')
              || "TIPO_DATO" || COALESCE("TIPO_EXT", '') || COALESCE("TIPO_SAL", '') || "ADMITE_NEG"
              || COALESCE("MODALIDAD", ''), '|') = 0
        AND instr("DES_CAS" || "DES_EUS" || COALESCE("VAL_DEF", ''), char(10)) = 0
        AND instr("DES_CAS" || "DES_EUS" || COALESCE("VAL_DEF", ''), char(13)) = 0)
);
CREATE UNIQUE INDEX "UX_OBJETOS_CONTADOR" ON "OBJETOS" ("OBJETO", "CONTADOR") WHERE "CONTADOR" <> 0;

-- The reply to a requirement: the header (screen "F_CAB_REQ"), the taxpayer
-- and the representative (screen "F_REQ_PERSONAS"), the two texts and the
-- signature. "CONT_PERIODO" holds the "ORDEN" of "LISTA_PERIODOS" as text.
INSERT INTO "OBJETOS" (
    "OBJETO", "ORDEN", "CAMPO", "DES_CAS", "DES_EUS", "TIPO", "OBLIGATORIO", "VAL_DEF", "NUM", "TAG",
    "CONTADOR", "PARTIDA", "SUBPARTIDA", "TIPO_DATO", "DECIMALES", "TIPO_EXT", "LON_EXT", "TIPO_SAL",
    "LON_SAL", "ADMITE_NEG", "CONTADOR_ALTERNATIVO", "MODALIDAD")
VALUES
    ('CONTESTACION', 1, 'CONT_SECUENCIA', 'Número del escrito', 'Idazkiaren zenbakia', 'LNG', 'N', '0', 9, NULL, 0, NULL, NULL, 'ENTERO', NULL, 'N', 9, 'N', 9, 'N', 0, NULL),
    ('CONTESTACION', 2, 'CONT_ORGANO', 'Órgano al que se dirige el escrito', 'Idazkia zuzentzen zaion organoa', 'STR', 'S', NULL, 60, 'F_CAB_REQ', 1, NULL, NULL, 'TEXTO', NULL, 'A', 60, 'A', 60, 'N', 0, NULL),
    ('CONTESTACION', 3, 'CONT_NUM_REQ', 'Número del requerimiento', 'Agindeiaren zenbakia', 'STR', 'S', NULL, 20, 'F_CAB_REQ', 2, NULL, NULL, 'TEXTO', NULL, 'A', 20, 'A', 20, 'N', 0, NULL),
    ('CONTESTACION', 4, 'CONT_CONC_IMP', 'Concepto impositivo', 'Zerga-kontzeptua', 'STR', 'S', NULL, 80, 'F_CAB_REQ', 3, NULL, NULL, 'TEXTO', NULL, 'A', 80, 'A', 80, 'N', 0, NULL),
    ('CONTESTACION', 5, 'CONT_EJERCICIO', 'Ejercicio', 'Ekitaldia', 'LNG', 'S', '0', 4, 'F_CAB_REQ', 4, NULL, NULL, 'ENTERO', NULL, 'N', 4, 'N', 4, 'N', 0, NULL),
    ('CONTESTACION', 6, 'CONT_PERIODO', 'Período', 'Aldia', 'STR', 'S', NULL, 3, 'F_CAB_REQ', 0, NULL, NULL, 'TEXTO', NULL, 'A', 3, 'A', 3, 'N', 0, NULL),
    ('CONTESTACION', 7, 'CONT_PER_DES', 'Descripción del período', 'Aldiaren deskribapena', 'STR', 'N', NULL, 30, NULL, 5, NULL, NULL, 'TEXTO', NULL, 'A', 30, 'A', 30, 'N', 0, NULL),
    ('CONTESTACION', 8, 'CONT_CON_NIF', 'NIF del contribuyente', 'Zergadunaren IFZ', 'STR', 'S', NULL, 9, 'F_REQ_PERSONAS', 6, NULL, NULL, 'TEXTO', NULL, 'A', 9, 'A', 9, 'N', 0, NULL),
    ('CONTESTACION', 9, 'CONT_CON_NOM', 'Apellidos y nombre del contribuyente', 'Zergadunaren deiturak eta izena', 'STR', 'S', NULL, 60, 'F_REQ_PERSONAS', 7, NULL, NULL, 'TEXTO', NULL, 'A', 60, 'A', 60, 'N', 0, NULL),
    ('CONTESTACION', 10, 'CONT_CON_VIA', 'Domicilio del contribuyente', 'Zergadunaren helbidea', 'STR', 'S', NULL, 60, 'F_REQ_PERSONAS', 8, NULL, NULL, 'TEXTO', NULL, 'A', 60, 'A', 60, 'N', 0, NULL),
    ('CONTESTACION', 11, 'CONT_CON_NUM', 'Número del domicilio del contribuyente', 'Zergadunaren helbideko zenbakia', 'STR', 'N', NULL, 5, 'F_REQ_PERSONAS', 9, NULL, NULL, 'TEXTO', NULL, 'A', 5, 'A', 5, 'N', 0, NULL),
    ('CONTESTACION', 12, 'CONT_CON_PISO', 'Piso del contribuyente', 'Zergadunaren solairua', 'STR', 'N', NULL, 3, 'F_REQ_PERSONAS', 10, NULL, NULL, 'TEXTO', NULL, 'A', 3, 'A', 3, 'N', 0, NULL),
    ('CONTESTACION', 13, 'CONT_CON_ESC', 'Escalera del contribuyente', 'Zergadunaren eskailera', 'STR', 'N', NULL, 2, 'F_REQ_PERSONAS', 11, NULL, NULL, 'TEXTO', NULL, 'A', 2, 'A', 2, 'N', 0, NULL),
    ('CONTESTACION', 14, 'CONT_CON_PTA', 'Puerta del contribuyente', 'Zergadunaren atea', 'STR', 'N', NULL, 3, 'F_REQ_PERSONAS', 12, NULL, NULL, 'TEXTO', NULL, 'A', 3, 'A', 3, 'N', 0, NULL),
    ('CONTESTACION', 15, 'CONT_CON_CPO', 'Código postal del contribuyente', 'Zergadunaren posta-kodea', 'STR', 'S', NULL, 5, 'F_REQ_PERSONAS', 13, NULL, NULL, 'TEXTO', NULL, 'A', 5, 'A', 5, 'N', 0, NULL),
    ('CONTESTACION', 16, 'CONT_CON_MUN', 'Municipio del contribuyente', 'Zergadunaren udalerria', 'STR', 'S', NULL, 30, 'F_REQ_PERSONAS', 14, NULL, NULL, 'TEXTO', NULL, 'A', 30, 'A', 30, 'N', 0, NULL),
    ('CONTESTACION', 17, 'CONT_CON_PRO', 'Provincia del contribuyente', 'Zergadunaren probintzia', 'STR', 'S', NULL, 25, 'F_REQ_PERSONAS', 15, NULL, NULL, 'TEXTO', NULL, 'A', 25, 'A', 25, 'N', 0, NULL),
    ('CONTESTACION', 18, 'CONT_CON_TEL', 'Teléfono del contribuyente', 'Zergadunaren telefonoa', 'STR', 'N', NULL, 9, 'F_REQ_PERSONAS', 16, NULL, NULL, 'TEXTO', NULL, 'A', 9, 'A', 9, 'N', 0, NULL),
    ('CONTESTACION', 19, 'CONT_CON_EMAIL', 'Correo electrónico del contribuyente', 'Zergadunaren helbide elektronikoa', 'STR', 'N', NULL, 60, 'F_REQ_PERSONAS', 17, NULL, NULL, 'TEXTO', NULL, 'A', 60, 'A', 60, 'N', 0, NULL),
    ('CONTESTACION', 20, 'CONT_REP_NIF', 'NIF del representante', 'Ordezkariaren IFZ', 'STR', 'N', NULL, 9, 'F_REQ_PERSONAS', 18, NULL, NULL, 'TEXTO', NULL, 'A', 9, 'A', 9, 'N', 0, NULL),
    ('CONTESTACION', 21, 'CONT_REP_NOM', 'Apellidos y nombre del representante', 'Ordezkariaren deiturak eta izena', 'STR', 'N', NULL, 60, 'F_REQ_PERSONAS', 19, NULL, NULL, 'TEXTO', NULL, 'A', 60, 'A', 60, 'N', 0, NULL),
    ('CONTESTACION', 22, 'CONT_REP_VIA', 'Domicilio del representante', 'Ordezkariaren helbidea', 'STR', 'N', NULL, 60, 'F_REQ_PERSONAS', 20, NULL, NULL, 'TEXTO', NULL, 'A', 60, 'A', 60, 'N', 0, NULL),
    ('CONTESTACION', 23, 'CONT_REP_NUM', 'Número del domicilio del representante', 'Ordezkariaren helbideko zenbakia', 'STR', 'N', NULL, 5, 'F_REQ_PERSONAS', 21, NULL, NULL, 'TEXTO', NULL, 'A', 5, 'A', 5, 'N', 0, NULL),
    ('CONTESTACION', 24, 'CONT_REP_PISO', 'Piso del representante', 'Ordezkariaren solairua', 'STR', 'N', NULL, 3, 'F_REQ_PERSONAS', 22, NULL, NULL, 'TEXTO', NULL, 'A', 3, 'A', 3, 'N', 0, NULL),
    ('CONTESTACION', 25, 'CONT_REP_ESC', 'Escalera del representante', 'Ordezkariaren eskailera', 'STR', 'N', NULL, 2, 'F_REQ_PERSONAS', 23, NULL, NULL, 'TEXTO', NULL, 'A', 2, 'A', 2, 'N', 0, NULL),
    ('CONTESTACION', 26, 'CONT_REP_PTA', 'Puerta del representante', 'Ordezkariaren atea', 'STR', 'N', NULL, 3, 'F_REQ_PERSONAS', 24, NULL, NULL, 'TEXTO', NULL, 'A', 3, 'A', 3, 'N', 0, NULL),
    ('CONTESTACION', 27, 'CONT_REP_CPO', 'Código postal del representante', 'Ordezkariaren posta-kodea', 'STR', 'N', NULL, 5, 'F_REQ_PERSONAS', 25, NULL, NULL, 'TEXTO', NULL, 'A', 5, 'A', 5, 'N', 0, NULL),
    ('CONTESTACION', 28, 'CONT_REP_MUN', 'Municipio del representante', 'Ordezkariaren udalerria', 'STR', 'N', NULL, 30, 'F_REQ_PERSONAS', 26, NULL, NULL, 'TEXTO', NULL, 'A', 30, 'A', 30, 'N', 0, NULL),
    ('CONTESTACION', 29, 'CONT_REP_PRO', 'Provincia del representante', 'Ordezkariaren probintzia', 'STR', 'N', NULL, 25, 'F_REQ_PERSONAS', 27, NULL, NULL, 'TEXTO', NULL, 'A', 25, 'A', 25, 'N', 0, NULL),
    ('CONTESTACION', 30, 'CONT_REP_TEL', 'Teléfono del representante', 'Ordezkariaren telefonoa', 'STR', 'N', NULL, 9, 'F_REQ_PERSONAS', 28, NULL, NULL, 'TEXTO', NULL, 'A', 9, 'A', 9, 'N', 0, NULL),
    ('CONTESTACION', 31, 'CONT_REP_EMAIL', 'Correo electrónico del representante', 'Ordezkariaren helbide elektronikoa', 'STR', 'N', NULL, 60, 'F_REQ_PERSONAS', 29, NULL, NULL, 'TEXTO', NULL, 'A', 60, 'A', 60, 'N', 0, NULL),
    ('CONTESTACION', 32, 'CONT_CON_ALEG', 'Alegaciones', 'Alegazioak', 'STR', 'N', NULL, 65000, NULL, 0, NULL, NULL, 'TEXTO', NULL, 'A', 65000, 'A', 65000, 'N', 0, NULL),
    ('CONTESTACION', 33, 'CONT_CON_DOC', 'Documentación', 'Agiriak', 'STR', 'N', NULL, 65000, NULL, 0, NULL, NULL, 'TEXTO', NULL, 'A', 65000, 'A', 65000, 'N', 0, NULL),
    ('CONTESTACION', 34, 'CONT_FIRMA_FEC', 'Lugar y fecha de la firma', 'Sinadura-lekua eta -data', 'STR', 'N', NULL, 60, NULL, 30, NULL, NULL, 'TEXTO', NULL, 'A', 60, 'A', 60, 'N', 0, NULL);

-- The writ of rectification: the reply's design without the requirement
-- number; the representative's counters start after the listing's 26, 27.
INSERT INTO "OBJETOS" (
    "OBJETO", "ORDEN", "CAMPO", "DES_CAS", "DES_EUS", "TIPO", "OBLIGATORIO", "VAL_DEF", "NUM", "TAG",
    "CONTADOR", "PARTIDA", "SUBPARTIDA", "TIPO_DATO", "DECIMALES", "TIPO_EXT", "LON_EXT", "TIPO_SAL",
    "LON_SAL", "ADMITE_NEG", "CONTADOR_ALTERNATIVO", "MODALIDAD")
VALUES
    ('RECTIFICACION', 1, 'RECT_SECUENCIA', 'Número del escrito', 'Idazkiaren zenbakia', 'LNG', 'N', '0', 9, NULL, 0, NULL, NULL, 'ENTERO', NULL, 'N', 9, 'N', 9, 'N', 0, NULL),
    ('RECTIFICACION', 2, 'RECT_ORGANO', 'Órgano al que se dirige el escrito', 'Idazkia zuzentzen zaion organoa', 'STR', 'S', NULL, 60, 'F_CAB_REC', 1, NULL, NULL, 'TEXTO', NULL, 'A', 60, 'A', 60, 'N', 0, NULL),
    ('RECTIFICACION', 3, 'RECT_CONC_IMP', 'Concepto impositivo', 'Zerga-kontzeptua', 'STR', 'S', NULL, 80, 'F_CAB_REC', 2, NULL, NULL, 'TEXTO', NULL, 'A', 80, 'A', 80, 'N', 0, NULL),
    ('RECTIFICACION', 4, 'RECT_EJERCICIO', 'Ejercicio', 'Ekitaldia', 'LNG', 'S', '0', 4, 'F_CAB_REC', 3, NULL, NULL, 'ENTERO', NULL, 'N', 4, 'N', 4, 'N', 0, NULL),
    ('RECTIFICACION', 5, 'RECT_PERIODO', 'Período', 'Aldia', 'STR', 'S', NULL, 3, 'F_CAB_REC', 0, NULL, NULL, 'TEXTO', NULL, 'A', 3, 'A', 3, 'N', 0, NULL),
    ('RECTIFICACION', 6, 'RECT_PER_DES', 'Descripción del período', 'Aldiaren deskribapena', 'STR', 'N', NULL, 30, NULL, 4, NULL, NULL, 'TEXTO', NULL, 'A', 30, 'A', 30, 'N', 0, NULL),
    ('RECTIFICACION', 7, 'RECT_CON_NIF', 'NIF del contribuyente', 'Zergadunaren IFZ', 'STR', 'S', NULL, 9, 'F_REC_PERSONAS', 5, NULL, NULL, 'TEXTO', NULL, 'A', 9, 'A', 9, 'N', 0, NULL),
    ('RECTIFICACION', 8, 'RECT_CON_NOM', 'Apellidos y nombre del contribuyente', 'Zergadunaren deiturak eta izena', 'STR', 'S', NULL, 60, 'F_REC_PERSONAS', 6, NULL, NULL, 'TEXTO', NULL, 'A', 60, 'A', 60, 'N', 0, NULL),
    ('RECTIFICACION', 9, 'RECT_CON_VIA', 'Domicilio del contribuyente', 'Zergadunaren helbidea', 'STR', 'S', NULL, 60, 'F_REC_PERSONAS', 7, NULL, NULL, 'TEXTO', NULL, 'A', 60, 'A', 60, 'N', 0, NULL),
    ('RECTIFICACION', 10, 'RECT_CON_NUM', 'Número del domicilio del contribuyente', 'Zergadunaren helbideko zenbakia', 'STR', 'N', NULL, 5, 'F_REC_PERSONAS', 8, NULL, NULL, 'TEXTO', NULL, 'A', 5, 'A', 5, 'N', 0, NULL),
    ('RECTIFICACION', 11, 'RECT_CON_PISO', 'Piso del contribuyente', 'Zergadunaren solairua', 'STR', 'N', NULL, 3, 'F_REC_PERSONAS', 9, NULL, NULL, 'TEXTO', NULL, 'A', 3, 'A', 3, 'N', 0, NULL),
    ('RECTIFICACION', 12, 'RECT_CON_ESC', 'Escalera del contribuyente', 'Zergadunaren eskailera', 'STR', 'N', NULL, 2, 'F_REC_PERSONAS', 10, NULL, NULL, 'TEXTO', NULL, 'A', 2, 'A', 2, 'N', 0, NULL),
    ('RECTIFICACION', 13, 'RECT_CON_PTA', 'Puerta del contribuyente', 'Zergadunaren atea', 'STR', 'N', NULL, 3, 'F_REC_PERSONAS', 11, NULL, NULL, 'TEXTO', NULL, 'A', 3, 'A', 3, 'N', 0, NULL),
    ('RECTIFICACION', 14, 'RECT_CON_CPO', 'Código postal del contribuyente', 'Zergadunaren posta-kodea', 'STR', 'S', NULL, 5, 'F_REC_PERSONAS', 12, NULL, NULL, 'TEXTO', NULL, 'A', 5, 'A', 5, 'N', 0, NULL),
    ('RECTIFICACION', 15, 'RECT_CON_MUN', 'Municipio del contribuyente', 'Zergadunaren udalerria', 'STR', 'S', NULL, 30, 'F_REC_PERSONAS', 13, NULL, NULL, 'TEXTO', NULL, 'A', 30, 'A', 30, 'N', 0, NULL),
    ('RECTIFICACION', 16, 'RECT_CON_PRO', 'Provincia del contribuyente', 'Zergadunaren probintzia', 'STR', 'S', NULL, 25, 'F_REC_PERSONAS', 14, NULL, NULL, 'TEXTO', NULL, 'A', 25, 'A', 25, 'N', 0, NULL),
    ('RECTIFICACION', 17, 'RECT_CON_TEL', 'Teléfono del contribuyente', 'Zergadunaren telefonoa', 'STR', 'N', NULL, 9, 'F_REC_PERSONAS', 15, NULL, NULL, 'TEXTO', NULL, 'A', 9, 'A', 9, 'N', 0, NULL),
    ('RECTIFICACION', 18, 'RECT_CON_EMAIL', 'Correo electrónico del contribuyente', 'Zergadunaren helbide elektronikoa', 'STR', 'N', NULL, 60, 'F_REC_PERSONAS', 16, NULL, NULL, 'TEXTO', NULL, 'A', 60, 'A', 60, 'N', 0, NULL),
    ('RECTIFICACION', 19, 'RECT_REP_NIF', 'NIF del representante', 'Ordezkariaren IFZ', 'STR', 'N', NULL, 9, 'F_REC_PERSONAS', 28, NULL, NULL, 'TEXTO', NULL, 'A', 9, 'A', 9, 'N', 0, NULL),
    ('RECTIFICACION', 20, 'RECT_REP_NOM', 'Apellidos y nombre del representante', 'Ordezkariaren deiturak eta izena', 'STR', 'N', NULL, 60, 'F_REC_PERSONAS', 29, NULL, NULL, 'TEXTO', NULL, 'A', 60, 'A', 60, 'N', 0, NULL),
    ('RECTIFICACION', 21, 'RECT_REP_VIA', 'Domicilio del representante', 'Ordezkariaren helbidea', 'STR', 'N', NULL, 60, 'F_REC_PERSONAS', 30, NULL, NULL, 'TEXTO', NULL, 'A', 60, 'A', 60, 'N', 0, NULL),
    ('RECTIFICACION', 22, 'RECT_REP_NUM', 'Número del domicilio del representante', 'Ordezkariaren helbideko zenbakia', 'STR', 'N', NULL, 5, 'F_REC_PERSONAS', 31, NULL, NULL, 'TEXTO', NULL, 'A', 5, 'A', 5, 'N', 0, NULL),
    ('RECTIFICACION', 23, 'RECT_REP_PISO', 'Piso del representante', 'Ordezkariaren solairua', 'STR', 'N', NULL, 3, 'F_REC_PERSONAS', 32, NULL, NULL, 'TEXTO', NULL, 'A', 3, 'A', 3, 'N', 0, NULL),
    ('RECTIFICACION', 24, 'RECT_REP_ESC', 'Escalera del representante', 'Ordezkariaren eskailera', 'STR', 'N', NULL, 2, 'F_REC_PERSONAS', 33, NULL, NULL, 'TEXTO', NULL, 'A', 2, 'A', 2, 'N', 0, NULL),
    ('RECTIFICACION', 25, 'RECT_REP_PTA', 'Puerta del representante', 'Ordezkariaren atea', 'STR', 'N', NULL, 3, 'F_REC_PERSONAS', 34, NULL, NULL, 'TEXTO', NULL, 'A', 3, 'A', 3, 'N', 0, NULL),
    ('RECTIFICACION', 26, 'RECT_REP_CPO', 'Código postal del representante', 'Ordezkariaren posta-kodea', 'STR', 'N', NULL, 5, 'F_REC_PERSONAS', 35, NULL, NULL, 'TEXTO', NULL, 'A', 5, 'A', 5, 'N', 0, NULL),
    ('RECTIFICACION', 27, 'RECT_REP_MUN', 'Municipio del representante', 'Ordezkariaren udalerria', 'STR', 'N', NULL, 30, 'F_REC_PERSONAS', 36, NULL, NULL, 'TEXTO', NULL, 'A', 30, 'A', 30, 'N', 0, NULL),
    ('RECTIFICACION', 28, 'RECT_REP_PRO', 'Provincia del representante', 'Ordezkariaren probintzia', 'STR', 'N', NULL, 25, 'F_REC_PERSONAS', 37, NULL, NULL, 'TEXTO', NULL, 'A', 25, 'A', 25, 'N', 0, NULL),
    ('RECTIFICACION', 29, 'RECT_REP_TEL', 'Teléfono del representante', 'Ordezkariaren telefonoa', 'STR', 'N', NULL, 9, 'F_REC_PERSONAS', 38, NULL, NULL, 'TEXTO', NULL, 'A', 9, 'A', 9, 'N', 0, NULL),
    ('RECTIFICACION', 30, 'RECT_REP_EMAIL', 'Correo electrónico del representante', 'Ordezkariaren helbide elektronikoa', 'STR', 'N', NULL, 60, 'F_REC_PERSONAS', 39, NULL, NULL, 'TEXTO', NULL, 'A', 60, 'A', 60, 'N', 0, NULL),
    ('RECTIFICACION', 31, 'RECT_CON_ALEG', 'Alegaciones', 'Alegazioak', 'STR', 'N', NULL, 65000, NULL, 0, NULL, NULL, 'TEXTO', NULL, 'A', 65000, 'A', 65000, 'N', 0, NULL),
    ('RECTIFICACION', 32, 'RECT_CON_DOC', 'Documentación', 'Agiriak', 'STR', 'N', NULL, 65000, NULL, 0, NULL, NULL, 'TEXTO', NULL, 'A', 65000, 'A', 65000, 'N', 0, NULL),
    ('RECTIFICACION', 33, 'RECT_FIRMA_FEC', 'Lugar y fecha de la firma', 'Sinadura-lekua eta -data', 'STR', 'N', NULL, 60, NULL, 40, NULL, NULL, 'TEXTO', NULL, 'A', 60, 'A', 60, 'N', 0, NULL);

-- The appeal for reconsideration: the appellant with the bank account and
-- the representative ("F_RECU_PERSONAS"), the appealed act
-- ("F_IDENTIFICACION": seven marks, organ, settlement number, amount,
-- concept, year, period), the guarantee ("F_SOL_SUSPENSION": four marks and
-- the amount), the texts, the signature and the counts of additional pages.
-- A mark holds "S" or "N" as stored, "X" or "" once prepared for printing.
INSERT INTO "OBJETOS" (
    "OBJETO", "ORDEN", "CAMPO", "DES_CAS", "DES_EUS", "TIPO", "OBLIGATORIO", "VAL_DEF", "NUM", "TAG",
    "CONTADOR", "PARTIDA", "SUBPARTIDA", "TIPO_DATO", "DECIMALES", "TIPO_EXT", "LON_EXT", "TIPO_SAL",
    "LON_SAL", "ADMITE_NEG", "CONTADOR_ALTERNATIVO", "MODALIDAD")
VALUES
    ('RECURSO', 1, 'RECU_SECUENCIA', 'Número del escrito', 'Idazkiaren zenbakia', 'LNG', 'N', '0', 9, NULL, 0, NULL, NULL, 'ENTERO', NULL, 'N', 9, 'N', 9, 'N', 0, NULL),
    ('RECURSO', 2, 'RECU_REC_NIF', 'NIF del recurrente', 'Errekurtsogilearen IFZ', 'STR', 'S', NULL, 9, 'F_RECU_PERSONAS', 1, NULL, NULL, 'TEXTO', NULL, 'A', 9, 'A', 9, 'N', 0, NULL),
    ('RECURSO', 3, 'RECU_REC_NOM', 'Apellidos y nombre del recurrente', 'Errekurtsogilearen deiturak eta izena', 'STR', 'S', NULL, 60, 'F_RECU_PERSONAS', 2, NULL, NULL, 'TEXTO', NULL, 'A', 60, 'A', 60, 'N', 0, NULL),
    ('RECURSO', 4, 'RECU_REC_VIA', 'Domicilio del recurrente', 'Errekurtsogilearen helbidea', 'STR', 'S', NULL, 60, 'F_RECU_PERSONAS', 3, NULL, NULL, 'TEXTO', NULL, 'A', 60, 'A', 60, 'N', 0, NULL),
    ('RECURSO', 5, 'RECU_REC_NUM', 'Número del domicilio del recurrente', 'Errekurtsogilearen helbideko zenbakia', 'STR', 'N', NULL, 5, 'F_RECU_PERSONAS', 4, NULL, NULL, 'TEXTO', NULL, 'A', 5, 'A', 5, 'N', 0, NULL),
    ('RECURSO', 6, 'RECU_REC_PISO', 'Piso del recurrente', 'Errekurtsogilearen solairua', 'STR', 'N', NULL, 3, 'F_RECU_PERSONAS', 5, NULL, NULL, 'TEXTO', NULL, 'A', 3, 'A', 3, 'N', 0, NULL),
    ('RECURSO', 7, 'RECU_REC_ESC', 'Escalera del recurrente', 'Errekurtsogilearen eskailera', 'STR', 'N', NULL, 2, 'F_RECU_PERSONAS', 6, NULL, NULL, 'TEXTO', NULL, 'A', 2, 'A', 2, 'N', 0, NULL),
    ('RECURSO', 8, 'RECU_REC_PTA', 'Puerta del recurrente', 'Errekurtsogilearen atea', 'STR', 'N', NULL, 3, 'F_RECU_PERSONAS', 7, NULL, NULL, 'TEXTO', NULL, 'A', 3, 'A', 3, 'N', 0, NULL),
    ('RECURSO', 9, 'RECU_REC_CPO', 'Código postal del recurrente', 'Errekurtsogilearen posta-kodea', 'STR', 'S', NULL, 5, 'F_RECU_PERSONAS', 8, NULL, NULL, 'TEXTO', NULL, 'A', 5, 'A', 5, 'N', 0, NULL),
    ('RECURSO', 10, 'RECU_REC_MUN', 'Municipio del recurrente', 'Errekurtsogilearen udalerria', 'STR', 'S', NULL, 30, 'F_RECU_PERSONAS', 9, NULL, NULL, 'TEXTO', NULL, 'A', 30, 'A', 30, 'N', 0, NULL),
    ('RECURSO', 11, 'RECU_REC_PRO', 'Provincia del recurrente', 'Errekurtsogilearen probintzia', 'STR', 'S', NULL, 25, 'F_RECU_PERSONAS', 10, NULL, NULL, 'TEXTO', NULL, 'A', 25, 'A', 25, 'N', 0, NULL),
    ('RECURSO', 12, 'RECU_REC_TEL', 'Teléfono del recurrente', 'Errekurtsogilearen telefonoa', 'STR', 'N', NULL, 9, 'F_RECU_PERSONAS', 11, NULL, NULL, 'TEXTO', NULL, 'A', 9, 'A', 9, 'N', 0, NULL),
    ('RECURSO', 13, 'RECU_REC_EMAIL', 'Correo electrónico del recurrente', 'Errekurtsogilearen helbide elektronikoa', 'STR', 'N', NULL, 60, 'F_RECU_PERSONAS', 12, NULL, NULL, 'TEXTO', NULL, 'A', 60, 'A', 60, 'N', 0, NULL),
    ('RECURSO', 14, 'RECU_REC_CODENT', 'Entidad bancaria del recurrente', 'Errekurtsogilearen banku-entitatea', 'STR', 'N', NULL, 4, 'F_RECU_PERSONAS', 13, NULL, NULL, 'TEXTO', NULL, 'A', 4, 'A', 4, 'N', 0, NULL),
    ('RECURSO', 15, 'RECU_REC_CODSUC', 'Sucursal bancaria del recurrente', 'Errekurtsogilearen banku-sukurtsala', 'STR', 'N', NULL, 4, 'F_RECU_PERSONAS', 14, NULL, NULL, 'TEXTO', NULL, 'A', 4, 'A', 4, 'N', 0, NULL),
    ('RECURSO', 16, 'RECU_REC_DIGCON', 'Dígitos de control de la cuenta', 'Kontuaren kontrol-digituak', 'STR', 'N', NULL, 2, 'F_RECU_PERSONAS', 15, NULL, NULL, 'TEXTO', NULL, 'A', 2, 'A', 2, 'N', 0, NULL),
    ('RECURSO', 17, 'RECU_REC_NUMCTA', 'Número de cuenta del recurrente', 'Errekurtsogilearen kontu-zenbakia', 'STR', 'N', NULL, 10, 'F_RECU_PERSONAS', 16, NULL, NULL, 'TEXTO', NULL, 'A', 10, 'A', 10, 'N', 0, NULL),
    ('RECURSO', 18, 'RECU_REP_NIF', 'NIF del representante', 'Ordezkariaren IFZ', 'STR', 'N', NULL, 9, 'F_RECU_PERSONAS', 17, NULL, NULL, 'TEXTO', NULL, 'A', 9, 'A', 9, 'N', 0, NULL),
    ('RECURSO', 19, 'RECU_REP_NOM', 'Apellidos y nombre del representante', 'Ordezkariaren deiturak eta izena', 'STR', 'N', NULL, 60, 'F_RECU_PERSONAS', 18, NULL, NULL, 'TEXTO', NULL, 'A', 60, 'A', 60, 'N', 0, NULL),
    ('RECURSO', 20, 'RECU_REP_VIA', 'Domicilio del representante', 'Ordezkariaren helbidea', 'STR', 'N', NULL, 60, 'F_RECU_PERSONAS', 19, NULL, NULL, 'TEXTO', NULL, 'A', 60, 'A', 60, 'N', 0, NULL),
    ('RECURSO', 21, 'RECU_REP_NUM', 'Número del domicilio del representante', 'Ordezkariaren helbideko zenbakia', 'STR', 'N', NULL, 5, 'F_RECU_PERSONAS', 20, NULL, NULL, 'TEXTO', NULL, 'A', 5, 'A', 5, 'N', 0, NULL),
    ('RECURSO', 22, 'RECU_REP_PISO', 'Piso del representante', 'Ordezkariaren solairua', 'STR', 'N', NULL, 3, 'F_RECU_PERSONAS', 21, NULL, NULL, 'TEXTO', NULL, 'A', 3, 'A', 3, 'N', 0, NULL),
    ('RECURSO', 23, 'RECU_REP_ESC', 'Escalera del representante', 'Ordezkariaren eskailera', 'STR', 'N', NULL, 2, 'F_RECU_PERSONAS', 22, NULL, NULL, 'TEXTO', NULL, 'A', 2, 'A', 2, 'N', 0, NULL),
    ('RECURSO', 24, 'RECU_REP_PTA', 'Puerta del representante', 'Ordezkariaren atea', 'STR', 'N', NULL, 3, 'F_RECU_PERSONAS', 23, NULL, NULL, 'TEXTO', NULL, 'A', 3, 'A', 3, 'N', 0, NULL),
    ('RECURSO', 25, 'RECU_REP_CPO', 'Código postal del representante', 'Ordezkariaren posta-kodea', 'STR', 'N', NULL, 5, 'F_RECU_PERSONAS', 24, NULL, NULL, 'TEXTO', NULL, 'A', 5, 'A', 5, 'N', 0, NULL),
    ('RECURSO', 26, 'RECU_REP_MUN', 'Municipio del representante', 'Ordezkariaren udalerria', 'STR', 'N', NULL, 30, 'F_RECU_PERSONAS', 25, NULL, NULL, 'TEXTO', NULL, 'A', 30, 'A', 30, 'N', 0, NULL),
    ('RECURSO', 27, 'RECU_REP_PRO', 'Provincia del representante', 'Ordezkariaren probintzia', 'STR', 'N', NULL, 25, 'F_RECU_PERSONAS', 26, NULL, NULL, 'TEXTO', NULL, 'A', 25, 'A', 25, 'N', 0, NULL),
    ('RECURSO', 28, 'RECU_REP_TEL', 'Teléfono del representante', 'Ordezkariaren telefonoa', 'STR', 'N', NULL, 9, 'F_RECU_PERSONAS', 27, NULL, NULL, 'TEXTO', NULL, 'A', 9, 'A', 9, 'N', 0, NULL),
    ('RECURSO', 29, 'RECU_REP_EMAIL', 'Correo electrónico del representante', 'Ordezkariaren helbide elektronikoa', 'STR', 'N', NULL, 60, 'F_RECU_PERSONAS', 28, NULL, NULL, 'TEXTO', NULL, 'A', 60, 'A', 60, 'N', 0, NULL),
    ('RECURSO', 30, 'RECU_LIQ_ING_DEV', 'Liquidación a ingresar o devolver', 'Ordaindu edo itzultzeko likidazioa', 'STR', 'N', 'N', 1, 'F_IDENTIFICACION', 29, NULL, NULL, 'MARCA', NULL, 'A', 1, 'A', 1, 'N', 0, NULL),
    ('RECURSO', 31, 'RECU_PROV_APRE', 'Providencia de apremio', 'Premiamendu-probidentzia', 'STR', 'N', 'N', 1, 'F_IDENTIFICACION', 30, NULL, NULL, 'MARCA', NULL, 'A', 1, 'A', 1, 'N', 0, NULL),
    ('RECURSO', 32, 'RECU_EMBARGOS', 'Embargos', 'Enbargoak', 'STR', 'N', 'N', 1, 'F_IDENTIFICACION', 31, NULL, NULL, 'MARCA', NULL, 'A', 1, 'A', 1, 'N', 0, NULL),
    ('RECURSO', 33, 'RECU_VALORACION', 'Valoración', 'Balorazioa', 'STR', 'N', 'N', 1, 'F_IDENTIFICACION', 32, NULL, NULL, 'MARCA', NULL, 'A', 1, 'A', 1, 'N', 0, NULL),
    ('RECURSO', 34, 'RECU_COMPENSA', 'Compensación', 'Konpentsazioa', 'STR', 'N', 'N', 1, 'F_IDENTIFICACION', 33, NULL, NULL, 'MARCA', NULL, 'A', 1, 'A', 1, 'N', 0, NULL),
    ('RECURSO', 35, 'RECU_SANCION', 'Sanción', 'Zehapena', 'STR', 'N', 'N', 1, 'F_IDENTIFICACION', 34, NULL, NULL, 'MARCA', NULL, 'A', 1, 'A', 1, 'N', 0, NULL),
    ('RECURSO', 36, 'RECU_OTROS', 'Otros actos', 'Beste egintza batzuk', 'STR', 'N', 'N', 1, 'F_IDENTIFICACION', 35, NULL, NULL, 'MARCA', NULL, 'A', 1, 'A', 1, 'N', 0, NULL),
    ('RECURSO', 37, 'RECU_ORGANO', 'Órgano ante el que se presenta el acto', 'Egintza zein organoren aurrean aurkezten den', 'STR', 'S', NULL, 60, 'F_IDENTIFICACION', 36, NULL, NULL, 'TEXTO', NULL, 'A', 60, 'A', 60, 'N', 0, NULL),
    ('RECURSO', 38, 'RECU_NUM_LIQ', 'Número de liquidación o expediente', 'Likidazioaren edo espedientearen zenbakia', 'STR', 'S', NULL, 20, 'F_IDENTIFICACION', 37, NULL, NULL, 'TEXTO', NULL, 'A', 20, 'A', 20, 'N', 0, NULL),
    ('RECURSO', 39, 'RECU_IMPORTE', 'Importe del acto recurrido', 'Errekurritutako egintzaren zenbatekoa', 'CUR', 'N', '0', 13, 'F_IDENTIFICACION', 38, NULL, NULL, 'IMPORTE', 2, 'N', 13, 'N', 13, 'N', 0, NULL),
    ('RECURSO', 40, 'RECU_CONC_IMP', 'Concepto impositivo', 'Zerga-kontzeptua', 'STR', 'S', NULL, 80, 'F_IDENTIFICACION', 39, NULL, NULL, 'TEXTO', NULL, 'A', 80, 'A', 80, 'N', 0, NULL),
    ('RECURSO', 41, 'RECU_EJERCICIO', 'Ejercicio', 'Ekitaldia', 'LNG', 'S', '0', 4, 'F_IDENTIFICACION', 40, NULL, NULL, 'ENTERO', NULL, 'N', 4, 'N', 4, 'N', 0, NULL),
    ('RECURSO', 42, 'RECU_PERIODO', 'Período', 'Aldia', 'STR', 'S', NULL, 3, 'F_IDENTIFICACION', 0, NULL, NULL, 'TEXTO', NULL, 'A', 3, 'A', 3, 'N', 0, NULL),
    ('RECURSO', 43, 'RECU_PER_DES', 'Descripción del período', 'Aldiaren deskribapena', 'STR', 'N', NULL, 30, NULL, 41, NULL, NULL, 'TEXTO', NULL, 'A', 30, 'A', 30, 'N', 0, NULL),
    ('RECURSO', 44, 'RECU_DEPOSITO', 'Depósito de dinero o valores públicos', 'Diru edo balore publikoen gordailua', 'STR', 'N', 'N', 1, 'F_SOL_SUSPENSION', 42, NULL, NULL, 'MARCA', NULL, 'A', 1, 'A', 1, 'N', 0, NULL),
    ('RECURSO', 45, 'RECU_AVAL', 'Aval o fianza de una entidad de crédito', 'Kreditu-erakunde baten abala edo fidantza', 'STR', 'N', 'N', 1, 'F_SOL_SUSPENSION', 43, NULL, NULL, 'MARCA', NULL, 'A', 1, 'A', 1, 'N', 0, NULL),
    ('RECURSO', 46, 'RECU_FIANZA', 'Fianza personal y solidaria', 'Fidantza pertsonala eta solidarioa', 'STR', 'N', 'N', 1, 'F_SOL_SUSPENSION', 44, NULL, NULL, 'MARCA', NULL, 'A', 1, 'A', 1, 'N', 0, NULL),
    ('RECURSO', 47, 'RECU_SEGURO', 'Seguro de caución', 'Kauzio-asegurua', 'STR', 'N', 'N', 1, 'F_SOL_SUSPENSION', 45, NULL, NULL, 'MARCA', NULL, 'A', 1, 'A', 1, 'N', 0, NULL),
    ('RECURSO', 48, 'RECU_IMP_GARAN', 'Importe garantizado', 'Bermatutako zenbatekoa', 'CUR', 'N', '0', 13, 'F_SOL_SUSPENSION', 46, NULL, NULL, 'IMPORTE', 2, 'N', 13, 'N', 13, 'N', 0, NULL),
    ('RECURSO', 49, 'RECU_ALEGACION', 'Alegaciones', 'Alegazioak', 'STR', 'N', NULL, 65000, NULL, 0, NULL, NULL, 'TEXTO', NULL, 'A', 65000, 'A', 65000, 'N', 0, NULL),
    ('RECURSO', 50, 'RECU_DOC', 'Documentación', 'Agiriak', 'STR', 'N', NULL, 65000, NULL, 0, NULL, NULL, 'TEXTO', NULL, 'A', 65000, 'A', 65000, 'N', 0, NULL),
    ('RECURSO', 51, 'RECU_FIRMA_FEC', 'Lugar y fecha de la firma', 'Sinadura-lekua eta -data', 'STR', 'N', NULL, 60, NULL, 47, NULL, NULL, 'TEXTO', NULL, 'A', 60, 'A', 60, 'N', 0, NULL),
    ('RECURSO', 52, 'RECU_HOJAS_ALEG', 'Hojas adicionales de las alegaciones', 'Alegazioen orri gehigarriak', 'STR', 'N', NULL, 5, NULL, 104, NULL, NULL, 'TEXTO', NULL, 'A', 5, 'A', 5, 'N', 0, NULL),
    ('RECURSO', 53, 'RECU_HOJAS_DOC', 'Hojas adicionales de la documentación', 'Agirien orri gehigarriak', 'STR', 'N', NULL, 5, NULL, 112, NULL, NULL, 'TEXTO', NULL, 'A', 5, 'A', 5, 'N', 0, NULL),
    ('RECURSO', 54, 'RECU_HOJAS_DOC_2', 'Hojas adicionales de la documentación (repetición)', 'Agirien orri gehigarriak (errepikapena)', 'STR', 'N', NULL, 5, NULL, 113, NULL, NULL, 'TEXTO', NULL, 'A', 5, 'A', 5, 'N', 0, NULL);

-- The rows of the stored-writs lists: "LST_REQ" (replies), "LST_RECT"
-- (rectifications) and "LST_RECU" (appeals), the same eight columns.
INSERT INTO "OBJETOS" (
    "OBJETO", "ORDEN", "CAMPO", "DES_CAS", "DES_EUS", "TIPO", "OBLIGATORIO", "VAL_DEF", "NUM", "TAG",
    "CONTADOR", "PARTIDA", "SUBPARTIDA", "TIPO_DATO", "DECIMALES", "TIPO_EXT", "LON_EXT", "TIPO_SAL",
    "LON_SAL", "ADMITE_NEG", "CONTADOR_ALTERNATIVO", "MODALIDAD")
VALUES
    ('LST_REQ', 1, 'NIF', 'NIF', 'IFZ', 'STR', 'N', NULL, 9, NULL, 0, NULL, NULL, 'TEXTO', NULL, 'A', 9, 'A', 9, 'N', 0, NULL),
    ('LST_REQ', 2, 'NOMBRE', 'Apellidos y nombre', 'Deiturak eta izena', 'STR', 'N', NULL, 60, NULL, 0, NULL, NULL, 'TEXTO', NULL, 'A', 60, 'A', 60, 'N', 0, NULL),
    ('LST_REQ', 3, 'ORGANO', 'Órgano', 'Organoa', 'STR', 'N', NULL, 60, NULL, 0, NULL, NULL, 'TEXTO', NULL, 'A', 60, 'A', 60, 'N', 0, NULL),
    ('LST_REQ', 4, 'PER_EJERCICIO', 'Ejercicio', 'Ekitaldia', 'LNG', 'N', '0', 4, NULL, 0, NULL, NULL, 'ENTERO', NULL, 'N', 4, 'N', 4, 'N', 0, NULL),
    ('LST_REQ', 5, 'PER_TXTCAS', 'Período', 'Aldia', 'STR', 'N', NULL, 30, NULL, 0, NULL, NULL, 'TEXTO', NULL, 'A', 30, 'A', 30, 'N', 0, NULL),
    ('LST_REQ', 6, 'PER_TXTEUS', 'Período', 'Aldia', 'STR', 'N', NULL, 30, NULL, 0, NULL, NULL, 'TEXTO', NULL, 'A', 30, 'A', 30, 'N', 0, NULL),
    ('LST_REQ', 7, 'SECUENCIA', 'Número', 'Zenbakia', 'LNG', 'N', '0', 9, NULL, 0, NULL, NULL, 'ENTERO', NULL, 'N', 9, 'N', 9, 'N', 0, NULL),
    ('LST_REQ', 8, 'TXT_CONCEPTO', 'Concepto impositivo', 'Zerga-kontzeptua', 'STR', 'N', NULL, 80, NULL, 0, NULL, NULL, 'TEXTO', NULL, 'A', 80, 'A', 80, 'N', 0, NULL);

INSERT INTO "OBJETOS" (
    "OBJETO", "ORDEN", "CAMPO", "DES_CAS", "DES_EUS", "TIPO", "OBLIGATORIO", "VAL_DEF", "NUM", "TAG",
    "CONTADOR", "PARTIDA", "SUBPARTIDA", "TIPO_DATO", "DECIMALES", "TIPO_EXT", "LON_EXT", "TIPO_SAL",
    "LON_SAL", "ADMITE_NEG", "CONTADOR_ALTERNATIVO", "MODALIDAD")
VALUES
    ('LST_RECT', 1, 'NIF', 'NIF', 'IFZ', 'STR', 'N', NULL, 9, NULL, 0, NULL, NULL, 'TEXTO', NULL, 'A', 9, 'A', 9, 'N', 0, NULL),
    ('LST_RECT', 2, 'NOMBRE', 'Apellidos y nombre', 'Deiturak eta izena', 'STR', 'N', NULL, 60, NULL, 0, NULL, NULL, 'TEXTO', NULL, 'A', 60, 'A', 60, 'N', 0, NULL),
    ('LST_RECT', 3, 'ORGANO', 'Órgano', 'Organoa', 'STR', 'N', NULL, 60, NULL, 0, NULL, NULL, 'TEXTO', NULL, 'A', 60, 'A', 60, 'N', 0, NULL),
    ('LST_RECT', 4, 'PER_EJERCICIO', 'Ejercicio', 'Ekitaldia', 'LNG', 'N', '0', 4, NULL, 0, NULL, NULL, 'ENTERO', NULL, 'N', 4, 'N', 4, 'N', 0, NULL),
    ('LST_RECT', 5, 'PER_TXTCAS', 'Período', 'Aldia', 'STR', 'N', NULL, 30, NULL, 0, NULL, NULL, 'TEXTO', NULL, 'A', 30, 'A', 30, 'N', 0, NULL),
    ('LST_RECT', 6, 'PER_TXTEUS', 'Período', 'Aldia', 'STR', 'N', NULL, 30, NULL, 0, NULL, NULL, 'TEXTO', NULL, 'A', 30, 'A', 30, 'N', 0, NULL),
    ('LST_RECT', 7, 'SECUENCIA', 'Número', 'Zenbakia', 'LNG', 'N', '0', 9, NULL, 0, NULL, NULL, 'ENTERO', NULL, 'N', 9, 'N', 9, 'N', 0, NULL),
    ('LST_RECT', 8, 'TXT_CONCEPTO', 'Concepto impositivo', 'Zerga-kontzeptua', 'STR', 'N', NULL, 80, NULL, 0, NULL, NULL, 'TEXTO', NULL, 'A', 80, 'A', 80, 'N', 0, NULL);

INSERT INTO "OBJETOS" (
    "OBJETO", "ORDEN", "CAMPO", "DES_CAS", "DES_EUS", "TIPO", "OBLIGATORIO", "VAL_DEF", "NUM", "TAG",
    "CONTADOR", "PARTIDA", "SUBPARTIDA", "TIPO_DATO", "DECIMALES", "TIPO_EXT", "LON_EXT", "TIPO_SAL",
    "LON_SAL", "ADMITE_NEG", "CONTADOR_ALTERNATIVO", "MODALIDAD")
VALUES
    ('LST_RECU', 1, 'NIF', 'NIF', 'IFZ', 'STR', 'N', NULL, 9, NULL, 0, NULL, NULL, 'TEXTO', NULL, 'A', 9, 'A', 9, 'N', 0, NULL),
    ('LST_RECU', 2, 'NOMBRE', 'Apellidos y nombre', 'Deiturak eta izena', 'STR', 'N', NULL, 60, NULL, 0, NULL, NULL, 'TEXTO', NULL, 'A', 60, 'A', 60, 'N', 0, NULL),
    ('LST_RECU', 3, 'ORGANO', 'Órgano', 'Organoa', 'STR', 'N', NULL, 60, NULL, 0, NULL, NULL, 'TEXTO', NULL, 'A', 60, 'A', 60, 'N', 0, NULL),
    ('LST_RECU', 4, 'PER_EJERCICIO', 'Ejercicio', 'Ekitaldia', 'LNG', 'N', '0', 4, NULL, 0, NULL, NULL, 'ENTERO', NULL, 'N', 4, 'N', 4, 'N', 0, NULL),
    ('LST_RECU', 5, 'PER_TXTCAS', 'Período', 'Aldia', 'STR', 'N', NULL, 30, NULL, 0, NULL, NULL, 'TEXTO', NULL, 'A', 30, 'A', 30, 'N', 0, NULL),
    ('LST_RECU', 6, 'PER_TXTEUS', 'Período', 'Aldia', 'STR', 'N', NULL, 30, NULL, 0, NULL, NULL, 'TEXTO', NULL, 'A', 30, 'A', 30, 'N', 0, NULL),
    ('LST_RECU', 7, 'SECUENCIA', 'Número', 'Zenbakia', 'LNG', 'N', '0', 9, NULL, 0, NULL, NULL, 'ENTERO', NULL, 'N', 9, 'N', 9, 'N', 0, NULL),
    ('LST_RECU', 8, 'TXT_CONCEPTO', 'Concepto impositivo', 'Zerga-kontzeptua', 'STR', 'N', NULL, 80, NULL, 0, NULL, NULL, 'TEXTO', NULL, 'A', 80, 'A', 80, 'N', 0, NULL);
