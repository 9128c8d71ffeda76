<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>AboutD</name>
    <message>
        <location filename="../../gui/src/settings/aboutd.ui" line="+17"/>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Drevane</source>
        <translation>Drevane</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Copyright © Drevane Systems. All rights reserved.</source>
        <translation>Copyright © Drevane Systems. Todos los derechos reservados.</translation>
    </message>
</context>
<context>
    <name>ConsumerMain</name>
    <message>
        <location filename="../../gui/src/mainpage/consumermain.cpp" line="+92"/>
        <source>Health</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Erase</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Utility</source>
        <translation>Utilidades</translation>
    </message>
    <message>
        <location filename="../../gui/src/shared/closequestion.cpp" line="+14"/>
        <source>Operation(s) In Progress. Closing will leave drive in Intermittent State. Still want to continue?</source>
        <translation>Hay operaciones en curso. Si cierra ahora, la unidad quedará en un estado indeterminado. ¿Desea continuar de todos modos?</translation>
    </message>
    <message>
        <location filename="../../gui/src/mainpage/consumermain.cpp" line="+86"/>
        <location line="+23"/>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <location line="-22"/>
        <location line="+27"/>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <location line="-26"/>
        <location line="+31"/>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <location line="-30"/>
        <location line="+42"/>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>ConsumerMainGreen</name>
    <message>
        <location filename="../../gui/src/mainpage/consumermaingreen.ui" line="+32"/>
        <source>ConsumerMainGreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+184"/>
        <source>Drevane</source>
        <translation>Drevane</translation>
    </message>
    <message>
        <location line="+147"/>
        <source>...</source>
        <translation>...</translation>
    </message>
</context>
<context>
    <name>ConsumerMainNotSet</name>
    <message>
        <location filename="../../gui/src/mainpage/consumermainnotset.ui" line="+329"/>
        <location line="+291"/>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <location line="-60"/>
        <location line="+222"/>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Submit</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <location line="-154"/>
        <source>Accept license</source>
        <translation>Aceptar la licencia</translation>
    </message>
    <message>
        <location line="-656"/>
        <source>ConsumerMainNotSet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+425"/>
        <location line="+13"/>
        <source>Selected</source>
        <translation>Elegido</translation>
    </message>
    <message>
        <location line="-73"/>
        <source>Please select a theme from the options below.</source>
        <translation>Seleccione un tema entre las opciones siguientes.</translation>
    </message>
</context>
<context>
    <name>ConsumerMainOrange</name>
    <message>
        <location filename="../../gui/src/mainpage/consumermainorange.ui" line="+35"/>
        <source>ConsumerMainOrange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+140"/>
        <source>Drevane</source>
        <translation>Drevane</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>...</source>
        <translation>...</translation>
    </message>
</context>
<context>
    <name>DetailDialogBase</name>
    <message>
        <location filename="../../gui/src/details/detaildialogbase.cpp" line="+84"/>
        <location line="+8"/>
        <location line="+8"/>
        <location line="+7"/>
        <location line="+7"/>
        <source>Detail</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <location line="-29"/>
        <location line="+8"/>
        <location line="+8"/>
        <location line="+7"/>
        <location line="+7"/>
        <source>Interface</source>
        <translation>Interfaz</translation>
    </message>
    <message>
        <location line="-29"/>
        <location line="+8"/>
        <location line="+22"/>
        <source>SMART</source>
        <translation>SMART</translation>
    </message>
    <message>
        <location line="-29"/>
        <location line="+8"/>
        <location line="+7"/>
        <location line="+7"/>
        <source>Power</source>
        <translation>Energía</translation>
    </message>
    <message>
        <location line="-21"/>
        <location line="+8"/>
        <location line="+7"/>
        <location line="+7"/>
        <source>Security</source>
        <translation>Seguridad</translation>
    </message>
</context>
<context>
    <name>DetailWidgetBase</name>
    <message>
        <location filename="../../gui/src/details/detailfill.cpp" line="+82"/>
        <source>No Threshold</source>
        <translation>Sin umbral</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed in Past</source>
        <translation>Falló en el pasado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed</source>
        <translation>Fallido</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../gui/src/details/detailwidgetbase.cpp" line="+59"/>
        <location line="+20"/>
        <location filename="../../gui/src/details/nvmedetailw.cpp" line="+18"/>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../gui/src/details/nvmesmartw.cpp" line="+32"/>
        <source>Attribute</source>
        <translation>Atributo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Normalized</source>
        <translation>Normalizado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Worst</source>
        <translation>Peor</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Threshold</source>
        <translation>Umbral</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raw</source>
        <translation>Bruto</translation>
    </message>
    <message>
        <location filename="../../gui/src/details/detailwidgetbase.cpp" line="-55"/>
        <source>IDE_INTERFACE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SCSI_INTERFACE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>RAID_INTERFACE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>NVME_INTERFACE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>USB_INTERFACE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>MMC_INTERFACE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SD_INTERFACE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IEEE_1394_INTERFACE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>UNKNOWN_INTERFACE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Active</source>
        <translation>Activo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Idle</source>
        <translation>Inactivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Standby</source>
        <translation>En espera</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sleep</source>
        <translation>Suspensión</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Active Or Idle</source>
        <translation>Activo o inactivo</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Reserved</source>
        <translation>Reservado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Minimum power consumption with Standby</source>
        <translation>Consumo mínimo con espera</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Intermediate power management levels with Standby</source>
        <translation>Niveles intermedios de administración de energía con espera</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Minimum power consumption without Standby</source>
        <translation>Consumo mínimo sin espera</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Intermediate power management levels without Standby</source>
        <translation>Niveles intermedios de administración de energía sin espera</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Maximum performance</source>
        <translation>Rendimiento máximo</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Enabled</source>
        <translation>Activado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disabled</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Not Reported</source>
        <translation>No notificado</translation>
    </message>
    <message>
        <location filename="../../gui/src/details/nvmesmartw.cpp" line="+0"/>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
</context>
<context>
    <name>DiskWidgetBase</name>
    <message>
        <location filename="../../gui/src/tiles/diskwidgetbase.cpp" line="+50"/>
        <source>IDE</source>
        <translation>IDE</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SCSI</source>
        <translation>SCSI</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>RAID</source>
        <translation>RAID</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>NVME</source>
        <translation>NVMe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>MMC</source>
        <translation>MMC</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SD</source>
        <translation>SD</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IEEE_1394</source>
        <translation>IEEE 1394</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <location filename="../../app/src/services/drivenaming.cpp" line="+51"/>
        <source>NVMe Disk</source>
        <translation>NVMe</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Disk</source>
        <translation>Disco</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>RAID Disk</source>
        <translation>Disco RAID</translation>
    </message>
    <message>
        <location filename="../../gui/src/tiles/diskwidgetbase.cpp" line="+116"/>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Running</source>
        <translation>en curso</translation>
    </message>
    <message>
        <location line="+139"/>
        <source>Retest is not supported for this operation.</source>
        <translation>No se admite repetir la prueba para esta operación.</translation>
    </message>
</context>
<context>
    <name>DrevaneMainWindow</name>
    <message>
        <location filename="../../gui/src/mainwin/drevanemainwindow.cpp" line="+68"/>
        <source>Drevane</source>
        <translation>Drevane</translation>
    </message>
    <message>
        <location filename="../../gui/src/shared/releaseoffer.cpp" line="+18"/>
        <source>A new version of Drevane is available.</source>
        <translation>Hay disponible una nueva versión de Drevane.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Do you want to download it?</source>
        <translation>¿Desea descargarla?</translation>
    </message>
    <message>
        <location filename="../../gui/src/mainwin/drevanemainwindow.cpp" line="+118"/>
        <source>Something went wrong, please restart the application to continue.</source>
        <translation>Se ha producido un error. Reinicie la aplicación para continuar.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>&lt;b&gt;&lt;font color=&apos;red&apos;&gt;Drevane Test Failed.&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font color=&apos;red&apos;&gt;Prueba de Drevane fallida.&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>To check your Vornake warranty status and eligibility for replacement and/or data recovery, click the following &lt;a href=&apos;https://www.vornake.com/support/warranty-and-replacements/&apos;&gt;link&lt;/a&gt;.&lt;br&gt;&lt;br&gt;Vornake product warranty status depends on how the product is sold. If your drive is an integrated component in another system such as a personal computer, workstation, or file server, contact the system manufacturer for warranty support.</source>
        <translation>Para comprobar el estado de la garantía de su producto Vornake y si tiene derecho a sustitución y/o recuperación de datos, haga clic en el siguiente &lt;a href=&apos;https://www.vornake.com/support/warranty-and-replacements/&apos;&gt;enlace&lt;/a&gt;.&lt;br&gt;&lt;br&gt;El estado de la garantía de los productos Vornake depende de cómo se haya vendido el producto. Si su unidad es un componente integrado en otro sistema, como un ordenador personal, una estación de trabajo o un servidor de archivos, póngase en contacto con el fabricante del sistema para obtener asistencia en garantía.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Please wait while setup is complete</source>
        <translation>Espere mientras finaliza la configuración</translation>
    </message>
    <message>
        <location filename="../../gui/src/shared/closequestion.cpp" line="+4"/>
        <source>Operation(s) In Progress. Closing will leave drive in Intermittent State. Still want to continue?</source>
        <translation>Hay operaciones en curso. Si cierra ahora, la unidad quedará en un estado indeterminado. ¿Desea continuar de todos modos?</translation>
    </message>
</context>
<context>
    <name>DriveNaming</name>
    <message>
        <location filename="../../app/src/services/drivenaming.cpp" line="-4"/>
        <source>%1 (namespace %2)</source>
        <extracomment>A drive&apos;s model, then the identifier of the NVMe namespace it is.</extracomment>
        <translation>%1 (espacio de nombres %2)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 (RAID)</source>
        <extracomment>After a header&apos;s &quot;Disk&quot;: the number of a drive behind a RAID controller.</extracomment>
        <translation>%1 (RAID)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 (NVMe)</source>
        <extracomment>After a header&apos;s &quot;Disk&quot;: the number of an NVMe controller&apos;s drive.</extracomment>
        <translation>%1 (NVMe)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>NVMe Disk %1 - %2</source>
        <extracomment>A row of the operation dialogs: the number of an NVMe controller&apos;s drive, then its model.</extracomment>
        <translation>Disco NVMe %1 - %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Disk %1 - %2</source>
        <extracomment>A row of the operation dialogs: the drive&apos;s number, then its model.</extracomment>
        <translation>Disco %1 - %2</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>RAID Disk %1 - %2</source>
        <extracomment>A row of the operation dialogs: the number of a drive behind a RAID controller, then its model.</extracomment>
        <translation>Disco RAID %1 - %2</translation>
    </message>
