-- The screen manager's reference database: an object dictionary, the
-- display formats, the bindings and captions of a data window ("F_PRUEBA")
-- and of a list item ("LST_PERSONA"), the connection of that list, and
-- tables of unusual rows that the load tests point the manager at.

CREATE TABLE "OBJETOS" (
    "OBJETO" TEXT COLLATE NOCASE, "ORDEN" INTEGER, "CAMPO" TEXT COLLATE NOCASE,
    "DES_CAS" TEXT, "DES_EUS" TEXT, "TIPO" TEXT, "OBLIGATORIO" TEXT, "VAL_DEF" TEXT,
    "NUM" INTEGER, "TAG" TEXT, "CONTADOR" INTEGER, "PARTIDA" INTEGER, "SUBPARTIDA" TEXT,
    "TIPO_DATO" TEXT, "DECIMALES" INTEGER, "TIPO_EXT" TEXT, "LON_EXT" INTEGER,
    "TIPO_SAL" TEXT, "LON_SAL" INTEGER, "ADMITE_NEG" TEXT, "CONTADOR_ALTERNATIVO" INTEGER,
    "MODALIDAD" TEXT
);
INSERT INTO "OBJETOS" ("OBJETO", "ORDEN", "CAMPO", "DES_CAS", "DES_EUS", "TIPO", "NUM", "CONTADOR",
                       "TIPO_DATO", "DECIMALES", "LON_EXT", "LON_SAL", "ADMITE_NEG", "CONTADOR_ALTERNATIVO") VALUES
    ('PERSONA', 1,  'NIF',        'NIF de la persona',   'Pertsonaren IFZ',  'STR', 9,  0, 'TEXTO',   0, 0, 0, 'N', 0),
    ('PERSONA', 2,  'NOMBRE',     'Nombre',              'Izena',            'STR', 40, 0, 'TEXTO',   0, 0, 0, 'N', 0),
    ('PERSONA', 3,  'EDAD',       'Edad',                'Adina',            'LNG', 3,  0, 'NUMERO',  0, 0, 0, 'N', 0),
    ('PERSONA', 4,  'HABITANTES', 'Habitantes',          'Biztanleak',       'LNG', 9,  0, 'NUMERO',  0, 0, 0, 'N', 0),
    ('PERSONA', 5,  'SALDO',      'Saldo',               'Saldoa',           'CUR', 12, 0, 'IMPORTE', 2, 0, 0, 'S', 0),
    ('PERSONA', 6,  'PORCENTAJE', 'Porcentaje',          'Ehunekoa',         'CUR', 5,  0, 'NUMERO',  2, 0, 0, 'N', 0),
    ('PERSONA', 7,  'ALTA',       'Fecha de alta',       'Alta data',        'STR', 10, 0, 'FECHA',   0, 0, 0, 'N', 0),
    ('PERSONA', 8,  'HORA',       'Hora de alta',        'Alta ordua',       'STR', 8,  0, 'TEXTO',   0, 0, 0, 'N', 0),
    ('PERSONA', 9,  'CODIGO',     'Código',              'Kodea',            'STR', 5,  0, 'TEXTO',   0, 0, 0, 'N', 0),
    ('PERSONA', 10, 'PROVINCIA',  'Provincia',           'Probintzia',       'LNG', 2,  0, 'NUMERO',  0, 0, 0, 'N', 0),
    ('PERSONA', 11, 'ACTIVO',     'Activo',              'Aktiboa',          'BOO', 1,  0, 'LOGICO',  0, 0, 0, 'N', 0),
    ('PERSONA', 12, 'SOCIO',      'Socio',               'Bazkidea',         'BOO', 1,  0, 'LOGICO',  0, 0, 0, 'N', 0),
    ('PERSONA', 13, 'ESTADO',     'Estado',              'Egoera',           'STR', 10, 0, 'TEXTO',   0, 0, 0, 'N', 0),
    ('PERSONA', 14, 'NOTA',       'Nota',                'Oharra',           'STR', 20, 0, 'TEXTO',   0, 0, 0, 'N', 0),
    ('PERSONA', 15, 'REFERENCIA', 'Referencia',          'Erreferentzia',    'LNG', 6,  0, 'NUMERO',  0, 0, 0, 'N', 0),
    ('PERSONA', 16, 'SIGLAS',     'Siglas',              'Siglak',           'STR', 5,  0, 'TEXTO',   0, 0, 0, 'N', 0),
    ('PERSONA', 17, 'TURNO',      'Turno de tarde',      'Arratsaldeko txanda', 'STR', 1, 0, 'TEXTO', 0, 0, 0, 'N', 0),
    ('DOMICILIO', 1, 'CALLE',     'Calle',               'Kalea',            'STR', 30, 0, 'TEXTO',   0, 0, 0, 'N', 0),
    ('LST_PERSONA', 1, 'NIF',       'NIF',               'IFZ',              'STR', 9,  0, 'TEXTO',   0, 0, 0, 'N', 0),
    ('LST_PERSONA', 2, 'NOMBRE',    'Nombre y apellidos','Izen-abizenak',    'STR', 40, 0, 'TEXTO',   0, 0, 0, 'N', 0),
    ('LST_PERSONA', 3, 'EDAD',      'Edad',              'Adina',            'LNG', 3,  0, 'NUMERO',  0, 0, 0, 'N', 0),
    ('LST_PERSONA', 4, 'SALDO',     'Saldo',             'Saldoa',           'CUR', 9,  0, 'IMPORTE', 2, 0, 0, 'S', 0),
    ('LST_PERSONA', 5, 'PROVINCIA', 'Prov.',             'Prob.',            'LNG', 2,  0, 'NUMERO',  0, 0, 0, 'N', 0);

