-- "DECLARANTE": the declarant, person or entity that withholds and files
-- (working database: "PERSONAS" and "DECLARANTES", connections
-- "DATOS_PERSONA", "DATOS_DECLARANTE" and "DATOS_BANCARIOS"). Every
-- property is a text but the province code. The texts are stored as the
-- windows leave them: the tax id trimmed and upper-cased, the province as
-- the upper-case text of its entry in "LISTA_PROVINCIAS".
-- Counters 101 to 122 in property order.
INSERT INTO "OBJETOS" (
    "OBJETO", "ORDEN", "CAMPO", "DES_CAS", "DES_EUS", "TIPO", "OBLIGATORIO", "VAL_DEF", "NUM", "TAG",
    "CONTADOR", "PARTIDA", "SUBPARTIDA", "TIPO_DATO", "DECIMALES", "TIPO_EXT", "LON_EXT", "TIPO_SAL",
    "LON_SAL", "ADMITE_NEG", "CONTADOR_ALTERNATIVO", "MODALIDAD")
VALUES
    ('DECLARANTE', 1, 'NIF', 'NIF del declarante', 'Aitortzailearen IFZ', 'STR', 'S', NULL, 9, NULL, 101, NULL, NULL, 'TEXTO', NULL, 'A', 9, 'A', 9, 'N', 0, 'IDENTIFICACION'),
    ('DECLARANTE', 2, 'NOMBRE', 'Apellidos y nombre o razón social', 'Deiturak eta izena edo sozietatearen izena', 'STR', 'S', NULL, 60, NULL, 102, NULL, NULL, 'TEXTO', NULL, 'A', 60, 'A', 60, 'N', 0, 'IDENTIFICACION'),
    ('DECLARANTE', 3, 'SIGLAS', 'Tipo de vía pública', 'Bide publikoaren mota', 'STR', 'S', NULL, 2, NULL, 103, NULL, NULL, 'TEXTO', NULL, 'A', 2, 'A', 2, 'N', 0, 'DOMICILIO'),
    ('DECLARANTE', 4, 'CALLE', 'Nombre de la vía pública', 'Bide publikoaren izena', 'STR', 'S', NULL, 40, NULL, 104, NULL, NULL, 'TEXTO', NULL, 'A', 40, 'A', 40, 'N', 0, 'DOMICILIO'),
    ('DECLARANTE', 5, 'PORTAL', 'Número', 'Zenbakia', 'STR', 'N', NULL, 5, NULL, 105, NULL, NULL, 'TEXTO', NULL, 'A', 5, 'A', 5, 'N', 0, 'DOMICILIO'),
    ('DECLARANTE', 6, 'LETRA', 'Letra', 'Letra', 'STR', 'N', NULL, 2, NULL, 106, NULL, NULL, 'TEXTO', NULL, 'A', 2, 'A', 2, 'N', 0, 'DOMICILIO'),
    ('DECLARANTE', 7, 'ESCALERA', 'Escalera', 'Eskailera', 'STR', 'N', NULL, 2, NULL, 107, NULL, NULL, 'TEXTO', NULL, 'A', 2, 'A', 2, 'N', 0, 'DOMICILIO'),
    ('DECLARANTE', 8, 'PISO', 'Piso', 'Solairua', 'STR', 'N', NULL, 3, NULL, 108, NULL, NULL, 'TEXTO', NULL, 'A', 3, 'A', 3, 'N', 0, 'DOMICILIO'),
    ('DECLARANTE', 9, 'MANO', 'Mano', 'Aldea', 'STR', 'N', NULL, 3, NULL, 109, NULL, NULL, 'TEXTO', NULL, 'A', 3, 'A', 3, 'N', 0, 'DOMICILIO'),
    ('DECLARANTE', 10, 'CP', 'Código postal', 'Posta-kodea', 'STR', 'S', NULL, 5, NULL, 110, NULL, NULL, 'TEXTO', NULL, 'A', 5, 'A', 5, 'N', 0, 'DOMICILIO'),
    ('DECLARANTE', 11, 'MUNICIPIO', 'Municipio', 'Udalerria', 'STR', 'S', NULL, 30, NULL, 111, NULL, NULL, 'TEXTO', NULL, 'A', 30, 'A', 30, 'N', 0, 'DOMICILIO'),
    ('DECLARANTE', 12, 'PROVINCIA', 'Provincia', 'Probintzia', 'STR', 'S', NULL, 25, NULL, 112, NULL, NULL, 'TEXTO', NULL, 'A', 25, 'A', 25, 'N', 0, 'DOMICILIO'),
    ('DECLARANTE', 13, 'PRO_COD', 'Código de provincia', 'Probintziaren kodea', 'LNG', 'N', '0', 2, NULL, 113, NULL, NULL, 'CODIGO', NULL, 'N', 2, 'N', 2, 'N', 0, 'DOMICILIO'),
    ('DECLARANTE', 14, 'TELEFONO', 'Teléfono', 'Telefonoa', 'STR', 'N', NULL, 9, NULL, 114, NULL, NULL, 'TEXTO', NULL, 'A', 9, 'A', 9, 'N', 0, 'DOMICILIO'),
    ('DECLARANTE', 15, 'ACT_CLA', 'Sección de la actividad principal', 'Jarduera nagusiaren atala', 'STR', 'N', NULL, 1, NULL, 115, NULL, NULL, 'TEXTO', NULL, 'A', 1, 'A', 1, 'N', 0, 'ACTIVIDAD'),
    ('DECLARANTE', 16, 'ACT_EPI', 'Epígrafe de la actividad principal', 'Jarduera nagusiaren epigrafea', 'STR', 'N', NULL, 7, NULL, 116, NULL, NULL, 'EPIGRAFE', NULL, 'A', 7, 'A', 7, 'N', 0, 'ACTIVIDAD'),
    ('DECLARANTE', 17, 'ACT_PRAL', 'Descripción de la actividad principal', 'Jarduera nagusiaren deskribapena', 'STR', 'N', NULL, 60, NULL, 117, NULL, NULL, 'TEXTO', NULL, 'A', 60, 'A', 60, 'N', 0, 'ACTIVIDAD'),
    ('DECLARANTE', 18, 'GRAN_EMPRESA', 'Gran empresa', 'Enpresa handia', 'STR', 'N', 'N', 1, NULL, 118, NULL, NULL, 'MARCA', NULL, 'A', 1, 'A', 1, 'N', 0, 'ACTIVIDAD'),
    ('DECLARANTE', 19, 'ENTIDAD', 'Entidad bancaria', 'Banku-entitatea', 'STR', 'N', NULL, 4, NULL, 119, NULL, NULL, 'TEXTO', NULL, 'A', 4, 'A', 4, 'N', 0, 'BANCO'),
    ('DECLARANTE', 20, 'SUCURSAL', 'Sucursal', 'Sukurtsala', 'STR', 'N', NULL, 4, NULL, 120, NULL, NULL, 'TEXTO', NULL, 'A', 4, 'A', 4, 'N', 0, 'BANCO'),
    ('DECLARANTE', 21, 'DC', 'Dígitos de control', 'Kontrol-digituak', 'STR', 'N', NULL, 2, NULL, 121, NULL, NULL, 'TEXTO', NULL, 'A', 2, 'A', 2, 'N', 0, 'BANCO'),
    ('DECLARANTE', 22, 'CUENTA', 'Número de cuenta', 'Kontu-zenbakia', 'STR', 'N', NULL, 10, NULL, 122, NULL, NULL, 'TEXTO', NULL, 'A', 10, 'A', 10, 'N', 0, 'BANCO');
