-- The declarant windows: the entry window ("F_DECLARANTE"), the change of
-- tax id ("F_NIF"), the declarant list ("F_DECLARANTE_LISTA") and the text
-- of a row of that list ("LST01_ITEM", one binding per grid column in
-- column order). Formats, bindings, then captions in Castellano and
-- Euskera.
--
-- A format of length 0 takes the property's length from the object
-- dictionary. "FT_TEXTO" accepts every character (names hold accents, "ñ"
-- and apostrophes) and writes upper case; "FT_PROVINCIA" letters, blanks
-- and the accented letters the province names are written with; "FT_NIF" letters and digits; "FT_DIGITOS"
-- digits only.
INSERT INTO "INTERFACES_PAN_FORMATOS" ("FORMATO", "FORMATO_GENERICO", "SEPARADORES_MILES", "SIGNO", "LONGITUD",
    "DECIMALES", "CEROS_IZQUIERDA", "CEROS_DERECHA", "MAYUSCULAS", "MOSTRAR_CERO", "PUNTO_COMA",
    "CUALQUIER_CARACTER", "ALFABETICOS", "DIGITOS", "ESPACIOS", "OTROS_CARACTERES", "PROHIBIDOS") VALUES
    ('FT_TEXTO', 'TEXTO', 'N', 'N', 0, 0, 'N', 'N', 'S', 'S', 'N', 'S', 'N', 'N', 'N', NULL, NULL),
    ('FT_PROVINCIA', 'TEXTO', 'N', 'N', 0, 0, 'N', 'N', 'S', 'S', 'N', 'N', 'S', 'N', 'S', 'ÁÉÍÓÚÜáéíóúü', NULL),
    ('FT_NIF', 'TEXTO', 'N', 'N', 0, 0, 'N', 'N', 'S', 'S', 'N', 'N', 'S', 'S', 'N', NULL, NULL),
    ('FT_DIGITOS', 'TEXTO', 'N', 'N', 0, 0, 'N', 'N', 'N', 'S', 'N', 'N', 'N', 'S', 'N', NULL, NULL);