CREATE TABLE "INTERFACES_PAN_FORMATOS" (
    "FORMATO" TEXT COLLATE NOCASE, "FORMATO_GENERICO" TEXT, "SEPARADORES_MILES" TEXT, "SIGNO" TEXT,
    "LONGITUD" INTEGER, "DECIMALES" INTEGER, "CEROS_IZQUIERDA" TEXT, "CEROS_DERECHA" TEXT,
    "MAYUSCULAS" TEXT, "MOSTRAR_CERO" TEXT, "PUNTO_COMA" TEXT, "CUALQUIER_CARACTER" TEXT,
    "ALFABETICOS" TEXT, "DIGITOS" TEXT, "ESPACIOS" TEXT, "OTROS_CARACTERES" TEXT, "PROHIBIDOS" TEXT
);
INSERT INTO "INTERFACES_PAN_FORMATOS" VALUES
    -- FORMATO        GENERICO   MIL  SIG  LON   DEC  IZQ  DER  MAY  CERO PC   CUAL ALFA DIG  ESP  OTROS PROH
    ('NIF',          'TEXTO',   'N', 'S', 30,   0,   'N', 'N', 'S', 'N', 'N', 'N', 'S', 'S', 'N', '',   ''),
    ('TEXTO',        'texto ',  'N', 'S', 0,    0,   'N', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'N', '',   '|'),
    ('ENTERO',       'NUMERO',  'N', 'N', 0,    0,   'N', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'N', '',   ''),
    ('ENTERO_MILES', 'NUMERO',  'S', 'S', 0,    0,   'N', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'N', '',   ''),
    ('IMPORTE',      'IMPORTE', 'S', 'S', NULL, 5,   'N', 'N', 'N', 'N', 'S', 'S', 'N', 'N', 'N', '',   ''),
    ('DECIMAL',      'NUMERO',  'N', 'S', 0,    2,   'N', 'N', 'N', 'S', 'S', 'S', 'N', 'N', 'N', '',   ''),
    ('FECHA',        'FECHA',   'N', 'S', 0,    0,   'N', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'N', '',   ''),
    ('HORA',         'HORA',    'N', 'S', 0,    0,   'N', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'N', '',   ''),
    ('CODIGO5',      'CODIGO',  'N', 'S', 5,    0,   'S', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'N', '',   ''),
    ('MILES_PUNTO',  'NUMERO',  'S', 'S', 0,    0,   'N', 'N', 'N', 'N', 'S', 'S', 'N', 'N', 'N', '',   '');

