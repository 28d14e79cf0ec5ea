-- The calendar of the return: the months ("LISTA_MESES", code list
-- "MESES", whose entry at position n names month n of a date of signature)
-- and the periods ("LISTA_PERIODOS", read as four code lists: "CODIGOS"
-- and "PERIODOS" by position, "INI_PER" and "FIN_PER" by period code).
--
-- A period code is its number and a letter: "M" a month of form 561 ("01M"
-- to "12M"), "T" a quarter of form 560 ("1T" to "4T"). The months come
-- first: a new return preselects the entry of the current month. "MESINI"
-- and "MESFIN" are the period's first and last month, "DIAS" the last day
-- of its last month in this edition's year, 2005.
CREATE TABLE "LISTA_MESES" (
    "CODIGO"  TEXT(2)  NOT NULL COLLATE NOCASE,
    "TXT_CAS" TEXT(20) NOT NULL,
    "TXT_EUS" TEXT(20) NOT NULL,
    CONSTRAINT "PK_LISTA_MESES" PRIMARY KEY ("CODIGO")
);

INSERT INTO "LISTA_MESES" ("CODIGO", "TXT_CAS", "TXT_EUS") VALUES
    ('01', 'Enero', 'Urtarrila'),
    ('02', 'Febrero', 'Otsaila'),
    ('03', 'Marzo', 'Martxoa'),
    ('04', 'Abril', 'Apirila'),
    ('05', 'Mayo', 'Maiatza'),
    ('06', 'Junio', 'Ekaina'),
    ('07', 'Julio', 'Uztaila'),
    ('08', 'Agosto', 'Abuztua'),
    ('09', 'Septiembre', 'Iraila'),
    ('10', 'Octubre', 'Urria'),
    ('11', 'Noviembre', 'Azaroa'),
    ('12', 'Diciembre', 'Abendua');

-- The texts repeat in the saved query "LST03" of the working database; the
-- data check compares them.
CREATE TABLE "LISTA_PERIODOS" (
    "CODIGO" TEXT(3)  NOT NULL COLLATE NOCASE,
    "ORDEN"  INTEGER  NOT NULL,
    "TXTCAS" TEXT(30) NOT NULL,
    "TXTEUS" TEXT(30) NOT NULL,
    "DIAS"   INTEGER  NOT NULL,
    "MESINI" INTEGER  NOT NULL,
    "MESFIN" INTEGER  NOT NULL,
    CONSTRAINT "PK_LISTA_PERIODOS" PRIMARY KEY ("CODIGO"),
    CONSTRAINT "UQ_LISTA_PERIODOS_ORDEN" UNIQUE ("ORDEN")
);

INSERT INTO "LISTA_PERIODOS" ("CODIGO", "ORDEN", "TXTCAS", "TXTEUS", "DIAS", "MESINI", "MESFIN") VALUES
    ('01M', 1, 'Enero', 'Urtarrila', 31, 1, 1),
    ('02M', 2, 'Febrero', 'Otsaila', 28, 2, 2),
    ('03M', 3, 'Marzo', 'Martxoa', 31, 3, 3),
    ('04M', 4, 'Abril', 'Apirila', 30, 4, 4),
    ('05M', 5, 'Mayo', 'Maiatza', 31, 5, 5),
    ('06M', 6, 'Junio', 'Ekaina', 30, 6, 6),
    ('07M', 7, 'Julio', 'Uztaila', 31, 7, 7),
    ('08M', 8, 'Agosto', 'Abuztua', 31, 8, 8),
    ('09M', 9, 'Septiembre', 'Iraila', 30, 9, 9),
    ('10M', 10, 'Octubre', 'Urria', 31, 10, 10),
    ('11M', 11, 'Noviembre', 'Azaroa', 30, 11, 11),
    ('12M', 12, 'Diciembre', 'Abendua', 31, 12, 12),
    ('1T', 13, '1er trimestre', '1. hiruhilekoa', 31, 1, 3),
    ('2T', 14, '2º trimestre', '2. hiruhilekoa', 30, 4, 6),
    ('3T', 15, '3er trimestre', '3. hiruhilekoa', 30, 7, 9),
    ('4T', 16, '4º trimestre', '4. hiruhilekoa', 31, 10, 12);
