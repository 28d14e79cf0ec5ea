-- The declarant's main activity: the sections of the tax on economic
-- activities ("LISTA_SECCIONES", code list "SECCIONES") and their
-- epigraphs ("LISTA_EPIGRAFES", code list "EPIGRAFES"; the saved queries
-- "CONSULTA_EPI_0" to "CONSULTA_EPI_3" give one section's epigraphs to
-- the lists "LISTA_EPIGRAFES_0" to "LISTA_EPIGRAFES_3"). Section "0" is a
-- declarant without activity; its one epigraph is "00000".
--
-- An epigraph code is the epigraph's number without its point (673.1 is
-- "6731"); the declarant stores it in "ACT_EPI" and the section in
-- "ACT_CLA".
--
-- The rows are the whole catalogue of the tariffs (epigrafes.csv beside
-- this file; data/README.md names its source and date), loaded as the CSV
-- stands: the build tool's ".import" makes a table of the CSV's own
-- header and fails the build on any row it cannot take whole
-- (src/common/tools/dbbuild.cpp). The staging tables are dropped once
-- their rows are in.
--
-- Codes repeat between sections (011 is a business in section 1, a
-- profession in section 2 and an art in section 3), so an epigraph is
-- its section and its code.
CREATE TABLE "LISTA_SECCIONES" (
    "CODIGO"  TEXT(1)  NOT NULL COLLATE NOCASE,
    "DES_CAS" TEXT(60) NOT NULL,
    "DES_EUS" TEXT(60) NOT NULL,
    CONSTRAINT "PK_LISTA_SECCIONES" PRIMARY KEY ("CODIGO")
);

INSERT INTO "LISTA_SECCIONES" ("CODIGO", "DES_CAS", "DES_EUS") VALUES
    ('0', 'Sin actividad económica', 'Jarduera ekonomikorik gabe'),
    ('1', 'Actividades empresariales', 'Enpresa-jarduerak'),
    ('2', 'Actividades profesionales', 'Lanbide-jarduerak'),
    ('3', 'Actividades artísticas', 'Arte-jarduerak');

CREATE TABLE "LISTA_EPIGRAFES" (
    "SECCION" TEXT(1) NOT NULL COLLATE NOCASE,
    "CODIGO"  TEXT(7) NOT NULL COLLATE NOCASE CHECK ("CODIGO" <> '' AND "CODIGO" NOT GLOB '*[^0-9]*'),
    -- The whole official heading: the lists show it whole, and only a
    -- field of fixed width that receives it cuts it, by its own rule.
    "DES_CAS" TEXT    NOT NULL CHECK ("DES_CAS" <> ''),
    -- Empty where no Euskera text exists; the lists then show "DES_CAS".
    "DES_EUS" TEXT    NOT NULL,
    CONSTRAINT "PK_LISTA_EPIGRAFES" PRIMARY KEY ("SECCION", "CODIGO"),
    CONSTRAINT "FK_LISTA_EPIGRAFES_SECCION" FOREIGN KEY ("SECCION") REFERENCES "LISTA_SECCIONES" ("CODIGO")
);

-- A declarant without activity, not part of the tariffs.
INSERT INTO "LISTA_EPIGRAFES" ("SECCION", "CODIGO", "DES_CAS", "DES_EUS") VALUES
    ('0', '00000', 'Sin actividad económica', 'Jarduera ekonomikorik gabe');

.import --csv epigrafes.csv CSV_EPIGRAFES
.import --csv epigrafes_jerarquia.csv CSV_EPIGRAFES_JERARQUIA

-- The epigraphs of groups 671, 672 and 673 ("De cinco tenedores", "De tres
-- tazas", "Otros cafés y bares") are worded as the continuation of their
-- group's heading, so they carry it in front: "Servicios en restaurantes:
-- De cinco tenedores".
INSERT INTO "LISTA_EPIGRAFES" ("SECCION", "CODIGO", "DES_CAS", "DES_EUS")
SELECT e."seccion", e."codigo",
       CASE WHEN e."seccion" = '1' AND substr(e."codigo", 1, 3) IN ('671', '672', '673') AND length(e."codigo") = 4
            THEN (SELECT g."titulo" FROM CSV_EPIGRAFES_JERARQUIA g
                   WHERE g."seccion" = e."seccion" AND g."nivel" = 'grupo' AND g."codigo" = substr(e."codigo", 1, 3))
                 || ': ' || e."des_cas"
            ELSE e."des_cas" END,
       e."des_eus"
  FROM CSV_EPIGRAFES e;

DROP TABLE CSV_EPIGRAFES;
DROP TABLE CSV_EPIGRAFES_JERARQUIA;

-- The lists of one section. Where an epigraph has no Euskera text the
-- Euskera slot repeats the Castellano one, so a list never shows an empty
-- line in Euskera.
CREATE VIEW "CONSULTA_EPI_0" AS
SELECT "CODIGO", "DES_CAS", CASE WHEN "DES_EUS" = '' THEN "DES_CAS" ELSE "DES_EUS" END AS "DES_EUS"
  FROM "LISTA_EPIGRAFES" WHERE "SECCION" = '0';
CREATE VIEW "CONSULTA_EPI_1" AS
SELECT "CODIGO", "DES_CAS", CASE WHEN "DES_EUS" = '' THEN "DES_CAS" ELSE "DES_EUS" END AS "DES_EUS"
  FROM "LISTA_EPIGRAFES" WHERE "SECCION" = '1';
CREATE VIEW "CONSULTA_EPI_2" AS
SELECT "CODIGO", "DES_CAS", CASE WHEN "DES_EUS" = '' THEN "DES_CAS" ELSE "DES_EUS" END AS "DES_EUS"
  FROM "LISTA_EPIGRAFES" WHERE "SECCION" = '2';
CREATE VIEW "CONSULTA_EPI_3" AS
SELECT "CODIGO", "DES_CAS", CASE WHEN "DES_EUS" = '' THEN "DES_CAS" ELSE "DES_EUS" END AS "DES_EUS"
  FROM "LISTA_EPIGRAFES" WHERE "SECCION" = '3';

-- The list "EPIGRAFES" is keyed by code alone (it is offered when the
-- section is none of "1" to "3"), so it keeps one entry per code: that of
-- the lowest section holding the code, section 1 before 2 before 3.
-- The index lets it look a code up in the sections before: without it each
-- epigraph of a later section reads every row of the sections before it,
-- which made this list most of what the program ran at its start.
CREATE INDEX "IX_LISTA_EPIGRAFES_CODIGO" ON "LISTA_EPIGRAFES" ("CODIGO", "SECCION");
CREATE VIEW "CONSULTA_EPIGRAFES" AS
SELECT e."CODIGO", e."DES_CAS", CASE WHEN e."DES_EUS" = '' THEN e."DES_CAS" ELSE e."DES_EUS" END AS "DES_EUS"
  FROM "LISTA_EPIGRAFES" e
 WHERE NOT EXISTS (SELECT 1 FROM "LISTA_EPIGRAFES" o WHERE o."CODIGO" = e."CODIGO" AND o."SECCION" < e."SECCION");