CREATE TABLE "INTERFACES_PAN" (
    "PANTALLA" TEXT, "OBJETO" TEXT, "PROPIEDAD" TEXT, "CONTROL" TEXT, "INDICE" INTEGER,
    "TIPOCONTROL" TEXT, "FORMATO" TEXT, "ALINEACION" TEXT
);
INSERT INTO "INTERFACES_PAN" VALUES
    ('F_PRUEBA', 'PERSONA',   'NIF',        'txtNIF',       -1, 'CUSTOM_TEXTBOX', 'NIF',          ''),
    ('F_PRUEBA', 'PERSONA',   'NOMBRE',     'txtNombre',    -1, 'TEXTBOX',        '',             'IZQ'),
    ('F_PRUEBA', 'PERSONA',   'EDAD',       'txt',          0,  'CUSTOM_TEXTBOX', 'ENTERO',       'DER'),
    ('F_PRUEBA', 'PERSONA',   'HABITANTES', 'txt',          1,  'CUSTOM_TEXTBOX', 'ENTERO_MILES', 'DER'),
    ('F_PRUEBA', 'PERSONA',   'SALDO',      'txt',          2,  'CUSTOM_TEXTBOX', 'IMPORTE',      'der'),
    ('F_PRUEBA', 'PERSONA',   'PORCENTAJE', 'txt',          3,  'CUSTOM_TEXTBOX', 'DECIMAL',      'CEN'),
    ('F_PRUEBA', 'PERSONA',   'ALTA',       'txt',          4,  'CUSTOM_TEXTBOX', 'FECHA',        ''),
    ('F_PRUEBA', 'PERSONA',   'HORA',       'txt',          5,  'CUSTOM_TEXTBOX', 'HORA',         ''),
    ('F_PRUEBA', 'PERSONA',   'CODIGO',     'txt',          6,  'CUSTOM_TEXTBOX', 'CODIGO5',      ''),
    ('F_PRUEBA', 'PERSONA',   'REFERENCIA', 'txt',          7,  'CUSTOM_TEXTBOX', 'MILES_PUNTO',  'DER'),
    ('F_PRUEBA', 'PERSONA',   'PROVINCIA',  'cboProvincia', -1, 'COMBO',          '',             ''),
    ('F_PRUEBA', 'PERSONA',   'ACTIVO',     'chkActivo',    -1, 'CHECK',          '',             ''),
    ('F_PRUEBA', 'PERSONA',   'SOCIO',      'opt',          0,  'OPTION',         '',             ''),
    ('F_PRUEBA', 'PERSONA',   'TURNO',      'opt',          1,  'OPTION',         '',             ''),
    ('F_PRUEBA', 'PERSONA',   'ESTADO',     'lblEstado',    -1, 'LABEL',          '',             ''),
    ('F_PRUEBA', 'PERSONA',   'NOTA',       'txtNota',      -1, 'TEXTBOX',        'TEXTO',        'CEN'),
    ('F_PRUEBA', 'PERSONA',   'SIGLAS',     'txtSiglas',    -1, 'CUSTOM_SINO',    '',             ''),
    ('F_PRUEBA', ' domicilio ', ' calle ',  'txtCalle',     -1, 'TEXTBOX',        '',             ''),
    -- The text of a list row: one binding per column, in column order.
    ('LST_PERSONA', 'LST_PERSONA', 'NIF',       'grd', 1, 'TEXTBOX', '',        ''),
    ('LST_PERSONA', 'LST_PERSONA', 'NOMBRE',    'grd', 2, 'TEXTBOX', '',        ''),
    ('LST_PERSONA', 'LST_PERSONA', 'EDAD',      'grd', 3, 'TEXTBOX', 'ENTERO',  ''),
    ('LST_PERSONA', 'LST_PERSONA', 'SALDO',     'grd', 4, 'TEXTBOX', 'IMPORTE', ''),
    ('LST_PERSONA', 'LST_PERSONA', 'PROVINCIA', 'grd', 5, 'TEXTBOX', 'CODIGO5', '');

CREATE TABLE "DEFINICIONES_PAN" (
    "PANTALLA" TEXT, "CONTROL" TEXT, "INDICE" INTEGER, "DES_CAS" TEXT, "DES_EUS" TEXT, "TIPOCONTROL" TEXT
);
INSERT INTO "DEFINICIONES_PAN" VALUES
    ('F_PRUEBA', '',           -1, 'Datos de la persona', 'Pertsonaren datuak', 'FORM'),
    ('F_PRUEBA', 'chkActivo',  -1, 'Activo',              'Aktiboa',            'CHECK'),
    ('F_PRUEBA', 'cmd',        0,  '&Aceptar',            '&Onartu',            'BOTON'),
    ('F_PRUEBA', 'cmd',        1,  '&Cancelar',           '&Utzi',              'BOTON'),
    ('F_PRUEBA', 'fraDatos',   -1, 'Datos',               'Datuak',             'FRAME'),
    ('F_PRUEBA', 'lblNIF',     -1, 'NIF:',                'IFZ:',               'LABEL'),
    ('F_PRUEBA', 'mnuArchivo', -1, '&Archivo',            '&Fitxategia',        'MENU'),
    ('F_PRUEBA', 'opt',        0,  'Socio',               'Bazkidea',           'OPTION'),
    ('F_PRUEBA', 'opt',        1,  'No socio',            'Ez bazkidea',        'option'),
    ('F_PRUEBA', 'txtNIF',     -1, 'no es un título',     'ez da izenburua',    'CUSTOM_TEXTBOX'),
    ('F_PRUEBA', 'cboProvincia', -1, 'tampoco',           'ezta ere',           'COMBO');