</context>
<context>
    <name>DriveOperation</name>
    <message>
        <location filename="../../app/src/core/drivescan.cpp" line="+92"/>
        <source>Failed LBA %1</source>
        <translation>LBA con error %1</translation>
    </message>
    <message>
        <location filename="../../app/src/core/fix.cpp" line="+149"/>
        <source>DST Status Failed with Error %1</source>
        <translation>Error de estado del DST con el código %1</translation>
    </message>
    <message>
        <location filename="../../app/src/core/generic.cpp" line="+18"/>
        <location filename="../../app/src/core/overwriteerasefull.cpp" line="+76"/>
        <source>Failed LBA Block [%1 : %2]</source>
        <translation>Bloque de LBA con error [%1 : %2]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed LBA Bloak [%1 : %2]</source>
        <translation>Bloque de LBA con error [%1 : %2]</translation>
    </message>
    <message>
        <location filename="../../app/src/core/selftest.cpp" line="+19"/>
        <source>The self-test routine was aborted by the host.</source>
        <translation>El host ha interrumpido la rutina de autoprueba.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The self-test routine was interrupted by the host with a hardware or software reset.</source>
        <translation>El host ha interrumpido la rutina de autoprueba con un restablecimiento de hardware o de software.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A fatal error or unknown test error occurred while the device was executing its self-test routine and the device was unable to complete the self-test routine.</source>
        <translation>Se ha producido un error grave o un error de prueba desconocido mientras el dispositivo ejecutaba la rutina de autoprueba, y el dispositivo no ha podido completarla.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The self-test completed having a test element that failed and the test element that failed is not known.</source>
        <translation>La autoprueba ha finalizado con un elemento de prueba fallido, pero no se sabe cuál.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The self-test completed having the electrical element of the test failed.</source>
        <translation>La autoprueba ha finalizado con un fallo en el elemento eléctrico de la prueba.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The self-test completed having the servo and/or seek test element of the test failed.</source>
        <translation>La autoprueba ha finalizado con un fallo en el elemento de servo y/o de búsqueda (seek) de la prueba.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The self-test completed having the read element of the test failed.</source>
        <translation>La autoprueba ha finalizado con un fallo en el elemento de lectura de la prueba.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The self-test completed having a test element that failed and the device is suspected of having handling damage.</source>
        <translation>La autoprueba ha finalizado con un elemento de prueba fallido, y se sospecha que el dispositivo ha sufrido daños por manipulación.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The background self-test was aborted by the application client using a SEND DIAGNOSTIC command.</source>
        <translation>El cliente de aplicación ha interrumpido la autoprueba en segundo plano mediante un comando SEND DIAGNOSTIC.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The self-test routine was aborted by an application client using a method other than a SEND DIAGNOSTIC command.</source>
        <translation>Un cliente de aplicación ha interrumpido la rutina de autoprueba por un método distinto de un comando SEND DIAGNOSTIC.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An unknown error occurred while the device server was processing the self-test and the device server was unable to complete the self-test.</source>
        <translation>Se ha producido un error desconocido mientras el servidor del dispositivo procesaba la autoprueba, y no ha podido completarla.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The self-test completed with a failure in a test segment, and the test segment that failed is not known.</source>
        <translation>La autoprueba ha finalizado con un fallo en un segmento de prueba, pero no se sabe qué segmento ha fallado.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The first segment of the self-test failed.</source>
        <translation>Ha fallado el primer segmento de la autoprueba.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The second segment of the self-test failed.</source>
        <translation>Ha fallado el segundo segmento de la autoprueba.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Another segment of the self-test failed.</source>
        <translation>Ha fallado otro segmento de la autoprueba.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+58"/>
        <source>Reserved Status</source>
        <translation>Estado reservado</translation>
    </message>
    <message>
        <location line="-55"/>
        <source>Operation was aborted by a Device Self-test command.</source>
        <translation>Un comando Device Self-test ha interrumpido la operación.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation was aborted by a Controller Level Reset.</source>
        <translation>Un restablecimiento a nivel de controlador (Controller Level Reset) ha interrumpido la operación.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation was aborted due to a removal of a namespace from the namespace inventory.</source>
        <translation>La operación se ha interrumpido porque se ha quitado un espacio de nombres del inventario de espacios de nombres.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Operation was aborted due to the processing of a Format NVM command.</source>
        <translation>La operación se ha interrumpido por el procesamiento de un comando Format NVM.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A fatal error or unknown test error occurred while the controller was executing the device self-test operation and the operation did not complete.</source>
        <translation>Se ha producido un error grave o un error de prueba desconocido mientras el controlador ejecutaba la autoprueba del dispositivo, y la operación no se ha completado.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Operation completed with a segment that failed and the segment that failed is not known.</source>
        <translation>La operación ha finalizado con un segmento fallido, pero no se sabe qué segmento ha fallado.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Operation completed with one or more failed segments and the first segment that failed is indicated in the Segment Number field.</source>
        <translation>La operación ha finalizado con uno o varios segmentos fallidos; el primer segmento fallido se indica en el campo Segment Number.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Operation was aborted for unknown reason.</source>
        <translation>La operación se ha interrumpido por un motivo desconocido.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Unknown Status %1</source>
        <translation>Estado desconocido %1</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>DST is not completed after %1 time, expected completion time was %2. DST Abort command sent.</source>
        <translation>El DST no ha finalizado tras %1 s; el tiempo previsto era de %2 s. Se ha enviado el comando de interrupción del DST.</translation>
    </message>
</context>
<context>
    <name>EventD</name>
    <message>
        <location filename="../../gui/src/history/eventd.ui" line="+17"/>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>Severity</source>
        <translation>Gravedad</translation>
    </message>
    <message>
        <location line="+19"/>
        <location filename="../../gui/src/history/eventd.cpp" line="+87"/>
        <source>Source</source>
        <translation>Origen</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Start Date/Time</source>
        <translation>Fecha/hora de inicio</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>End Date/Time</source>
        <translation>Fecha/hora de fin</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+20"/>
        <location filename="../../gui/src/history/eventd.cpp" line="+31"/>
        <location line="+2"/>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <location filename="../../gui/src/history/eventd.cpp" line="-79"/>
        <source>Critical</source>
        <translation>Crítico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Code</source>
        <translation>Cód.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <location line="+135"/>
        <source>Start Date should be before End Date.</source>
        <translation>La fecha de inicio debe ser anterior a la fecha de fin.</translation>
    </message>
</context>
<context>
    <name>EventSettingsW</name>
    <message>
        <location filename="../../gui/src/settings/eventsettingsw.ui" line="+32"/>
        <source>Event Polling Frequency</source>
        <translation>Sondeo de eventos</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>SMART Polling Frequency</source>
        <translation>Sondeo SMART</translation>
    </message>
    <message>
        <location line="-73"/>
        <location line="+38"/>
        <source>Disabled</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <location line="-78"/>
        <source>EventSettingsW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+45"/>
        <source>30 minutes</source>
        <translation>30 minutos</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>1 hour</source>
        <translation>1 hora</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>3 hours</source>
        <translation>3 horas</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>5 seconds</source>
        <translation>5 segundos</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>10 seconds</source>
        <translation>10 segundos</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>20 seconds</source>
        <translation>20 segundos</translation>
    </message>
</context>
<context>
    <name>FormatDialogBase</name>
    <message>
        <location filename="../../gui/src/dialogs/formatdialogbase.cpp" line="+74"/>
        <location line="+9"/>
        <location line="+45"/>
        <location line="+9"/>
        <location line="+31"/>
        <location line="+9"/>
        <source>Current</source>
        <translation>Actual</translation>
    </message>
</context>
<context>
    <name>GAdvanceHddDiskW</name>
    <message>
        <location filename="../../gui/src/tiles/gadvancehdddiskw.ui" line="+26"/>
        <source>Disks</source>
        <translation>Discos</translation>
    </message>
    <message>
        <location line="+215"/>
        <source>Serial Number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>Test Results</source>
        <translation>Resultados de las pruebas</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Drive Details</source>
        <translation>Detalles de la unidad</translation>
    </message>
    <message>
        <location line="+178"/>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Retest</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Clear</source>
        <translation>Limpiar</translation>
    </message>
    <message>
        <location line="+219"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>GAdvanceSsdDiskW</name>
    <message>
        <location filename="../../gui/src/tiles/gadvancessddiskw.ui" line="+20"/>
        <source>Disks</source>
        <translation>Discos</translation>
    </message>
    <message>
        <location line="+215"/>
        <source>Serial Number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>Test Results</source>
        <translation>Resultados de las pruebas</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Drive Details</source>
        <translation>Detalles de la unidad</translation>
    </message>
    <message>
        <location line="+205"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+192"/>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Retest</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Clear</source>
        <translation>Limpiar</translation>
    </message>
</context>
<context>
    <name>GAdvancedW</name>
    <message>
        <location filename="../../gui/src/pages/gadvancedw.ui" line="+14"/>
        <source>gAdvanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+142"/>
        <source>Set Max LBA</source>
        <translation>Establecer LBA máximo</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Tunable Capacity</source>
        <translation>Capacidad ajustable</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Spin Down</source>
        <translation>Detener giro</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Firmware Update</source>
        <translation>Actualización de firmware</translation>
    </message>
    <message>
        <location line="+210"/>
        <source>Select drives to run tests</source>
        <translation>Seleccione las unidades que desea probar</translation>
    </message>
</context>
<context>
    <name>GDetailD</name>
    <message>
        <location filename="../../gui/src/details/gdetaild.ui" line="+4"/>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Drive Details</source>
        <translation>Detalles de la unidad</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Status :</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Free :</source>
        <translation>Libre:</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Disk</source>
        <translation>Disco</translation>
    </message>
