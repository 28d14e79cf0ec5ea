-- What the filing windows show, over the rows of 70_presentacion.sql.
--
-- The captions in the wording of the windows' designs, in Castellano and
-- Euskera: the selection window ("M_ORDENAR" ... "M_TECLAS",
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
UPDATE "PRESENTACION_MENSAJES" SET "DES_CAS" = '&IMPRIMIR declaraciones', "DES_EUS" = 'Aitorpenak INP&RIMATU'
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
-- The count line of the printed list puts ": " after this label itself.
UPDATE "PRESENTACION_MENSAJES" SET "DES_CAS" = 'Número de declaraciones', "DES_EUS" = 'Aitorpen kopurua'
    WHERE "CODIGO" = 'M_IMPRESO_NUMERO';

-- The year and model filters are wide enough for their "(Todos)" entry
-- beside the drop-down arrow.
UPDATE "PRESENTACION_COMBOS" SET "ANCHURA" = 1300 WHERE "NOMBRE" IN ('EJERCICIO', 'MODELO');

-- The list starts ordered by the period's code ("01M" ... "12M", "1T" ...
-- "4T"), which follows the calendar; the period's name would put April
-- before January.
UPDATE "PRESENTACION_CAMPOS" SET "ORDEN_INICIAL" = 0 WHERE "CAMPO" = 'DES_PERIODO';
UPDATE "PRESENTACION_CAMPOS" SET "ORDEN_INICIAL" = 4 WHERE "CAMPO" = 'PERIODO';
