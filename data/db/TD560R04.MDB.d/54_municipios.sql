-- The municipalities of Spain ("MUNICIPIOS"), from municipios.csv beside
-- this file (data/README.md names its source and date), loaded as the CSV
-- stands through a staging table as the epigraphs are (52_actividades.sql).
--
-- A municipality is its province's INE code and its own three-digit INE
-- code within the province; the five digits together are unique across
-- Spain, and the code list "MUNICIPIOS" is keyed by them
-- ("CONSULTA_MUNICIPIOS"). Names repeat between provinces (Castejón,
-- Sada, Mieres), never within one, so a municipality is never looked up
-- by name alone. "DC" is INE's control digit.
--
-- "DES_CAS" is INE's official name whole (47 characters at most; the
-- declarant's "MUNICIPIO" holds 30 and cuts by its own rule). "DES_EUS"
-- is the Basque form of an official double name ("Donostia" of
-- "Donostia/San Sebastián") and the official name itself otherwise.
CREATE TABLE "MUNICIPIOS" (
    "COD_PROVINCIA" TEXT(2) NOT NULL COLLATE NOCASE,
    "CODIGO"        TEXT(3) NOT NULL COLLATE NOCASE CHECK (length("CODIGO") = 3 AND "CODIGO" NOT GLOB '*[^0-9]*'),
    "DC"            TEXT(1) NOT NULL CHECK (length("DC") = 1 AND "DC" NOT GLOB '*[^0-9]*'),
    "DES_CAS"       TEXT(60) NOT NULL CHECK ("DES_CAS" <> ''),
    "DES_EUS"       TEXT(60) NOT NULL CHECK ("DES_EUS" <> ''),
    CONSTRAINT "PK_MUNICIPIOS" PRIMARY KEY ("COD_PROVINCIA", "CODIGO"),
    CONSTRAINT "FK_MUNICIPIOS_PROVINCIA" FOREIGN KEY ("COD_PROVINCIA") REFERENCES "LISTA_PROVINCIAS" ("CODIGO")
);

.import --csv municipios.csv CSV_MUNICIPIOS

-- The CSV's five-digit code must begin with its province; a row that does
-- not stops the build on the CHECK of "CODIGO" (NULL fails NOT NULL).
INSERT INTO "MUNICIPIOS" ("COD_PROVINCIA", "CODIGO", "DC", "DES_CAS", "DES_EUS")
SELECT "provincia",
       CASE WHEN length("codigo_ine") = 5 AND substr("codigo_ine", 1, 2) = "provincia" THEN substr("codigo_ine", 3) END,
       "dc", "des_cas", "des_eus"
  FROM CSV_MUNICIPIOS;

DROP TABLE CSV_MUNICIPIOS;

-- The code list "MUNICIPIOS": keyed by the five-digit code (as text, so
-- its first two digits stay the province); "COD_PROVINCIA" and
-- "COD_MUNICIPIO" let a query take one province's municipalities.
CREATE VIEW "CONSULTA_MUNICIPIOS" AS
SELECT "COD_PROVINCIA" || "CODIGO" AS "CODIGO", "DES_CAS", "DES_EUS", "COD_PROVINCIA", "CODIGO" AS "COD_MUNICIPIO"
  FROM "MUNICIPIOS";
