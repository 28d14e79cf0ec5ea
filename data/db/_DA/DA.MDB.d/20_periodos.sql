-- The periods of the writs. "LISTA_PERIODOS": "ORDEN" is the period's code
-- (what a writ stores in its period property, as text), "TXTCAS" and
-- "TXTEUS" its name in Castellano and Euskera. "VALOR" tells the kind of
-- period the header dialogs ask for:
--   "0"             the whole year (kind "A")
--   "1" to "4"      a quarter: a number above 0 (kind "T")
--   "M01" to "M12"  a month: not a number, and worth 0 as a number, so that
--                   it is neither a quarter nor the whole year (kind "M")
CREATE TABLE "LISTA_PERIODOS" (
    "ORDEN"  INTEGER  NOT NULL,
    "VALOR"  TEXT(3)  NOT NULL COLLATE NOCASE,
    "TXTCAS" TEXT(30) NOT NULL,
    "TXTEUS" TEXT(30) NOT NULL,
    CONSTRAINT "PK_LISTA_PERIODOS" PRIMARY KEY ("ORDEN"),
    CONSTRAINT "UQ_LISTA_PERIODOS_VALOR" UNIQUE ("VALOR")
);

INSERT INTO "LISTA_PERIODOS" ("ORDEN", "VALOR", "TXTCAS", "TXTEUS") VALUES
    (1, '0', 'Anual', 'Urtekoa'),
    (2, '1', 'Primer trimestre', 'Lehen hiruhilekoa'),
    (3, '2', 'Segundo trimestre', 'Bigarren hiruhilekoa'),
    (4, '3', 'Tercer trimestre', 'Hirugarren hiruhilekoa'),
    (5, '4', 'Cuarto trimestre', 'Laugarren hiruhilekoa'),
    (6, 'M01', 'Enero', 'Urtarrila'),
    (7, 'M02', 'Febrero', 'Otsaila'),
    (8, 'M03', 'Marzo', 'Martxoa'),
    (9, 'M04', 'Abril', 'Apirila'),
    (10, 'M05', 'Mayo', 'Maiatza'),
    (11, 'M06', 'Junio', 'Ekaina'),
    (12, 'M07', 'Julio', 'Uztaila'),
    (13, 'M08', 'Agosto', 'Abuztua'),
    (14, 'M09', 'Septiembre', 'Iraila'),
    (15, 'M10', 'Octubre', 'Urria'),
    (16, 'M11', 'Noviembre', 'Azaroa'),
    (17, 'M12', 'Diciembre', 'Abendua');

-- "MOD_EJ_PER": for each model (the digits of its tax concept) and year, the
-- kind of its periods: form 560 is filed by quarters, form 561 by months. The years are those of this edition's forms.
CREATE TABLE "MOD_EJ_PER" (
    "MODELO"    TEXT(3) NOT NULL COLLATE NOCASE,
    "EJERCICIO" INTEGER NOT NULL,
    "TIPO_PER"  TEXT(1) NOT NULL COLLATE NOCASE,
    CONSTRAINT "PK_MOD_EJ_PER" PRIMARY KEY ("MODELO", "EJERCICIO", "TIPO_PER"),
    CONSTRAINT "CK_MOD_EJ_PER_TIPO" CHECK ("TIPO_PER" IN ('A', 'T', 'M'))
);

INSERT INTO "MOD_EJ_PER" ("MODELO", "EJERCICIO", "TIPO_PER") VALUES
    ('560', 2002, 'T'), ('561', 2002, 'M'),
    ('560', 2003, 'T'), ('561', 2003, 'M'),
    ('560', 2004, 'T'), ('561', 2004, 'M'),
    ('560', 2005, 'T'), ('561', 2005, 'M');
