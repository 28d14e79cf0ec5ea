-- A reference database for the error catalogue's and the return-form
-- validator's tests: the error table, the object master, the object
-- dictionary (whose fields the catalogue reads as the fields of each
-- object) and the code lists the validator reads. Texts are the tests'
-- own; the shipped reference data is another matter.

CREATE TABLE "LISTA_ERRORES" (
    "CODIGO"  INTEGER,
    "TXT_CAS" TEXT,
    "TXT_EUS" TEXT,
    "TIPO"    TEXT,
    "ORDEN"   INTEGER
);
-- The findings of the declarant and return rules.
INSERT INTO "LISTA_ERRORES" VALUES (1, 'Falta un dato obligatorio', 'Derrigorrezko datu bat falta da', 'GRAVE', 10);
INSERT INTO "LISTA_ERRORES" VALUES (3, 'El nombre no tiene palabras suficientes', 'Izenak ez ditu hitz nahikorik', 'GRAVE', 30);
INSERT INTO "LISTA_ERRORES" VALUES (7, 'El NIF no es correcto', 'IFZ ez da zuzena', 'GRAVE', 20);
INSERT INTO "LISTA_ERRORES" VALUES (9, 'La cuenta bancaria no es correcta', 'Banku-kontua ez da zuzena', 'GRAVE', 90);
INSERT INTO "LISTA_ERRORES" VALUES (13, 'Provincia desconocida', 'Probintzia ezezaguna', 'GRAVE', 130);
INSERT INTO "LISTA_ERRORES" VALUES (14, 'El código no es el de la provincia', 'Kodea ez da probintziarena', 'GRAVE', 140);
INSERT INTO "LISTA_ERRORES" VALUES (15, 'Sigla de vía desconocida', 'Bide-sigla ezezaguna', 'GRAVE', 150);
INSERT INTO "LISTA_ERRORES" VALUES (16, 'Sección de actividad desconocida', 'Jarduera-atal ezezaguna', 'GRAVE', 160);
INSERT INTO "LISTA_ERRORES" VALUES (17, 'Epígrafe de actividad incorrecto', 'Jarduera-epigrafe okerra', 'GRAVE', 170);
INSERT INTO "LISTA_ERRORES" VALUES (18, 'Importe fuera de rango', 'Zenbatekoa tartetik kanpo', 'GRAVE', 180);
INSERT INTO "LISTA_ERRORES" VALUES (19, 'Código postal incorrecto', 'Posta-kode okerra', 'GRAVE', 190);
INSERT INTO "LISTA_ERRORES" VALUES (100, 'La declaración no tiene ninguna casilla', 'Aitorpenak ez du laukirik', 'GRAVE', 1000);
INSERT INTO "LISTA_ERRORES" VALUES (101, 'Faltan las percepciones', 'Ordainsariak falta dira', 'GRAVE', 1010);
INSERT INTO "LISTA_ERRORES" VALUES (102, 'Faltan los perceptores', 'Hartzaileak falta dira', 'GRAVE', 1020);
INSERT INTO "LISTA_ERRORES" VALUES (103, 'Retenciones sin perceptores ni percepciones', 'Atxikipenak hartzailerik eta ordainsaririk gabe', 'GRAVE', 1030);
INSERT INTO "LISTA_ERRORES" VALUES (104, 'El ingreso es menor del 5 % de las retenciones', 'Sarrera atxikipenen % 5 baino txikiagoa da', 'AVISO', 1040);
INSERT INTO "LISTA_ERRORES" VALUES (105, 'Las retenciones no son menores que las percepciones', 'Atxikipenak ez dira ordainsariak baino txikiagoak', 'GRAVE', 1050);
INSERT INTO "LISTA_ERRORES" VALUES (106, 'El resultado es negativo', 'Emaitza negatiboa da', 'GRAVE', 1060);
-- Findings of the first-error tests, one of each type and order; types
-- written in small letters and with blanks around them load as they are.
INSERT INTO "LISTA_ERRORES" VALUES (500, 'Aviso de orden bajo', 'Ordena baxuko oharra', ' aviso ', 5);
INSERT INTO "LISTA_ERRORES" VALUES (501, 'Mensaje de orden muy bajo', 'Ordena oso baxuko mezua', 'MENSAJE', 4);
INSERT INTO "LISTA_ERRORES" VALUES (502, 'Grave de orden alto', 'Ordena altuko akats larria', 'GRAVE', 2000);
INSERT INTO "LISTA_ERRORES" VALUES (503, 'Aviso de orden alto', 'Ordena altuko oharra', 'AVISO', 2010);
INSERT INTO "LISTA_ERRORES" VALUES (504, 'Grave en minúsculas', 'Akats larria minuskulaz', ' grave ', 2020);
INSERT INTO "LISTA_ERRORES" VALUES (-7, 'Código negativo', 'Kode negatiboa', 'MENSAJE', 3);

