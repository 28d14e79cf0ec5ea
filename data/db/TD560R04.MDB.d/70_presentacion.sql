-- The filing manager's configuration "PRESENTACION": the columns of its
-- selection window over the list query "LST03" of the working database
-- ("PRESENTACION_CAMPOS"), its filter combos ("PRESENTACION_COMBOS"), both
-- read in "ORDEN" order, and the texts of its windows
-- ("PRESENTACION_MENSAJES").
--
-- The filing host reads "NIF", "NOMBRE", "EJERCICIO", "PERIODO",
-- "CONTADOR", "MODELO", "PARTIDA37", "PARTIDA39", "ENTIDAD", "SUCURSAL",
-- "DC" and "CUENTA" from the selected rows under these names, so each is a
-- column here, hidden where the list does not show it. The amount shown is
-- "IMPORTE" (formatted); "PARTIDA39" stays a plain number for the host.
-- "COMPLEMENTARIA" marks a complementary return, which otherwise reads as
-- the first return of its period.
CREATE TABLE "PRESENTACION_CAMPOS" (
    "CAMPO"           TEXT(30)  NOT NULL COLLATE NOCASE,
    "TIPO"            TEXT(3)   NOT NULL COLLATE NOCASE,
    "LONGITUD"        INTEGER   NOT NULL DEFAULT 0,
    "ALINEACION"      TEXT(1)   COLLATE NOCASE,
    "DES_CAS"         TEXT(80)  NOT NULL,
    "DES_EUS"         TEXT(80)  NOT NULL,
    "VISIBLE"         TEXT(1)   NOT NULL DEFAULT 'N' COLLATE NOCASE,
    "ORDENABLE"       TEXT(1)   NOT NULL DEFAULT 'N' COLLATE NOCASE,
    "ORDEN_INICIAL"   INTEGER   NOT NULL DEFAULT 0,
    "CAMPO_TABLA_CAS" TEXT(30)  COLLATE NOCASE,
    "CAMPO_TABLA_EUS" TEXT(30)  COLLATE NOCASE,
    "TIT_CAS"         TEXT(40)  NOT NULL,
    "TIT_EUS"         TEXT(40)  NOT NULL,
    "FORMATEO"        TEXT(10)  COLLATE NOCASE,
    "ORDEN"           INTEGER   NOT NULL,
    CONSTRAINT "PK_PRESENTACION_CAMPOS" PRIMARY KEY ("CAMPO"),
    CONSTRAINT "UQ_PRESENTACION_CAMPOS_ORDEN" UNIQUE ("ORDEN")
);

INSERT INTO "PRESENTACION_CAMPOS" ("CAMPO", "TIPO", "LONGITUD", "ALINEACION", "DES_CAS", "DES_EUS", "VISIBLE",
    "ORDENABLE", "ORDEN_INICIAL", "CAMPO_TABLA_CAS", "CAMPO_TABLA_EUS", "TIT_CAS", "TIT_EUS", "FORMATEO", "ORDEN")
