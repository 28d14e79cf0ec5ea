-- Captions of the main window ("MDI": the window and its menus) and of the
-- help-desk window ("F_ATTCON": the window, its headings, the captions of
-- its rows and the help desks' contact data), in Castellano and Euskera.
-- A control in a control array or a menu array carries its index; the
-- window itself is the row of type 'FORM'.
INSERT INTO "DEFINICIONES_PAN" ("PANTALLA", "CONTROL", "INDICE", "DES_CAS", "DES_EUS", "TIPOCONTROL") VALUES
    ('MDI', 'MDI', -1, 'Veltranialdea - Modelos 560, 561 - 2005', 'Veltranialdea - 560, 561 ereduak - 2005', 'FORM'),
    ('MDI', 'MnuDeclarante', 0, '&Declarante', '&Aitortzailea', 'MENU'),
    ('MDI', 'MnuDec', 1, '&Abrir', '&Ireki', 'MENU'),
    ('MDI', 'MnuDec', 3, '&Salir', 'I&rten', 'MENU'),
    ('MDI', 'mnuUtil', 0, '&Utilidades', '&Tresnak', 'MENU'),
    ('MDI', 'mnuHacerCS', 0, 'Hacer Copia de Seguridad', 'Segurtasun-kopia egin', 'MENU'),
    ('MDI', 'mnuRecuperarCS', 0, 'Recuperar Copia de Seguridad', 'Segurtasun-kopia berreskuratu', 'MENU'),
    ('MDI', 'mnuImportarKPA', 0, 'Importar Declarantes KPA', 'KPA aitortzaileak inportatu', 'MENU'),
    ('MDI', 'mnuImportar590', 0, 'Importar Declarantes 590', '590 aitortzaileak inportatu', 'MENU'),
    ('MDI', 'mnuIdioma', 0, 'Idioma', 'Hizkuntza', 'MENU'),
    ('MDI', 'mnuIdCas', 0, 'Castellano', 'Gaztelania', 'MENU'),
    ('MDI', 'mnuIdEus', 0, 'Euskera', 'Euskara', 'MENU'),
    ('MDI', 'MnuImpresion', 0, '&Impresión/Internet', '&Inprimaketa/Internet', 'MENU'),
    ('MDI', 'mnuOtrasOpciones', 0, '&Otras Opciones', '&Beste aukera batzuk', 'MENU'),
    ('MDI', 'mnuEscribir', 0, 'Escrito de Rectificación', 'Zuzentze idazkia', 'MENU'),
    ('MDI', 'mnuContestacion', 0, 'Contestación a Requerimientos', 'Agindei erantzuna', 'MENU'),
    ('MDI', 'mnuRecurso', 0, 'Recurso de Reposición', 'Berraztertzeko errekurtsoa', 'MENU'),
    ('MDI', 'mnuAyuda', 0, 'A&yuda', '&Laguntza', 'MENU'),
    ('MDI', 'mnuAyCons', 0, 'Atención a consultas', 'Kontsulten arreta', 'MENU');

INSERT INTO "DEFINICIONES_PAN" ("PANTALLA", "CONTROL", "INDICE", "DES_CAS", "DES_EUS", "TIPOCONTROL") VALUES
    ('F_ATTCON', 'F_ATTCON', -1, 'Atención a consultas', 'Kontsulten arreta', 'FORM'),
    ('F_ATTCON', 'Lbl', 0,
        'Para cualquier duda puede dirigirse a los siguientes servicios de atención de consultas:',
        'Edozein zalantzarako, kontsultak artatzeko zerbitzu hauetara jo dezakezu:', 'LABEL'),
    ('F_ATTCON', 'Lbl', 1, 'Coste de la llamada: tarifa local.', 'Deiaren kostua: tokiko tarifa.', 'LABEL'),
    ('F_ATTCON', 'Lbl', 2, 'Teléfono:', 'Telefonoa:', 'LABEL'),
    ('F_ATTCON', 'Lbl', 3, 'Correo electrónico:', 'Posta elektronikoa:', 'LABEL'),
    ('F_ATTCON', 'Lbl', 4, 'Consultas sobre el impuesto', 'Zergari buruzko kontsultak', 'LABEL'),
    ('F_ATTCON', 'Lbl', 5, 'De lunes a jueves:', 'Astelehenetik ostegunera:', 'LABEL'),
    ('F_ATTCON', 'Lbl', 6, 'Viernes:', 'Ostiralak:', 'LABEL'),
    ('F_ATTCON', 'Lbl', 7, 'Consultas sobre el programa', 'Programari buruzko kontsultak', 'LABEL'),
    ('F_ATTCON', 'Lbl', 8, 'Viernes:', 'Ostiralak:', 'LABEL'),
    ('F_ATTCON', 'Lbl', 9, 'De lunes a jueves:', 'Astelehenetik ostegunera:', 'LABEL'),
    ('F_ATTCON', 'Lbl', 10, 'Correo electrónico:', 'Posta elektronikoa:', 'LABEL'),
    ('F_ATTCON', 'Lbl', 11, 'Teléfono:', 'Telefonoa:', 'LABEL'),
    ('F_ATTCON', 'LblDat', 0, '8:30 a 14:00 y 16:00 a 18:00', '8:30etik 14:00etara eta 16:00etatik 18:00etara', 'LABEL'),
    ('F_ATTCON', 'LblDat', 1, '8:30 a 14:00', '8:30etik 14:00etara', 'LABEL'),
    ('F_ATTCON', 'LblDat', 2, '945 00 05 60', '945 00 05 60', 'LABEL'),
    ('F_ATTCON', 'LblDat', 3, 'zergak@veltranialdea.example', 'zergak@veltranialdea.example', 'LABEL'),
    ('F_ATTCON', 'LblDat', 4, '9:00 a 14:00 y 15:30 a 18:30', '9:00etatik 14:00etara eta 15:30etik 18:30era', 'LABEL'),
    ('F_ATTCON', 'LblDat', 5, '9:00 a 14:00', '9:00etatik 14:00etara', 'LABEL'),
    ('F_ATTCON', 'LblDat', 6, '945 00 05 61', '945 00 05 61', 'LABEL'),
    ('F_ATTCON', 'LblDat', 7, 'programa@veltranialdea.example', 'programa@veltranialdea.example', 'LABEL');