</context>
<context>
    <name>GEraseW</name>
    <message>
        <location filename="../../gui/src/pages/gerasew.ui" line="+20"/>
        <source>gErase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+166"/>
        <source>Format</source>
        <translation>Formatear</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Short</source>
        <translation>Corto</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>Long</source>
        <translation>Largo</translation>
    </message>
    <message>
        <location line="+226"/>
        <source>Select drives to run tests</source>
        <translation>Seleccione las unidades que desea probar</translation>
    </message>
</context>
<context>
    <name>GFirmwareDownloadD</name>
    <message>
        <location filename="../../gui/src/dialogs/gfirmwaredownloadd.ui" line="+14"/>
        <location line="+60"/>
        <source>Firmware Update</source>
        <translation>Actualización de firmware</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Selected Drive</source>
        <translation>Unidad seleccionada</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Segoe UI Semibold&apos;; font-size:12pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Segoe UI Semibold&apos;; font-size:12pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../gui/src/dialogs/gfirmwaredownloadd.cpp" line="+18"/>
        <source>Select a Firmware File</source>
        <translation>Seleccionar un archivo de firmware</translation>
    </message>
</context>
<context>
    <name>GFixD</name>
    <message>
        <location filename="../../gui/src/dialogs/gfixd.ui" line="+14"/>
        <location line="+60"/>
        <source>Fix All Short</source>
        <translation>Reparar todo (corto)</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>Unidad seleccionada</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>CAUTION Back up your data. Fixall repairs and replaces bad blocks. Recovery results can vary.</source>
        <translation>PRECAUCIÓN: haga una copia de seguridad de sus datos. «Reparar todo» repara y sustituye los bloques defectuosos. Los resultados pueden variar.</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>GFormatD</name>
    <message>
        <location filename="../../gui/src/dialogs/gformatd.ui" line="+14"/>
        <location line="+60"/>
        <source>Format</source>
        <translation>Formatear</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>Unidad seleccionada</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Sector Size</source>
        <translation>Tam. sector</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Protection Information</source>
        <translation>Información de protección</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>SCSI Options</source>
        <translation>Opciones SCSI</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Discard Grown Defect List</source>
        <translation>Descartar lista de defectos adquiridos (GList)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Disable Primary List</source>
        <translation>Desactivar lista primaria (PList)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Disable Certification</source>
        <translation>Desactivar certificación</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Stop On List Read Error</source>
        <translation>Detener si hay error de lectura de lista</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>NVMe Options</source>
        <translation>Opciones NVMe</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>User Data Erase</source>
        <translation>Borrado de datos de usuario</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Crypto Erase</source>
        <translation>Borrado criptográfico</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Metadata</source>
        <translation>Metadatos</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>PI Location</source>
        <translation>Ubicación de PI</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Secure Erase</source>
        <translation>Borrado seguro</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Beginning</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Extended LBA</source>
        <translation>LBA extendido</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Separate Buffer</source>
        <translation>Búfer independiente</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>This operation will erase all data on the selected drive. Are you sure you want to erase the drive?</source>
        <translation>Esta operación borrará todos los datos de la unidad seleccionada. ¿Seguro que desea borrar la unidad?</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>GGenericD</name>
    <message>
        <location filename="../../gui/src/dialogs/ggenericd.ui" line="+14"/>
        <location line="+56"/>
        <source>Short Generic Test</source>
        <translation>Prueba genérica corta</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>Unidad seleccionada</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>GHealthHddDiskW</name>
    <message>
        <location filename="../../gui/src/tiles/ghealthhdddiskw.ui" line="+20"/>
        <source>Disks</source>
        <translation>Discos</translation>
    </message>
    <message>
        <location line="+144"/>
        <source>Free</source>
        <translation>Libre</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Life</source>
        <translation>Vida útil</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Used Space</source>
        <translation>Usado</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>Quick Test</source>
        <translation>Prueba rápida</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Drive Details</source>
        <translation>Detalles de la unidad</translation>
    </message>
    <message>
        <location line="+211"/>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Retest</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Clear</source>
        <translation>Limpiar</translation>
    </message>
    <message>
        <location line="+219"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>GHealthSsdDiskW</name>
    <message>
        <location filename="../../gui/src/tiles/ghealthssddiskw.ui" line="+26"/>
        <source>SSD</source>
        <translation>SSD</translation>
    </message>
    <message>
        <location line="+160"/>
        <source>Free</source>
        <translation>Libre</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Life</source>
        <translation>Vida útil</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>TBW</source>
        <translation>TBW</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location line="+116"/>
        <source>Quick Test</source>
        <translation>Prueba rápida</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Drive Details</source>
        <translation>Detalles de la unidad</translation>
    </message>
    <message>
        <location line="+211"/>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Retest</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Clear</source>
        <translation>Limpiar</translation>
    </message>
    <message>
        <location line="+219"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>GHealthW</name>
    <message>
        <location filename="../../gui/src/pages/ghealthw.ui" line="+23"/>
        <source>gHealth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+212"/>
        <source>Quick Tests</source>
        <translation>Pruebas rápidas</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>Extended Tests</source>
        <translation>Pruebas extendidas</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>Fix All</source>
        <translation>Reparar todo</translation>
    </message>
    <message>
        <location line="+225"/>
        <source>Select drives to run tests</source>
        <translation>Seleccione las unidades que desea probar</translation>
    </message>
</context>
<context>
    <name>GInstantSecureEraseD</name>
    <message>
        <location filename="../../gui/src/dialogs/ginstantsecureerased.ui" line="+14"/>
        <location line="+56"/>
        <source>Instant Secure Erase</source>
        <translation>Borrado seguro instantáneo</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>Unidad seleccionada</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>PSID</source>
        <translation>PSID</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>This operation will erase all data on the selected drive. Are you sure you want to erase the drive?</source>
        <translation>Esta operación borrará todos los datos de la unidad seleccionada. ¿Seguro que desea borrar la unidad?</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>GLongFixD</name>
    <message>
        <location filename="../../gui/src/dialogs/glongfixd.ui" line="+14"/>
        <location line="+60"/>
        <source>Fix All Long</source>
        <translation>Reparar todo (largo)</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>Unidad seleccionada</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>CAUTION Back up your data. Fixall repairs and replaces bad blocks. Recovery results can vary.</source>
        <translation>PRECAUCIÓN: haga una copia de seguridad de sus datos. «Reparar todo» repara y sustituye los bloques defectuosos. Los resultados pueden variar.</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>GLongGenericD</name>
    <message>
        <location filename="../../gui/src/dialogs/glonggenericd.ui" line="+14"/>
        <location line="+56"/>
        <source>Long Generic Test</source>
        <translation>Prueba genérica larga</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Selected Drive</source>
        <translation>Unidad seleccionada</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>GLongSelfTestD</name>
    <message>
        <location filename="../../gui/src/dialogs/glongselftestd.ui" line="+14"/>
        <location line="+56"/>
        <source>Long Self Test</source>
        <translation>Autoprueba larga</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>Unidad seleccionada</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>GManageLogD</name>
    <message>
        <location filename="../../gui/src/history/gmanagelogd.ui" line="+17"/>
        <source>Manage Logs</source>
        <translation>Administrar registros</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Select Operation</source>
        <translation>Seleccionar operación</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Export Logs</source>
        <translation>Exportar registros</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Clear Logs</source>
        <translation>Borrar registros</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Select Log Type</source>
        <translation>Tipo de registro</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>SMART Logs</source>
        <translation>Registros SMART</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Event Logs</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>All Logs</source>
        <translation>Todos los registros</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Export Log Directory</source>
        <translation>Directorio de exportación</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Log Directory Path</source>
        <translation>Ruta del directorio</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>GNotificationD</name>
    <message>
        <location filename="../../gui/src/dialogs/gnotificationd.ui" line="+14"/>
        <source>gnotificationdialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+97"/>
        <source>Selected Drive</source>
        <translation>Unidad seleccionada</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>GOverwriteEraseFullD</name>
    <message>
        <location filename="../../gui/src/dialogs/goverwriteerasefulld.ui" line="+14"/>
        <location line="+56"/>
        <source>Simple Overwrite</source>
        <translation>Sobrescritura simple</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>Unidad seleccionada</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>This operation will erase all data on the selected drive. Are you sure you want to erase the drive?</source>
        <translation>Esta operación borrará todos los datos de la unidad seleccionada. ¿Seguro que desea borrar la unidad?</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>GSanitizeBlockEraseD</name>
    <message>
        <location filename="../../gui/src/dialogs/gsanitizeblockerased.ui" line="+14"/>
        <location line="+56"/>
        <source>Sanitize Block Erase</source>
        <translation>Sanitize: borrado de bloques</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>Unidad seleccionada</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>This operation will erase all data on the selected drive. This sanitize erase operation is persistent across a power cycle and cannot be stopped. Are you sure you want to erase the drive?</source>
        <translation>Esta operación borrará todos los datos de la unidad seleccionada. Este borrado Sanitize continúa tras un ciclo de apagado y encendido y no se puede detener. ¿Seguro que desea borrar la unidad?</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>GSanitizeCryptoD</name>
    <message>
        <location filename="../../gui/src/dialogs/gsanitizecryptod.ui" line="+14"/>
        <location line="+56"/>
        <source>Sanitize Crypto Erase</source>
        <translation>Sanitize: borrado criptográfico</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>Unidad seleccionada</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>This operation will erase all data on the selected drive. This sanitize erase operation is persistent across a power cycle and cannot be stopped. Are you sure you want to erase the drive?</source>
        <translation>Esta operación borrará todos los datos de la unidad seleccionada. Este borrado Sanitize continúa tras un ciclo de apagado y encendido y no se puede detener. ¿Seguro que desea borrar la unidad?</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>GSanitizeOverwriteD</name>
    <message>
        <location filename="../../gui/src/dialogs/gsanitizeoverwrited.ui" line="+14"/>
        <location line="+56"/>
        <source>Sanitize Overwrite</source>
        <translation>Sanitize: sobrescritura</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>Unidad seleccionada</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>This operation will erase all data on the selected drive. This sanitize erase operation is persistent across a power cycle and cannot be stopped. Are you sure you want to erase the drive?</source>
        <translation>Esta operación borrará todos los datos de la unidad seleccionada. Este borrado Sanitize continúa tras un ciclo de apagado y encendido y no se puede detener. ¿Seguro que desea borrar la unidad?</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>GSelfTestD</name>
    <message>
        <location filename="../../gui/src/dialogs/gselftestd.ui" line="+14"/>
        <location line="+56"/>
        <source>Short Self Test</source>
        <translation>Autoprueba corta</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>Unidad seleccionada</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>GSetMaxLBAD</name>
    <message>
        <location filename="../../gui/src/dialogs/gsetmaxlbad.ui" line="+14"/>
        <location line="+56"/>
        <source>Set Max LBA</source>
        <translation>Establecer LBA máximo</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>CAUTION You can perform this operation only if the user data on the drive is less than the free space needed for the capacity change.</source>
        <translation>PRECAUCIÓN: solo puede realizar esta operación si los datos de usuario de la unidad ocupan menos que el espacio libre necesario para el cambio de capacidad.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Selected Drive</source>
        <translation>Unidad seleccionada</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Current Max LBA</source>
        <translation>LBA máximo actual</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Restore Native capacity</source>
        <translation>Restaurar capacidad nativa</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>New Max LBA</source>
        <translation>Nuevo LBA máximo</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../gui/src/dialogs/gsetmaxlbad.cpp" line="+17"/>
        <source>Invalid Entry</source>
        <translation>Entrada no válida</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter LBA within Current LBA Range</source>
        <translation>Introduzca un LBA dentro del intervalo de LBA actual</translation>
    </message>