CREATE TABLE "INTERFACES_BAS" (
    "CONEXION" TEXT COLLATE NOCASE, "TABLA" TEXT COLLATE NOCASE, "CAMPO" TEXT COLLATE NOCASE,
    "CLAVE" TEXT, "OBJETO" TEXT, "PROPIEDAD" TEXT, "TIPO_BAS" TEXT
);
INSERT INTO "INTERFACES_BAS" VALUES
    ('LISTA_PERSONAS', 'PERSONAS', 'C010_NIF',       'S', 'LST_PERSONA', 'NIF',       'TXT'),
    ('LISTA_PERSONAS', 'PERSONAS', 'C020_NOMBRE',    'N', 'LST_PERSONA', 'NOMBRE',    'TXT'),
    ('LISTA_PERSONAS', 'PERSONAS', 'C030_EDAD',      'N', 'LST_PERSONA', 'EDAD',      'NUM'),
    ('LISTA_PERSONAS', 'PERSONAS', 'C040_SALDO',     'N', 'LST_PERSONA', 'SALDO',     'NUM'),
    ('LISTA_PERSONAS', 'PERSONAS', 'C050_PROVINCIA', 'N', 'LST_PERSONA', 'PROVINCIA', 'NUM');

-- Unusual definitions, read by pointing the manager's table names at them.
CREATE TABLE "FORMATOS_VACIA" AS SELECT * FROM "INTERFACES_PAN_FORMATOS" WHERE 0;
CREATE TABLE "INTERFACES_VACIA" AS SELECT * FROM "INTERFACES_PAN" WHERE 0;
CREATE TABLE "DEFINICIONES_VACIA" AS SELECT * FROM "DEFINICIONES_PAN" WHERE 0;

CREATE TABLE "FORMATOS_DUPLICADO" AS SELECT * FROM "INTERFACES_PAN_FORMATOS" WHERE 0;
INSERT INTO "FORMATOS_DUPLICADO" VALUES
    ('FECHA', 'FECHA', 'N', 'S', 0, 0, 'N', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'N', '', ''),
    ('fecha ', 'HORA', 'N', 'S', 0, 0, 'N', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'N', '', ''),
    ('ZETA', 'HORA', 'N', 'S', 0, 0, 'N', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'N', '', '');

-- A_B with C and A with B_C give one key, A_B_C.
CREATE TABLE "INTERFACES_CLAVE_DOBLE" AS SELECT * FROM "INTERFACES_PAN" WHERE 0;
INSERT INTO "INTERFACES_CLAVE_DOBLE" VALUES
    ('F_DOBLE', 'A_B', 'C',   'txtUno', -1, 'TEXTBOX', '', ''),
    ('F_DOBLE', 'A',   'B_C', 'txtDos', -1, 'TEXTBOX', '', '');

-- One screen spelt in two cases, its rows next to each other.
CREATE TABLE "INTERFACES_CASO" AS SELECT * FROM "INTERFACES_PAN" WHERE 0;
INSERT INTO "INTERFACES_CASO" VALUES
    ('F_CASO', 'PERSONA', 'NIF',    'txtUno', -1, 'TEXTBOX', '', ''),
    ('f_caso', 'PERSONA', 'NOMBRE', 'txtDos', -1, 'TEXTBOX', '', '');

-- A binding whose format is not defined, and one without a format.
CREATE TABLE "INTERFACES_SIN_FORMATO" AS SELECT * FROM "INTERFACES_PAN" WHERE 0;
INSERT INTO "INTERFACES_SIN_FORMATO" VALUES
    ('F_UNO', 'PERSONA', 'NIF',    'txtNIF',    -1, 'TEXTBOX', 'NO_EXISTE', ''),
    ('F_UNO', 'PERSONA', 'NOMBRE', 'txtNombre', -1, 'TEXTBOX', '',          '');