CREATE TABLE "MAESTRO_OBJETOS" (
    "OBJETO"  TEXT COLLATE NOCASE,
    "DES_CAS" TEXT,
    "DES_EUS" TEXT,
    "ORDEN"   INTEGER
);
INSERT INTO "MAESTRO_OBJETOS" VALUES ('DECLARANTE', 'Declarante', 'Aitortzailea', 1);
INSERT INTO "MAESTRO_OBJETOS" VALUES ('DEC560', 'Declaración', 'Aitorpena', 2);
-- An object of the master without fields.
INSERT INTO "MAESTRO_OBJETOS" VALUES ('TITULO', 'Título', 'Izenburua', 3);
-- Two objects of one order.
INSERT INTO "MAESTRO_OBJETOS" VALUES ('PAGADOR', 'Pagador', 'Ordaintzailea', 4);
INSERT INTO "MAESTRO_OBJETOS" VALUES ('PERCEPTOR', 'Perceptor', 'Hartzailea', 4);

-- The object dictionary, as the object manager reads it.
CREATE TABLE "OBJETOS" (
    "OBJETO" TEXT COLLATE NOCASE NOT NULL, "ORDEN" INTEGER NOT NULL, "CAMPO" TEXT COLLATE NOCASE NOT NULL,
    "DES_CAS" TEXT, "DES_EUS" TEXT, "TIPO" TEXT, "OBLIGATORIO" TEXT, "VAL_DEF" TEXT, "NUM" INTEGER, "TAG" TEXT,
    "CONTADOR" INTEGER, "PARTIDA" INTEGER, "SUBPARTIDA" TEXT, "TIPO_DATO" TEXT, "DECIMALES" INTEGER,
    "TIPO_EXT" TEXT, "LON_EXT" INTEGER, "TIPO_SAL" TEXT, "LON_SAL" INTEGER, "ADMITE_NEG" TEXT,
    "CONTADOR_ALTERNATIVO" INTEGER, "MODALIDAD" TEXT,
    PRIMARY KEY ("OBJETO", "CAMPO")
);
INSERT INTO "OBJETOS" ("OBJETO", "ORDEN", "CAMPO", "DES_CAS", "DES_EUS", "TIPO", "OBLIGATORIO", "NUM", "CONTADOR", "TIPO_DATO") VALUES
    ('DECLARANTE', 1, 'NIF', 'NIF', 'IFZ', 'STR', 'S', 9, 1, 'TEXTO'),
    ('DECLARANTE', 2, 'NOMBRE', 'Nombre o razón social', 'Izena edo sozietatearen izena', 'STR', 'S', 40, 2, 'TEXTO'),
    ('DECLARANTE', 3, 'SIGLAS', 'Siglas de la vía', 'Bidearen siglak', 'STR', 'N', 2, 3, 'TEXTO'),
    ('DECLARANTE', 4, 'PROVINCIA', 'Provincia', 'Probintzia', 'STR', 'S', 25, 4, 'TEXTO'),
    ('DECLARANTE', 5, 'PRO_COD', 'Código de provincia', 'Probintziaren kodea', 'LNG', 'N', 2, 5, 'NUMERO'),
    ('DECLARANTE', 6, 'CP', 'Código postal', 'Posta-kodea', 'STR', 'S', 5, 6, 'TEXTO'),
    ('DECLARANTE', 7, 'ACT_CLA', 'Sección de la actividad', 'Jardueraren atala', 'STR', 'N', 1, 7, 'TEXTO'),
    ('DECLARANTE', 8, 'ACT_EPI', 'Epígrafe de la actividad', 'Jardueraren epigrafea', 'STR', 'N', 5, 8, 'TEXTO'),
    ('DECLARANTE', 9, 'ENTIDAD', 'Entidad', 'Erakundea', 'STR', 'N', 4, 9, 'TEXTO'),
    ('DECLARANTE', 10, 'SUCURSAL', 'Sucursal', 'Sukurtsala', 'STR', 'N', 4, 10, 'TEXTO'),
    ('DECLARANTE', 11, 'DC', 'Dígitos de control', 'Kontrol-digituak', 'STR', 'N', 2, 11, 'TEXTO'),
    ('DECLARANTE', 12, 'CUENTA', 'Número de cuenta', 'Kontu-zenbakia', 'STR', 'N', 10, 12, 'TEXTO'),
    ('DEC560', 1, 'EJERCICIO', 'Ejercicio', 'Ekitaldia', 'LNG', 'S', 4, 1, 'NUMERO'),
    ('DEC560', 2, 'PERIODO', 'Periodo', 'Aldia', 'STR', 'S', 2, 2, 'TEXTO');
