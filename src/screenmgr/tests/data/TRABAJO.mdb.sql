-- The working database the list grid reads: 30 persons in three provinces.
CREATE TABLE "PERSONAS" (
    "C010_NIF" TEXT(9) NOT NULL COLLATE NOCASE PRIMARY KEY,
    "C020_NOMBRE" TEXT(40) COLLATE NOCASE,
    "C030_EDAD" SMALLINT,
    "C040_SALDO" CURRENCY,
    "C050_PROVINCIA" SMALLINT
);
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 27)
INSERT INTO "PERSONAS"
SELECT printf('%08dA', i), printf('Persona %02d', i), 20 + i, (i * 1000.25) - 5000, 1 + (i % 3) FROM n;
INSERT INTO "PERSONAS" VALUES
    ('11111111H', 'O''Connor Ñúñez, Íñigo de la Torre', 45, 1234567.89, 48),
    ('22222222J', 'Zubiaurre & <Hijos>', 7, -0.5, 48),
    ('33333333P', 'Arana', 0, 0, 20);
