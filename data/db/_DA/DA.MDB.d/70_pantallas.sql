-- The screen definitions the writs' screen manager reads: the bindings of
-- controls to object properties ("INTERFACES_PAN", ordered by "PANTALLA",
-- "CONTROL", "INDICE"), the captions of controls in both languages
-- ("DEFINICIONES_PAN", same order) and the named display formats
-- ("INTERFACES_PAN_FORMATOS").
--
-- "INDICE" is a control's index in its control array, negative for a
-- control outside an array. The flags of a format are "S" or "N".
CREATE TABLE "INTERFACES_PAN" (
    "PANTALLA"    TEXT(40) NOT NULL COLLATE NOCASE,
    "OBJETO"      TEXT(20) NOT NULL COLLATE NOCASE,
    "PROPIEDAD"   TEXT(30) NOT NULL COLLATE NOCASE,
    "CONTROL"     TEXT(40) NOT NULL COLLATE NOCASE,
    "INDICE"      INTEGER  NOT NULL DEFAULT -1,
    "TIPOCONTROL" TEXT(20) NOT NULL COLLATE NOCASE,
    "FORMATO"     TEXT(30) COLLATE NOCASE,
    "ALINEACION"  INTEGER,
    CONSTRAINT "PK_INTERFACES_PAN" PRIMARY KEY ("PANTALLA", "OBJETO", "PROPIEDAD"),
    CONSTRAINT "CK_INTERFACES_PAN_TIPO" CHECK ("TIPOCONTROL" IN ('TEXTBOX', 'CUSTOM_TEXTBOX', 'CUSTOM_SINO',
        'COMBO', 'CHECK', 'OPTION', 'LABEL', 'FORM', 'BOTON', 'FRAME', 'MENU')),
    CONSTRAINT "FK_INTERFACES_PAN_OBJETOS" FOREIGN KEY ("OBJETO", "PROPIEDAD") REFERENCES "OBJETOS" ("OBJETO", "CAMPO")
);

CREATE TABLE "DEFINICIONES_PAN" (
    "PANTALLA"    TEXT(40) NOT NULL COLLATE NOCASE,
    "CONTROL"     TEXT(40) NOT NULL COLLATE NOCASE,
    "INDICE"      INTEGER  NOT NULL DEFAULT -1,
    "DES_CAS"     TEXT(255),
    "DES_EUS"     TEXT(255),
    "TIPOCONTROL" TEXT(20) NOT NULL COLLATE NOCASE,
    CONSTRAINT "PK_DEFINICIONES_PAN" PRIMARY KEY ("PANTALLA", "CONTROL", "INDICE"),
    CONSTRAINT "CK_DEFINICIONES_PAN_TIPO" CHECK ("TIPOCONTROL" IN ('TEXTBOX', 'CUSTOM_TEXTBOX', 'CUSTOM_SINO',
        'COMBO', 'CHECK', 'OPTION', 'LABEL', 'FORM', 'BOTON', 'FRAME', 'MENU'))
);

CREATE TABLE "INTERFACES_PAN_FORMATOS" (
    "FORMATO"            TEXT(30) NOT NULL COLLATE NOCASE,
    "FORMATO_GENERICO"   TEXT(10) NOT NULL COLLATE NOCASE,
    "SEPARADORES_MILES"  TEXT(1)  COLLATE NOCASE,
    "SIGNO"              TEXT(1)  COLLATE NOCASE,
    "LONGITUD"           INTEGER,
    "DECIMALES"          INTEGER,
    "CEROS_IZQUIERDA"    TEXT(1)  COLLATE NOCASE,
    "CEROS_DERECHA"      TEXT(1)  COLLATE NOCASE,
    "MAYUSCULAS"         TEXT(1)  COLLATE NOCASE,
    "MOSTRAR_CERO"       TEXT(1)  COLLATE NOCASE,
    "PUNTO_COMA"         TEXT(1)  COLLATE NOCASE,
    "CUALQUIER_CARACTER" TEXT(1)  COLLATE NOCASE,
    "ALFABETICOS"        TEXT(1)  COLLATE NOCASE,
    "DIGITOS"            TEXT(1)  COLLATE NOCASE,
    "ESPACIOS"           TEXT(1)  COLLATE NOCASE,
    "OTROS_CARACTERES"   TEXT(60),
    "PROHIBIDOS"         TEXT(60),
    CONSTRAINT "PK_INTERFACES_PAN_FORMATOS" PRIMARY KEY ("FORMATO"),
    CONSTRAINT "CK_INTERFACES_PAN_FORMATOS_GENERICO" CHECK ("FORMATO_GENERICO" IN ('FECHA', 'HORA', 'IMPORTE',
        'NUMERO', 'CODIGO', 'TEXTO'))
);

-- Formats of the lists: free text, and whole numbers shown without
-- grouping (a year is "2005", not "2.005").
INSERT INTO "INTERFACES_PAN_FORMATOS" ("FORMATO", "FORMATO_GENERICO", "SEPARADORES_MILES", "SIGNO", "LONGITUD",
    "DECIMALES", "CEROS_IZQUIERDA", "CEROS_DERECHA", "MAYUSCULAS", "MOSTRAR_CERO", "PUNTO_COMA",
    "CUALQUIER_CARACTER", "ALFABETICOS", "DIGITOS", "ESPACIOS", "OTROS_CARACTERES", "PROHIBIDOS") VALUES
    ('TEXTO',  'TEXTO',  'N', 'S', 0, 0, 'N', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'N', '', ''),
    ('ENTERO', 'NUMERO', 'N', 'N', 0, 0, 'N', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'N', '', '');