-- Boxes 1 to 11 count taxpayers, 12 to 39 are amounts of 13 digits.
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 39)
INSERT INTO "OBJETOS" ("OBJETO", "ORDEN", "CAMPO", "DES_CAS", "DES_EUS", "TIPO", "OBLIGATORIO", "NUM",
                       "CONTADOR", "PARTIDA", "TIPO_DATO", "DECIMALES")
SELECT 'DEC560', 2 + i, 'PARTIDA' || printf('%02d', i), 'Casilla ' || printf('%02d', i),
       printf('%02d', i) || '. laukia', CASE WHEN i <= 11 THEN 'LNG' ELSE 'CUR' END, 'N',
       CASE WHEN i <= 11 THEN 9 ELSE 13 END, 2 + i, i,
       CASE WHEN i <= 11 THEN 'NUMERO' ELSE 'IMPORTE' END, CASE WHEN i <= 11 THEN 0 ELSE 2 END
FROM n;
-- An amount of 11 digits outside the boxes, last in the dictionary.
INSERT INTO "OBJETOS" ("OBJETO", "ORDEN", "CAMPO", "DES_CAS", "DES_EUS", "TIPO", "OBLIGATORIO", "NUM", "CONTADOR", "TIPO_DATO", "DECIMALES") VALUES
    ('DEC560', 42, 'IMPORTE_COMPLEMENTARIA', 'Importe de la complementaria', 'Osagarriaren zenbatekoa', 'CUR', 'N', 11, 42, 'IMPORTE', 2);
