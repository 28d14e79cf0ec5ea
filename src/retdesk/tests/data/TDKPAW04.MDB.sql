-- The database of the VAT-return program (form KPA), of our own design:
-- its persons, the province by its code, the activity as section and
-- epigraph, and its own large-company mark.
--
--   B48555555  a large company with a full activity
--   33333333P  a person of section "0" without epigraph
--   11111111H  a person the test has stored already
--   55555555K  a person without a name (the broken row): read, never stored
CREATE TABLE "PERSONAS" (
    "NIF"           TEXT(9) NOT NULL,
    "NOMBRE"        TEXT(60),
    "SIGLAS"        TEXT(2),
    "CALLE"         TEXT(40),
    "NUMERO"        TEXT(5),
    "ESCALERA"      TEXT(2),
    "PISO"          TEXT(3),
    "MANO"          TEXT(3),
    "CP"            TEXT(5),
    "MUNICIPIO"     TEXT(30),
    "COD_PROVINCIA" INTEGER,
    "TELEFONO"      TEXT(9),
    "SECCION"       TEXT(1),
    "EPIGRAFE"      TEXT(7),
    "GRAN_EMPRESA"  TEXT(1),
    CONSTRAINT "PK_PERSONAS" PRIMARY KEY ("NIF")
);

INSERT INTO "PERSONAS" VALUES
    ('B48555555', 'CONSTRUCCIONES ARRÍGORRIAGA, S.A.', 'CL', 'ARRIAGA', '15', NULL, NULL, NULL, '48480',
        'ARRIGORRIAGA', 48, '946555555', '1', '5011', 'S'),
    ('33333333P', 'LÓPEZ ÑÚÑEZ, ANE', 'CL', 'KALE NAGUSIA', '3', NULL, '2', 'B', '20500',
        'ARRASATE', 20, NULL, '0', NULL, 'N'),
    ('11111111H', 'ÑANDÚ ÚNICO, JOSÉ', 'CL', 'MAYOR', '1', NULL, NULL, NULL, '20001',
        'DONOSTIA', 20, NULL, '0', NULL, 'N'),
    ('55555555K', NULL, 'CL', 'OLVIDADA', '1', NULL, NULL, NULL, '01001',
        'VITORIA-GASTEIZ', 1, NULL, '0', NULL, 'N');
