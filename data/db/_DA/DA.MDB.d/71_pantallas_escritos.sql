-- The captions of the writs' windows and dialogs in both languages: the
-- three main windows ("F_REQUER", "F_RECTIF", "F_RECURSO"), the header
-- dialogs ("F_CAB_REQ", "F_CAB_REC"), the appealed act
-- ("F_IDENTIFICACION"), the suspension request ("F_SOL_SUSPENSION") and
-- the persons dialog of each writ ("F_REQ_PERSONAS", "F_REC_PERSONAS",
-- "F_RECU_PERSONAS"). The window's own caption is the row without a
-- control; a step button of a main window keeps its "...".
INSERT INTO "DEFINICIONES_PAN" ("PANTALLA", "CONTROL", "INDICE", "DES_CAS", "DES_EUS", "TIPOCONTROL") VALUES
    ('F_REQUER', '',    -1, 'Contestación a Requerimiento', 'Agindei erantzuna', 'FORM'),
    ('F_REQUER', 'lbl', 0,  'Datos del requerimiento', 'Agindeiaren datuak', 'LABEL'),
    ('F_REQUER', 'lbl', 1,  'Contribuyente y representante', 'Zergaduna eta ordezkaria', 'LABEL'),
    ('F_REQUER', 'lbl', 2,  'Alegaciones', 'Alegazioak', 'LABEL'),
    ('F_REQUER', 'lbl', 3,  'Documentación', 'Agiria', 'LABEL'),
    ('F_REQUER', 'cmd', 5,  '&Salir', '&Irten', 'BOTON'),

    ('F_RECTIF', '',    -1, 'Escrito de Rectificación', 'Zuzentze idazkia', 'FORM'),
    ('F_RECTIF', 'lbl', 0,  'Datos del escrito', 'Idazkiaren datuak', 'LABEL'),
    ('F_RECTIF', 'lbl', 1,  'Contribuyente y representante', 'Zergaduna eta ordezkaria', 'LABEL'),
    ('F_RECTIF', 'lbl', 2,  'Alegaciones', 'Alegazioak', 'LABEL'),
    ('F_RECTIF', 'lbl', 3,  'Documentación', 'Agiria', 'LABEL'),
    ('F_RECTIF', 'cmd', 5,  '&Salir', '&Irten', 'BOTON'),

    ('F_RECURSO', '',    -1, 'Recurso de Reposición', 'Berraztertzeko errekurtsoa', 'FORM'),
    ('F_RECURSO', 'lbl', 0,  'Recurrente y representante', 'Errekurtsogilea eta ordezkaria', 'LABEL'),
    ('F_RECURSO', 'lbl', 1,  'Identificación del acto recurrido', 'Errekurritutako egintza', 'LABEL'),
    ('F_RECURSO', 'lbl', 2,  'Alegaciones', 'Alegazioak', 'LABEL'),
    ('F_RECURSO', 'lbl', 3,  'Documentación', 'Agiria', 'LABEL'),
    ('F_RECURSO', 'lbl', 4,  'Solicitud de suspensión', 'Etetea eskatzea', 'LABEL'),
    ('F_RECURSO', 'cmd', 6,  '&Salir', '&Irten', 'BOTON'),

    ('F_CAB_REQ', '',       -1, 'Datos del requerimiento', 'Agindeiaren datuak', 'FORM'),
    ('F_CAB_REQ', 'lblCab', 0,  'Órgano', 'Organoa', 'LABEL'),
    ('F_CAB_REQ', 'lblCab', 1,  'Concepto impositivo', 'Zerga-kontzeptua', 'LABEL'),
    ('F_CAB_REQ', 'lblCab', 2,  'Nº requerimiento', 'Agindei zk.', 'LABEL'),
    ('F_CAB_REQ', 'lblCab', 3,  'Ejercicio', 'Ekitaldia', 'LABEL'),
    ('F_CAB_REQ', 'lblCab', 4,  'Período', 'Epealdia', 'LABEL'),
    ('F_CAB_REQ', 'cmd',    0,  '&Aceptar', '&Onartu', 'BOTON'),
    ('F_CAB_REQ', 'cmd',    1,  '&Cancelar', '&Ezeztatu', 'BOTON'),

    ('F_CAB_REC', '',       -1, 'Datos de la rectificación', 'Zuzenketaren datuak', 'FORM'),
    ('F_CAB_REC', 'lblCab', 0,  'Órgano', 'Organoa', 'LABEL'),
    ('F_CAB_REC', 'lblCab', 1,  'Concepto impositivo', 'Zerga-kontzeptua', 'LABEL'),
    ('F_CAB_REC', 'lblCab', 2,  'Ejercicio', 'Ekitaldia', 'LABEL'),
    ('F_CAB_REC', 'lblCab', 3,  'Período', 'Epealdia', 'LABEL'),
    ('F_CAB_REC', 'cmd',    0,  '&Aceptar', '&Onartu', 'BOTON'),
    ('F_CAB_REC', 'cmd',    1,  '&Cancelar', '&Ezeztatu', 'BOTON'),

    ('F_IDENTIFICACION', '',    -1, 'Identificación del acto recurrido', 'Errekurritutako egintzaren identifikazioa', 'FORM'),
    ('F_IDENTIFICACION', 'chk', 0,  'Liquidación, ingreso o devolución', 'Likidazioa, diru-sarrera edo itzulketa', 'CHECK'),
    ('F_IDENTIFICACION', 'chk', 1,  'Providencia de apremio', 'Premiamendu-probidentzia', 'CHECK'),
    ('F_IDENTIFICACION', 'chk', 2,  'Embargos', 'Enbargoak', 'CHECK'),
    ('F_IDENTIFICACION', 'chk', 3,  'Valoración', 'Balorazioa', 'CHECK'),
    ('F_IDENTIFICACION', 'chk', 4,  'Compensación', 'Konpentsazioa', 'CHECK'),
    ('F_IDENTIFICACION', 'chk', 5,  'Sanción', 'Zehapena', 'CHECK'),
    ('F_IDENTIFICACION', 'chk', 6,  'Otros', 'Besteak', 'CHECK'),
    ('F_IDENTIFICACION', 'cmd', 0,  '&Aceptar', '&Onartu', 'BOTON'),
    ('F_IDENTIFICACION', 'cmd', 1,  '&Cancelar', '&Ezeztatu', 'BOTON'),

    ('F_SOL_SUSPENSION', '',    -1, 'Solicitud de suspensión', 'Etetea eskatzea', 'FORM'),
    ('F_SOL_SUSPENSION', 'chk', 0,  'Depósito de dinero o valores', 'Diru edo balore gordailua', 'CHECK'),
    ('F_SOL_SUSPENSION', 'chk', 1,  'Aval bancario', 'Banku-abala', 'CHECK'),
    ('F_SOL_SUSPENSION', 'chk', 2,  'Fianza personal y solidaria', 'Fidantza pertsonal eta solidarioa', 'CHECK'),
    ('F_SOL_SUSPENSION', 'chk', 3,  'Seguro de caución', 'Kauzio-asegurua', 'CHECK'),
    ('F_SOL_SUSPENSION', 'cmd', 0,  '&Aceptar', '&Onartu', 'BOTON'),
    ('F_SOL_SUSPENSION', 'cmd', 1,  '&Cancelar', '&Ezeztatu', 'BOTON'),

    ('F_REQ_PERSONAS', '',    -1, 'Contribuyente y representante', 'Zergaduna eta ordezkaria', 'FORM'),
    ('F_REQ_PERSONAS', 'cmd', 0,  '&Aceptar', '&Onartu', 'BOTON'),
    ('F_REQ_PERSONAS', 'cmd', 1,  '&Cancelar', '&Ezeztatu', 'BOTON'),
    ('F_REC_PERSONAS', '',    -1, 'Contribuyente y representante', 'Zergaduna eta ordezkaria', 'FORM'),
    ('F_REC_PERSONAS', 'cmd', 0,  '&Aceptar', '&Onartu', 'BOTON'),
    ('F_REC_PERSONAS', 'cmd', 1,  '&Cancelar', '&Ezeztatu', 'BOTON'),
    ('F_RECU_PERSONAS', '',    -1, 'Recurrente y representante', 'Errekurtsogilea eta ordezkaria', 'FORM'),
    ('F_RECU_PERSONAS', 'cmd', 0,  '&Aceptar', '&Onartu', 'BOTON'),
    ('F_RECU_PERSONAS', 'cmd', 1,  '&Cancelar', '&Ezeztatu', 'BOTON');