-- The stored-writs list "F_LISTA": the window's caption and its four
-- buttons. The order button's caption is then set from "PAN" 3 or 4.
INSERT INTO "DEFINICIONES_PAN" ("PANTALLA", "CONTROL", "INDICE", "DES_CAS", "DES_EUS", "TIPOCONTROL") VALUES
    ('F_LISTA', '',    -1, 'Escritos guardados', 'Gordetako idazkiak', 'FORM'),
    ('F_LISTA', 'cmd', 0,  '&Imprimir listado', '&Inprimatu', 'BOTON'),
    ('F_LISTA', 'cmd', 1,  '&Ordenar por NIF', 'I&FZaren arabera', 'BOTON'),
    ('F_LISTA', 'cmd', 2,  '&Modificar', '&Aldatu', 'BOTON'),
    ('F_LISTA', 'cmd', 3,  '&Salir', 'I&rten', 'BOTON');

-- The rows of the three lists: one binding per grid column, in column order
-- (the order of the items' properties and of the list connections'
-- columns).
INSERT INTO "INTERFACES_PAN" ("PANTALLA", "OBJETO", "PROPIEDAD", "CONTROL", "INDICE", "TIPOCONTROL", "FORMATO", "ALINEACION") VALUES
    ('LST_REQ', 'LST_REQ', 'NIF',           'grdLista', 1, 'TEXTBOX', 'TEXTO',  NULL),
    ('LST_REQ', 'LST_REQ', 'NOMBRE',        'grdLista', 2, 'TEXTBOX', 'TEXTO',  NULL),
    ('LST_REQ', 'LST_REQ', 'ORGANO',        'grdLista', 3, 'TEXTBOX', 'TEXTO',  NULL),
    ('LST_REQ', 'LST_REQ', 'PER_EJERCICIO', 'grdLista', 4, 'TEXTBOX', 'ENTERO', NULL),
    ('LST_REQ', 'LST_REQ', 'PER_TXTCAS',    'grdLista', 5, 'TEXTBOX', 'TEXTO',  NULL),
    ('LST_REQ', 'LST_REQ', 'PER_TXTEUS',    'grdLista', 6, 'TEXTBOX', 'TEXTO',  NULL),
    ('LST_REQ', 'LST_REQ', 'SECUENCIA',     'grdLista', 7, 'TEXTBOX', 'ENTERO', NULL),
    ('LST_REQ', 'LST_REQ', 'TXT_CONCEPTO',  'grdLista', 8, 'TEXTBOX', 'TEXTO',  NULL),
    ('LST_RECT', 'LST_RECT', 'NIF',           'grdLista', 1, 'TEXTBOX', 'TEXTO',  NULL),
    ('LST_RECT', 'LST_RECT', 'NOMBRE',        'grdLista', 2, 'TEXTBOX', 'TEXTO',  NULL),
    ('LST_RECT', 'LST_RECT', 'ORGANO',        'grdLista', 3, 'TEXTBOX', 'TEXTO',  NULL),
    ('LST_RECT', 'LST_RECT', 'PER_EJERCICIO', 'grdLista', 4, 'TEXTBOX', 'ENTERO', NULL),
    ('LST_RECT', 'LST_RECT', 'PER_TXTCAS',    'grdLista', 5, 'TEXTBOX', 'TEXTO',  NULL),
    ('LST_RECT', 'LST_RECT', 'PER_TXTEUS',    'grdLista', 6, 'TEXTBOX', 'TEXTO',  NULL),
    ('LST_RECT', 'LST_RECT', 'SECUENCIA',     'grdLista', 7, 'TEXTBOX', 'ENTERO', NULL),
    ('LST_RECT', 'LST_RECT', 'TXT_CONCEPTO',  'grdLista', 8, 'TEXTBOX', 'TEXTO',  NULL),
    ('LST_RECU', 'LST_RECU', 'NIF',           'grdLista', 1, 'TEXTBOX', 'TEXTO',  NULL),
    ('LST_RECU', 'LST_RECU', 'NOMBRE',        'grdLista', 2, 'TEXTBOX', 'TEXTO',  NULL),
    ('LST_RECU', 'LST_RECU', 'ORGANO',        'grdLista', 3, 'TEXTBOX', 'TEXTO',  NULL),
    ('LST_RECU', 'LST_RECU', 'PER_EJERCICIO', 'grdLista', 4, 'TEXTBOX', 'ENTERO', NULL),
    ('LST_RECU', 'LST_RECU', 'PER_TXTCAS',    'grdLista', 5, 'TEXTBOX', 'TEXTO',  NULL),
    ('LST_RECU', 'LST_RECU', 'PER_TXTEUS',    'grdLista', 6, 'TEXTBOX', 'TEXTO',  NULL),
    ('LST_RECU', 'LST_RECU', 'SECUENCIA',     'grdLista', 7, 'TEXTBOX', 'ENTERO', NULL),
    ('LST_RECU', 'LST_RECU', 'TXT_CONCEPTO',  'grdLista', 8, 'TEXTBOX', 'TEXTO',  NULL);