</context>
<context>
    <name>GSpinDownD</name>
    <message>
        <location filename="../../gui/src/dialogs/gspindownd.ui" line="+14"/>
        <location line="+56"/>
        <source>Spin Down</source>
        <translation>Detener giro</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>Unidad seleccionada</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;This operation puts the drive in low power mode. Any operation will bring the drive back to normal operating mode.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:12pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;In the case of a HardDrive the platters will spindown.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;Esta operación pone la unidad en modo de bajo consumo. Cualquier operación devolverá la unidad al modo de funcionamiento normal.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:12pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;En un disco duro, los platos dejarán de girar.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>GTestResultD</name>
    <message>
        <location filename="../../gui/src/history/gtestresultd.ui" line="+23"/>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Test Results</source>
        <translation>Resultados de las pruebas</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>Disk</source>
        <translation>Disco</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Status :</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Free :</source>
        <translation>Libre:</translation>
    </message>
</context>
<context>
    <name>GTunableD</name>
    <message>
        <location filename="../../gui/src/dialogs/gtunabled.ui" line="+14"/>
        <location line="+50"/>
        <source>Tunable Capacity</source>
        <translation>Capacidad ajustable</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>Current Size</source>
        <translation>Tamaño actual</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>CAUTION You can perform this operation only if the user data on the drive is less than the free space needed for the capacity change.</source>
        <translation>PRECAUCIÓN: solo puede realizar esta operación si los datos de usuario de la unidad ocupan menos que el espacio libre necesario para el cambio de capacidad.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Change mode to</source>
        <translation>Cambiar al modo</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Change Summary</source>
        <translation>Resumen del cambio</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Selected Drive</source>
        <translation>Unidad seleccionada</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>New Size</source>
        <translation>Nuevo tamaño</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>GTwoMinuteD</name>
    <message>
        <location filename="../../gui/src/dialogs/gtwominuted.ui" line="+14"/>
        <location line="+56"/>
        <source>Two Minute Test</source>
        <translation>Prueba de dos minutos</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>Unidad seleccionada</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>GWriteSameEraseD</name>
    <message>
        <location filename="../../gui/src/dialogs/gwritesameerased.ui" line="+14"/>
        <location line="+50"/>
        <source>Write Same Erase</source>
        <translation>Borrado con Write Same</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>This operation will erase all data on the selected drive. Are you sure you want to erase the drive?</source>
        <translation>Esta operación borrará todos los datos de la unidad seleccionada. ¿Seguro que desea borrar la unidad?</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Current Max LBA</source>
        <translation>LBA máximo actual</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Starting LBA</source>
        <translation>LBA inicial</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>LBA Range</source>
        <translation>Intervalo de LBA</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Selected Drive</source>
        <translation>Unidad seleccionada</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../gui/src/dialogs/gwritesameerased.cpp" line="+17"/>
        <source>Invalid Entry</source>
        <translation>Entrada no válida</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter Start LBA within Current LBA Range</source>
        <translation>Introduzca un LBA inicial dentro del intervalo de LBA actual</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter Range within Max LBA Range</source>
        <translation>Introduzca un intervalo dentro del intervalo de LBA máximo</translation>
    </message>
</context>
<context>
    <name>LanguageSettingsW</name>
    <message>
        <location filename="../../gui/src/shared/languagelist.cpp" line="+26"/>
        <source>English</source>
        <translation>español</translation>
    </message>
    <message>
        <location filename="../../gui/src/settings/languagesettingsw.ui" line="+14"/>
        <source>LanguageSettingsW</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ManageLogDialogBase</name>
    <message>
        <location filename="../../gui/src/history/managelogdialogbase.cpp" line="+129"/>
        <source>Open Directory</source>
        <translation>Abrir directorio</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Please enter valid path for folder.</source>
        <translation>Introduzca una ruta de carpeta válida.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Logs exported successfully. Files created are:</source>
        <translation>Registros exportados correctamente. Archivos creados:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Some of the logs couldn&apos;t be exported. Please check the folder.</source>
        <translation>Algunos registros no se han podido exportar. Compruebe la carpeta.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No logs to be exported.</source>
        <translation>No hay registros para exportar.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>All history for all the Drives on machine cleared successfully.</source>
        <translation>Se ha borrado todo el historial de todas las unidades del equipo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Logs could not be cleared.</source>
        <translation>No se han podido borrar los registros.</translation>
    </message>
</context>
<context>
    <name>NotificationDialogBase</name>
    <message>
        <location filename="../../gui/src/dialogs/notificationdialogbase.cpp" line="+30"/>
        <source>This operation cannot be perfomed on boot drive</source>
        <translation>Esta operación no se puede realizar en la unidad de arranque</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This operation can be performed on only one drive</source>
        <translation>Esta operación solo se puede realizar en una unidad</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This operation is not supported by this drive</source>
        <translation>Esta unidad no admite esta operación</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This operation is not supported by tool</source>
        <translation>La herramienta no admite esta operación</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Some operation already in progress on drive</source>
        <translation>Ya hay una operación en curso en la unidad</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This operation is not supported</source>
        <translation>Esta operación no se admite</translation>
    </message>
</context>
<context>
    <name>NvmeDetailW</name>
    <message>
        <location filename="../../gui/src/details/nvmedetailw.ui" line="+4"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive Description</source>
        <translation>Descripción de la unidad</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Serial Number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Model Number</source>
        <translation>Número de modelo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Form Factor</source>
        <translation>Factor de forma</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Firmware Version</source>
        <translation>Versión de firmware</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>WWN</source>
        <translation>WWN</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Used Space</source>
        <translation>Espacio usado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Free Space</source>
        <translation>Espacio libre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Driver Name</source>
        <translation>Nombre del controlador</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Release Date</source>
        <translation>Fecha de publicación</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Driver Version</source>
        <translation>Versión del controlador</translation>
    </message>
</context>
<context>
    <name>NvmeInterfaceW</name>
    <message>
        <location filename="../../gui/src/details/nvmeinterfacew.ui" line="+4"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive Type</source>
        <translation>Tipo de unidad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NVMe</source>
        <translation>NVMe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interface Type</source>
        <translation>Tipo de interfaz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PCIe Vendor Id</source>
        <translation>ID prov. PCIe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PCIe Sub System Vendor Id</source>
        <translation>ID prov. subsistema PCIe</translation>
    </message>
</context>
<context>
    <name>NvmeSmartW</name>
    <message>
        <location filename="../../gui/src/details/nvmesmartw.ui" line="+5"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OAdvanceHddDiskW</name>
    <message>
        <location filename="../../gui/src/tiles/oadvancehdddiskw.ui" line="+20"/>
        <source>Disks</source>
        <translation>Discos</translation>
    </message>
    <message>
        <location line="+210"/>
        <source>Serial Number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>Test Results</source>
        <translation>Resultados de las pruebas</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Drive Details</source>
        <translation>Detalles de la unidad</translation>
    </message>
    <message>
        <location line="+166"/>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Retest</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Clear</source>
        <translation>Limpiar</translation>
    </message>
    <message>
        <location line="+200"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>OAdvanceSsdDiskW</name>
    <message>
        <location filename="../../gui/src/tiles/oadvancessddiskw.ui" line="+20"/>
        <source>Disks</source>
        <translation>Discos</translation>
    </message>
    <message>
        <location line="+210"/>
        <source>Serial Number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>Test Results</source>
        <translation>Resultados de las pruebas</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Drive Details</source>
        <translation>Detalles de la unidad</translation>
    </message>
    <message>
        <location line="+166"/>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Retest</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Clear</source>
        <translation>Limpiar</translation>
    </message>
    <message>
        <location line="+200"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>OAdvancedW</name>
    <message>
        <location filename="../../gui/src/pages/oadvancedw.ui" line="+14"/>
        <source>oAdvanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+134"/>
        <source>Set Max LBA</source>
        <translation>Establecer LBA máximo</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Tunable Capacity</source>
        <translation>Capacidad ajustable</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Spin Down</source>
        <translation>Detener giro</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Firmware Update</source>
        <translation>Actualización de firmware</translation>
    </message>
    <message>
        <location line="+194"/>
        <source>Select drives to run tests</source>
        <translation>Seleccione las unidades que desea probar</translation>
    </message>
</context>
<context>
    <name>ODetailD</name>
    <message>
        <location filename="../../gui/src/details/odetaild.ui" line="+4"/>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Drive Details</source>
        <translation>Detalles de la unidad</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Status :</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Free :</source>
        <translation>Libre:</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Disk</source>
        <translation>Disco</translation>
    </message>
</context>
<context>
    <name>OEraseW</name>
    <message>
        <location filename="../../gui/src/pages/oerasew.ui" line="+20"/>
        <source>oErase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+165"/>
        <source>Format</source>
        <translation>Formatear</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Short</source>
        <translation>Corto</translation>
    </message>
    <message>
        <location line="+103"/>
        <source>Long</source>
        <translation>Largo</translation>
    </message>
    <message>
        <location line="+225"/>
        <source>Select drives to run tests</source>
        <translation>Seleccione las unidades que desea probar</translation>
    </message>