VALUES
    ('NIF', 'STR', 9, 'I', 'NIF del declarante', 'Aitortzailearen IFZ', 'S', 'S', 2, NULL, NULL, 'NIF', 'IFZ', NULL, 1),
    ('NOMBRE', 'STR', 40, 'I', 'Nombre o razón social del declarante', 'Aitortzailearen izena edo sozietatearen izena',
        'S', 'S', 1, NULL, NULL, 'Nombre', 'Izena', NULL, 2),
    ('EJERCICIO', 'NUM', 4, 'C', 'Ejercicio', 'Ekitaldia', 'S', 'S', 3, NULL, NULL, 'Ejercicio', 'Ekitaldia', NULL, 3),
    ('PERIODO', 'STR', 3, 'C', 'Código del periodo', 'Aldiaren kodea', 'N', 'N', 0, NULL, NULL, 'Código', 'Kodea', NULL, 4),
    ('DES_PERIODO', 'STR', 14, 'I', 'Periodo', 'Aldia', 'S', 'S', 4, 'DES_PERIODO_CAS', 'DES_PERIODO_EUS',
        'Periodo', 'Aldia', NULL, 5),
    ('MODELO', 'STR', 3, 'C', 'Modelo', 'Eredua', 'S', 'S', 0, NULL, NULL, 'Modelo', 'Eredua', NULL, 6),
    ('CONTADOR', 'NUM', 6, 'D', 'Número de declaración', 'Aitorpen-zenbakia', 'S', 'S', 5, NULL, NULL, 'Nº', 'Zk.', NULL, 7),
    ('IMPORTE', 'NUM', 16, 'D', 'Total a ingresar', 'Guztira sartu beharrekoa', 'S', 'S', 0, NULL, NULL,
        'A ingresar', 'Ordaintzekoa', 'IMPORTE', 8),
    ('FORMA_PAGO', 'STR', 14, 'I', 'Forma de pago', 'Ordainketa-modua', 'S', 'S', 0, 'FORMA_PAGO_CAS', 'FORMA_PAGO_EUS',
        'Forma de pago', 'Ordainketa-modua', NULL, 9),
    ('FECHA', 'STR', 10, 'C', 'Fecha de la última presentación', 'Azken aurkezpenaren data', 'S', 'S', 0, NULL, NULL,
        'Presentada', 'Aurkeztua', NULL, 10),
    ('DESTINO', 'STR', 1, 'C', 'Presentada impresa (P) o por Internet (I)', 'Inprimatuta (P) edo Internet bidez (I) aurkeztua',
        'S', 'S', 0, NULL, NULL, 'Destino', 'Nola', NULL, 11),
    ('PARTIDA37', 'NUM', 16, 'D', 'Recargo', 'Errekargua', 'N', 'N', 0, NULL, NULL, 'Recargo', 'Errekargua', NULL, 12),
    ('PARTIDA39', 'NUM', 16, 'D', 'Total a ingresar (número)', 'Guztira sartu beharrekoa (zenbakia)', 'N', 'N', 0, NULL, NULL,
        'Total', 'Guztira', NULL, 13),
    ('ENTIDAD', 'STR', 4, 'I', 'Entidad bancaria', 'Banku-entitatea', 'N', 'N', 0, NULL, NULL, 'Entidad', 'Entitatea', NULL, 14),
    ('SUCURSAL', 'STR', 4, 'I', 'Sucursal', 'Sukurtsala', 'N', 'N', 0, NULL, NULL, 'Sucursal', 'Sukurtsala', NULL, 15),
    ('DC', 'STR', 2, 'I', 'Dígitos de control', 'Kontrol-digituak', 'N', 'N', 0, NULL, NULL, 'DC', 'KD', NULL, 16),
    ('CUENTA', 'STR', 10, 'I', 'Número de cuenta', 'Kontu-zenbakia', 'N', 'N', 0, NULL, NULL, 'Cuenta', 'Kontua', NULL, 17),
    ('COMPLEMENTARIA', 'STR', 14, 'C', 'Declaración complementaria', 'Aitorpen osagarria', 'S', 'N', 0,
        'COMPLEMENTARIA_CAS', 'COMPLEMENTARIA_EUS', 'Complementaria', 'Osagarria', NULL, 18);

-- The combos name columns of "PRESENTACION_CAMPOS" by their "CAMPO".
CREATE TABLE "PRESENTACION_COMBOS" (
    "NOMBRE"            TEXT(30) NOT NULL COLLATE NOCASE,
    "DES_CAS"           TEXT(40) NOT NULL,
    "DES_EUS"           TEXT(40) NOT NULL,
    "CAMPO_CODIGO"      TEXT(30) NOT NULL COLLATE NOCASE,
    "CAMPO_DESCRIPCION" TEXT(30) NOT NULL COLLATE NOCASE,
    "OPCION_TODOS"      TEXT(1)  NOT NULL DEFAULT 'S' COLLATE NOCASE,
    "ANCHURA"           INTEGER  NOT NULL DEFAULT 0,
    "ORDEN"             INTEGER  NOT NULL,
    CONSTRAINT "PK_PRESENTACION_COMBOS" PRIMARY KEY ("NOMBRE"),
    CONSTRAINT "FK_PRESENTACION_COMBOS_CODIGO" FOREIGN KEY ("CAMPO_CODIGO") REFERENCES "PRESENTACION_CAMPOS" ("CAMPO"),
    CONSTRAINT "FK_PRESENTACION_COMBOS_DESCRIPCION" FOREIGN KEY ("CAMPO_DESCRIPCION") REFERENCES "PRESENTACION_CAMPOS" ("CAMPO")
);

INSERT INTO "PRESENTACION_COMBOS" ("NOMBRE", "DES_CAS", "DES_EUS", "CAMPO_CODIGO", "CAMPO_DESCRIPCION", "OPCION_TODOS",
    "ANCHURA", "ORDEN")
VALUES
    ('EJERCICIO', 'Ejercicio', 'Ekitaldia', 'EJERCICIO', 'EJERCICIO', 'S', 1000, 1),
    ('PERIODO', 'Periodo', 'Aldia', 'PERIODO', 'DES_PERIODO', 'S', 1800, 2),
    ('MODELO', 'Modelo', 'Eredua', 'MODELO', 'MODELO', 'S', 1000, 3);