INSERT INTO "INTERFACES_PAN" ("PANTALLA", "OBJETO", "PROPIEDAD", "CONTROL", "INDICE", "TIPOCONTROL", "FORMATO",
    "ALINEACION") VALUES
    ('F_DECLARANTE', 'DECLARANTE', 'NIF', 'txt', 0, 'CUSTOM_TEXTBOX', 'FT_NIF', 0),
    ('F_DECLARANTE', 'DECLARANTE', 'NOMBRE', 'txt', 1, 'CUSTOM_TEXTBOX', 'FT_TEXTO', 0),
    ('F_DECLARANTE', 'DECLARANTE', 'SIGLAS', 'txt', 2, 'CUSTOM_TEXTBOX', 'FT_NIF', 0),
    ('F_DECLARANTE', 'DECLARANTE', 'CALLE', 'txt', 3, 'CUSTOM_TEXTBOX', 'FT_TEXTO', 0),
    ('F_DECLARANTE', 'DECLARANTE', 'PORTAL', 'txt', 4, 'CUSTOM_TEXTBOX', 'FT_TEXTO', 0),
    ('F_DECLARANTE', 'DECLARANTE', 'LETRA', 'txt', 5, 'CUSTOM_TEXTBOX', 'FT_TEXTO', 0),
    ('F_DECLARANTE', 'DECLARANTE', 'ESCALERA', 'txt', 6, 'CUSTOM_TEXTBOX', 'FT_TEXTO', 0),
    ('F_DECLARANTE', 'DECLARANTE', 'PISO', 'txt', 7, 'CUSTOM_TEXTBOX', 'FT_TEXTO', 0),
    ('F_DECLARANTE', 'DECLARANTE', 'MANO', 'txt', 8, 'CUSTOM_TEXTBOX', 'FT_TEXTO', 0),
    ('F_DECLARANTE', 'DECLARANTE', 'PROVINCIA', 'txt', 9, 'CUSTOM_TEXTBOX', 'FT_PROVINCIA', 0),
    ('F_DECLARANTE', 'DECLARANTE', 'MUNICIPIO', 'txt', 10, 'CUSTOM_TEXTBOX', 'FT_TEXTO', 0),
    ('F_DECLARANTE', 'DECLARANTE', 'CP', 'txt', 11, 'CUSTOM_TEXTBOX', 'FT_DIGITOS', 0),
    ('F_DECLARANTE', 'DECLARANTE', 'TELEFONO', 'txt', 12, 'CUSTOM_TEXTBOX', 'FT_DIGITOS', 0),
    ('F_DECLARANTE', 'DECLARANTE', 'ACT_CLA', 'txt', 13, 'CUSTOM_TEXTBOX', 'FT_DIGITOS', 0),
    ('F_DECLARANTE', 'DECLARANTE', 'ACT_EPI', 'txt', 14, 'CUSTOM_TEXTBOX', 'FT_DIGITOS', 0),
    ('F_DECLARANTE', 'DECLARANTE', 'ACT_PRAL', 'txt', 15, 'CUSTOM_TEXTBOX', 'FT_TEXTO', 0),
    ('F_DECLARANTE', 'DECLARANTE', 'ENTIDAD', 'txt', 16, 'CUSTOM_TEXTBOX', 'FT_DIGITOS', 0),
    ('F_DECLARANTE', 'DECLARANTE', 'SUCURSAL', 'txt', 17, 'CUSTOM_TEXTBOX', 'FT_DIGITOS', 0),
    ('F_DECLARANTE', 'DECLARANTE', 'DC', 'txt', 18, 'CUSTOM_TEXTBOX', 'FT_DIGITOS', 0),
    ('F_DECLARANTE', 'DECLARANTE', 'CUENTA', 'txt', 19, 'CUSTOM_TEXTBOX', 'FT_DIGITOS', 0),
    ('F_DECLARANTE', 'DECLARANTE', 'GRAN_EMPRESA', 'chk', 0, 'CHECK', NULL, 0),
    ('F_NIF', 'DECLARANTE', 'NIF', 'Txt', 0, 'CUSTOM_TEXTBOX', 'FT_NIF', 0),
    ('LST01_ITEM', 'LST01_ITEM', 'NIF', 'Col', 1, 'TEXTBOX', NULL, 0),
    ('LST01_ITEM', 'LST01_ITEM', 'NOMBRE', 'Col', 2, 'TEXTBOX', NULL, 0),
    ('LST01_ITEM', 'LST01_ITEM', 'MUNICIPIO', 'Col', 3, 'TEXTBOX', NULL, 0),
    ('LST01_ITEM', 'LST01_ITEM', 'PROVINCIA', 'Col', 4, 'TEXTBOX', NULL, 0);