</context>
<context>
    <name>OFirmwareDownloadD</name>
    <message>
        <location filename="../../gui/src/dialogs/ofirmwaredownloadd.ui" line="+14"/>
        <location line="+60"/>
        <source>Firmware Update</source>
        <translation>Actualización de firmware</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Selected Drive</source>
        <translation>Unidad seleccionada</translation>
    </message>
    <message>
        <location line="+120"/>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Segoe UI Semibold&apos;; font-size:12pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Segoe UI Semibold&apos;; font-size:12pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../gui/src/dialogs/ofirmwaredownloadd.cpp" line="+18"/>
        <source>Select a Firmware File</source>
        <translation>Seleccionar un archivo de firmware</translation>
    </message>
</context>
<context>
    <name>OFixD</name>
    <message>
        <location filename="../../gui/src/dialogs/ofixd.ui" line="+14"/>
        <location line="+58"/>
        <source>Fix All Short</source>
        <translation>Reparar todo (corto)</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Selected Drive</source>
        <translation>Unidad seleccionada</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>CAUTION Back up your data. Fixall repairs and replaces bad blocks. Recovery results can vary.</source>
        <translation>PRECAUCIÓN: haga una copia de seguridad de sus datos. «Reparar todo» repara y sustituye los bloques defectuosos. Los resultados pueden variar.</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>OFormatD</name>
    <message>
        <location filename="../../gui/src/dialogs/oformatd.ui" line="+14"/>
        <location line="+47"/>
        <source>Format</source>
        <translation>Formatear</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Selected Drive</source>
        <translation>Unidad seleccionada</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Protection Information</source>
        <translation>Información de protección</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Sector Size</source>
        <translation>Tam. sector</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>SCSI Options</source>
        <translation>Opciones SCSI</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Disable Certification</source>
        <translation>Desactivar certificación</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Stop On List Read Error</source>
        <translation>Detener si hay error de lectura de lista</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Disable Primary List</source>
        <translation>Desactivar lista primaria (PList)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Discard Grown Defect List</source>
        <translation>Descartar lista de defectos adquiridos (GList)</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>User Data Erase</source>
        <translation>Borrado de datos de usuario</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Crypto Erase</source>
        <translation>Borrado criptográfico</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Secure Erase</source>
        <translation>Borrado seguro</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>PI Location</source>
        <translation>Ubicación de PI</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Beginning</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Extended LBA</source>
        <translation>LBA extendido</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Separate Buffer</source>
        <translation>Búfer independiente</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Metadata</source>
        <translation>Metadatos</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>NVMe Options</source>
        <translation>Opciones NVMe</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>This operation will erase all data on the selected drive. Are you sure you want to erase the drive?</source>
        <translation>Esta operación borrará todos los datos de la unidad seleccionada. ¿Seguro que desea borrar la unidad?</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>OGenericD</name>
    <message>
        <location filename="../../gui/src/dialogs/ogenericd.ui" line="+14"/>
        <location line="+44"/>
        <source>Short Generic Test</source>
        <translation>Prueba genérica corta</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Selected Drive</source>
        <translation>Unidad seleccionada</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>OHealthHddDiskW</name>
    <message>
        <location filename="../../gui/src/tiles/ohealthhdddiskw.ui" line="+20"/>
        <source>Disks</source>
        <translation>Discos</translation>
    </message>
    <message>
        <location line="+151"/>
        <source>Free</source>
        <translation>Libre</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Life</source>
        <translation>Vida útil</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Used Space</source>
        <translation>Usado</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>Quick Test</source>
        <translation>Prueba rápida</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Drive Details</source>
        <translation>Detalles de la unidad</translation>
    </message>
    <message>
        <location line="+199"/>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Retest</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Clear</source>
        <translation>Limpiar</translation>
    </message>
    <message>
        <location line="+206"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>OHealthSsdDiskW</name>
    <message>
        <location filename="../../gui/src/tiles/ohealthssddiskw.ui" line="+26"/>
        <source>SSD</source>
        <translation>SSD</translation>
    </message>
    <message>
        <location line="+165"/>
        <source>Free</source>
        <translation>Libre</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Life</source>
        <translation>Vida útil</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>TBW</source>
        <translation>TBW</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location line="+116"/>
        <source>Quick Test</source>
        <translation>Prueba rápida</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Drive Details</source>
        <translation>Detalles de la unidad</translation>
    </message>
    <message>
        <location line="+199"/>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Retest</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Clear</source>
        <translation>Limpiar</translation>
    </message>
    <message>
        <location line="+212"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>OHealthW</name>
    <message>
        <location filename="../../gui/src/pages/ohealthw.ui" line="+26"/>
        <source>oHealth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+191"/>
        <source>Quick Tests</source>
        <translation>Pruebas rápidas</translation>
    </message>
    <message>
        <location line="+124"/>
        <source>Extended Tests</source>
        <translation>Pruebas extendidas</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>Fix All</source>
        <translation>Reparar todo</translation>
    </message>
    <message>
        <location line="+205"/>
        <source>Select drives to run tests</source>
        <translation>Seleccione las unidades que desea probar</translation>
    </message>
</context>
<context>
    <name>OInstantSecureEraseD</name>
    <message>
        <location filename="../../gui/src/dialogs/oinstantsecureerased.ui" line="+14"/>
        <location line="+44"/>
        <source>Instant Secure Erase</source>
        <translation>Borrado seguro instantáneo</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Selected Drive</source>
        <translation>Unidad seleccionada</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>PSID</source>
        <translation>PSID</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>This operation will erase all data on the selected drive. Are you sure you want to erase the drive?</source>
        <translation>Esta operación borrará todos los datos de la unidad seleccionada. ¿Seguro que desea borrar la unidad?</translation>
    </message>
</context>
<context>
    <name>OLongFixD</name>
    <message>
        <location filename="../../gui/src/dialogs/olongfixd.ui" line="+14"/>
        <location line="+58"/>
        <source>Fix All Long</source>
        <translation>Reparar todo (largo)</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Selected Drive</source>
        <translation>Unidad seleccionada</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>CAUTION Back up your data. Fixall repairs and replaces bad blocks. Recovery results can vary.</source>
        <translation>PRECAUCIÓN: haga una copia de seguridad de sus datos. «Reparar todo» repara y sustituye los bloques defectuosos. Los resultados pueden variar.</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>OLongGenericD</name>
    <message>
        <location filename="../../gui/src/dialogs/olonggenericd.ui" line="+14"/>
        <location line="+44"/>
        <source>Long Generic Test</source>
        <translation>Prueba genérica larga</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Selected Drive</source>
        <translation>Unidad seleccionada</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>OLongSelfTestD</name>
    <message>
        <location filename="../../gui/src/dialogs/olongselftestd.ui" line="+14"/>
        <location line="+44"/>
        <source>Long Self Test</source>
        <translation>Autoprueba larga</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Selected Drive</source>
        <translation>Unidad seleccionada</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>OManageLogD</name>
    <message>
        <location filename="../../gui/src/history/omanagelogd.ui" line="+17"/>
        <source>Manage Logs</source>
        <translation>Administrar registros</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Select Operation</source>
        <translation>Seleccionar operación</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Export Logs</source>
        <translation>Exportar registros</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Clear Logs</source>
        <translation>Borrar registros</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Select Log Type</source>
        <translation>Tipo de registro</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>SMART Logs</source>
        <translation>Registros SMART</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Event Logs</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>All Logs</source>
        <translation>Todos los registros</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Export Log Directory</source>
        <translation>Directorio de exportación</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Log Directory Path</source>
        <translation>Ruta del directorio</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ONotificationD</name>
    <message>
        <location filename="../../gui/src/dialogs/onotificationd.ui" line="+14"/>
        <source>onotificationdialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+97"/>
        <source>Selected Drive</source>
        <translation>Unidad seleccionada</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>OOverwriteEraseFullD</name>
    <message>
        <location filename="../../gui/src/dialogs/ooverwriteerasefulld.ui" line="+14"/>
        <location line="+44"/>
        <source>Simple Overwrite</source>
        <translation>Sobrescritura simple</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Selected Drive</source>
        <translation>Unidad seleccionada</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>This operation will erase all data on the selected drive. Are you sure you want to erase the drive?</source>
        <translation>Esta operación borrará todos los datos de la unidad seleccionada. ¿Seguro que desea borrar la unidad?</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>OSanitizeBlockEraseD</name>
    <message>
        <location filename="../../gui/src/dialogs/osanitizeblockerased.ui" line="+14"/>
        <location line="+44"/>
        <source>Sanitize Block Erase</source>
        <translation>Sanitize: borrado de bloques</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Selected Drive</source>
        <translation>Unidad seleccionada</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>This operation will erase all data on the selected drive. This sanitize erase operation is persistent across a power cycle and cannot be stopped. Are you sure you want to erase the drive?</source>
        <translation>Esta operación borrará todos los datos de la unidad seleccionada. Este borrado Sanitize continúa tras un ciclo de apagado y encendido y no se puede detener. ¿Seguro que desea borrar la unidad?</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>OSanitizeCryptoD</name>
    <message>
        <location filename="../../gui/src/dialogs/osanitizecryptod.ui" line="+14"/>
        <location line="+44"/>
        <source>Sanitize Crypto Erase</source>
        <translation>Sanitize: borrado criptográfico</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Selected Drive</source>
        <translation>Unidad seleccionada</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>This operation will erase all data on the selected drive. This sanitize erase operation is persistent across a power cycle and cannot be stopped. Are you sure you want to erase the drive?</source>
        <translation>Esta operación borrará todos los datos de la unidad seleccionada. Este borrado Sanitize continúa tras un ciclo de apagado y encendido y no se puede detener. ¿Seguro que desea borrar la unidad?</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>OSanitizeOverwriteD</name>
    <message>
        <location filename="../../gui/src/dialogs/osanitizeoverwrited.ui" line="+14"/>
        <location line="+44"/>
        <source>Sanitize Overwrite</source>
        <translation>Sanitize: sobrescritura</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Selected Drive</source>
        <translation>Unidad seleccionada</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>This operation will erase all data on the selected drive. This sanitize erase operation is persistent across a power cycle and cannot be stopped. Are you sure you want to erase the drive?</source>
        <translation>Esta operación borrará todos los datos de la unidad seleccionada. Este borrado Sanitize continúa tras un ciclo de apagado y encendido y no se puede detener. ¿Seguro que desea borrar la unidad?</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>OSelfTestD</name>
    <message>
        <location filename="../../gui/src/dialogs/oselftestd.ui" line="+14"/>
        <location line="+44"/>
        <source>Short Self Test</source>
        <translation>Autoprueba corta</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Selected Drive</source>
        <translation>Unidad seleccionada</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>OSetMaxLBAD</name>
    <message>
        <location filename="../../gui/src/dialogs/osetmaxlbad.ui" line="+14"/>
        <location line="+44"/>
        <source>Set Max LBA</source>
        <translation>Establecer LBA máximo</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>CAUTION You can perform this operation only if the user data on the drive is less than the free space needed for the capacity change.</source>
        <translation>PRECAUCIÓN: solo puede realizar esta operación si los datos de usuario de la unidad ocupan menos que el espacio libre necesario para el cambio de capacidad.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Selected Drive</source>
        <translation>Unidad seleccionada</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Current Max LBA</source>
        <translation>LBA máximo actual</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Restore Native capacity</source>
        <translation>Restaurar capacidad nativa</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>New Max LBA</source>
        <translation>Nuevo LBA máximo</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../gui/src/dialogs/osetmaxlbad.cpp" line="+17"/>
        <source>Invalid Entry</source>
        <translation>Entrada no válida</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter LBA within Current LBA Range</source>
        <translation>Introduzca un LBA dentro del intervalo de LBA actual</translation>
    </message>
