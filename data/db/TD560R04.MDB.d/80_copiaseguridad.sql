-- The restore preview's configuration "COPIASEGURIDAD": the columns of its
-- list over the saved query "RESUMEN_DECLARANTES" of the backup's working
-- database, in that query's field order ("COPIASEGURIDAD_CAMPOS", read in
-- "ORDEN" order), and the texts of its window, by control tag
-- ("COPIASEGURIDAD_MENSAJES").
CREATE TABLE "COPIASEGURIDAD_CAMPOS" (
    "CAMPO"      TEXT(30) NOT NULL COLLATE NOCASE,
    "TIPO"       TEXT(3)  NOT NULL COLLATE NOCASE,
    "LONGITUD"   INTEGER  NOT NULL DEFAULT 0,
    "ALINEACION" TEXT(1)  COLLATE NOCASE,
    "DES_CAS"    TEXT(80) NOT NULL,
    "DES_EUS"    TEXT(80) NOT NULL,
    "TIT_CAS"    TEXT(40) NOT NULL,
    "TIT_EUS"    TEXT(40) NOT NULL,
    "VISIBLE"    TEXT(1)  NOT NULL DEFAULT 'S' COLLATE NOCASE,
    "ORDEN"      INTEGER  NOT NULL,
    CONSTRAINT "PK_COPIASEGURIDAD_CAMPOS" PRIMARY KEY ("CAMPO"),
    CONSTRAINT "UQ_COPIASEGURIDAD_CAMPOS_ORDEN" UNIQUE ("ORDEN")
);

INSERT INTO "COPIASEGURIDAD_CAMPOS" ("CAMPO", "TIPO", "LONGITUD", "ALINEACION", "DES_CAS", "DES_EUS", "TIT_CAS",
    "TIT_EUS", "VISIBLE", "ORDEN")
VALUES
    ('NIF', 'STR', 9, 'I', 'NIF del declarante', 'Aitortzailearen IFZ', 'NIF', 'IFZ', 'S', 1),
    ('NOMBRE', 'STR', 40, 'I', 'Nombre o razón social del declarante', 'Aitortzailearen izena edo sozietatearen izena',
        'Nombre', 'Izena', 'S', 2),
    ('DECLARACIONES', 'NUM', 5, 'D', 'Número de declaraciones guardadas', 'Gordetako aitorpen kopurua',
        'Declaraciones', 'Aitorpenak', 'S', 3);

CREATE TABLE "COPIASEGURIDAD_MENSAJES" (
    "CODIGO"  TEXT(30) NOT NULL COLLATE NOCASE,
    "DES_CAS" TEXT     NOT NULL,
    "DES_EUS" TEXT     NOT NULL,
    CONSTRAINT "PK_COPIASEGURIDAD_MENSAJES" PRIMARY KEY ("CODIGO")
);

INSERT INTO "COPIASEGURIDAD_MENSAJES" ("CODIGO", "DES_CAS", "DES_EUS") VALUES
    ('M_CAPTION', 'Recuperar copia de seguridad', 'Segurtasun-kopia berreskuratu'),
    ('M_COPIA_SEGURIDAD', 'Copia de seguridad:', 'Segurtasun-kopia:'),
    ('M_FECHA', 'Fecha de la copia:', 'Kopiaren data:'),
    ('M_DATOS_INTERNOS', 'Datos contenidos en la copia de seguridad', 'Segurtasun-kopiak dituen datuak'),
    ('M_DATOS_PRESENTADOR', 'Datos del presentador:', 'Aurkezlearen datuak:'),
    ('M_RESUMEN', 'Resumen de los declarantes', 'Aitortzaileen laburpena'),
    ('M_NUM', 'Número de declarantes:', 'Aitortzaile kopurua:'),
    ('M_ACEPTAR', '&Aceptar', '&Onartu'),
    ('M_CANCELAR', '&Cancelar', '&Utzi');
