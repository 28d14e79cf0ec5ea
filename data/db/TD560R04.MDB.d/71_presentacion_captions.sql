-- The captions of the filing windows in the wording of their designs, in
-- Castellano and Euskera: the selection window ("M_ORDENAR" ... "M_TECLAS",
-- and the tool tips "M_IMPRIMIR_LISTA" and "M_SELECCIONAR_TODAS") and the
-- sort chooser ("M_FORM_ORDEN", "M_LISTA_DISP", "M_LISTA_ORDEN"). "&" marks
-- a caption's access key; within one window no two captions share a key.
-- The labels beside the picture buttons (print, internet file, payment
-- method) give the key to their button.
UPDATE "PRESENTACION_MENSAJES" SET "DES_CAS" = '&Ordenar por ...', "DES_EUS" = '&Ordenatu honen arabera...'
    WHERE "CODIGO" = 'M_ORDENAR';
UPDATE "PRESENTACION_MENSAJES" SET "DES_CAS" = 'Seleccionar &Todas', "DES_EUS" = 'Hautatu &guztiak'
    WHERE "CODIGO" = 'M_SEL_TODAS';
UPDATE "PRESENTACION_MENSAJES" SET "DES_CAS" = 'Imprimir &Lista', "DES_EUS" = 'Inprimatu &zerrenda'
    WHERE "CODIGO" = 'M_LISTA';
UPDATE "PRESENTACION_MENSAJES" SET "DES_CAS" = '&IMPRIMIR declaraciones', "DES_EUS" = 'Aitorpenak &INPRIMATU'
    WHERE "CODIGO" = 'M_IMPRIMIR';
UPDATE "PRESENTACION_MENSAJES" SET "DES_CAS" = 'Obtener fichero para presentar por I&NTERNET',
    "DES_EUS" = 'I&NTERNET bidez aurkezteko fitxategia lortu'
    WHERE "CODIGO" = 'M_INTERNET';
UPDATE "PRESENTACION_MENSAJES" SET "DES_CAS" = '&Modificar Forma de Pago', "DES_EUS" = 'Ordainketa-modua &aldatu'
    WHERE "CODIGO" = 'M_FORMA_PAGO';
UPDATE "PRESENTACION_MENSAJES" SET "DES_CAS" = 'Imprimir la lista de declaraciones que se muestra',
    "DES_EUS" = 'Erakusten den aitorpen-zerrenda inprimatu'
    WHERE "CODIGO" = 'M_IMPRIMIR_LISTA';
UPDATE "PRESENTACION_MENSAJES" SET "DES_CAS" = 'Seleccionar todas las declaraciones de la lista',
    "DES_EUS" = 'Zerrendako aitorpen guztiak hautatu'
    WHERE "CODIGO" = 'M_SELECCIONAR_TODAS';
UPDATE "PRESENTACION_MENSAJES" SET "DES_CAS" = 'Definición de la ordenación de la lista',
    "DES_EUS" = 'Zerrendaren ordenaren definizioa'
    WHERE "CODIGO" = 'M_FORM_ORDEN';
UPDATE "PRESENTACION_MENSAJES" SET "DES_CAS" = 'Campos disponibles', "DES_EUS" = 'Eremu erabilgarriak'
    WHERE "CODIGO" = 'M_LISTA_DISP';
UPDATE "PRESENTACION_MENSAJES" SET "DES_CAS" = 'Campos por los que se ordenará la lista',
    "DES_EUS" = 'Zerrenda ordenatzeko eremuak'
    WHERE "CODIGO" = 'M_LISTA_ORDEN';