</context>
<context>
    <name>OSpinDownD</name>
    <message>
        <location filename="../../gui/src/dialogs/ospindownd.ui" line="+14"/>
        <location line="+44"/>
        <source>Spin Down</source>
        <translation>Detener giro</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Selected Drive</source>
        <translation>Unidad seleccionada</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;This operation puts the drive in low power mode. Any operation will bring the drive back to normal operating mode.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:12pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;In the case of a HardDrive the platters will spindown.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;Esta operación pone la unidad en modo de bajo consumo. Cualquier operación devolverá la unidad al modo de funcionamiento normal.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:12pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;En un disco duro, los platos dejarán de girar.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>OTestResultD</name>
    <message>
        <location filename="../../gui/src/history/otestresultd.ui" line="+23"/>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Test Results</source>
        <translation>Resultados de las pruebas</translation>
    </message>
    <message>
        <location line="+137"/>
        <source>Disk</source>
        <translation>Disco</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Status :</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Free :</source>
        <translation>Libre:</translation>
    </message>
</context>
<context>
    <name>OTunableD</name>
    <message>
        <location filename="../../gui/src/dialogs/otunabled.ui" line="+14"/>
        <location line="+38"/>
        <source>Tunable Capacity</source>
        <translation>Capacidad ajustable</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Current Size</source>
        <translation>Tamaño actual</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>CAUTION You can perform this operation only if the user data on the drive is less than the free space needed for the capacity change.</source>
        <translation>PRECAUCIÓN: solo puede realizar esta operación si los datos de usuario de la unidad ocupan menos que el espacio libre necesario para el cambio de capacidad.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Change mode to</source>
        <translation>Cambiar al modo</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Change Summary</source>
        <translation>Resumen del cambio</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Selected Drive</source>
        <translation>Unidad seleccionada</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>New Size</source>
        <translation>Nuevo tamaño</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>OTwoMinuteD</name>
    <message>
        <location filename="../../gui/src/dialogs/otwominuted.ui" line="+14"/>
        <location line="+44"/>
        <source>Two Minute Test</source>
        <translation>Prueba de dos minutos</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Selected Drive</source>
        <translation>Unidad seleccionada</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>OWriteSameEraseD</name>
    <message>
        <location filename="../../gui/src/dialogs/owritesameerased.ui" line="+14"/>
        <location line="+38"/>
        <source>Write Same Erase</source>
        <translation>Borrado con Write Same</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>This operation will erase all data on the selected drive. Are you sure you want to erase the drive?</source>
        <translation>Esta operación borrará todos los datos de la unidad seleccionada. ¿Seguro que desea borrar la unidad?</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Current Max LBA</source>
        <translation>LBA máximo actual</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Starting LBA</source>
        <translation>LBA inicial</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>LBA Range</source>
        <translation>Intervalo de LBA</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Selected Drive</source>
        <translation>Unidad seleccionada</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../gui/src/dialogs/owritesameerased.cpp" line="+17"/>
        <source>Invalid Entry</source>
        <translation>Entrada no válida</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter Start LBA within Current LBA Range</source>
        <translation>Introduzca un LBA inicial dentro del intervalo de LBA actual</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter Range within Max LBA Range</source>
        <translation>Introduzca un intervalo dentro del intervalo de LBA máximo</translation>
    </message>
</context>
<context>
    <name>OperationInformation</name>
    <message>
        <location filename="../../app/include/utils/operationinformation.h" line="+27"/>
        <source>Firmware Update</source>
        <translation>Actualización de firmware</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fix All Short</source>
        <translation>Reparar todo (corto)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fix All Long</source>
        <translation>Reparar todo (largo)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Format</source>
        <translation>Formatear</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Instant Secure Erase</source>
        <translation>Borrado seguro instantáneo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Long Generic Test</source>
        <translation>Prueba genérica larga</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Long Self Test</source>
        <translation>Autoprueba larga</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sanitize Crypto Erase</source>
        <translation>Sanitize: borrado criptográfico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sanitize Overwrite</source>
        <translation>Sanitize: sobrescritura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set Max LBA</source>
        <translation>Establecer LBA máximo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Short Generic Test</source>
        <translation>Prueba genérica corta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Short Self Test</source>
        <translation>Autoprueba corta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Simple Overwrite</source>
        <translation>Sobrescritura simple</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spin Down</source>
        <translation>Detener giro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tunable Capacity</source>
        <translation>Capacidad ajustable</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Two Minute Test</source>
        <translation>Prueba de dos minutos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write Same Erase</source>
        <translation>Borrado con Write Same</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sanitize Block Erase</source>
        <translation>Sanitize: borrado de bloques</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Selected drive is boot drive</source>
        <translation>La unidad seleccionada es la unidad de arranque</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Partial log extracted</source>
        <translation>Registro extraído parcialmente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Multiple drives selected for operation</source>
        <translation>Varias unidades seleccionadas para la operación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation not supported by drive</source>
        <translation>La unidad no admite la operación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tool cannot process this operation</source>
        <translation>La herramienta no puede procesar esta operación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation already in progress</source>
        <translation>La operación ya está en curso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation aborted as tool has been closed</source>
        <translation>Operación interrumpida porque se cerró la herramienta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid parameters for operation</source>
        <translation>Parámetros no válidos para la operación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Read LBA error count exceeded</source>
        <translation>Se superó el número de errores de lectura de LBA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repair LBA count exceeded</source>
        <translation>Se superó el número de LBA que reparar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repair LBA failed</source>
        <translation>Error al reparar el LBA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DST aborted</source>
        <translation>DST interrumpido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DST not started</source>
        <translation>DST no iniciado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DST failed</source>
        <translation>DST fallido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No valid error LBA found</source>
        <translation>No se encontró ningún LBA erróneo válido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid file</source>
        <translation>Archivo no válido</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Failed To Start</source>
        <translation>No se pudo iniciar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Started</source>
        <translation>Iniciado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aborted</source>
        <translation>Interrumpido</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>Failed</source>
        <translation>Fallido</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Passed</source>
        <translation>Superado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
