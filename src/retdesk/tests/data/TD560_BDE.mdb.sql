-- The working database of the previous year's edition, as the first-run
-- import finds it: the same "PERSONAS" and "DECLARANTES" as this edition's
-- (without the relationship between them, so that a row of one without
-- the other can be there) and the table "EJERCICIO" that marks it.
--
--   B48000001, 12345678Z  whole declarants, with accents and apostrophes;
--                         the second with blanks and lower case around its
--                         tax id
--   11111111H             a declarant the test has stored already
--   A20000002             a person without its declarant row
--   B01000003             a declarant row without its person (the broken
--                         row)
CREATE TABLE "EJERCICIO" ("EJERCICIO" INTEGER NOT NULL);
INSERT INTO "EJERCICIO" VALUES (2003);

CREATE TABLE "PERSONAS" (
    "NIF"       TEXT(9)  NOT NULL COLLATE NOCASE,
    "NOMBRE"    TEXT(60) COLLATE NOCASE,
    "SIGLAS"    TEXT(2)  COLLATE NOCASE,
    "CALLE"     TEXT(40) COLLATE NOCASE,
    "PORTAL"    TEXT(5)  COLLATE NOCASE,
    "LETRA"     TEXT(2)  COLLATE NOCASE,
    "ESCALERA"  TEXT(2)  COLLATE NOCASE,
    "PISO"      TEXT(3)  COLLATE NOCASE,
    "MANO"      TEXT(3)  COLLATE NOCASE,
    "CP"        TEXT(5)  COLLATE NOCASE,
    "MUNICIPIO" TEXT(30) COLLATE NOCASE,
    "PROVINCIA" TEXT(25) COLLATE NOCASE,
    "PRO_COD"   INTEGER,
    "TELEFONO"  TEXT(9)  COLLATE NOCASE,
    CONSTRAINT "PK_PERSONAS" PRIMARY KEY ("NIF")
);

CREATE TABLE "DECLARANTES" (
    "NIF"          TEXT(9)  NOT NULL COLLATE NOCASE,
    "ACT_CLA"      TEXT(1)  COLLATE NOCASE,
    "ACT_EPI"      TEXT(7)  COLLATE NOCASE,
    "ACT_PRAL"     TEXT(60) COLLATE NOCASE,
    "GRAN_EMPRESA" TEXT(1)  COLLATE NOCASE,
    "ENTIDAD"      TEXT(4)  COLLATE NOCASE,
    "SUCURSAL"     TEXT(4)  COLLATE NOCASE,
    "DC"           TEXT(2)  COLLATE NOCASE,
    "CUENTA"       TEXT(10) COLLATE NOCASE,
    CONSTRAINT "PK_DECLARANTES" PRIMARY KEY ("NIF")
);

INSERT INTO "PERSONAS" ("NIF", "NOMBRE", "SIGLAS", "CALLE", "PORTAL", "LETRA", "ESCALERA", "PISO", "MANO", "CP",
    "MUNICIPIO", "PROVINCIA", "PRO_COD", "TELEFONO") VALUES
    ('B48000001', 'TALLERES IBÁÑEZ Y CÍA, S.L.', 'CL', 'ERREKALDE', '12', NULL, NULL, '2', 'IZQ', '48001',
        'BILBAO', 'BIZKAIA', 48, '944000001'),
    (' 12345678z', 'O''DONNELL ARRIETA, MARÍA JOSÉ', 'AV', 'LEHENDAKARI AGIRRE', '3', 'B', '1', '4', 'DCH', '48014',
        'BILBAO', 'BIZKAIA', 48, NULL),
    ('11111111H', 'ÑANDÚ ÚNICO, JOSÉ', 'CL', 'MAYOR', '1', NULL, NULL, NULL, NULL, '20001',
        'DONOSTIA', 'GIPUZKOA', 20, NULL),
    ('A20000002', 'PERSONA SIN DECLARANTE, S.A.', 'CL', 'NAGUSIA', '7', NULL, NULL, NULL, NULL, '20400',
        'TOLOSA', 'GIPUZKOA', 20, NULL);

INSERT INTO "DECLARANTES" ("NIF", "ACT_CLA", "ACT_EPI", "ACT_PRAL", "GRAN_EMPRESA", "ENTIDAD", "SUCURSAL", "DC",
    "CUENTA") VALUES
    ('B48000001', '1', '5011', 'REPARACIÓN DE VEHÍCULOS', 'N', '2095', '0001', '00', '1234567890'),
    (' 12345678z', '2', '841', 'ABOGACÍA', 'N', NULL, NULL, NULL, NULL),
    ('11111111H', '0', '00000', NULL, 'N', NULL, NULL, NULL, NULL),
    ('B01000003', '1', '5011', 'SIN PERSONA', 'N', NULL, NULL, NULL, NULL);
