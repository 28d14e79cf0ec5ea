-- The error catalogue of the return-form validator: "LISTA_ERRORES" (one
-- row per finding code) and "MAESTRO_OBJETOS" (the objects a finding may
-- name; their fields are the rows of "OBJETOS" of the same object). The
-- error manager reads both ordered by "ORDEN"; the first error shown is the
-- one of lowest order among the findings of the first object and field.
-- The code list "ERRORES" is read from "LISTA_ERRORES" too.
--
-- Every finding blocks (a return or declarant with findings is not stored
-- or filed), so every code is "GRAVE": the first-error choice shows only a
-- group that holds one.
CREATE TABLE "LISTA_ERRORES" (
    "CODIGO"  INTEGER NOT NULL,
    "TXT_CAS" TEXT    NOT NULL,
    "TXT_EUS" TEXT    NOT NULL,
    "TIPO"    TEXT(7) NOT NULL COLLATE NOCASE,
    "ORDEN"   INTEGER NOT NULL,
    CONSTRAINT "PK_LISTA_ERRORES" PRIMARY KEY ("CODIGO"),
    CONSTRAINT "CK_LISTA_ERRORES_TIPO" CHECK ("TIPO" IN ('GRAVE', 'AVISO', 'MENSAJE'))
);

CREATE TABLE "MAESTRO_OBJETOS" (
    "OBJETO"  TEXT(20) NOT NULL COLLATE NOCASE,
    "DES_CAS" TEXT(80) NOT NULL,
    "DES_EUS" TEXT(80) NOT NULL,
    "ORDEN"   INTEGER  NOT NULL,
    CONSTRAINT "PK_MAESTRO_OBJETOS" PRIMARY KEY ("OBJETO")
);

INSERT INTO "MAESTRO_OBJETOS" ("OBJETO", "DES_CAS", "DES_EUS", "ORDEN") VALUES
    ('DECLARANTE', 'Datos del declarante', 'Aitortzailearen datuak', 1),
    ('DEC560', 'Datos de la declaración', 'Aitorpenaren datuak', 2);

-- The declarant's findings (codes 1 to 19) and the return's (1, 18 and 100
-- to 106).
INSERT INTO "LISTA_ERRORES" ("CODIGO", "TXT_CAS", "TXT_EUS", "TIPO", "ORDEN") VALUES
    (1, 'Falta un dato obligatorio.',
        'Derrigorrezko datu bat falta da.', 'GRAVE', 1),
    (3, 'El nombre no es completo: una persona física debe indicar sus dos apellidos y su nombre, y un extranjero al menos un apellido y su nombre.',
        'Izena ez dago osorik: pertsona fisiko batek bere bi deiturak eta izena adierazi behar ditu, eta atzerritar batek gutxienez deitura bat eta izena.', 'GRAVE', 3),
    (7, 'El NIF no es correcto.',
        'IFZ ez da zuzena.', 'GRAVE', 7),
    (9, 'La cuenta bancaria no es correcta: los dígitos de control no corresponden a la entidad, la sucursal y el número de cuenta.',
        'Banku-kontua ez da zuzena: kontrol-digituak ez datoz bat entitatearekin, sukurtsalarekin eta kontu-zenbakiarekin.', 'GRAVE', 9),
    (13, 'La provincia no es correcta.',
         'Probintzia ez da zuzena.', 'GRAVE', 13),
    (14, 'El código de provincia no corresponde a la provincia.',
         'Probintziaren kodea ez dator bat probintziarekin.', 'GRAVE', 14),
    (15, 'El tipo de vía pública no es correcto.',
         'Bide publikoaren mota ez da zuzena.', 'GRAVE', 15),
    (16, 'La sección de la actividad no es correcta.',
         'Jardueraren atala ez da zuzena.', 'GRAVE', 16),
    (17, 'El epígrafe no corresponde a la sección de la actividad.',
         'Epigrafea ez dator bat jardueraren atalarekin.', 'GRAVE', 17),
    (18, 'El importe tiene más cifras de las permitidas.',
         'Zenbatekoak baimendutakoak baino zifra gehiago ditu.', 'GRAVE', 18),
    (19, 'El código postal no es correcto: debe tener cinco cifras y empezar por el código de una provincia.',
         'Posta-kodea ez da zuzena: bost zifra izan behar ditu eta probintzia baten kodearekin hasi behar du.', 'GRAVE', 19),
    (100, 'La declaración no tiene datos: todas las casillas están vacías.',
          'Aitorpenak ez du daturik: lauki guztiak hutsik daude.', 'GRAVE', 100),
    (101, 'Hay número de perceptores sin importe de las percepciones.',
          'Hartzaile kopurua dago, baina ordainketen zenbatekorik ez.', 'GRAVE', 101),
    (102, 'Hay importe de las percepciones sin número de perceptores.',
          'Ordainketen zenbatekoa dago, baina hartzaile kopururik ez.', 'GRAVE', 102),
    (103, 'Hay retenciones sin número de perceptores ni importe de las percepciones.',
          'Atxikipenak daude, baina ez hartzaile kopururik ez ordainketen zenbatekorik.', 'GRAVE', 103),
    (104, 'El recargo no puede ser inferior al 5 % de las retenciones.',
          'Errekargua ezin da atxikipenen % 5 baino txikiagoa izan.', 'GRAVE', 104),
    (105, 'Las retenciones deben ser inferiores al importe de las percepciones.',
          'Atxikipenek ordainketen zenbatekoa baino txikiagoak izan behar dute.', 'GRAVE', 105),
    (106, 'El total a ingresar no puede ser negativo.',
          'Guztira sartu beharrekoa ezin da negatiboa izan.', 'GRAVE', 106);