CREATE TABLE "PRESENTACION_MENSAJES" (
    "CODIGO"  TEXT(30) NOT NULL COLLATE NOCASE,
    "DES_CAS" TEXT     NOT NULL,
    "DES_EUS" TEXT     NOT NULL,
    CONSTRAINT "PK_PRESENTACION_MENSAJES" PRIMARY KEY ("CODIGO")
);

-- "M_MENSAJE1" and "M_MENSAJE2" are followed by a count, which the caller
-- appends with no blank: each text ends in its own; the codes used as
-- control tags are captions ("&" marks the access key).
INSERT INTO "PRESENTACION_MENSAJES" ("CODIGO", "DES_CAS", "DES_EUS") VALUES
    ('M_TRANSMISION', 'Procesando las declaraciones', 'Aitorpenak prozesatzen'),
    ('M_CANCELAR', '&Cancelar', '&Utzi'),
    ('M_MENTITULO', 'Forma de pago', 'Ordainketa-modua'),
    ('M_MENSAJE1', 'Declaraciones a ingresar por domiciliación bancaria: ', 'Banku-helbideratzearen bidez ordaintzeko aitorpenak: '),
    ('M_MENSAJE2', 'Declaraciones a ingresar con carta de pago: ', 'Ordainketa-gutunarekin ordaintzeko aitorpenak: '),
    ('M_MENTITULO2', 'Cambio de forma de pago', 'Ordainketa-moduaren aldaketa'),
    ('M_MENSAJE3', 'La declaración no tiene importe a ingresar: no hay forma de pago que cambiar.',
                   'Aitorpenak ez du ordaintzeko zenbatekorik: ez dago aldatu beharreko ordainketa-modurik.'),
    ('M_TRAMIGUNE_PREGUNTA', '¿Desea conectarse ahora al servicio de presentación por Internet?',
                             'Internet bidezko aurkezpen-zerbitzura orain konektatu nahi duzu?'),
    ('M_TRAMIGUNE_CHECK', 'No volver a preguntar', 'Ez galdetu berriro'),
    ('M_TRAMIGUNE_AVISO', 'El fichero se ha generado. Para presentarlo, entre en el servicio de presentación por Internet.',
                          'Fitxategia sortu da. Aurkezteko, sartu Internet bidezko aurkezpen-zerbitzuan.'),
    ('M_FP_SELUNA', 'Para cambiar la forma de pago seleccione una sola declaración.',
                    'Ordainketa-modua aldatzeko, hautatu aitorpen bakar bat.'),
    ('M_IMPRIMIR_LISTA', '¿Desea imprimir la lista de declaraciones?', 'Aitorpenen zerrenda inprimatu nahi duzu?'),
    ('M_SELECCIONAR_TODAS', 'Seleccionar todas', 'Guztiak hautatu'),
    ('M_IMPRESO_TITULO', 'Lista de declaraciones', 'Aitorpenen zerrenda'),
    ('M_IMPRESO_NUMERO', 'Número de declaraciones:', 'Aitorpen kopurua:'),
    ('M_ORDENAR', '&Ordenar', '&Ordenatu'),
    ('M_SEL_TODAS', '&Seleccionar todas', '&Hautatu guztiak'),
    ('M_LISTA', 'Imprimir &lista', 'Inprimatu &zerrenda'),
    ('M_SALIR', '&Salir', '&Irten'),
    ('M_IMPRIMIR', '&Imprimir', '&Inprimatu'),
    ('M_INTERNET', 'I&nternet', 'I&nternet'),
    ('M_FORMA_PAGO', '&Forma de pago', 'O&rdainketa-modua'),
    ('M_TECLAS', 'Mayúsculas o Control y clic: seleccionar varias declaraciones',
                 'Maiuskulak edo Kontrol eta klik: hainbat aitorpen hautatu'),
    ('(TODOS)', '(Todos)', '(Guztiak)'),
    ('M_FORM_ORDEN', 'Orden de la lista', 'Zerrendaren ordena'),
    ('M_LISTA_ORDEN', 'Orden actual', 'Uneko ordena'),
    ('M_LISTA_DISP', 'Columnas disponibles', 'Zutabe erabilgarriak'),
    ('M_LISTA_ERRORES', 'Lista de errores', 'Erroreen zerrenda'),
    ('M_CARGA_ERRORES', 'Cargando los errores...', 'Erroreak kargatzen...'),
    ('M_GENERANDO_INFORME', 'Generando el informe...', 'Txostena sortzen...'),
    ('M_ESPERE', 'Espere, por favor...', 'Itxaron, mesedez...');