INSERT INTO "DEFINICIONES_PAN" ("PANTALLA", "CONTROL", "INDICE", "DES_CAS", "DES_EUS", "TIPOCONTROL") VALUES
    ('F_DECLARANTE', 'F_DECLARANTE', -1, 'Declarante', 'Aitortzailea', 'FORM'),
    ('F_DECLARANTE', 'lbl', 0, 'NIF', 'IFZ', 'LABEL'),
    ('F_DECLARANTE', 'lbl', 1, 'Apellidos y Nombre o Razón Social', 'Izen-abizenak edo sozietatea', 'LABEL'),
    ('F_DECLARANTE', 'lbl', 2, 'Siglas', 'Bide mota', 'LABEL'),
    ('F_DECLARANTE', 'lbl', 3, 'Vía Pública', 'Kalea', 'LABEL'),
    ('F_DECLARANTE', 'lbl', 4, 'Número', 'Zenbakia', 'LABEL'),
    ('F_DECLARANTE', 'lbl', 5, 'Letra', 'Letra', 'LABEL'),
    ('F_DECLARANTE', 'lbl', 6, 'Escalera', 'Eskailera', 'LABEL'),
    ('F_DECLARANTE', 'lbl', 7, 'Piso', 'Sol.', 'LABEL'),
    ('F_DECLARANTE', 'lbl', 8, 'Mano', 'Aldea', 'LABEL'),
    ('F_DECLARANTE', 'lbl', 9, 'Provincia', 'Probintzia', 'LABEL'),
    ('F_DECLARANTE', 'lbl', 10, 'Municipio', 'Udalerria', 'LABEL'),
    ('F_DECLARANTE', 'lbl', 11, 'Código Postal', 'Posta-kodea', 'LABEL'),
    ('F_DECLARANTE', 'lbl', 12, 'Teléfono', 'Telefonoa', 'LABEL'),
    ('F_DECLARANTE', 'lbl', 13, 'Actividad Principal', 'Jarduera Nagusia', 'LABEL'),
    ('F_DECLARANTE', 'lbl', 14, 'Epígrafe', 'Epigrafea', 'LABEL'),
    ('F_DECLARANTE', 'lbl', 15, 'Descripción', 'Deskribapena', 'LABEL'),
    ('F_DECLARANTE', 'lbl', 16, 'Entidad', 'Entitatea', 'LABEL'),
    ('F_DECLARANTE', 'lbl', 17,
        'Sólo se podrán domiciliar los pagos en cuentas de entidades colaboradoras en la recaudación.',
        'Diru-bilketan laguntzen duten erakundeetako kontuetan bakarrik helbideratu ahal izango dira ordainketak.',
        'LABEL'),
    ('F_DECLARANTE', 'lbl', 18, 'Domiciliación Bancaria', 'Banku-helbideratzea', 'LABEL'),
    ('F_DECLARANTE', 'lbl', 19, 'Sección', 'Atala', 'LABEL'),
    ('F_DECLARANTE', 'lbl', 20, 'Suc.', 'Suk.', 'LABEL'),
    ('F_DECLARANTE', 'lbl', 21, 'DC', 'KD', 'LABEL'),
    ('F_DECLARANTE', 'lbl', 22, 'Cuenta', 'Kontua', 'LABEL'),
    ('F_DECLARANTE', 'fraSitTrib', -1, 'Situación Tributaria', 'Zerga-egoera', 'FRAME'),
    ('F_DECLARANTE', 'chk', 0, 'Gran Empresa', 'Enpresa Handia', 'CHECK'),
    ('F_DECLARANTE', 'cmd', 0, '&Aceptar', '&Onartu', 'BOTON'),
    ('F_DECLARANTE', 'cmd', 1, '&Cancelar', '&Utzi', 'BOTON'),

    ('F_NIF', 'F_NIF', -1, 'NIF del Declarante', 'Aitortzailearen IFZ', 'FORM'),
    ('F_NIF', 'Lbl', 0, 'NIF', 'IFZ', 'LABEL'),
    ('F_NIF', 'Lbl', 1, 'Introduzca el nuevo NIF del declarante', 'Idatzi aitortzailearen IFZ berria', 'LABEL'),
    ('F_NIF', 'Cmd', 0, '&Aceptar', '&Onartu', 'BOTON'),
    ('F_NIF', 'Cmd', 1, '&Cancelar', '&Utzi', 'BOTON'),

    ('F_DECLARANTE_LISTA', 'F_DECLARANTE_LISTA', -1, 'Declarantes', 'Aitortzaileak', 'FORM'),
    ('F_DECLARANTE_LISTA', 'lblTitulo', 0, 'Declarantes', 'Aitortzaileak', 'LABEL'),
    ('F_DECLARANTE_LISTA', 'lblDat', 0, 'Seleccione un declarante', 'Hautatu aitortzaile bat', 'LABEL'),
    ('F_DECLARANTE_LISTA', 'Cmd', 0, '&Nuevo', '&Berria', 'BOTON'),
    ('F_DECLARANTE_LISTA', 'Cmd', 1, '&Modificar', '&Aldatu', 'BOTON'),
    ('F_DECLARANTE_LISTA', 'Cmd', 2, '&Borrar', '&Ezabatu', 'BOTON'),
    ('F_DECLARANTE_LISTA', 'Cmd', 3, '&Declaraciones', 'A&itorpenak', 'BOTON'),
    ('F_DECLARANTE_LISTA', 'Cmd', 4, '&Salir', 'I&rten', 'BOTON'),
    ('F_DECLARANTE_LISTA', 'Cmd', 5, 'Modificar N&IF', 'I&FZ aldatu', 'BOTON'),
    ('F_DECLARANTE_LISTA', 'Cmd', 6, '&Otras Opciones', 'Beste a&ukerak', 'BOTON'),
    ('F_DECLARANTE_LISTA', 'mnuDAdjuntos', 1, 'Escrito de Rectificación', 'Zuzentze idazkia', 'MENU'),
    ('F_DECLARANTE_LISTA', 'mnuDAdjuntos', 2, 'Contestación a Requerimientos', 'Agindei erantzuna', 'MENU'),
    ('F_DECLARANTE_LISTA', 'mnuDAdjuntos', 3, 'Recurso de Reposición', 'Berraztertzeko errekurtsoa', 'MENU');
