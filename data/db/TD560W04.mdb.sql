-- The working database "TD560W04.mdb", as it ships empty in the main folder
-- (and as the version template "BDV.mdb" is copied from it).
--
-- "T_VERSION": one row per version number this file's structure was made
-- for; the version of a database is its highest "NUMERO" (a 16-bit whole
-- number). Start-up compares it with the template's to keep the template
-- current, and a restore converts a backup of another version.
CREATE TABLE "T_VERSION" (
    "NUMERO" SMALLINT NOT NULL,
    CONSTRAINT "PK_T_VERSION" PRIMARY KEY ("NUMERO")
);
-- Edition 04 of the working database; 5 adds the complementary-return
-- mark of "DECLARACION560" (a file of 5 still serves what reads 4).
INSERT INTO "T_VERSION" ("NUMERO") VALUES (4), (5);
