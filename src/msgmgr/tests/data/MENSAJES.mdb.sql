-- The message manager's test database.
CREATE TABLE "MENSAJES" (
    "OBJETO"  TEXT(20) COLLATE NOCASE,
    "CODIGO"  INTEGER,
    "TXT_CAS" TEXT,
    "TXT_EUS" TEXT
);
-- The global and local object of the main program.
INSERT INTO "MENSAJES" VALUES ('CON', 1, 'Uno', 'Bat');
INSERT INTO "MENSAJES" VALUES ('CON', 5, 'Cinco', 'Bost');
INSERT INTO "MENSAJES" VALUES ('CON', 12, 'Con blancos detrás   ', 'Hutsuneak   ');
-- Objects read by direct lookup.
INSERT INTO "MENSAJES" VALUES ('PAN', 12, 'Pantalla doce  ', 'Pantaila hamabi');
INSERT INTO "MENSAJES" VALUES ('VAL', 7, 'Validación ''siete''', 'Balioztatzea');
-- A Basque text that is Null.
INSERT INTO "MENSAJES" VALUES ('NULO', 1, 'Sin euskera', NULL);
-- One number twice in one object.
INSERT INTO "MENSAJES" VALUES ('DOBLE', 3, 'Primero', 'Lehena');
INSERT INTO "MENSAJES" VALUES ('DOBLE', 3, 'Segundo', 'Bigarrena');
-- Messages enough to fill the cache of direct lookups and one more.
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 510)
INSERT INTO "MENSAJES" SELECT 'CACHE', i, 'Caché ' || i, 'Cache ' || i FROM n;

-- The same table under other names, for managers set up otherwise.
CREATE TABLE "TEXTOS" ("DUENO" TEXT, "NUM" TEXT, "CAS" TEXT, "EUS" TEXT);
INSERT INTO "TEXTOS" VALUES ('IMP', '4', 'Imprimir', 'Inprimatu');
INSERT INTO "TEXTOS" VALUES ('MAL', 'cuatro', 'Número no entero', 'Ez osoa');