-- Fields of the two objects of one order: two fields of one order, and a
-- later one.
INSERT INTO "OBJETOS" ("OBJETO", "ORDEN", "CAMPO", "DES_CAS", "DES_EUS", "TIPO", "OBLIGATORIO", "NUM", "CONTADOR", "TIPO_DATO") VALUES
    ('PAGADOR', 1, 'CLAVE', 'Clave', 'Gakoa', 'STR', 'N', 1, 1, 'TEXTO'),
    ('PAGADOR', 1, 'IMPORTE', 'Importe', 'Zenbatekoa', 'STR', 'N', 13, 2, 'TEXTO'),
    ('PAGADOR', 5, 'NOTA', 'Nota', 'Oharra', 'STR', 'N', 40, 3, 'TEXTO'),
    ('PERCEPTOR', 1, 'NIF', 'NIF del perceptor', 'Hartzailearen IFZ', 'STR', 'N', 9, 1, 'TEXTO'),
    ('PERCEPTOR', 2, 'NOMBRE', 'Nombre del perceptor', 'Hartzailearen izena', 'STR', 'N', 40, 2, 'TEXTO');

-- Code lists. Provinces carry the consecutive codes 1 to 52.
CREATE TABLE "PROVINCIAS" ("CODIGO" INTEGER PRIMARY KEY, "DES_CAS" TEXT, "DES_EUS" TEXT);
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 52)
INSERT INTO "PROVINCIAS" SELECT i, 'PROVINCIA ' || i, i || '. PROBINTZIA' FROM n;
UPDATE "PROVINCIAS" SET "DES_CAS" = 'ALAVA', "DES_EUS" = 'ARABA' WHERE "CODIGO" = 1;
UPDATE "PROVINCIAS" SET "DES_CAS" = 'GUIPUZCOA', "DES_EUS" = 'GIPUZKOA' WHERE "CODIGO" = 20;
UPDATE "PROVINCIAS" SET "DES_CAS" = 'VIZCAYA', "DES_EUS" = 'BIZKAIA' WHERE "CODIGO" = 48;
UPDATE "PROVINCIAS" SET "DES_CAS" = 'NAVARRA', "DES_EUS" = 'NAFARROA' WHERE "CODIGO" = 31;

CREATE TABLE "SIGLAS" ("CODIGO" TEXT PRIMARY KEY COLLATE NOCASE, "DES_CAS" TEXT, "DES_EUS" TEXT);
INSERT INTO "SIGLAS" VALUES ('CL', 'CALLE', 'KALEA'), ('AV', 'AVENIDA', 'ETORBIDEA'), ('PZ', 'PLAZA', 'ENPARANTZA'),
    ('XX', '', 'HUTSA');

CREATE TABLE "SECCIONES" ("CODIGO" TEXT PRIMARY KEY, "DES_CAS" TEXT, "DES_EUS" TEXT);
INSERT INTO "SECCIONES" VALUES ('0', 'SIN ACTIVIDAD', 'JARDUERARIK GABE'), ('1', 'EMPRESARIAL', 'ENPRESA-JARDUERA'),
    ('2', 'PROFESIONAL', 'LANBIDE-JARDUERA'), ('3', 'ARTÍSTICA', 'ARTE-JARDUERA'), ('4', 'OTRAS', 'BESTEAK');

CREATE TABLE "EPIGRAFES_1" ("CODIGO" TEXT PRIMARY KEY, "DES_CAS" TEXT, "DES_EUS" TEXT);
INSERT INTO "EPIGRAFES_1" VALUES ('6151', 'COMERCIO AL POR MAYOR', 'HANDIZKAKO MERKATARITZA'),
    ('6591', 'COMERCIO AL POR MENOR', 'TXIKIZKAKO MERKATARITZA');
CREATE TABLE "EPIGRAFES_2" ("CODIGO" TEXT PRIMARY KEY, "DES_CAS" TEXT, "DES_EUS" TEXT);
INSERT INTO "EPIGRAFES_2" VALUES ('7231', 'ABOGADOS', 'ABOKATUAK'), ('0', 'SIN EPÍGRAFE', 'EPIGRAFERIK GABE');
CREATE TABLE "EPIGRAFES_3" ("CODIGO" TEXT PRIMARY KEY, "DES_CAS" TEXT, "DES_EUS" TEXT);
INSERT INTO "EPIGRAFES_3" VALUES ('0011', 'ACTORES', 'AKTOREAK');