</context>
<context>
    <name>OperationWidgetBase</name>
    <message>
        <location filename="../../gui/src/pages/pagebuttons.cpp" line="+7"/>
        <source>Short Self Test</source>
        <translation>Autoprueba corta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Short Generic Test</source>
        <translation>Prueba genérica corta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Long Self Test</source>
        <translation>Autoprueba larga</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Long Generic Test</source>
        <translation>Prueba genérica larga</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 Minute Generic Test</source>
        <translation>Prueba genérica de 2 minutos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Long</source>
        <translation>Largo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Short</source>
        <translation>Corto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sanitize Crypto Erase</source>
        <translation>Sanitize: borrado criptográfico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Instant Secure Erase</source>
        <translation>Borrado seguro instantáneo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sanitize Block Erase</source>
        <translation>Sanitize: borrado de bloques</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sanitize Overwrite</source>
        <translation>Sanitize: sobrescritura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Simple Overwrite</source>
        <translation>Sobrescritura simple</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write Same Erase</source>
        <translation>Borrado con Write Same</translation>
    </message>
    <message>
        <location filename="../../gui/src/pages/operationwidgetbase.cpp" line="+137"/>
        <source>SSD</source>
        <translation>SSD</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>HDD</source>
        <translation>HDD</translation>
    </message>
    <message>
        <location line="+202"/>
        <source>Select drives to run tests</source>
        <translation>Seleccione las unidades que desea probar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>drive(s) selected</source>
        <translation>unidad(es) seleccionada(s)</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Refresh is in progress</source>
        <translation>Actualización en curso</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <location filename="../../app/src/services/standardbuttontexts.cpp" line="+9"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>RegisterEvent</name>
    <message>
        <location filename="../../app/src/services/eventtexts.cpp" line="+12"/>
        <source>Device password Attempt Counter has exceeded.</source>
        <translation>Se ha superado el contador de intentos de contraseña del dispositivo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The maximum number of unlock attempt has exhausted. Please check the password you are using. If you are using recovery password to unlock the drive, make sure the drive master password capability bit is set properly to accept the recovery password.</source>
        <translation>Se ha agotado el número máximo de intentos de desbloqueo. Compruebe la contraseña que está usando. Si usa la contraseña de recuperación para desbloquear la unidad, asegúrese de que el bit Master Password Capability de la unidad esté configurado correctamente para aceptar la contraseña de recuperación.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Device password Attempt Counter has been reset.</source>
        <translation>Se ha restablecido el contador de intentos de contraseña del dispositivo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The password lock has been cleared. The user or recovery password may now be used.</source>
        <translation>Se ha eliminado el bloqueo por contraseña. Ya se puede usar la contraseña de usuario o de recuperación.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>APM is disabled.</source>
        <translation>APM está desactivado.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>APM is enabled.</source>
        <translation>APM está activado.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device Added</source>
        <translation>Dispositivo agregado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device Removed</source>
        <translation>Dispositivo quitado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device power state has changed to</source>
        <translation>El estado de energía del dispositivo ha cambiado a</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device security state has changed to</source>
        <translation>El estado de seguridad del dispositivo ha cambiado a</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>from</source>
        <translation>desde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current APM Level is</source>
        <translation>El nivel de APM actual es</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>APM Level has changed to</source>
        <translation>El nivel de APM ha cambiado a</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Active</source>
        <translation>Activo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Idle</source>
        <translation>Inactivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Standby</source>
        <translation>En espera</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sleep</source>
        <translation>Suspensión</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Active Or Idle</source>
        <translation>Activo o inactivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+46"/>
        <location line="+37"/>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <location line="-74"/>
        <source>The power management state changed to Active. The disk was in a power saving mode and now it is consuming the full power.</source>
        <translation>El estado de administración de energía ha cambiado a Activo. El disco estaba en modo de ahorro de energía y ahora consume toda la energía.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The power management state changed to Idle. The disk has entered a power saving mode. Any access will bring the drive back to the Active state.</source>
        <translation>El estado de administración de energía ha cambiado a Inactivo. El disco ha entrado en modo de ahorro de energía. Cualquier acceso devolverá la unidad al estado Activo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The power management state changed to Standby. The disk has entered a power saving mode. Any access will bring the drive back to the Active state.</source>
        <translation>El estado de administración de energía ha cambiado a En espera. El disco ha entrado en modo de ahorro de energía. Cualquier acceso devolverá la unidad al estado Activo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The operating system has sent a command to put the disk in a power saving mode.</source>
        <translation>El sistema operativo ha enviado un comando para poner el disco en modo de ahorro de energía.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The operating system has sent a command to bring the disk out of power saving.</source>
        <translation>El sistema operativo ha enviado un comando para sacar el disco del modo de ahorro de energía.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Something has prevent this program from reading the power state.</source>
        <translation>Algo ha impedido que este programa lea el estado de energía.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>SEC1 - security disabled, not locked, not frozen</source>
        <translation>SEC1 - seguridad desactivada, no bloqueado, no congelado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SEC2 - security disabled, not locked, frozen</source>
        <translation>SEC2 - seguridad desactivada, no bloqueado, congelado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SEC4 - security enabled, locked, not frozen</source>
        <translation>SEC4 - seguridad activada, bloqueado, no congelado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SEC5 - security enabled, not locked, not frozen</source>
        <translation>SEC5 - seguridad activada, no bloqueado, no congelado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SEC6 - security enabled, not locked, frozen</source>
        <translation>SEC6 - seguridad activada, no bloqueado, congelado</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Device security state has changed to SEC1.</source>
        <translation>El estado de seguridad del dispositivo ha cambiado a SEC1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Device security state has changed to SEC2.</source>
        <translation>El estado de seguridad del dispositivo ha cambiado a SEC2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Device security state has changed to SEC4.</source>
        <translation>El estado de seguridad del dispositivo ha cambiado a SEC4.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Device security state has changed to SEC5.</source>
        <translation>El estado de seguridad del dispositivo ha cambiado a SEC5.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Device security state has changed to SEC6.</source>
        <translation>El estado de seguridad del dispositivo ha cambiado a SEC6.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Device security state has changed to Unknown.</source>
        <translation>El estado de seguridad del dispositivo ha cambiado a Desconocido.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Reserved</source>
        <translation>Reservado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Minimum power consumption with Standby</source>
        <translation>Consumo mínimo con espera</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Intermediate power management levels with Standby</source>
        <translation>Niveles intermedios de administración de energía con espera</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Minimum power consumption without Standby</source>
        <translation>Consumo mínimo sin espera</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Intermediate power management levels without Standby</source>
        <translation>Niveles intermedios de administración de energía sin espera</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Maximum performance</source>
        <translation>Rendimiento máximo</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>SMART overall-health assessment test result PASSED, but at least one of the SMART attributes breached the threshold in the past.</source>
        <translation>Resultado de la evaluación global de estado SMART: SUPERADA, pero al menos un atributo SMART superó el umbral en el pasado.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The disk is operating correctly now. Log shows a previous error condition.</source>
        <translation>El disco funciona correctamente ahora. El registro muestra una condición de error anterior.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>SMART overall-health assessment test result FAILED, Disk failure is expected soon.</source>
        <translation>Resultado de la evaluación global de estado SMART: FALLIDA. Se prevé un fallo del disco en breve.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The disk has detected a hardware condition that may cause the disk to fail soon.</source>
        <translation>El disco ha detectado una condición de hardware que puede provocar su fallo en breve.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>SMART overall-health assessment test result FAILED as at least one of the SMART attributes breached the threshold.</source>
        <translation>Resultado de la evaluación global de estado SMART: FALLIDA, porque al menos un atributo SMART ha superado el umbral.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The disk has detected a hardware condition that is out of operating range.</source>
        <translation>El disco ha detectado una condición de hardware fuera del intervalo de funcionamiento.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>SMART overall-health status is Unknown.</source>
        <translation>El estado global SMART es desconocido.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to read the disk status.</source>
        <translation>No se puede leer el estado del disco.</translation>
    </message>
</context>
<context>
    <name>SasHddDetailW</name>
    <message>
        <location filename="../../gui/src/details/sashdddetailw.ui" line="+4"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive Description</source>
        <translation>Descripción de la unidad</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Serial Number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Model Number</source>
        <translation>Número de modelo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Form Factor</source>
        <translation>Factor de forma</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Firmware Version</source>
        <translation>Versión de firmware</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>WWN</source>
        <translation>WWN</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Used Space</source>
        <translation>Espacio usado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Free Space</source>
        <translation>Espacio libre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Logical Sector Size (B)</source>
        <translation>Tamaño de sector lógico (B)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Physical Sector Size (B)</source>
        <translation>Tamaño de sector físico (B)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Max LBA</source>
        <translation>LBA máx.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Native Max LBA</source>
        <translation>LBA máx. nativo</translation>
    </message>
</context>
<context>
    <name>SasHddInterfaceW</name>
    <message>
        <location filename="../../gui/src/details/sashddinterfacew.ui" line="+4"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive Type</source>
        <translation>Tipo de unidad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SAS</source>
        <translation>SAS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interface Type</source>
        <translation>Tipo de interfaz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>NCQ</source>
        <translation>NCQ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SAS Interface Speeds Supported</source>
        <translation>Velocidades de interfaz SAS admitidas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SAS Version Supported</source>
        <translation>Versión SAS admitida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Negotiated SAS Interface Speed</source>
        <translation>Velocidad de interfaz SAS negociada</translation>
    </message>
</context>
<context>
    <name>SasHddPowerW</name>
    <message>
        <location filename="../../gui/src/details/sashddpowerw.ui" line="+4"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power On Hours</source>
        <translation>Horas de funcionamiento</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Capabilities</source>
        <translation>Funciones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>APM Supported</source>
        <translation>APM admitido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PUIS Supported</source>
        <translation>PUIS admitido</translation>
    </message>
</context>
<context>
    <name>SasHddSecurityW</name>
    <message>
        <location filename="../../gui/src/details/sashddsecurityw.ui" line="+4"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Security Supported</source>
        <translation>Seguridad admitida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Security Enabled</source>
        <translation>Seguridad activada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCG Supported</source>
        <translation>TCG admitido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Security Locked</source>
        <translation>Seguridad bloqueada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frozen</source>
        <translation>Congelado</translation>
    </message>
</context>
<context>
    <name>SasSsdDetailW</name>
    <message>
        <location filename="../../gui/src/details/sasssddetailw.ui" line="+4"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive Description</source>
        <translation>Descripción de la unidad</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Serial Number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Model Number</source>
        <translation>Número de modelo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Form Factor</source>
        <translation>Factor de forma</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Firmware Version</source>
        <translation>Versión de firmware</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>WWN</source>
        <translation>WWN</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Used Space</source>
        <translation>Espacio usado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Free Space</source>
        <translation>Espacio libre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Logical Sector Size (B)</source>
        <translation>Tamaño de sector lógico (B)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Physical Sector Size (B)</source>
        <translation>Tamaño de sector físico (B)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Max LBA</source>
        <translation>LBA máx.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Native Max LBA</source>
        <translation>LBA máx. nativo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Driver Name</source>
        <translation>Nombre del controlador</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Release Date</source>
        <translation>Fecha de publicación</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Driver Version</source>
        <translation>Versión del controlador</translation>
    </message>
</context>
<context>
    <name>SasSsdInterfaceW</name>
    <message>
        <location filename="../../gui/src/details/sasssdinterfacew.ui" line="+4"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive Type</source>
        <translation>Tipo de unidad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SCSI</source>
        <translation>SCSI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interface Type</source>
        <translation>Tipo de interfaz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>NCQ</source>
        <translation>NCQ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SAS Interface Speeds Supported</source>
        <translation>Velocidades de interfaz SAS admitidas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SAS Version Supported</source>
        <translation>Versión SAS admitida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Negotiated SAS Interface Speed</source>
        <translation>Velocidad de interfaz SAS negociada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SAS Link Power State</source>
        <translation>Estado de energía del enlace SAS</translation>
    </message>
</context>
<context>
    <name>SasSsdPowerW</name>
    <message>
        <location filename="../../gui/src/details/sasssdpowerw.ui" line="+4"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power State</source>
        <translation>Estado de energía</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power On Hours</source>
        <translation>Horas de funcionamiento</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Capabilities</source>
        <translation>Funciones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>APM Supported</source>
        <translation>APM admitido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PUIS Supported</source>
        <translation>PUIS admitido</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>APM State</source>
        <translation>Estado de APM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>APM Level</source>
        <translation>Nivel de APM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PUIS State</source>
        <translation>Estado de PUIS</translation>
    </message>
