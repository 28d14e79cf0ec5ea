-- The database of the withholding-summary program (form 590), of our own
-- design: its persons, with columns of their own names, and the
-- withholders among them.
--
--   B20222222    a withholder without activity ("000000") whose province
--                is kept by name
--   11111111H    a withholder the test has stored already
--   ' 22222222J' a withholder whose tax id the program kept with a blank
--                in front: offered, but not found again by its tax id
--                (the broken row)
--   A48333333    a person who is no withholder: not offered
CREATE TABLE "PERSONAS" (
    "NIF"        TEXT(9)  NOT NULL,
    "NOMBRE"     TEXT(60),
    "SIGLAS"     TEXT(2),
    "VIA"        TEXT(40),
    "NUMERO"     TEXT(5),
    "ESCALERA"   TEXT(2),
    "PISO"       TEXT(3),
    "PUERTA"     TEXT(3),
    "COD_POSTAL" TEXT(5),
    "MUNICIPIO"  TEXT(30),
    "PROVINCIA"  TEXT(25),
    "TELEFONO"   TEXT(9),
    "EPIGRAFE"   TEXT(7),
    CONSTRAINT "PK_PERSONAS" PRIMARY KEY ("NIF")
);
CREATE TABLE "RETENEDOR" (
    "NIF"       TEXT(9) NOT NULL,
    "EJERCICIO" INTEGER NOT NULL,
    CONSTRAINT "PK_RETENEDOR" PRIMARY KEY ("NIF", "EJERCICIO")
);

INSERT INTO "PERSONAS" VALUES
    ('B20222222', 'ASOCIACIÓN CULTURAL GÜEÑES', 'PZ', 'SAN JUAN', '4', NULL, '1', 'A', '20800',
        'ZARAUTZ', 'GIPUZKOA', '943222222', '000000'),
    ('11111111H', 'ÑANDÚ ÚNICO, JOSÉ', 'CL', 'MAYOR', '1', NULL, NULL, NULL, '20001',
        'DONOSTIA', 'GIPUZKOA', NULL, '000000'),
    (' 22222222J', 'PÉREZ D''ALEMBERT, LUIS', 'CL', 'IPARRAGIRRE', '9', NULL, NULL, NULL, '48009',
        'BILBAO', 'BIZKAIA', NULL, '000000'),
    ('A48333333', 'ZUBIETA ARQUITECTOS, S.A.', 'CL', 'ELCANO', '2', NULL, NULL, NULL, '48008',
        'BILBAO', 'BIZKAIA', NULL, '000000');
INSERT INTO "RETENEDOR" VALUES ('B20222222', 2004), ('11111111H', 2004), (' 22222222J', 2004);