</context>
<context>
    <name>SasSsdSecurityW</name>
    <message>
        <location filename="../../gui/src/details/sasssdsecurityw.ui" line="+4"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Security Supported</source>
        <translation>Seguridad admitida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Security Enabled</source>
        <translation>Seguridad activada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCG Supported</source>
        <translation>TCG admitido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Security Locked</source>
        <translation>Seguridad bloqueada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frozen</source>
        <translation>Congelado</translation>
    </message>
</context>
<context>
    <name>SataHddDetailW</name>
    <message>
        <location filename="../../gui/src/details/satahdddetailw.ui" line="+4"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive Description</source>
        <translation>Descripción de la unidad</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Serial Number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Model Number</source>
        <translation>Número de modelo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Form Factor</source>
        <translation>Factor de forma</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Firmware Version</source>
        <translation>Versión de firmware</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>WWN</source>
        <translation>WWN</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Used Space</source>
        <translation>Espacio usado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Free Space</source>
        <translation>Espacio libre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Logical Sector Size (B)</source>
        <translation>Tamaño de sector lógico (B)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Physical Sector Size (B)</source>
        <translation>Tamaño de sector físico (B)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Max LBA</source>
        <translation>LBA máx.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Native Max LBA</source>
        <translation>LBA máx. nativo</translation>
    </message>
</context>
<context>
    <name>SataHddInterfaceW</name>
    <message>
        <location filename="../../gui/src/details/satahddinterfacew.ui" line="+4"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive Type</source>
        <translation>Tipo de unidad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SATA</source>
        <translation>SATA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interface Type</source>
        <translation>Tipo de interfaz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>NCQ</source>
        <translation>NCQ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SATA Interface Speeds Supported</source>
        <translation>Velocidades de interfaz SATA admitidas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ATA Version Supported</source>
        <translation>Versión ATA admitida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Negotiated SATA Interface Speed</source>
        <translation>Velocidad de interfaz SATA negociada</translation>
    </message>
</context>
<context>
    <name>SataHddPowerW</name>
    <message>
        <location filename="../../gui/src/details/satahddpowerw.ui" line="+4"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power On Hours</source>
        <translation>Horas de funcionamiento</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Capabilities</source>
        <translation>Funciones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>APM Supported</source>
        <translation>APM admitido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PUIS Supported</source>
        <translation>PUIS admitido</translation>
    </message>
</context>
<context>
    <name>SataHddSecurityW</name>
    <message>
        <location filename="../../gui/src/details/satahddsecurityw.ui" line="+4"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Security Supported</source>
        <translation>Seguridad admitida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Security Enabled</source>
        <translation>Seguridad activada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCG Supported</source>
        <translation>TCG admitido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Security Locked</source>
        <translation>Seguridad bloqueada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frozen</source>
        <translation>Congelado</translation>
    </message>
</context>
<context>
    <name>SataHddSmartW</name>
    <message>
        <location filename="../../gui/src/details/satahddsmartw.ui" line="+5"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SataSsdDetailW</name>
    <message>
        <location filename="../../gui/src/details/satassddetailw.ui" line="+4"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive Description</source>
        <translation>Descripción de la unidad</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Serial Number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Model Number</source>
        <translation>Número de modelo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Form Factor</source>
        <translation>Factor de forma</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Firmware Version</source>
        <translation>Versión de firmware</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>WWN</source>
        <translation>WWN</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Used Space</source>
        <translation>Espacio usado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Free Space</source>
        <translation>Espacio libre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Logical Sector Size (B)</source>
        <translation>Tamaño de sector lógico (B)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Physical Sector Size (B)</source>
        <translation>Tamaño de sector físico (B)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Max LBA</source>
        <translation>LBA máx.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Native Max LBA</source>
        <translation>LBA máx. nativo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Driver Name</source>
        <translation>Nombre del controlador</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Release Date</source>
        <translation>Fecha de publicación</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Driver Version</source>
        <translation>Versión del controlador</translation>
    </message>
</context>
<context>
    <name>SataSsdInterfaceW</name>
    <message>
        <location filename="../../gui/src/details/satassdinterfacew.ui" line="+4"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive Type</source>
        <translation>Tipo de unidad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SATA</source>
        <translation>SATA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interface Type</source>
        <translation>Tipo de interfaz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>NCQ</source>
        <translation>NCQ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SATA Interface Speeds Supported</source>
        <translation>Velocidades de interfaz SATA admitidas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ATA Version Supported</source>
        <translation>Versión ATA admitida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Negotiated SATA Interface Speed</source>
        <translation>Velocidad de interfaz SATA negociada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SATA Link Power State</source>
        <translation>Estado de energía del enlace SATA</translation>
    </message>
</context>
<context>
    <name>SataSsdPowerW</name>
    <message>
        <location filename="../../gui/src/details/satassdpowerw.ui" line="+4"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power State</source>
        <translation>Estado de energía</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power On Hours</source>
        <translation>Horas de funcionamiento</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Capabilities</source>
        <translation>Funciones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>APM Supported</source>
        <translation>APM admitido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PUIS Supported</source>
        <translation>PUIS admitido</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>APM State</source>
        <translation>Estado de APM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>APM Level</source>
        <translation>Nivel de APM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PUIS State</source>
        <translation>Estado de PUIS</translation>
    </message>
</context>
<context>
    <name>SataSsdSecurityW</name>
    <message>
        <location filename="../../gui/src/details/satassdsecurityw.ui" line="+4"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Security Supported</source>
        <translation>Seguridad admitida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Security Enabled</source>
        <translation>Seguridad activada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCG Supported</source>
        <translation>TCG admitido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Security Locked</source>
        <translation>Seguridad bloqueada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frozen</source>
        <translation>Congelado</translation>
    </message>
</context>
<context>
    <name>SataSsdSmartW</name>
    <message>
        <location filename="../../gui/src/details/satassdsmartw.ui" line="+5"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsD</name>
    <message>
        <location filename="../../gui/src/settings/settingsd.ui" line="+17"/>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <location line="+164"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <location filename="../../gui/src/settings/settingsd.cpp" line="+33"/>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>The setting could not be saved. It holds until the program is closed.</source>
        <translation>No se ha podido guardar la configuración. Se mantendrá hasta que se cierre el programa.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Language is already selected.</source>
        <translation>Este idioma ya está seleccionado.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Theme is already selected.</source>
        <translation>Este tema ya está seleccionado.</translation>
    </message>
</context>
<context>
    <name>TestResultDialogBase</name>
    <message>
        <location filename="../../gui/src/history/testresultdialogbase.cpp" line="+46"/>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
</context>
<context>
    <name>ThemeSettingsW</name>
    <message>
        <location filename="../../gui/src/settings/themesettingsw.ui" line="+14"/>
        <source>ThemeSettingsW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+41"/>
        <source>Selected</source>
        <translation>Elegido</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Please select a theme from the options below.</source>
        <translation>Seleccione un tema entre las opciones siguientes.</translation>
    </message>
</context>
<context>
    <name>TunableDialogBase</name>
    <message>
        <location filename="../../gui/src/dialogs/tunabledialogbase.cpp" line="+51"/>
        <source>Performance Optimized</source>
        <translation>Optimizado para rendimiento</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Performance Optimized Mode: Increase your random write performance. Less capacity will be available.</source>
        <translation>Modo optimizado para rendimiento: aumenta el rendimiento de escritura aleatoria. Habrá menos capacidad disponible.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Capacity Optimized</source>
        <translation>Optimizado para capacidad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Capacity Optimized Mode: Increase your capacity to store all your data. Your random performance may be affected.</source>
        <translation>Modo optimizado para capacidad: aumenta la capacidad para almacenar todos sus datos. El rendimiento aleatorio puede verse afectado.</translation>
    </message>
</context>
<context>
    <name>UtilityW</name>
    <message>
        <location filename="../../gui/src/utility/utilityw.ui" line="+31"/>
        <source>UtilityW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+190"/>
        <source>Tool Update</source>
        <translation>Actualización de la herramienta</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>A link to upgrades to this tool.</source>
        <translation>Un enlace a las actualizaciones de esta herramienta.</translation>
    </message>
    <message>
        <location line="+157"/>
        <source>Create Bootable</source>
        <translation>Crear medio de arranque</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Create Bootable creates a bootable USB drive which runs a Linux version of Drevane.</source>
        <translation>«Crear medio de arranque» crea una unidad USB de arranque que ejecuta una versión de Drevane para Linux.</translation>
    </message>
    <message>
        <location line="+151"/>
        <source>Orrindale</source>
        <translation>Orrindale</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>A link to Orrindale software that creates and formats partition, allows cloning data to a new drive and backing up your data. This feature is only available on Windows.</source>
        <translation>Un enlace al software Orrindale, que crea y formatea particiones y permite clonar datos en una unidad nueva y hacer copias de seguridad de sus datos. Esta función solo está disponible en Windows.</translation>
    </message>
    <message>
        <location line="+148"/>
        <source>Manage Logs</source>
        <translation>Administrar registros</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>The operation manages the event and SMART attribute history data for audit purposes.</source>
        <translation>Esta operación administra el historial de eventos y atributos SMART con fines de auditoría.</translation>
    </message>
    <message>
        <location filename="../../gui/src/utility/utilityw.cpp" line="+95"/>
        <source>Development is in progress. This option will be available soon.</source>
        <translation>En desarrollo. Esta opción estará disponible pronto.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Seems Like latest version of Drevane already installed.</source>
        <translation>Parece que ya está instalada la versión más reciente de Drevane.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The check for a newer version of Drevane failed.</source>
        <translation>No se ha podido comprobar si hay una versión más reciente de Drevane.</translation>
    </message>
    <message>
        <location filename="../../gui/src/shared/releaseoffer.cpp" line="-3"/>
        <source>A new version of Drevane is available.</source>
        <translation>Hay disponible una nueva versión de Drevane.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Do you want to download it?</source>
        <translation>¿Desea descargarla?</translation>
    </message>
    <message>
        <location filename="../../gui/src/shared/closequestion.cpp" line="+4"/>
        <source>Operation(s) In Progress. Closing will leave drive in Intermittent State. Still want to continue?</source>
        <translation>Hay operaciones en curso. Si cierra ahora, la unidad quedará en un estado indeterminado. ¿Desea continuar de todos modos?</translation>
    </message>
</context>
</TS>
