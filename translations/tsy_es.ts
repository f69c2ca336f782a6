<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>Developed by</source>
        <translation>Desarrollado por</translation>
    </message>
    <message>
        <source>Conception and Design</source>
        <translation>Concepción y diseño</translation>
    </message>
    <message>
        <source>Translations</source>
        <translation>Traducciones</translation>
    </message>
    <message>
        <source>Software Development &amp;amp; Testing</source>
        <translation>Desarrollo de software &amp;amp; pruebas</translation>
    </message>
    <message>
        <source>Libraries and Modules</source>
        <translation>Bibliotecas y módulos</translation>
    </message>
    <message>
        <source>License terms</source>
        <translation>Condiciones de licencia</translation>
    </message>
    <message>
        <source>View our license terms</source>
        <translation>Ver nuestras condiciones de licencia</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Notas de la versión</translation>
    </message>
    <message>
        <source>Third-party licenses</source>
        <translation>Licencias de terceros</translation>
    </message>
    <message>
        <source>Open the license texts of the third-party software</source>
        <translation>Abrir los textos de licencia del software de terceros</translation>
    </message>
</context>
<context>
    <name>AmbitusViewSchemaController</name>
    <message>
        <source>Transparency: %1%</source>
        <translation>Transparencia: %1%</translation>
    </message>
</context>
<context>
    <name>AnalyzerInputOptionsDialog</name>
    <message>
        <source>&lt;b&gt;Frequency Resolution = Analyzer Accuracy&lt;/b&gt;&lt;br/&gt;Smallest difference in Hz the analyzer can distinguish.&lt;br/&gt;&lt;b&gt;Caution:&lt;/b&gt; A finer resolution needs more processing power.</source>
        <translation>&lt;b&gt;Resolución de frecuencia = precisión del analizador&lt;/b&gt;&lt;br/&gt;La menor diferencia en Hz que el analizador puede distinguir.&lt;br/&gt;&lt;b&gt;Atención:&lt;/b&gt; una resolución más fina requiere más potencia de cálculo.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Spectrum Frequency Resolution&lt;/b&gt;&lt;br/&gt;The spectrum can use a finer frequency resolution than the spectrogram, for precise measurements at little extra cost.</source>
        <translation>&lt;b&gt;Resolución de frecuencia del espectro&lt;/b&gt;&lt;br/&gt;El espectro puede usar una resolución de frecuencia más fina que el espectrograma, para mediciones precisas con poco coste adicional.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Time Window Format&lt;/b&gt;&lt;br/&gt;How the spectrum time window is entered: as updates per second, milliseconds, or the maximum duration for the selected frequency resolution.</source>
        <translation>&lt;b&gt;Formato de la ventana temporal&lt;/b&gt;&lt;br/&gt;Cómo se introduce la ventana temporal del espectro: como actualizaciones por segundo, milisegundos o la duración máxima para la resolución de frecuencia elegida.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Spectrum Time Window Value&lt;/b&gt;&lt;br/&gt;The time window each spectrum is calculated from. More updates per second give finer time resolution but coarser frequency resolution.</source>
        <translation>&lt;b&gt;Valor de la ventana temporal del espectro&lt;/b&gt;&lt;br/&gt;La ventana temporal a partir de la cual se calcula cada espectro. Más actualizaciones por segundo dan una resolución temporal más fina pero una resolución de frecuencia más gruesa.</translation>
    </message>
    <message>
        <source>Use the same time window for the spectrogram and the spectrum. Uncheck to set the spectrum window separately.</source>
        <translation>Usar la misma ventana temporal para el espectrograma y el espectro. Desmarque para ajustar la ventana del espectro por separado.</translation>
    </message>
    <message>
        <source>Applied to each buffer to reduce frequency leakage.</source>
        <translation>Se aplica a cada búfer para reducir la fuga espectral.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Spectrum Averaging Duration&lt;/b&gt;&lt;br/&gt;The spectrum is averaged over this sliding time window during recording and playback to reduce flickering. Shorter durations react faster, longer ones are more stable.</source>
        <translation>&lt;b&gt;Duración del promediado del espectro&lt;/b&gt;&lt;br/&gt;El espectro se promedia sobre esta ventana temporal deslizante durante la grabación y la reproducción para reducir el parpadeo. Las duraciones cortas reaccionan más rápido; las largas son más estables.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Long-Term Average Spectrum Overlap&lt;/b&gt;&lt;br/&gt;Spectra per second from which the average spectrum of the selected time range is calculated.</source>
        <translation>&lt;b&gt;Solapamiento del espectro promedio a largo plazo&lt;/b&gt;&lt;br/&gt;Espectros por segundo a partir de los cuales se calcula el espectro promedio del intervalo de tiempo seleccionado.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Pitch Detection Time Window&lt;/b&gt;&lt;br/&gt;The window length in samples, with the lowest detectable pitch. Longer windows detect lower pitches but react more slowly.</source>
        <translation>&lt;b&gt;Ventana temporal de detección de altura&lt;/b&gt;&lt;br/&gt;La longitud de la ventana en muestras, con la altura más grave detectable. Las ventanas más largas detectan alturas más graves pero reaccionan más despacio.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Lowest Frequency&lt;/b&gt;&lt;br/&gt;Pitch detection ignores frequencies below this value.</source>
        <translation>&lt;b&gt;Frecuencia más baja&lt;/b&gt;&lt;br/&gt;La detección de altura ignora las frecuencias por debajo de este valor.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Highest Frequency&lt;/b&gt;&lt;br/&gt;Pitch detection ignores frequencies above this value.</source>
        <translation>&lt;b&gt;Frecuencia más alta&lt;/b&gt;&lt;br/&gt;La detección de altura ignora las frecuencias por encima de este valor.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Minimum Clarity Threshold&lt;/b&gt;&lt;br/&gt;Accept a detected pitch only above this clarity. Higher values give fewer but more reliable results.</source>
        <translation>&lt;b&gt;Umbral mínimo de claridad&lt;/b&gt;&lt;br/&gt;Aceptar una altura detectada solo por encima de esta claridad. Los valores altos dan menos resultados, pero más fiables.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Minimum Intensity Threshold&lt;/b&gt;&lt;br/&gt;Detect a pitch only above this level, in dB, to ignore weak signals and background noise.</source>
        <translation>&lt;b&gt;Umbral mínimo de intensidad&lt;/b&gt;&lt;br/&gt;Detectar una altura solo por encima de este nivel, en dB, para ignorar señales débiles y ruido de fondo.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Prefer Harmonic Fundamental&lt;/b&gt;&lt;br/&gt;Detect the fundamental of harmonic sounds rather than their loudest harmonic.</source>
        <translation>&lt;b&gt;Preferir la fundamental armónica&lt;/b&gt;&lt;br/&gt;Detectar la fundamental de los sonidos armónicos en lugar de su armónico más fuerte.</translation>
    </message>
    <message>
        <source>Manage Profile</source>
        <translation>Gestionar perfil</translation>
    </message>
    <message>
        <source>&lt;b&gt;Profile Selection&lt;/b&gt;&lt;br/&gt;Predefined or user-defined profiles with settings for a purpose, such as singing, speech or non-harmonic instruments.</source>
        <translation>&lt;b&gt;Selección de perfil&lt;/b&gt;&lt;br/&gt;Perfiles predefinidos o definidos por el usuario con ajustes para un fin, como canto, habla o instrumentos no armónicos.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Manage Profiles&lt;/b&gt;&lt;br/&gt;Reload, save, rename, or delete user-defined profiles.</source>
        <translation>&lt;b&gt;Gestionar perfiles&lt;/b&gt;&lt;br/&gt;Recargar, guardar, renombrar o eliminar perfiles definidos por el usuario.</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recargar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Updates per Second</source>
        <translation>Actualizaciones por segundo</translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>Milisegundos</translation>
    </message>
    <message>
        <source>Maximum Frequency Resolution</source>
        <translation>Resolución de frecuencia máxima</translation>
    </message>
    <message>
        <source>min</source>
        <translation>mín</translation>
    </message>
</context>
<context>
    <name>AnalyzerInputOptionsForm</name>
    <message>
        <source>Analyzer Settings</source>
        <translation>Ajustes del analizador</translation>
    </message>
    <message>
        <source>Spectral Analysis</source>
        <translation>Análisis espectral</translation>
    </message>
    <message>
        <source>(8192 points per transform)</source>
        <translation>(8192 puntos por transformada)</translation>
    </message>
    <message>
        <source>Spectrogram Resolution:</source>
        <translation>Resolución del espectrograma:</translation>
    </message>
    <message>
        <source>Spectrum Resolution:</source>
        <translation>Resolución del espectro:</translation>
    </message>
    <message>
        <source>Spectrogram</source>
        <translation>Espectrograma</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Espectro</translation>
    </message>
    <message>
        <source>FFT Time Window:</source>
        <translation>Ventana temporal FFT:</translation>
    </message>
    <message>
        <source>Link time windows</source>
        <translation>Vincular ventanas temporales</translation>
    </message>
    <message>
        <source>Updates / second (83 ms, 3680 samples)</source>
        <translation>Actualizaciones / segundo (83 ms, 3680 muestras)</translation>
    </message>
    <message>
        <source>FFT-Window Function:</source>
        <translation>Función de ventana FFT:</translation>
    </message>
    <message>
        <source>LTAS Overlap:</source>
        <translation>Solapamiento LTAS:</translation>
    </message>
    <message>
        <source>Spectrum Averaging:</source>
        <translation>Promediado del espectro:</translation>
    </message>
    <message>
        <source>Pitch Detection</source>
        <translation>Detección de altura</translation>
    </message>
    <message>
        <source>updates / second</source>
        <translation>actualizaciones / segundo</translation>
    </message>
    <message>
        <source>Pitch Detection Time Window:</source>
        <translation>Ventana temporal de detección de altura:</translation>
    </message>
    <message>
        <source>Frequency range to detect:</source>
        <translation>Rango de frecuencias a detectar:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Minimum Clarity:</source>
        <translation>Claridad mínima:</translation>
    </message>
    <message>
        <source>Minimum Intensity:</source>
        <translation>Intensidad mínima:</translation>
    </message>
    <message>
        <source>Prefer harmonic fundamental</source>
        <translation>Preferir la fundamental armónica</translation>
    </message>
</context>
<context>
    <name>AnalyzerOutputOptionsDialog</name>
    <message>
        <source>&lt;b&gt;Long-Term View&lt;/b&gt;&lt;br/&gt;Show the Long-Term View: spectrogram and pitch.</source>
        <translation>&lt;b&gt;Vista a largo plazo&lt;/b&gt;&lt;br/&gt;Mostrar la vista a largo plazo: espectrograma y altura.</translation>
    </message>
    <message>
        <source>The spectrogram shows how the frequency intensities change over time.</source>
        <translation>El espectrograma muestra cómo cambian las intensidades de las frecuencias a lo largo del tiempo.</translation>
    </message>
    <message>
        <source>Show the fundamental pitch on the spectrogram.</source>
        <translation>Mostrar la altura fundamental sobre el espectrograma.</translation>
    </message>
    <message>
        <source>Show the mean fundamental frequency over time.</source>
        <translation>Mostrar la frecuencia fundamental media a lo largo del tiempo.</translation>
    </message>
    <message>
        <source>Show the spectral peaks on the Spectrogram.</source>
        <translation>Mostrar los picos espectrales sobre el espectrograma.</translation>
    </message>
    <message>
        <source>Show the Piano next to the Spectrogram.</source>
        <translation>Mostrar el piano junto al espectrograma.</translation>
    </message>
    <message>
        <source>Show the Staff View next to the Spectrogram.</source>
        <translation>Mostrar la vista de pentagrama junto al espectrograma.</translation>
    </message>
    <message>
        <source>Spectrogram has vertical frequency axis, and horizontal time axis.</source>
        <translation>El espectrograma tiene el eje de frecuencia vertical y el eje de tiempo horizontal.</translation>
    </message>
    <message>
        <source>Spectrogram has horizontal frequency axis, and vertical time axis.</source>
        <translation>El espectrograma tiene el eje de frecuencia horizontal y el eje de tiempo vertical.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Short-Term View&lt;/b&gt;&lt;br/&gt;Show the Short-Term View: spectrum, average spectrum and pitch.</source>
        <translation>&lt;b&gt;Vista a corto plazo&lt;/b&gt;&lt;br/&gt;Mostrar la vista a corto plazo: espectro, espectro promedio y altura.</translation>
    </message>
    <message>
        <source>The spectrum displays the intensities of each frequency at the current time position.</source>
        <translation>El espectro muestra las intensidades de cada frecuencia en la posición de tiempo actual.</translation>
    </message>
    <message>
        <source>Show the current fundamental pitch on top of the spectrum.</source>
        <translation>Mostrar la altura fundamental actual encima del espectro.</translation>
    </message>
    <message>
        <source>Show the unfiltered spectrum behind the filtered one.</source>
        <translation>Mostrar el espectro sin filtrar detrás del filtrado.</translation>
    </message>
    <message>
        <source>Show the resonance curve of the Sound Generator on the Spectrum.</source>
        <translation>Mostrar la curva de resonancia del generador de sonido sobre el espectro.</translation>
    </message>
    <message>
        <source>Show the average spectrum of the selection and of the checked markers.</source>
        <translation>Mostrar el espectro promedio de la selección y de los marcadores marcados.</translation>
    </message>
    <message>
        <source>Show the Piano next to the Spectrum.</source>
        <translation>Mostrar el piano junto al espectro.</translation>
    </message>
    <message>
        <source>Show the Staff View next to the Spectrum.</source>
        <translation>Mostrar la vista de pentagrama junto al espectro.</translation>
    </message>
    <message>
        <source>Spectrum has vertical frequency axis, and horizontal intensity axis.</source>
        <translation>El espectro tiene el eje de frecuencia vertical y el eje de intensidad horizontal.</translation>
    </message>
    <message>
        <source>Spectrum has horizontal frequency axis, and vertical intensity axis.</source>
        <translation>El espectro tiene el eje de frecuencia horizontal y el eje de intensidad vertical.</translation>
    </message>
    <message>
        <source>Show a horizontal spectrum below the spectrogram instead of next to it.</source>
        <translation>Mostrar un espectro horizontal debajo del espectrograma en lugar de a su lado.</translation>
    </message>
    <message>
        <source>Display the smoothed short-term spectrum.</source>
        <translation>Mostrar el espectro a corto plazo suavizado.</translation>
    </message>
    <message>
        <source>Smooth the average spectra of the selection and of the checked markers.</source>
        <translation>Suavizar los espectros promedio de la selección y de los marcadores marcados.</translation>
    </message>
    <message>
        <source>Radius over which the curve is averaged for smoothing.</source>
        <translation>Radio sobre el que se promedia la curva para suavizarla.</translation>
    </message>
    <message>
        <source>Smoothing radius as a percentage of the fundamental.</source>
        <translation>Radio de suavizado como porcentaje de la fundamental.</translation>
    </message>
    <message>
        <source>Smoothing radius in Hz, independent of the pitch.</source>
        <translation>Radio de suavizado en Hz, independiente de la altura.</translation>
    </message>
    <message>
        <source>Fill the spectrum with a gradient that fades with intensity.</source>
        <translation>Rellenar el espectro con un degradado que se desvanece con la intensidad.</translation>
    </message>
    <message>
        <source>Scale the spectrum so that its loudest point is at 0 dB.</source>
        <translation>Escalar el espectro para que su punto más fuerte esté en 0 dB.</translation>
    </message>
    <message>
        <source>Show the note name of the current pitch on the Short-Term View.</source>
        <translation>Mostrar el nombre de nota de la altura actual en la vista a corto plazo.</translation>
    </message>
    <message>
        <source>Show the frequency of the current pitch on the Short-Term View.</source>
        <translation>Mostrar la frecuencia de la altura actual en la vista a corto plazo.</translation>
    </message>
    <message>
        <source>Show the intensity of the current pitch on the Short-Term View.</source>
        <translation>Mostrar la intensidad de la altura actual en la vista a corto plazo.</translation>
    </message>
    <message>
        <source>Highlight the note at the cursor on the Piano and the Staff View.</source>
        <translation>Resaltar la nota bajo el cursor en el piano y en la vista de pentagrama.</translation>
    </message>
    <message>
        <source>Label each detected harmonic with its number (H1, H2, etc.) on the spectrum.</source>
        <translation>Etiquetar cada armónico detectado con su número (H1, H2, etc.) en el espectro.</translation>
    </message>
</context>
<context>
    <name>AnalyzerOutputOptionsForm</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Long-Term View</source>
        <translation>Vista a largo plazo</translation>
    </message>
    <message>
        <source>Spectrogram</source>
        <translation>Espectrograma</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Mean Pitch</source>
        <translation>Altura media</translation>
    </message>
    <message>
        <source>Peaks</source>
        <translation>Picos</translation>
    </message>
    <message>
        <source>Generator Resonances</source>
        <translation>Resonancias del generador</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>Piano</translation>
    </message>
    <message>
        <source>Staff View</source>
        <translation>Vista de pentagrama</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>spacer</source>
        <translation>espaciador</translation>
    </message>
    <message>
        <source>Short-Term View</source>
        <translation>Vista a corto plazo</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Espectro</translation>
    </message>
    <message>
        <source>Unfiltered Spectrum</source>
        <translation>Espectro sin filtrar</translation>
    </message>
    <message>
        <source>Average Spectra</source>
        <translation>Espectros promedio</translation>
    </message>
    <message>
        <source>Below Spectrogram</source>
        <translation>Bajo el espectrograma</translation>
    </message>
    <message>
        <source>Smoothed Curves</source>
        <translation>Curvas suavizadas</translation>
    </message>
    <message>
        <source>Short-Term Spectrum</source>
        <translation>Espectro a corto plazo</translation>
    </message>
    <message>
        <source>Relative (% of pitch)</source>
        <translation>Relativo (% de la altura)</translation>
    </message>
    <message>
        <source>Absolute (Hz)</source>
        <translation>Absoluto (Hz)</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Radio:</translation>
    </message>
    <message>
        <source>Spectrum Type</source>
        <translation>Tipo de espectro</translation>
    </message>
    <message>
        <source>Use gradient fill</source>
        <translation>Usar relleno degradado</translation>
    </message>
    <message>
        <source>Normalize Spectrum</source>
        <translation>Normalizar espectro</translation>
    </message>
    <message>
        <source>Pitch and Cursor Text Display</source>
        <translation>Texto de altura y cursor</translation>
    </message>
    <message>
        <source>Note name</source>
        <translation>Nombre de nota</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>Highlight current note</source>
        <translation>Resaltar la nota actual</translation>
    </message>
    <message>
        <source>Label harmonics</source>
        <translation>Etiquetar armónicos</translation>
    </message>
    <message>
        <source>Outline only</source>
        <translation>Solo contorno</translation>
    </message>
    <message>
        <source>Outline and Monochrome Fill</source>
        <translation>Contorno y relleno monocromo</translation>
    </message>
    <message>
        <source>Stacked Fill</source>
        <translation>Relleno apilado</translation>
    </message>
    <message>
        <source>Peak Fill</source>
        <translation>Relleno de picos</translation>
    </message>
</context>
<context>
    <name>AnalyzerViewSettingsParent</name>
    <message>
        <source>Analyzer View</source>
        <translation>Vista del analizador</translation>
    </message>
    <message>
        <source>Acoustic</source>
        <translation>Acústica</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Forma de onda</translation>
    </message>
    <message>
        <source>Peaks</source>
        <translation>Picos</translation>
    </message>
    <message>
        <source>Vibrato</source>
        <translation>Vibrato</translation>
    </message>
    <message>
        <source>EGG</source>
        <translation>EGG</translation>
    </message>
</context>
<context>
    <name>AppNewDocumentDialogs</name>
    <message>
        <source>Edit file</source>
        <translation>Editar archivo</translation>
    </message>
</context>
<context>
    <name>AudioCompressionController</name>
    <message>
        <source>WAV - uncompressed</source>
        <translation>WAV - sin comprimir</translation>
    </message>
    <message>
        <source>FLAC - lossless</source>
        <translation>FLAC - sin pérdida</translation>
    </message>
    <message>
        <source>MP3 - lossy</source>
        <translation>MP3 - con pérdida</translation>
    </message>
    <message>
        <source>Ogg Vorbis - lossy</source>
        <translation>Ogg Vorbis - con pérdida</translation>
    </message>
    <message>
        <source>AAC (.m4a) - lossy</source>
        <translation>AAC (.m4a) - con pérdida</translation>
    </message>
    <message>
        <source>ALAC (.m4a) - lossless</source>
        <translation>ALAC (.m4a) - sin pérdida</translation>
    </message>
    <message>
        <source>Opus - lossy</source>
        <translation>Opus - con pérdida</translation>
    </message>
    <message>
        <source>Bit depth:</source>
        <translation>Profundidad de bits:</translation>
    </message>
    <message>
        <source>Bit depth of the exported samples. Higher is more precise.</source>
        <translation>Profundidad de bits de las muestras exportadas. Cuanto mayor, más precisa.</translation>
    </message>
    <message>
        <source>%1-bit</source>
        <translation>%1 bits</translation>
    </message>
    <message>
        <source>32-bit float</source>
        <translation>32 bits flotante</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Calidad:</translation>
    </message>
    <message>
        <source>MP3 encoding quality. A higher bitrate / lower V-number is better quality and a larger file.</source>
        <translation>Calidad de codificación MP3. Una tasa de bits mayor / un número V menor da más calidad y un archivo más grande.</translation>
    </message>
    <message>
        <source>320 kbit/s (CBR)</source>
        <translation>320 kbit/s (CBR)</translation>
    </message>
    <message>
        <source>V0 (~245 kbit/s, best VBR)</source>
        <translation>V0 (~245 kbit/s, mejor VBR)</translation>
    </message>
    <message>
        <source>V2 (~190 kbit/s)</source>
        <translation>V2 (~190 kbit/s)</translation>
    </message>
    <message>
        <source>V4 (~165 kbit/s)</source>
        <translation>V4 (~165 kbit/s)</translation>
    </message>
    <message>
        <source>V6 (~130 kbit/s)</source>
        <translation>V6 (~130 kbit/s)</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Tasa de bits:</translation>
    </message>
    <message>
        <source>Target audio bitrate. Higher is better quality and a larger file.</source>
        <translation>Tasa de bits de audio objetivo. Cuanto mayor, más calidad y un archivo más grande.</translation>
    </message>
    <message>
        <source>%1 kbit/s</source>
        <translation>%1 kbit/s</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>Compresión:</translation>
    </message>
    <message>
        <source>FLAC compression level: higher is smaller but slower. Quality is always lossless.</source>
        <translation>Nivel de compresión FLAC: más alto es más pequeño pero más lento. La calidad siempre es sin pérdida.</translation>
    </message>
    <message>
        <source>0 - fastest</source>
        <translation>0 - el más rápido</translation>
    </message>
    <message>
        <source>5 - default</source>
        <translation>5 - predeterminado</translation>
    </message>
    <message>
        <source>8 - smallest</source>
        <translation>8 - el más pequeño</translation>
    </message>
</context>
<context>
    <name>CKalventGraphApp</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>The online help of %1 is currently unavailable.&lt;br&gt;&lt;br&gt;A PDF of the manual can be downloaded from </source>
        <translation>La ayuda en línea de %1 no está disponible en este momento.&lt;br&gt;&lt;br&gt;Puede descargar un PDF del manual desde </translation>
    </message>
    <message>
        <source>Please drag the old %1 to the Trash.</source>
        <translation>Arrastre el antiguo %1 a la Papelera.</translation>
    </message>
</context>
<context>
    <name>CameraSettingsDialog</name>
    <message>
        <source>Exposure</source>
        <translation>Exposición</translation>
    </message>
    <message>
        <source>Focus / Zoom</source>
        <translation>Enfoque / zoom</translation>
    </message>
    <message>
        <source>White balance</source>
        <translation>Balance de blancos</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Exposure time</source>
        <translation>Tiempo de exposición</translation>
    </message>
    <message>
        <source>Auto exposure</source>
        <translation>Exposición automática</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Ganancia</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Enfoque</translation>
    </message>
    <message>
        <source>Auto focus</source>
        <translation>Enfoque automático</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Auto white balance</source>
        <translation>Balance de blancos automático</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Nitidez</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>Backlight compensation</source>
        <translation>Compensación de contraluz</translation>
    </message>
    <message>
        <source>Power line frequency</source>
        <translation>Frecuencia de la red eléctrica</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Ajustes de la cámara</translation>
    </message>
    <message>
        <source>This camera does not expose any adjustable settings.</source>
        <translation>Esta cámara no ofrece ningún ajuste modificable.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>50 Hz</source>
        <translation>50 Hz</translation>
    </message>
    <message>
        <source>60 Hz</source>
        <translation>60 Hz</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
</context>
<context>
    <name>ClockDriftGeneratorDialog</name>
    <message>
        <source>1280 x 720 (720p)</source>
        <translation>1280 x 720 (720p)</translation>
    </message>
    <message>
        <source>1920 x 1080 (1080p)</source>
        <translation>1920 x 1080 (1080p)</translation>
    </message>
    <message>
        <source>3840 x 2160 (4K)</source>
        <translation>3840 x 2160 (4K)</translation>
    </message>
    <message>
        <source>H.264 (plays everywhere)</source>
        <translation>H.264 (se reproduce en todas partes)</translation>
    </message>
    <message>
        <source>H.265 (smaller files)</source>
        <translation>H.265 (archivos más pequeños)</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generar</translation>
    </message>
    <message>
        <source>Generate Clock Drift Reference</source>
        <translation>Generar referencia de deriva de reloj</translation>
    </message>
    <message>
        <source>A reference recording for measuring clock drift between devices that record the same event. Each second has its own audio pitch, and the clock face shows the exact frame.</source>
        <translation>Una grabación de referencia para medir la deriva de reloj entre dispositivos que graban el mismo evento. Cada segundo tiene su propia altura de audio y la esfera del reloj muestra el fotograma exacto.</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Duración:</translation>
    </message>
    <message>
        <source>Length of the recording. Pick a value or type one; fractions are allowed.</source>
        <translation>Duración de la grabación. Elija un valor o escriba uno; se admiten fracciones.</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Uncheck to generate only the click track.</source>
        <translation>Desmarque para generar solo la pista de clics.</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Resolución:</translation>
    </message>
    <message>
        <source>Frame size; the layout scales with the height.</source>
        <translation>Tamaño del fotograma; la disposición se escala con la altura.</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Fotogramas por segundo:</translation>
    </message>
    <message>
        <source>Frames per second; the dial has one tick per frame. Match the camera you measure. The broadcast rates are in the list.</source>
        <translation>Fotogramas por segundo; el dial tiene una marca por fotograma. Haga coincidir la cámara que mide. Las tasas de emisión están en la lista.</translation>
    </message>
    <message>
        <source>fps</source>
        <translation>fps</translation>
    </message>
    <message>
        <source>Codec:</source>
        <translation>Códec:</translation>
    </message>
    <message>
        <source>H.264 plays everywhere. H.265 files are about half the size but need the HEVC extensions on Windows; without an H.265 encoder, H.264 is used.</source>
        <translation>H.264 se reproduce en todas partes. Los archivos H.265 ocupan aproximadamente la mitad, pero necesitan las extensiones HEVC en Windows; sin un codificador H.265, se usa H.264.</translation>
    </message>
    <message>
        <source>Starts at:</source>
        <translation>Empieza en:</translation>
    </message>
    <message>
        <source>Where frame 0 starts in the clip; a still card fills the time before it. A/V offset = audio start minus video start.</source>
        <translation>Dónde empieza el fotograma 0 en el clip; una imagen fija llena el tiempo anterior. Desfase A/V = inicio del audio menos inicio del vídeo.</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Uncheck for a silent clip.</source>
        <translation>Desmarque para un clip sin sonido.</translation>
    </message>
    <message>
        <source>Where the second-0 marker starts in the track; silence fills the time before it. A/V offset = audio start minus video start.</source>
        <translation>Dónde empieza el marcador del segundo 0 en la pista; el silencio llena el tiempo anterior. Desfase A/V = inicio del audio menos inicio del vídeo.</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Carpeta:</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Examinar…</translation>
    </message>
    <message>
        <source>Video File:</source>
        <translation>Archivo de vídeo:</translation>
    </message>
    <message>
        <source>Audio File:</source>
        <translation>Archivo de audio:</translation>
    </message>
    <message>
        <source>Estimate</source>
        <translation>Estimación</translation>
    </message>
    <message>
        <source>Frames:</source>
        <translation>Fotogramas:</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Tamaño del archivo:</translation>
    </message>
    <message>
        <source>Generation Time:</source>
        <translation>Tiempo de generación:</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>+ %1 lead-in</source>
        <translation>+ %1 de preámbulo</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Rough estimates for a reference machine. The file is usually smaller than estimated.</source>
        <translation>Estimaciones aproximadas para una máquina de referencia. El archivo suele ser más pequeño de lo estimado.</translation>
    </message>
    <message>
        <source>The click track is saved as a 48 kHz float mono .wav, with a lossless copy in the clip.</source>
        <translation>La pista de clics se guarda como .wav mono flotante de 48 kHz, con una copia sin pérdida en el clip.</translation>
    </message>
    <message>
        <source>The click track is saved as a 48 kHz float mono .wav.</source>
        <translation>La pista de clics se guarda como .wav mono flotante de 48 kHz.</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Carpeta de salida</translation>
    </message>
    <message>
        <source>Generating this file is estimated to take about %1, and cannot be paused.</source>
        <translation>Se estima que generar este archivo tardará unos %1 y no se puede pausar.</translation>
    </message>
    <message>
        <source>Start it now?</source>
        <translation>¿Empezar ahora?</translation>
    </message>
    <message>
        <source>The video generator is not available in this build.</source>
        <translation>El generador de vídeo no está disponible en esta compilación.</translation>
    </message>
    <message>
        <source>The file could not be generated. See the log file for details.</source>
        <translation>No se pudo generar el archivo. Consulte el archivo de registro para más detalles.</translation>
    </message>
</context>
<context>
    <name>ColorGradientEditor</name>
    <message>
        <source>Set Color</source>
        <translation>Definir color</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>ColorPanelButton2</name>
    <message>
        <source>Click to edit</source>
        <translation>Clic para editar</translation>
    </message>
    <message>
        <source>Current width</source>
        <translation>Grosor actual</translation>
    </message>
    <message>
        <source>Click to edit %1</source>
        <translation>Clic para editar %1</translation>
    </message>
    <message>
        <source>Pick color for %1</source>
        <translation>Elegir color para %1</translation>
    </message>
</context>
<context>
    <name>ColorSchemeDialog</name>
    <message>
        <source>Colormap Editor</source>
        <translation>Editor de mapas de color</translation>
    </message>
    <message>
        <source>Selected Colormap</source>
        <translation>Mapa de color seleccionado</translation>
    </message>
    <message>
        <source>Select the current colormap.</source>
        <translation>Seleccionar el mapa de color actual.</translation>
    </message>
    <message>
        <source>Save current colormap under a new name.</source>
        <translation>Guardar el mapa de color actual con un nombre nuevo.</translation>
    </message>
    <message>
        <source>Delete current colormap.</source>
        <translation>Eliminar el mapa de color actual.</translation>
    </message>
    <message>
        <source>Make current color profile read-only to prevent accidental changes or deletion.</source>
        <translation>Hacer de solo lectura el perfil de color actual para evitar cambios o eliminaciones accidentales.</translation>
    </message>
</context>
<context>
    <name>ColorSchemeLinkedColors</name>
    <message>
        <source>Linked UI Colors</source>
        <translation>Colores de interfaz vinculados</translation>
    </message>
</context>
<context>
    <name>ColorSchemeSettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Displayed Dynamic Range</source>
        <translation>Rango dinámico mostrado</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Brillo:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Contraste:</translation>
    </message>
    <message>
        <source>Noise Floor:</source>
        <translation>Suelo de ruido:</translation>
    </message>
    <message>
        <source>Height Shading</source>
        <translation>Sombreado de altura</translation>
    </message>
    <message>
        <source>Use shaded relief</source>
        <translation>Usar relieve sombreado</translation>
    </message>
    <message>
        <source>Control Points</source>
        <translation>Puntos de control</translation>
    </message>
    <message>
        <source>Space Evenly</source>
        <translation>Espaciar uniformemente</translation>
    </message>
    <message>
        <source>Reverse Order</source>
        <translation>Invertir orden</translation>
    </message>
    <message>
        <source>Interpolation:</source>
        <translation>Interpolación:</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generar</translation>
    </message>
    <message>
        <source>Use function:</source>
        <translation>Usar función:</translation>
    </message>
    <message>
        <source>Gamma:</source>
        <translation>Gamma:</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>Desplazamiento:</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Rango:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Lineal</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Suave</translation>
    </message>
    <message>
        <source>Sinebow</source>
        <translation>Sinebow</translation>
    </message>
    <message>
        <source>&lt;b&gt;Dynamic Range Top (Brightness)&lt;/b&gt;&lt;br/&gt;Intensities above this value are shown at full brightness.</source>
        <translation>&lt;b&gt;Tope del rango dinámico (brillo)&lt;/b&gt;&lt;br/&gt;Las intensidades por encima de este valor se muestran con brillo máximo.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Displayed Dynamic Range (Contrast)&lt;/b&gt;&lt;br/&gt;A wide range shows loud and quiet parts together; a narrow range shows only the louder parts, with more contrast.</source>
        <translation>&lt;b&gt;Rango dinámico mostrado (contraste)&lt;/b&gt;&lt;br/&gt;Un rango amplio muestra juntas las partes fuertes y las suaves; un rango estrecho muestra solo las partes más fuertes, con más contraste.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Spectrum Noise Floor&lt;/b&gt;&lt;br/&gt;Extends the spectrum below the dynamic range by this many dB, so its noise floor stays visible. The spectrogram and the normalized spectrum are not affected.</source>
        <translation>&lt;b&gt;Suelo de ruido del espectro&lt;/b&gt;&lt;br/&gt;Extiende el espectro por debajo del rango dinámico tantos dB, para que su suelo de ruido siga visible. El espectrograma y el espectro normalizado no se ven afectados.</translation>
    </message>
    <message>
        <source>Shade the spectrogram like a relief map, with intensity as height.</source>
        <translation>Sombrear el espectrograma como un mapa en relieve, con la intensidad como altura.</translation>
    </message>
    <message>
        <source>Space the control points evenly across the colormap.</source>
        <translation>Espaciar los puntos de control uniformemente a lo largo del mapa de color.</translation>
    </message>
    <message>
        <source>Click to reverse the order of the control points.</source>
        <translation>Haga clic para invertir el orden de los puntos de control.</translation>
    </message>
    <message>
        <source>How colors blend between control points: None (hard edges), Linear or Smooth (cubic).</source>
        <translation>Cómo se mezclan los colores entre los puntos de control: Ninguna (bordes nítidos), Lineal o Suave (cúbica).</translation>
    </message>
    <message>
        <source>Generate the colormap from a function instead of control points.</source>
        <translation>Generar el mapa de color a partir de una función en lugar de puntos de control.</translation>
    </message>
    <message>
        <source>Function that generates the colormap.</source>
        <translation>Función que genera el mapa de color.</translation>
    </message>
    <message>
        <source>Gamma exponent applied to the generator function. Values below 1 brighten the colormap; values above 1 darken it.</source>
        <translation>Exponente gamma aplicado a la función generadora. Los valores menores que 1 aclaran el mapa de color; los mayores que 1 lo oscurecen.</translation>
    </message>
    <message>
        <source>Phase offset of the generator function. Shifts the colormap along the hue cycle.</source>
        <translation>Desfase de fase de la función generadora. Desplaza el mapa de color a lo largo del ciclo de tonos.</translation>
    </message>
    <message>
        <source>Range covered by the generator function. Negative values reverse the color order.</source>
        <translation>Rango cubierto por la función generadora. Los valores negativos invierten el orden de los colores.</translation>
    </message>
</context>
<context>
    <name>ColorTable</name>
    <message>
        <source>Playback Position Line</source>
        <translation>Línea de posición de reproducción</translation>
    </message>
    <message>
        <source>Time Cursor Line</source>
        <translation>Línea del cursor de tiempo</translation>
    </message>
    <message>
        <source>Selection Line</source>
        <translation>Línea de selección</translation>
    </message>
    <message>
        <source>Empty Background</source>
        <translation>Fondo vacío</translation>
    </message>
    <message>
        <source>Selected Background</source>
        <translation>Fondo seleccionado</translation>
    </message>
    <message>
        <source>Background Line</source>
        <translation>Línea de fondo</translation>
    </message>
    <message>
        <source>Spectrum Line</source>
        <translation>Línea del espectro</translation>
    </message>
    <message>
        <source>Spectrum Fill</source>
        <translation>Relleno del espectro</translation>
    </message>
    <message>
        <source>Unfiltered Spectrum Line</source>
        <translation>Línea del espectro sin filtrar</translation>
    </message>
    <message>
        <source>Average Spectrum Line</source>
        <translation>Línea del espectro promedio</translation>
    </message>
    <message>
        <source>Pitch Line</source>
        <translation>Línea de altura</translation>
    </message>
    <message>
        <source>Pitch Text</source>
        <translation>Texto de altura</translation>
    </message>
    <message>
        <source>Reference Pitch Line</source>
        <translation>Línea de altura de referencia</translation>
    </message>
    <message>
        <source>Intensity Line</source>
        <translation>Línea de intensidad</translation>
    </message>
    <message>
        <source>Mean Pitch Line</source>
        <translation>Línea de altura media</translation>
    </message>
    <message>
        <source>Peaks Line</source>
        <translation>Línea de picos</translation>
    </message>
    <message>
        <source>Resonance Curve Line</source>
        <translation>Línea de la curva de resonancia</translation>
    </message>
    <message>
        <source>Smoothed Curve Line</source>
        <translation>Línea de la curva suavizada</translation>
    </message>
    <message>
        <source>Oszillogram Line</source>
        <translation>Línea del oscilograma</translation>
    </message>
    <message>
        <source>Oszillogram Line Muted</source>
        <translation>Línea del oscilograma silenciado</translation>
    </message>
    <message>
        <source>Timeline Min Max</source>
        <translation>Mín/máx de la línea de tiempo</translation>
    </message>
    <message>
        <source>Timeline RMS</source>
        <translation>RMS de la línea de tiempo</translation>
    </message>
    <message>
        <source>Waveform Min Max</source>
        <translation>Mín/máx de la forma de onda</translation>
    </message>
    <message>
        <source>Waveform RMS</source>
        <translation>RMS de la forma de onda</translation>
    </message>
    <message>
        <source>Timeline Background</source>
        <translation>Fondo de la línea de tiempo</translation>
    </message>
    <message>
        <source>Waveform Background</source>
        <translation>Fondo de la forma de onda</translation>
    </message>
    <message>
        <source>Staff View Background</source>
        <translation>Fondo de la vista de pentagrama</translation>
    </message>
    <message>
        <source>Staff View Font</source>
        <translation>Fuente de la vista de pentagrama</translation>
    </message>
    <message>
        <source>Staff View Font2</source>
        <translation>Fuente 2 de la vista de pentagrama</translation>
    </message>
    <message>
        <source>Note Sliders</source>
        <translation>Deslizadores de nota</translation>
    </message>
    <message>
        <source>Label Background</source>
        <translation>Fondo de etiqueta</translation>
    </message>
    <message>
        <source>Fundamental Label Background</source>
        <translation>Fondo de etiqueta de la fundamental</translation>
    </message>
    <message>
        <source>Label Text</source>
        <translation>Texto de etiqueta</translation>
    </message>
    <message>
        <source>Normal Line</source>
        <translation>Línea normal</translation>
    </message>
    <message>
        <source>Octave Line</source>
        <translation>Línea de octava</translation>
    </message>
    <message>
        <source>Matching Line</source>
        <translation>Línea coincidente</translation>
    </message>
    <message>
        <source>Sizer Handle Fill</source>
        <translation>Relleno del tirador de tamaño</translation>
    </message>
    <message>
        <source>Active Handle Fill</source>
        <translation>Relleno del tirador activo</translation>
    </message>
    <message>
        <source>Sizer Handle Frame</source>
        <translation>Marco del tirador de tamaño</translation>
    </message>
    <message>
        <source>Note Boundary</source>
        <translation>Límite de nota</translation>
    </message>
    <message>
        <source>Highlighted Note Boundary</source>
        <translation>Límite de nota resaltado</translation>
    </message>
    <message>
        <source>Ruler Line</source>
        <translation>Línea de regla</translation>
    </message>
    <message>
        <source>Resonance Line</source>
        <translation>Línea de resonancia</translation>
    </message>
    <message>
        <source>Frequency Filter Frame Line</source>
        <translation>Línea del marco del filtro de frecuencia</translation>
    </message>
    <message>
        <source>Disabled Frequency Filter</source>
        <translation>Filtro de frecuencia desactivado</translation>
    </message>
    <message>
        <source>File Marker Text</source>
        <translation>Texto del marcador de archivo</translation>
    </message>
    <message>
        <source>Auto Marker</source>
        <translation>Marcador automático</translation>
    </message>
    <message>
        <source>Auto Marker Edge Line</source>
        <translation>Línea de borde del marcador automático</translation>
    </message>
    <message>
        <source>Point Marker</source>
        <translation>Marcador de punto</translation>
    </message>
    <message>
        <source>Point Marker Edge Line</source>
        <translation>Línea de borde del marcador de punto</translation>
    </message>
    <message>
        <source>Range Marker</source>
        <translation>Marcador de rango</translation>
    </message>
    <message>
        <source>Range Marker Edge Line</source>
        <translation>Línea de borde del marcador de rango</translation>
    </message>
    <message>
        <source>Selected Marker Edge Line</source>
        <translation>Línea de borde del marcador seleccionado</translation>
    </message>
    <message>
        <source>Marker View Group Text</source>
        <translation>Texto de grupo de la vista de marcadores</translation>
    </message>
    <message>
        <source>Marker View Group Text (Dark Mode)</source>
        <translation>Texto de grupo de la vista de marcadores (modo oscuro)</translation>
    </message>
    <message>
        <source>Scale Background</source>
        <translation>Fondo de la escala</translation>
    </message>
    <message>
        <source>Selected Scale Background</source>
        <translation>Fondo de la escala seleccionada</translation>
    </message>
    <message>
        <source>Scale Font</source>
        <translation>Fuente de la escala</translation>
    </message>
    <message>
        <source>Scale Ticks</source>
        <translation>Marcas de la escala</translation>
    </message>
    <message>
        <source>Scale Center Line</source>
        <translation>Línea central de la escala</translation>
    </message>
    <message>
        <source>Time Range Slider</source>
        <translation>Deslizador del intervalo de tiempo</translation>
    </message>
    <message>
        <source>Window Divider</source>
        <translation>Divisor de ventana</translation>
    </message>
    <message>
        <source>Vowel Chart Background</source>
        <translation>Fondo del diagrama vocálico</translation>
    </message>
    <message>
        <source>Vowel Chart Invalid Background</source>
        <translation>Fondo no válido del diagrama vocálico</translation>
    </message>
    <message>
        <source>Vowel Background</source>
        <translation>Fondo de vocal</translation>
    </message>
    <message>
        <source>Cursor Line</source>
        <translation>Línea del cursor</translation>
    </message>
    <message>
        <source>White Keys</source>
        <translation>Teclas blancas</translation>
    </message>
    <message>
        <source>Black Keys</source>
        <translation>Teclas negras</translation>
    </message>
    <message>
        <source>Key Text</source>
        <translation>Texto de las teclas</translation>
    </message>
    <message>
        <source>Vibrato Rate Line</source>
        <translation>Línea de frecuencia del vibrato</translation>
    </message>
    <message>
        <source>Vibrato Extent Line</source>
        <translation>Línea de amplitud del vibrato</translation>
    </message>
    <message>
        <source>Short Term Audio EGG Background</source>
        <translation>Fondo de audio y EGG a corto plazo</translation>
    </message>
    <message>
        <source>EGG and Audio Line</source>
        <translation>Línea de EGG y audio</translation>
    </message>
    <message>
        <source>Derivative Line</source>
        <translation>Línea de la derivada</translation>
    </message>
    <message>
        <source>dEGG Minimum Line</source>
        <translation>Línea del mínimo de dEGG</translation>
    </message>
    <message>
        <source>dEGG Maximum Line</source>
        <translation>Línea del máximo de dEGG</translation>
    </message>
    <message>
        <source>Measurement Line</source>
        <translation>Línea de medición</translation>
    </message>
    <message>
        <source>Criterion Level Line</source>
        <translation>Línea del nivel de criterio</translation>
    </message>
    <message>
        <source>CQ History Line</source>
        <translation>Línea del historial de CQ</translation>
    </message>
    <message>
        <source>dEGG Minimum History Line</source>
        <translation>Línea del historial del mínimo de dEGG</translation>
    </message>
    <message>
        <source>dEGG Maximum History Line</source>
        <translation>Línea del historial del máximo de dEGG</translation>
    </message>
    <message>
        <source>Analyzer View</source>
        <translation>Vista del analizador</translation>
    </message>
</context>
<context>
    <name>CombineMonoToStereoDialog</name>
    <message>
        <source>Combine Mono to Stereo</source>
        <translation>Combinar mono en estéreo</translation>
    </message>
    <message>
        <source>Select two mono files to be combined into a stereo file:</source>
        <translation>Seleccione dos archivos mono para combinarlos en un archivo estéreo:</translation>
    </message>
    <message>
        <source>Left Channel:</source>
        <translation>Canal izquierdo:</translation>
    </message>
    <message>
        <source>Right Channel:</source>
        <translation>Canal derecho:</translation>
    </message>
    <message>
        <source>Please select files with the same sampling rate.</source>
        <translation>Seleccione archivos con la misma frecuencia de muestreo.</translation>
    </message>
</context>
<context>
    <name>CustomizeAmbitusDataCtrl</name>
    <message>
        <source>Inner and outer end</source>
        <translation>Extremo interior y exterior</translation>
    </message>
    <message>
        <source>Single frequency</source>
        <translation>Frecuencia única</translation>
    </message>
    <message>
        <source>Period plus octave</source>
        <translation>Período más octava</translation>
    </message>
    <message>
        <source>Overtone</source>
        <translation>Armónico</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voz</translation>
    </message>
    <message>
        <source>Custom Color</source>
        <translation>Color personalizado</translation>
    </message>
    <message>
        <source>Start color to end color</source>
        <translation>Del color inicial al color final</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparente</translation>
    </message>
    <message>
        <source>Range type</source>
        <translation>Tipo de rango</translation>
    </message>
    <message>
        <source>Number of Tracks</source>
        <translation>Número de pistas</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Color Type</source>
        <translation>Tipo de color</translation>
    </message>
    <message>
        <source>Start Color</source>
        <translation>Color inicial</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>End Color</source>
        <translation>Color final</translation>
    </message>
    <message>
        <source>Outer End</source>
        <translation>Extremo exterior</translation>
    </message>
    <message>
        <source>Inner End</source>
        <translation>Extremo interior</translation>
    </message>
    <message>
        <source>Inner Start</source>
        <translation>Inicio interior</translation>
    </message>
    <message>
        <source>Outer Start</source>
        <translation>Inicio exterior</translation>
    </message>
</context>
<context>
    <name>CustomizeAmbitusViewDialog</name>
    <message>
        <source>Fundamental Ranges</source>
        <translation>Rangos de la fundamental</translation>
    </message>
    <message>
        <source>Uncheck &quot;Show in list&quot; to hide this category from the list on the Staff View.</source>
        <translation>Desmarque &quot;Mostrar en la lista&quot; para ocultar esta categoría de la lista de la vista de pentagrama.</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Perfil:</translation>
    </message>
    <message>
        <source>Rename / Copy</source>
        <translation>Renombrar / copiar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Solo lectura</translation>
    </message>
    <message>
        <source>Show in list</source>
        <translation>Mostrar en la lista</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Rango</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Bajar</translation>
    </message>
</context>
<context>
    <name>CustomizeFontsAndColorsCtrl</name>
    <message>
        <source>Thickness</source>
        <translation>Grosor</translation>
    </message>
</context>
<context>
    <name>CustomizeFontsAndColorsCtrlForm</name>
    <message>
        <source>Fonts and Colors</source>
        <translation>Fuentes y colores</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Perfil:</translation>
    </message>
    <message>
        <source>Rename / Copy</source>
        <translation>Renombrar / copiar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Solo lectura</translation>
    </message>
</context>
<context>
    <name>CustomizeFontsAndColorsDialog</name>
    <message>
        <source>Fonts and Colors</source>
        <translation>Fuentes y colores</translation>
    </message>
</context>
<context>
    <name>CustomizeHotkeysCtrl</name>
    <message>
        <source>Command</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Atajo</translation>
    </message>
</context>
<context>
    <name>CustomizeHotkeysDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Keyboard Shortcut</source>
        <translation>Atajo de teclado</translation>
    </message>
    <message>
        <source>Add Key</source>
        <translation>Añadir tecla</translation>
    </message>
    <message>
        <source>Clear Key</source>
        <translation>Borrar tecla</translation>
    </message>
</context>
<context>
    <name>CustomizeOtherDialog</name>
    <message>
        <source>Advanced Settings</source>
        <translation>Ajustes avanzados</translation>
    </message>
</context>
<context>
    <name>CustomizeOtherOptionsCtrl</name>
    <message>
        <source>Extra Small</source>
        <translation>Muy pequeño</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Pequeño</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Extra Large</source>
        <translation>Muy grande</translation>
    </message>
    <message>
        <source>User Interface</source>
        <translation>Interfaz de usuario</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>Follow System</source>
        <translation>Seguir el sistema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Reopen files at their last time range</source>
        <translation>Reabrir los archivos en su último intervalo de tiempo</translation>
    </message>
    <message>
        <source>Unchecked: files open at the initial time range. Video zoom and pan are always remembered.</source>
        <translation>Desmarcado: los archivos se abren en el intervalo de tiempo inicial. El zoom y el encuadre del vídeo se recuerdan siempre.</translation>
    </message>
    <message>
        <source>Cache Folder</source>
        <translation>Carpeta de caché</translation>
    </message>
    <message>
        <source>Select command</source>
        <translation>Seleccionar comando</translation>
    </message>
    <message>
        <source>Clear Cache Folder</source>
        <translation>Vaciar la carpeta de caché</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>Mostrar en el Finder</translation>
    </message>
    <message>
        <source>Logging Level</source>
        <translation>Nivel de registro</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Errores</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Advertencias</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Mensajes</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Depuración</translation>
    </message>
    <message>
        <source>Debug + Graphics</source>
        <translation>Depuración + gráficos</translation>
    </message>
    <message>
        <source>Debug + Audio</source>
        <translation>Depuración + audio</translation>
    </message>
    <message>
        <source>Debug + Gestures</source>
        <translation>Depuración + gestos</translation>
    </message>
    <message>
        <source>Debug + Everything</source>
        <translation>Depuración + todo</translation>
    </message>
    <message>
        <source>Encoders</source>
        <translation>Codificadores</translation>
    </message>
    <message>
        <source>Default File Type</source>
        <translation>Tipo de archivo predeterminado</translation>
    </message>
    <message>
        <source>MP3 Compression Quality</source>
        <translation>Calidad de compresión MP3</translation>
    </message>
    <message>
        <source>Insane (320kbps)</source>
        <translation>Insane (320 kbps)</translation>
    </message>
    <message>
        <source>Extreme (200-240kbps)</source>
        <translation>Extreme (200-240 kbps)</translation>
    </message>
    <message>
        <source>Standard (170-210kbps)</source>
        <translation>Standard (170-210 kbps)</translation>
    </message>
    <message>
        <source>Medium (150-180kbps)</source>
        <translation>Medium (150-180 kbps)</translation>
    </message>
    <message>
        <source>Show all secondary time scales (for Waveform, EGG, Vibrato)</source>
        <translation>Mostrar todas las escalas de tiempo secundarias (forma de onda, EGG, vibrato)</translation>
    </message>
    <message>
        <source>Spectrogram Scroll Mode</source>
        <translation>Modo de desplazamiento del espectrograma</translation>
    </message>
    <message>
        <source>Scrolling</source>
        <translation>Desplazamiento continuo</translation>
    </message>
    <message>
        <source>Paging</source>
        <translation>Por páginas</translation>
    </message>
    <message>
        <source>Show Spectrogram Orientation Buttons</source>
        <translation>Mostrar los botones de orientación del espectrograma</translation>
    </message>
    <message>
        <source>Toolbars are floatable</source>
        <translation>Las barras de herramientas pueden flotar</translation>
    </message>
    <message>
        <source>Toolbar Icon Size</source>
        <translation>Tamaño de los iconos de la barra de herramientas</translation>
    </message>
    <message>
        <source>Show context menu titles</source>
        <translation>Mostrar títulos en los menús contextuales</translation>
    </message>
    <message>
        <source>Cache folder was emptied (some files that are in use may remain).</source>
        <translation>Se vació la carpeta de caché (pueden quedar algunos archivos en uso).</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>Cache Folder (%1)</source>
        <translation>Carpeta de caché (%1)</translation>
    </message>
    <message>
        <source>Clear recording after this many seconds</source>
        <translation>Borrar la grabación después de estos segundos</translation>
    </message>
    <message>
        <source>Close unsaved files without confirmation</source>
        <translation>Cerrar archivos sin guardar sin confirmación</translation>
    </message>
    <message>
        <source>Open Web Links</source>
        <translation>Abrir enlaces web</translation>
    </message>
    <message>
        <source>Auto paste weblinks when opening web link dialog</source>
        <translation>Pegar enlaces web automáticamente al abrir el diálogo de enlace web</translation>
    </message>
    <message>
        <source>File Export</source>
        <translation>Exportación de archivos</translation>
    </message>
    <message>
        <source>Show exported files in Finder</source>
        <translation>Mostrar los archivos exportados en el Finder</translation>
    </message>
    <message>
        <source>Save an export profile (.tqshot) next to exported images, videos and data (experimental)</source>
        <translation>Guardar un perfil de exportación (.tqshot) junto a las imágenes, vídeos y datos exportados (experimental)</translation>
    </message>
    <message>
        <source>Show Vowel Chart Toolbar</source>
        <translation>Mostrar la barra de herramientas del diagrama vocálico</translation>
    </message>
    <message>
        <source>Show Harmonic Matrix</source>
        <translation>Mostrar la matriz de armónicos</translation>
    </message>
    <message>
        <source>Show Harmonic Vowels</source>
        <translation>Mostrar las vocales armónicas</translation>
    </message>
    <message>
        <source>Show note names for f1/f2</source>
        <translation>Mostrar nombres de nota para f1/f2</translation>
    </message>
    <message>
        <source>Scale Mode</source>
        <translation>Modo de escala</translation>
    </message>
    <message>
        <source>linear</source>
        <translation>lineal</translation>
    </message>
    <message>
        <source>logarithmic</source>
        <translation>logarítmica</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>Bloquear la relación de aspecto</translation>
    </message>
    <message>
        <source>Play Vowels</source>
        <translation>Reproducir vocales</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Backend P</source>
        <translation>Backend P</translation>
    </message>
    <message>
        <source>Backend R</source>
        <translation>Backend R</translation>
    </message>
    <message>
        <source>Audio Backend</source>
        <translation>Backend de audio</translation>
    </message>
    <message>
        <source>List per-app audio sources</source>
        <translation>Listar las fuentes de audio por aplicación</translation>
    </message>
    <message>
        <source>Disable sleep for recording and playback</source>
        <translation>Impedir la suspensión durante la grabación y la reproducción</translation>
    </message>
    <message>
        <source>Frequency Filters</source>
        <translation>Filtros de frecuencia</translation>
    </message>
    <message>
        <source>Filter Size</source>
        <translation>Tamaño del filtro</translation>
    </message>
    <message>
        <source>Sampling Rate</source>
        <translation>Frecuencia de muestreo</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Show video view when recording</source>
        <translation>Mostrar la vista de vídeo al grabar</translation>
    </message>
    <message>
        <source>Use hardware video decoding</source>
        <translation>Usar decodificación de vídeo por hardware</translation>
    </message>
    <message>
        <source>Highlight cached frames in filmstrips</source>
        <translation>Resaltar los fotogramas en caché en las tiras de película</translation>
    </message>
    <message>
        <source>Frames the video decoder keeps in memory for stepping are drawn in green on the video filmstrips.</source>
        <translation>Los fotogramas que el decodificador de vídeo guarda en memoria para avanzar paso a paso se dibujan en verde en las tiras de película.</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Restablecer valores predeterminados</translation>
    </message>
</context>
<context>
    <name>CustomizeToolbarsDialog</name>
    <message>
        <source>Transport</source>
        <translation>Transporte</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visualización</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Filters / Rulers</source>
        <translation>Filtros / reglas</translation>
    </message>
    <message>
        <source>Sliders</source>
        <translation>Deslizadores</translation>
    </message>
    <message>
        <source>Vowel Chart</source>
        <translation>Diagrama vocálico</translation>
    </message>
    <message>
        <source>Customize Toolbars</source>
        <translation>Personalizar barras de herramientas</translation>
    </message>
    <message>
        <source>Available Elements:</source>
        <translation>Elementos disponibles:</translation>
    </message>
    <message>
        <source>Current Toolbar:</source>
        <translation>Barra de herramientas actual:</translation>
    </message>
    <message>
        <source>Drag items from here to the current toolbar.</source>
        <translation>Arrastre elementos desde aquí a la barra de herramientas actual.</translation>
    </message>
    <message>
        <source>Drop items here, or rearrange them with the mouse.</source>
        <translation>Suelte elementos aquí o reordénelos con el ratón.</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Filas:</translation>
    </message>
    <message>
        <source>Toolbars are floatable</source>
        <translation>Las barras de herramientas pueden flotar</translation>
    </message>
    <message>
        <source>Toolbars can be detached from the main window or docked at its other edges.</source>
        <translation>Las barras de herramientas pueden separarse de la ventana principal o acoplarse en sus otros bordes.</translation>
    </message>
    <message>
        <source>Icon Size:</source>
        <translation>Tamaño de iconos:</translation>
    </message>
    <message>
        <source>Toolbar Controls</source>
        <translation>Controles de la barra de herramientas</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Fila %1</translation>
    </message>
</context>
<context>
    <name>DocumentSliderFileSession</name>
    <message>
        <source>Could not write the MIDI file %1</source>
        <translation>No se pudo escribir el archivo MIDI %1</translation>
    </message>
</context>
<context>
    <name>EditTrackOffsetDialog</name>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>samples</source>
        <translation>muestras</translation>
    </message>
    <message>
        <source>Adjust Track Offsets</source>
        <translation>Ajustar desfases de pistas</translation>
    </message>
    <message>
        <source>Check the streams to move. Click a Starts at value to edit it.</source>
        <translation>Marque los flujos que desea mover. Haga clic en un valor de &quot;Empieza en&quot; para editarlo.</translation>
    </message>
    <message>
        <source>Start Every Stream at Zero</source>
        <translation>Empezar todos los flujos en cero</translation>
    </message>
    <message>
        <source>Undo all alignment, including the import&apos;s, for every stream, checked or not.</source>
        <translation>Deshacer toda la alineación, incluida la de la importación, para todos los flujos, marcados o no.</translation>
    </message>
    <message>
        <source>Auto-Align Audio Tracks</source>
        <translation>Alinear pistas de audio automáticamente</translation>
    </message>
    <message>
        <source>Align the first audio track to the second by cross-correlation, as Add Second Audio Track does. Needs two audio tracks.</source>
        <translation>Alinear la primera pista de audio con la segunda por correlación cruzada, como hace Añadir segunda pista de audio. Necesita dos pistas de audio.</translation>
    </message>
    <message>
        <source>Move By</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>How far to move the checked streams.</source>
        <translation>Cuánto mover los flujos marcados.</translation>
    </message>
    <message>
        <source>Unit of the amount. Changing it converts the amount.</source>
        <translation>Unidad de la cantidad. Al cambiarla se convierte la cantidad.</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>Antes</translation>
    </message>
    <message>
        <source>Move the checked streams earlier on the timeline.</source>
        <translation>Mover los flujos marcados antes en la línea de tiempo.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Después</translation>
    </message>
    <message>
        <source>Move the checked streams later on the timeline.</source>
        <translation>Mover los flujos marcados después en la línea de tiempo.</translation>
    </message>
    <message>
        <source>Microphone Distance</source>
        <translation>Distancia del micrófono</translation>
    </message>
    <message>
        <source>Distance from the Sound Source:</source>
        <translation>Distancia a la fuente sonora:</translation>
    </message>
    <message>
        <source>How far the microphone stood from what it recorded.</source>
        <translation>A qué distancia estaba el micrófono de lo que grabó.</translation>
    </message>
    <message>
        <source>Move Earlier by This Delay</source>
        <translation>Adelantar según este retardo</translation>
    </message>
    <message>
        <source>Move the checked streams earlier by the time sound takes to travel this distance.</source>
        <translation>Mover los flujos marcados antes el tiempo que tarda el sonido en recorrer esta distancia.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>%1%2 %3</source>
        <translation>%1%2 %3</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Starts at</source>
        <translation>Empieza en</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Where this stream starts on the timeline, in the Move By unit. Negative values cut off its beginning. Click to edit.</source>
        <translation>Dónde empieza este flujo en la línea de tiempo, en la unidad de Mover. Los valores negativos cortan su comienzo. Haga clic para editar.</translation>
    </message>
    <message>
        <source>video frames</source>
        <translation>fotogramas de vídeo</translation>
    </message>
    <message>
        <source>No file is open.</source>
        <translation>No hay ningún archivo abierto.</translation>
    </message>
    <message>
        <source>Check at least one stream to move.</source>
        <translation>Marque al menos un flujo para mover.</translation>
    </message>
    <message>
        <source>Every stream is checked, so there is nothing left for them to move against.</source>
        <translation>Todos los flujos están marcados, así que no queda nada respecto a lo que moverlos.</translation>
    </message>
    <message>
        <source>= %1 ms</source>
        <translation>= %1 ms</translation>
    </message>
    <message>
        <source>Could not adjust the offset. See the log for details.</source>
        <translation>No se pudo ajustar el desfase. Consulte el registro para más detalles.</translation>
    </message>
    <message>
        <source>Auto-align was canceled. Nothing changed.</source>
        <translation>Se canceló la alineación automática. No ha cambiado nada.</translation>
    </message>
    <message>
        <source>Auto-aligned: %1 now starts %2 ms %3. Confidence %4%.</source>
        <translation>Alineación automática: %1 empieza ahora %2 ms %3. Confianza %4%.</translation>
    </message>
    <message>
        <source>later</source>
        <translation>después</translation>
    </message>
    <message>
        <source>earlier</source>
        <translation>antes</translation>
    </message>
    <message>
        <source>The audio tracks are already aligned.</source>
        <translation>Las pistas de audio ya están alineadas.</translation>
    </message>
    <message>
        <source>The two audio tracks do not appear to correlate. Nothing changed.</source>
        <translation>Las dos pistas de audio no parecen correlacionarse. No ha cambiado nada.</translation>
    </message>
</context>
<context>
    <name>EggSettingsDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>EGG History</source>
        <translation>Historial del EGG</translation>
    </message>
    <message>
        <source>EGG Wavegram</source>
        <translation>Wavegrama del EGG</translation>
    </message>
    <message>
        <source>dEGG Wavegram</source>
        <translation>Wavegrama del dEGG</translation>
    </message>
    <message>
        <source>Contact Quotient (CQ)</source>
        <translation>Cociente de contacto (CQ)</translation>
    </message>
    <message>
        <source>Close / dEGG Max</source>
        <translation>Cierre / máx. dEGG</translation>
    </message>
    <message>
        <source>Open / dEGG Min</source>
        <translation>Apertura / mín. dEGG</translation>
    </message>
    <message>
        <source>Mini Short-Term EGG</source>
        <translation>Mini EGG a corto plazo</translation>
    </message>
    <message>
        <source>Short-Term Audio / EGG</source>
        <translation>Audio / EGG a corto plazo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Audio Derivative</source>
        <translation>Derivada del audio</translation>
    </message>
    <message>
        <source>Electroglottograph (EGG)</source>
        <translation>Electroglotógrafo (EGG)</translation>
    </message>
    <message>
        <source>EGG Derivative (dEGG)</source>
        <translation>Derivada del EGG (dEGG)</translation>
    </message>
    <message>
        <source>Cursor Line</source>
        <translation>Línea del cursor</translation>
    </message>
    <message>
        <source>EGG on top</source>
        <translation>EGG encima</translation>
    </message>
    <message>
        <source>Audio Delay:</source>
        <translation>Retardo del audio:</translation>
    </message>
    <message>
        <source>Periods Shown:</source>
        <translation>Períodos mostrados:</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Señal</translation>
    </message>
    <message>
        <source>EGG</source>
        <translation>EGG</translation>
    </message>
    <message>
        <source>Invert Displayed Polarity:</source>
        <translation>Invertir la polaridad mostrada:</translation>
    </message>
    <message>
        <source>Smoothing Radius:</source>
        <translation>Radio de suavizado:</translation>
    </message>
    <message>
        <source>Contact Quotient Determination</source>
        <translation>Determinación del cociente de contacto</translation>
    </message>
    <message>
        <source>Use dEGG peaks</source>
        <translation>Usar picos del dEGG</translation>
    </message>
    <message>
        <source>Criterion Level:</source>
        <translation>Nivel de criterio:</translation>
    </message>
    <message>
        <source>Wavegrams</source>
        <translation>Wavegramas</translation>
    </message>
    <message>
        <source>EGG Wavegram Colormap:</source>
        <translation>Mapa de color del wavegrama del EGG:</translation>
    </message>
    <message>
        <source>dEGG Wavegram Colormap:</source>
        <translation>Mapa de color del wavegrama del dEGG:</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Restablecer valores predeterminados</translation>
    </message>
    <message>
        <source>&lt;b&gt;EGG History&lt;/b&gt;&lt;br/&gt;Show the EGG History: Contact Quotient and Wavegram over time.</source>
        <translation>&lt;b&gt;Historial del EGG&lt;/b&gt;&lt;br/&gt;Mostrar el historial del EGG: cociente de contacto y wavegrama a lo largo del tiempo.</translation>
    </message>
    <message>
        <source>Show the EGG signal as a Wavegram.</source>
        <translation>Mostrar la señal EGG como wavegrama.</translation>
    </message>
    <message>
        <source>Show the dEGG signal as a Wavegram.</source>
        <translation>Mostrar la señal dEGG como wavegrama.</translation>
    </message>
    <message>
        <source>Show the Contact Quotient over time.</source>
        <translation>Mostrar el cociente de contacto a lo largo del tiempo.</translation>
    </message>
    <message>
        <source>Show the peak closing velocities over time.</source>
        <translation>Mostrar las velocidades máximas de cierre a lo largo del tiempo.</translation>
    </message>
    <message>
        <source>Show the peak opening velocities over time.</source>
        <translation>Mostrar las velocidades máximas de apertura a lo largo del tiempo.</translation>
    </message>
    <message>
        <source>Show a small Short-Term EGG view next to the Wavegrams of the EGG History.</source>
        <translation>Mostrar una pequeña vista de EGG a corto plazo junto a los wavegramas del historial del EGG.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Short-Term Audio / EGG&lt;/b&gt;&lt;br/&gt;Show a Short-Term View of the audio and EGG signals.</source>
        <translation>&lt;b&gt;Audio / EGG a corto plazo&lt;/b&gt;&lt;br/&gt;Mostrar una vista a corto plazo de las señales de audio y EGG.</translation>
    </message>
    <message>
        <source>Show the audio waveform.</source>
        <translation>Mostrar la forma de onda del audio.</translation>
    </message>
    <message>
        <source>Show the derivative of the audio waveform.</source>
        <translation>Mostrar la derivada de la forma de onda del audio.</translation>
    </message>
    <message>
        <source>Show the EGG signal.</source>
        <translation>Mostrar la señal EGG.</translation>
    </message>
    <message>
        <source>Show the derivative of the EGG signal (dEGG).</source>
        <translation>Mostrar la derivada de la señal EGG (dEGG).</translation>
    </message>
    <message>
        <source>Draw the EGG signal on top of the audio waveform on the Short-Term View.</source>
        <translation>Dibujar la señal EGG encima de la forma de onda del audio en la vista a corto plazo.</translation>
    </message>
    <message>
        <source>Audio offset that compensates for the delay between the EGG and the microphone.</source>
        <translation>Desfase del audio que compensa el retardo entre el EGG y el micrófono.</translation>
    </message>
    <message>
        <source>How many periods the Short-Term View shows. Scrolling or pinching on the view changes it too.</source>
        <translation>Cuántos períodos muestra la vista a corto plazo. Desplazar o pellizcar sobre la vista también lo cambia.</translation>
    </message>
    <message>
        <source>Invert the displayed polarity of the audio waveform on the Short-Term View.</source>
        <translation>Invertir la polaridad mostrada de la forma de onda del audio en la vista a corto plazo.</translation>
    </message>
    <message>
        <source>Invert the displayed polarity of the EGG signal on the Short-Term View.</source>
        <translation>Invertir la polaridad mostrada de la señal EGG en la vista a corto plazo.</translation>
    </message>
    <message>
        <source>Smoothing applied to the EGG signal before computing derivatives, as a percentage of the cycle length.</source>
        <translation>Suavizado aplicado a la señal EGG antes de calcular las derivadas, como porcentaje de la duración del ciclo.</translation>
    </message>
    <message>
        <source>Find the glottal closing and opening from the dEGG peaks instead of the Criterion Level.</source>
        <translation>Hallar el cierre y la apertura glóticos a partir de los picos del dEGG en lugar del nivel de criterio.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Criterion Level&lt;/b&gt;&lt;br/&gt;The EGG signal counts as closed above this level and as open below it.</source>
        <translation>&lt;b&gt;Nivel de criterio&lt;/b&gt;&lt;br/&gt;La señal EGG cuenta como cerrada por encima de este nivel y como abierta por debajo.</translation>
    </message>
    <message>
        <source>Reset the Smoothing Radius and the Contact Quotient Determination to their defaults.</source>
        <translation>Restablecer el radio de suavizado y la determinación del cociente de contacto a sus valores predeterminados.</translation>
    </message>
</context>
<context>
    <name>ExportAudioDialog</name>
    <message>
        <source>audio</source>
        <translation>audio</translation>
    </message>
    <message>
        <source>Export Now</source>
        <translation>Exportar ahora</translation>
    </message>
    <message>
        <source>Export Audio</source>
        <translation>Exportar audio</translation>
    </message>
    <message>
        <source>Output Audio File</source>
        <translation>Archivo de audio de salida</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Edited file (as saved)</source>
        <translation>Archivo editado (tal como se guarda)</translation>
    </message>
    <message>
        <source>Export the edited recording exactly as the Save command writes it: original speed, no playback filters.</source>
        <translation>Exportar la grabación editada exactamente como la escribe el comando Guardar: velocidad original, sin filtros de reproducción.</translation>
    </message>
    <message>
        <source>What you hear (as played)</source>
        <translation>Lo que oye (tal como se reproduce)</translation>
    </message>
    <message>
        <source>Export the audio as you hear it, with the current playback speed and filters.</source>
        <translation>Exportar el audio tal como lo oye, con la velocidad de reproducción y los filtros actuales.</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>Audio file format to export.</source>
        <translation>Formato del archivo de audio a exportar.</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Calidad:</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>Compresión:</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Export the audio now.</source>
        <translation>Exportar el audio ahora.</translation>
    </message>
    <message>
        <source>Please specify a folder for exporting audio.</source>
        <translation>Indique una carpeta para exportar el audio.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open in this session and cannot be replaced by the &quot;What you hear&quot; export.
Choose a different file name.</source>
        <translation>&quot;%1&quot; está abierto en esta sesión y no puede sustituirse con la exportación &quot;Lo que oye&quot;.
Elija otro nombre de archivo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open in this session and cannot be replaced by a partial export.
Choose a different file name.</source>
        <translation>&quot;%1&quot; está abierto en esta sesión y no puede sustituirse con una exportación parcial.
Elija otro nombre de archivo.</translation>
    </message>
    <message>
        <source>There is no open recording to export.</source>
        <translation>No hay ninguna grabación abierta para exportar.</translation>
    </message>
    <message>
        <source>There was an error exporting the audio: %1</source>
        <translation>Se produjo un error al exportar el audio: %1</translation>
    </message>
</context>
<context>
    <name>ExportDialogBase</name>
    <message>
        <source>Keep dialog open</source>
        <translation>Mantener el diálogo abierto</translation>
    </message>
    <message>
        <source>Keep this dialog open after exporting so you can export again.</source>
        <translation>Mantener este diálogo abierto tras exportar para poder exportar de nuevo.</translation>
    </message>
    <message>
        <source>Export with Keyboard Shortcut (%1)</source>
        <translation>Exportar con atajo de teclado (%1)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>No Keyboard Shortcut Set</source>
        <translation>No hay atajo de teclado definido</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>Carpeta de salida:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nombre de archivo:</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>Error de exportación</translation>
    </message>
    <message>
        <source>Confirm Export</source>
        <translation>Confirmar exportación</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>El archivo &quot;%1&quot; ya existe.
¿Desea sustituirlo?</translation>
    </message>
</context>
<context>
    <name>ExportFileNamesController</name>
    <message>
        <source>Folder where the exported %1 will be saved.</source>
        <translation>Carpeta donde se guardará el archivo de %1 exportado.</translation>
    </message>
    <message>
        <source>Browse for the output folder.</source>
        <translation>Buscar la carpeta de salida.</translation>
    </message>
    <message>
        <source>Use location of current recording</source>
        <translation>Usar la ubicación de la grabación actual</translation>
    </message>
    <message>
        <source>Save the %1 in the same folder as the current recording.</source>
        <translation>Guardar el archivo de %1 en la misma carpeta que la grabación actual.</translation>
    </message>
    <message>
        <source>Open folder on export</source>
        <translation>Abrir la carpeta al exportar</translation>
    </message>
    <message>
        <source>Open the output folder after exporting.</source>
        <translation>Abrir la carpeta de salida después de exportar.</translation>
    </message>
    <message>
        <source>Name of the exported %1 file.</source>
        <translation>Nombre del archivo de %1 exportado.</translation>
    </message>
    <message>
        <source>Browse to choose the output file name and location.</source>
        <translation>Examinar para elegir el nombre y la ubicación del archivo de salida.</translation>
    </message>
    <message>
        <source>Use name of current recording</source>
        <translation>Usar el nombre de la grabación actual</translation>
    </message>
    <message>
        <source>Use the name of the current recording for the exported %1.</source>
        <translation>Usar el nombre de la grabación actual para el archivo de %1 exportado.</translation>
    </message>
    <message>
        <source>Invalid Location</source>
        <translation>Ubicación no válida</translation>
    </message>
    <message>
        <source>Invalid target folder. Please choose a folder in your Documents or another location.</source>
        <translation>Carpeta de destino no válida. Elija una carpeta en Documentos u otra ubicación.</translation>
    </message>
    <message>
        <source>The output folder cannot be created or is not writable:
%1</source>
        <translation>La carpeta de salida no se puede crear o no admite escritura:
%1</translation>
    </message>
    <message>
        <source>Invalid File Name</source>
        <translation>Nombre de archivo no válido</translation>
    </message>
    <message>
        <source>The file name must not contain &quot;/&quot;, &quot;\&quot; or name a folder (&quot;.&quot;, &quot;..&quot;).</source>
        <translation>El nombre de archivo no debe contener &quot;/&quot;, &quot;\&quot; ni designar una carpeta (&quot;.&quot;, &quot;..&quot;).</translation>
    </message>
    <message>
        <source>Please specify a file name.</source>
        <translation>Indique un nombre de archivo.</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Seleccionar carpeta</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Please choose another location, such as your Documents folder.</source>
        <translation>Elija otra ubicación, como la carpeta Documentos.</translation>
    </message>
</context>
<context>
    <name>ExportFrameRateController</name>
    <message>
        <source>(no source video)</source>
        <translation>(sin vídeo de origen)</translation>
    </message>
    <message>
        <source>%1 fps  (source %2, %3x speed)</source>
        <translation>%1 fps  (origen %2, velocidad %3x)</translation>
    </message>
    <message>
        <source>%1 fps</source>
        <translation>%1 fps</translation>
    </message>
</context>
<context>
    <name>ExportHotkeyDialog</name>
    <message>
        <source>Export with Keyboard Shortcut</source>
        <translation>Exportar con atajo de teclado</translation>
    </message>
    <message>
        <source>Settings saved. Press %1 at any time to capture an image.</source>
        <translation>Ajustes guardados. Pulse %1 en cualquier momento para capturar una imagen.</translation>
    </message>
    <message>
        <source>Include mouse cursor in capture</source>
        <translation>Incluir el puntero del ratón en la captura</translation>
    </message>
</context>
<context>
    <name>ExportImageDialog</name>
    <message>
        <source>video</source>
        <translation>vídeo</translation>
    </message>
    <message>
        <source>image</source>
        <translation>imagen</translation>
    </message>
    <message>
        <source>Check:</source>
        <translation>Marcar:</translation>
    </message>
    <message>
        <source>Image Size:</source>
        <translation>Tamaño de imagen:</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>Carpeta de salida:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nombre de archivo:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Calidad:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>Export Image</source>
        <translation>Exportar imagen</translation>
    </message>
    <message>
        <source>Export Area</source>
        <translation>Área de exportación</translation>
    </message>
    <message>
        <source>Entire window</source>
        <translation>Ventana completa</translation>
    </message>
    <message>
        <source>Export the whole application window.</source>
        <translation>Exportar toda la ventana de la aplicación.</translation>
    </message>
    <message>
        <source>With menu</source>
        <translation>Con menú</translation>
    </message>
    <message>
        <source>Include the menu bar in the export.</source>
        <translation>Incluir la barra de menús en la exportación.</translation>
    </message>
    <message>
        <source>Selected views:</source>
        <translation>Vistas seleccionadas:</translation>
    </message>
    <message>
        <source>Export only the views selected in the list below.</source>
        <translation>Exportar solo las vistas seleccionadas en la lista de abajo.</translation>
    </message>
    <message>
        <source>Select which views are included in the export.</source>
        <translation>Seleccione qué vistas se incluyen en la exportación.</translation>
    </message>
    <message>
        <source>all</source>
        <translation>todas</translation>
    </message>
    <message>
        <source>Select all views.</source>
        <translation>Seleccionar todas las vistas.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Deselect all views.</source>
        <translation>Deseleccionar todas las vistas.</translation>
    </message>
    <message>
        <source>Size in pixels of the area that will be exported.</source>
        <translation>Tamaño en píxeles del área que se exportará.</translation>
    </message>
    <message>
        <source>Set Size…</source>
        <translation>Definir tamaño…</translation>
    </message>
    <message>
        <source>Resize the window or selected views to an exact pixel size.</source>
        <translation>Redimensionar la ventana o las vistas seleccionadas a un tamaño exacto en píxeles.</translation>
    </message>
    <message>
        <source>Use location of current recording</source>
        <translation>Usar la ubicación de la grabación actual</translation>
    </message>
    <message>
        <source>Open folder on export</source>
        <translation>Abrir la carpeta al exportar</translation>
    </message>
    <message>
        <source>Use name of current recording</source>
        <translation>Usar el nombre de la grabación actual</translation>
    </message>
    <message>
        <source>Exported Time Range</source>
        <translation>Intervalo de tiempo exportado</translation>
    </message>
    <message>
        <source>Selected range:</source>
        <translation>Intervalo seleccionado:</translation>
    </message>
    <message>
        <source>Visible range:</source>
        <translation>Intervalo visible:</translation>
    </message>
    <message>
        <source>Entire recording:</source>
        <translation>Grabación completa:</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Fotogramas por segundo</translation>
    </message>
    <message>
        <source>Same as source:</source>
        <translation>Igual que el origen:</translation>
    </message>
    <message>
        <source>Custom frame rate:</source>
        <translation>Fotogramas por segundo personalizados:</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>Ajustes de vídeo</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>File type of the exported image. PNG keeps every pixel exactly; JPEG and WebP files are smaller.</source>
        <translation>Tipo de archivo de la imagen exportada. PNG conserva cada píxel exactamente; los archivos JPEG y WebP son más pequeños.</translation>
    </message>
    <message>
        <source>Compression quality. Higher is larger but sharper.</source>
        <translation>Calidad de compresión. Más alta es más grande pero más nítida.</translation>
    </message>
    <message>
        <source>Export the video now.</source>
        <translation>Exportar el vídeo ahora.</translation>
    </message>
    <message>
        <source>Export the image now.</source>
        <translation>Exportar la imagen ahora.</translation>
    </message>
    <message>
        <source>Set up a keyboard shortcut that exports an image without opening this dialog.</source>
        <translation>Configurar un atajo de teclado que exporte una imagen sin abrir este diálogo.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Export View as Video</source>
        <translation>Exportar vista como vídeo</translation>
    </message>
    <message>
        <source>Export Video</source>
        <translation>Exportar vídeo</translation>
    </message>
    <message>
        <source>Export Now</source>
        <translation>Exportar ahora</translation>
    </message>
    <message>
        <source>Output Video File</source>
        <translation>Archivo de vídeo de salida</translation>
    </message>
    <message>
        <source>Output Image File</source>
        <translation>Archivo de imagen de salida</translation>
    </message>
    <message>
        <source>MP4 Video (*.mp4)</source>
        <translation>Vídeo MP4 (*.mp4)</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>No keyboard shortcut is set for the image export.
Set one under Settings &gt; Keyboard Shortcuts &gt; %1.</source>
        <translation>No hay atajo de teclado definido para la exportación de imágenes.
Defina uno en Ajustes &gt; Atajos de teclado &gt; %1.</translation>
    </message>
    <message>
        <source>Please specify a folder for exporting images.</source>
        <translation>Indique una carpeta para exportar imágenes.</translation>
    </message>
    <message>
        <source>Please select a window area to be exported.</source>
        <translation>Seleccione un área de la ventana para exportar.</translation>
    </message>
    <message>
        <source>PNG Image</source>
        <translation>Imagen PNG</translation>
    </message>
    <message>
        <source>JPEG Image</source>
        <translation>Imagen JPEG</translation>
    </message>
    <message>
        <source>WebP Image</source>
        <translation>Imagen WebP</translation>
    </message>
</context>
<context>
    <name>ExportMidiFileDialog</name>
    <message>
        <source>Export MIDI File</source>
        <translation>Exportar archivo MIDI</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nombre de archivo:</translation>
    </message>
    <message>
        <source>MIDI Export:</source>
        <translation>Exportación MIDI:</translation>
    </message>
    <message>
        <source>Only fundamental pitch</source>
        <translation>Solo la altura fundamental</translation>
    </message>
    <message>
        <source>Fundamental and overtones</source>
        <translation>Fundamental y armónicos</translation>
    </message>
    <message>
        <source>Adjust pitch to nearest piano note</source>
        <translation>Ajustar la altura a la nota de piano más cercana</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>MIDI Files (*.mid);;All Files (*.*)</source>
        <translation>Archivos MIDI (*.mid);;Todos los archivos (*.*)</translation>
    </message>
</context>
<context>
    <name>ExportMp3OptionsDialog</name>
    <message>
        <source>Mp3 Export Options</source>
        <translation>Opciones de exportación MP3</translation>
    </message>
    <message>
        <source>Bitrate (kbit/s):</source>
        <translation>Tasa de bits (kbit/s):</translation>
    </message>
    <message>
        <source>Average bitrate. Higher is better quality and a larger file.</source>
        <translation>Tasa de bits media. Cuanto mayor, más calidad y un archivo más grande.</translation>
    </message>
</context>
<context>
    <name>ExportProfile</name>
    <message>
        <source>Screenshot of %1</source>
        <translation>Captura de pantalla de %1</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captura de pantalla</translation>
    </message>
    <message>
        <source>Open Screenshot Profile</source>
        <translation>Abrir perfil de captura</translation>
    </message>
    <message>
        <source>The file %1 could not be opened as a screenshot profile.</source>
        <translation>No se pudo abrir el archivo %1 como perfil de captura.</translation>
    </message>
    <message>
        <source>The screenshot profile %1 was applied, but the picture may differ from the one it was saved with:</source>
        <translation>Se aplicó el perfil de captura %1, pero la imagen puede diferir de aquella con la que se guardó:</translation>
    </message>
    <message>
        <source>Export Profile</source>
        <translation>Perfil de exportación</translation>
    </message>
</context>
<context>
    <name>ExportRangeController</name>
    <message>
        <source>Exported Time Range</source>
        <translation>Intervalo de tiempo exportado</translation>
    </message>
    <message>
        <source>Selected range:</source>
        <translation>Intervalo seleccionado:</translation>
    </message>
    <message>
        <source>Visible range:</source>
        <translation>Intervalo visible:</translation>
    </message>
    <message>
        <source>Entire recording:</source>
        <translation>Grabación completa:</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
</context>
<context>
    <name>ExportVideoDialog</name>
    <message>
        <source>Encoder quality preset. Higher is larger but better looking.</source>
        <translation>Ajuste de calidad del codificador. Más alto es más grande pero se ve mejor.</translation>
    </message>
    <message>
        <source>MP4 video (*.mp4)</source>
        <translation>Vídeo MP4 (*.mp4)</translation>
    </message>
    <message>
        <source>video</source>
        <translation>vídeo</translation>
    </message>
    <message>
        <source>Export Now</source>
        <translation>Exportar ahora</translation>
    </message>
    <message>
        <source>Export Video</source>
        <translation>Exportar vídeo</translation>
    </message>
    <message>
        <source>Output Video File</source>
        <translation>Archivo de vídeo de salida</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Edited file (as saved)</source>
        <translation>Archivo editado (tal como se guarda)</translation>
    </message>
    <message>
        <source>Export the edited video exactly as saved: original speed, no playback filters.</source>
        <translation>Exportar el vídeo editado exactamente como se guardó: velocidad original, sin filtros de reproducción.</translation>
    </message>
    <message>
        <source>What you hear (as played)</source>
        <translation>Lo que oye (tal como se reproduce)</translation>
    </message>
    <message>
        <source>Export as you hear it, with the current playback speed and filters. The picture stays in sync.</source>
        <translation>Exportar tal como lo oye, con la velocidad de reproducción y los filtros actuales. La imagen se mantiene sincronizada.</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>Ajustes de vídeo</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Resolución:</translation>
    </message>
    <message>
        <source>Output resolution. Presets scale to the target height, keeping the source aspect ratio.</source>
        <translation>Resolución de salida. Los preajustes escalan a la altura de destino, conservando la relación de aspecto del origen.</translation>
    </message>
    <message>
        <source>Custom Size:</source>
        <translation>Tamaño personalizado:</translation>
    </message>
    <message>
        <source>Custom output size. A size whose aspect ratio differs from the source is letterboxed (black bars), never stretched.</source>
        <translation>Tamaño de salida personalizado. Un tamaño cuya relación de aspecto difiera del origen se muestra con bandas negras, nunca estirado.</translation>
    </message>
    <message>
        <source>Swap width and height (for vertical video)</source>
        <translation>Intercambiar anchura y altura (para vídeo vertical)</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Calidad:</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Fotogramas por segundo</translation>
    </message>
    <message>
        <source>Same as source:</source>
        <translation>Igual que el origen:</translation>
    </message>
    <message>
        <source>Keep the source video&apos;s own frame rate.</source>
        <translation>Mantener los fotogramas por segundo propios del vídeo de origen.</translation>
    </message>
    <message>
        <source>Custom frame rate:</source>
        <translation>Fotogramas por segundo personalizados:</translation>
    </message>
    <message>
        <source>Output frame rate. Pick a preset or type one, including fractional rates such as 29.97.</source>
        <translation>Fotogramas por segundo de salida. Elija un preajuste o escriba un valor, incluidas tasas fraccionarias como 29,97.</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Include audio track</source>
        <translation>Incluir pista de audio</translation>
    </message>
    <message>
        <source>Mux the edited audio into the exported video.</source>
        <translation>Multiplexar el audio editado en el vídeo exportado.</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>Audio codec for the muxed track: AAC (lossy, smaller file) or ALAC (lossless, larger file).</source>
        <translation>Códec de audio para la pista multiplexada: AAC (con pérdida, archivo más pequeño) o ALAC (sin pérdida, archivo más grande).</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Tasa de bits:</translation>
    </message>
    <message>
        <source>Bitrate for the muxed AAC audio track (not used for lossless ALAC).</source>
        <translation>Tasa de bits de la pista de audio AAC multiplexada (no se usa para ALAC sin pérdida).</translation>
    </message>
    <message>
        <source>Export the video now.</source>
        <translation>Exportar el vídeo ahora.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Open the online manual for this dialog.</source>
        <translation>Abrir el manual en línea de este diálogo.</translation>
    </message>
    <message>
        <source>Same as source</source>
        <translation>Igual que el origen</translation>
    </message>
    <message>
        <source>720p (HD)</source>
        <translation>720p (HD)</translation>
    </message>
    <message>
        <source>1080p (Full HD)</source>
        <translation>1080p (Full HD)</translation>
    </message>
    <message>
        <source>2160p (4K)</source>
        <translation>2160p (4K)</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Personalizado…</translation>
    </message>
    <message>
        <source>AAC (lossy)</source>
        <translation>AAC (con pérdida)</translation>
    </message>
    <message>
        <source>ALAC (lossless)</source>
        <translation>ALAC (sin pérdida)</translation>
    </message>
    <message>
        <source>%1 kbit/s</source>
        <translation>%1 kbit/s</translation>
    </message>
    <message>
        <source>Please specify a folder for exporting video.</source>
        <translation>Indique una carpeta para exportar el vídeo.</translation>
    </message>
    <message>
        <source>There is no open recording to export.</source>
        <translation>No hay ninguna grabación abierta para exportar.</translation>
    </message>
    <message>
        <source>This session has no video to export.</source>
        <translation>Esta sesión no tiene vídeo para exportar.</translation>
    </message>
    <message>
        <source>There was an error exporting the video: %1</source>
        <translation>Se produjo un error al exportar el vídeo: %1</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>Muy alta</translation>
    </message>
</context>
<context>
    <name>FailureReasons</name>
    <message>
        <source>No space left on device</source>
        <translation>No queda espacio en el dispositivo</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Archivo demasiado grande</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Sistema de archivos de solo lectura</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Se ha excedido la cuota de disco</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>No existe el archivo o el directorio</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A message and, in parentheses, why it happened.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>FileFormatDialog</name>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Converting from the decoded audio, not from %1 itself.</source>
        <translation>Se convierte a partir del audio decodificado, no del propio %1.</translation>
    </message>
    <message>
        <source>Convert Format</source>
        <translation>Convertir formato</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Archivo:</translation>
    </message>
    <message>
        <source>Current:</source>
        <translation>Actual:</translation>
    </message>
    <message>
        <source>Change to:</source>
        <translation>Cambiar a:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Frecuencia de muestreo:</translation>
    </message>
    <message>
        <source>Bit Depth:</source>
        <translation>Profundidad de bits:</translation>
    </message>
    <message>
        <source>Channel Format:</source>
        <translation>Formato de canales:</translation>
    </message>
    <message>
        <source>no change</source>
        <translation>sin cambios</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Sampling Rate</source>
        <translation>Frecuencia de muestreo</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canales</translation>
    </message>
    <message>
        <source>Bit Depth</source>
        <translation>Profundidad de bits</translation>
    </message>
    <message>
        <source>Convert into a new document:</source>
        <translation>Convertir en un documento nuevo:</translation>
    </message>
    <message>
        <source>the video</source>
        <translation>el vídeo</translation>
    </message>
    <message>
        <source>the second audio track</source>
        <translation>la segunda pista de audio</translation>
    </message>
    <message>
        <source>the edit history</source>
        <translation>el historial de edición</translation>
    </message>
    <message>
        <source>Audio only - it will not carry over %1.</source>
        <translation>Solo audio: no conservará %1.</translation>
    </message>
    <message>
        <source>the note sliders</source>
        <translation>los deslizadores de nota</translation>
    </message>
</context>
<context>
    <name>FileManager</name>
    <message>
        <source>The file %1 was changed by another program after it was opened. Its audio can no longer be read as it was opened; the document is not saved while it reads that file.</source>
        <translation>Otro programa modificó el archivo %1 después de abrirlo. Su audio ya no se puede leer tal como se abrió; el documento no se guarda mientras lea ese archivo.</translation>
    </message>
</context>
<context>
    <name>FileProgressDialog</name>
    <message>
        <source>Open web link</source>
        <translation>Abrir enlace web</translation>
    </message>
    <message>
        <source>Generating video</source>
        <translation>Generando vídeo</translation>
    </message>
    <message>
        <source>Add second audio track</source>
        <translation>Añadir segunda pista de audio</translation>
    </message>
    <message>
        <source>Auto-align audio tracks</source>
        <translation>Alinear pistas de audio automáticamente</translation>
    </message>
    <message>
        <source>Exporting data</source>
        <translation>Exportando datos</translation>
    </message>
    <message>
        <source>%i seconds</source>
        <translation>%i segundos</translation>
    </message>
    <message>
        <source>%i:%02i minutes</source>
        <translation>%i:%02i minutos</translation>
    </message>
    <message>
        <source>(%1 left)</source>
        <translation>(quedan %1)</translation>
    </message>
</context>
<context>
    <name>FileSession</name>
    <message>
        <source>%1%2 s</source>
        <translation>%1%2 s</translation>
    </message>
    <message>
        <source>Reading audio tracks</source>
        <translation>Leyendo pistas de audio</translation>
    </message>
    <message>
        <source>Aligning audio tracks</source>
        <translation>Alineando pistas de audio</translation>
    </message>
</context>
<context>
    <name>FilterParamEditor</name>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Ancho de banda</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Ganancia</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Modelo:</translation>
    </message>
    <message>
        <source>Fant</source>
        <translation>Fant</translation>
    </message>
    <message>
        <source>BiQuad</source>
        <translation>BiQuad</translation>
    </message>
    <message>
        <source>Cos</source>
        <translation>Cos</translation>
    </message>
    <message>
        <source>Lorentz</source>
        <translation>Lorentz</translation>
    </message>
    <message>
        <source>Filter Parameters</source>
        <translation>Parámetros del filtro</translation>
    </message>
    <message>
        <source>Reset Bandwidths</source>
        <translation>Restablecer anchos de banda</translation>
    </message>
    <message>
        <source>Reset Gains</source>
        <translation>Restablecer ganancias</translation>
    </message>
</context>
<context>
    <name>FontTable</name>
    <message>
        <source>Slider Labels</source>
        <translation>Etiquetas de los deslizadores</translation>
    </message>
    <message>
        <source>Scales</source>
        <translation>Escalas</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>Piano</translation>
    </message>
    <message>
        <source>Staff View</source>
        <translation>Vista de pentagrama</translation>
    </message>
    <message>
        <source>Markers</source>
        <translation>Marcadores</translation>
    </message>
    <message>
        <source>Text Display</source>
        <translation>Visualización de texto</translation>
    </message>
    <message>
        <source>Label Harmonics</source>
        <translation>Etiquetar armónicos</translation>
    </message>
    <message>
        <source>Vowel Chart</source>
        <translation>Diagrama vocálico</translation>
    </message>
    <message>
        <source>Harmonic Vowels</source>
        <translation>Vocales armónicas</translation>
    </message>
    <message>
        <source>Statistics Panel</source>
        <translation>Panel de estadísticas</translation>
    </message>
    <message>
        <source>EGG Display</source>
        <translation>Visualización del EGG</translation>
    </message>
</context>
<context>
    <name>GestureHelpModel</name>
    <message>
        <source>Zooming the time axis</source>
        <translation>Zoom del eje de tiempo</translation>
    </message>
    <message>
        <source>Zooming the frequency axis</source>
        <translation>Zoom del eje de frecuencia</translation>
    </message>
    <message>
        <source>Zooming the intensity range</source>
        <translation>Zoom del rango de intensidad</translation>
    </message>
    <message>
        <source>Zooming the amplitude range</source>
        <translation>Zoom del rango de amplitud</translation>
    </message>
    <message>
        <source>Zooming the vibrato rate range</source>
        <translation>Zoom del rango de frecuencia del vibrato</translation>
    </message>
    <message>
        <source>Zooming the vibrato extent range</source>
        <translation>Zoom del rango de amplitud del vibrato</translation>
    </message>
    <message>
        <source>Zooming the video</source>
        <translation>Zoom del vídeo</translation>
    </message>
    <message>
        <source>Changing the number of periods shown</source>
        <translation>Cambiar el número de períodos mostrados</translation>
    </message>
    <message>
        <source>Scrolling in time</source>
        <translation>Desplazarse en el tiempo</translation>
    </message>
    <message>
        <source>Moving the frequency range</source>
        <translation>Mover el rango de frecuencias</translation>
    </message>
    <message>
        <source>Moving the intensity range</source>
        <translation>Mover el rango de intensidad</translation>
    </message>
    <message>
        <source>Moving the amplitude range</source>
        <translation>Mover el rango de amplitud</translation>
    </message>
    <message>
        <source>Moving the vibrato rate range</source>
        <translation>Mover el rango de frecuencia del vibrato</translation>
    </message>
    <message>
        <source>Moving the vibrato extent range</source>
        <translation>Mover el rango de amplitud del vibrato</translation>
    </message>
    <message>
        <source>Moving the video image</source>
        <translation>Mover la imagen del vídeo</translation>
    </message>
    <message>
        <source>This gesture has no effect here</source>
        <translation>Este gesto no tiene efecto aquí</translation>
    </message>
    <message>
        <source>time</source>
        <translation>tiempo</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>frecuencia</translation>
    </message>
    <message>
        <source>intensity</source>
        <translation>intensidad</translation>
    </message>
    <message>
        <source>Horizontal swipe</source>
        <translation>Deslizamiento horizontal</translation>
    </message>
    <message>
        <source>Vertical swipe</source>
        <translation>Deslizamiento vertical</translation>
    </message>
    <message>
        <source>Two-finger swipe</source>
        <translation>Deslizamiento con dos dedos</translation>
    </message>
    <message>
        <source>Horizontal pinch</source>
        <translation>Pellizco horizontal</translation>
    </message>
    <message>
        <source>Vertical pinch</source>
        <translation>Pellizco vertical</translation>
    </message>
    <message>
        <source>Diagonal pinch</source>
        <translation>Pellizco diagonal</translation>
    </message>
    <message>
        <source>Pinch</source>
        <translation>Pellizco</translation>
    </message>
    <message>
        <source>Only a horizontal swipe works here</source>
        <translation>Aquí solo funciona un deslizamiento horizontal</translation>
    </message>
    <message>
        <source>Only a horizontal pinch works here</source>
        <translation>Aquí solo funciona un pellizco horizontal</translation>
    </message>
    <message>
        <source>Only a vertical swipe works here</source>
        <translation>Aquí solo funciona un deslizamiento vertical</translation>
    </message>
    <message>
        <source>Only a vertical pinch works here</source>
        <translation>Aquí solo funciona un pellizco vertical</translation>
    </message>
    <message>
        <source>Zooming %1 and %2</source>
        <translation>Zoom de %1 y %2</translation>
    </message>
</context>
<context>
    <name>GraphDocumentView</name>
    <message>
        <source>Wav - uncompressed (*.wav)</source>
        <translation>Wav - sin comprimir (*.wav)</translation>
    </message>
    <message>
        <source>Flac - lossless compression (*.flac)</source>
        <translation>Flac - compresión sin pérdida (*.flac)</translation>
    </message>
    <message>
        <source>MP3 - lossy compression (*.mp3)</source>
        <translation>MP3 - compresión con pérdida (*.mp3)</translation>
    </message>
    <message>
        <source>Ogg - lossy compression (*.ogg *.oga)</source>
        <translation>Ogg - compresión con pérdida (*.ogg *.oga)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>There was an error saving the project: %1</source>
        <translation>Se produjo un error al guardar el proyecto: %1</translation>
    </message>
    <message>
        <source>Save Error</source>
        <translation>Error al guardar</translation>
    </message>
    <message>
        <source>There was an error saving the file: %1</source>
        <translation>Se produjo un error al guardar el archivo: %1</translation>
    </message>
</context>
<context>
    <name>HotkeyTable</name>
    <message>
        <source>Rulers</source>
        <translation>Reglas</translation>
    </message>
    <message>
        <source>Average Spectrum</source>
        <translation>Espectro promedio</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visualización</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Perfiles</translation>
    </message>
    <message>
        <source>Export Image Keyboard Shortcut</source>
        <translation>Atajo de teclado para exportar imagen</translation>
    </message>
</context>
<context>
    <name>IOException</name>
    <message>
        <source>ERROR: Could not write file: %1 (%2).</source>
        <translation>ERROR: no se pudo escribir el archivo %1 (%2).</translation>
    </message>
    <message>
        <source>ERROR: Could not open file: %1 for writing.</source>
        <translation>ERROR: no se pudo abrir el archivo %1 para escritura.</translation>
    </message>
</context>
<context>
    <name>IPAChartView</name>
    <message>
        <source>Stop editing vowels</source>
        <translation>Dejar de editar vocales</translation>
    </message>
    <message>
        <source>Vowel Chart volume</source>
        <translation>Volumen del diagrama vocálico</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volumen:</translation>
    </message>
    <message>
        <source>Move the characters with the mouse.</source>
        <translation>Mueva los caracteres con el ratón.</translation>
    </message>
</context>
<context>
    <name>IPAChartViewFrame</name>
    <message>
        <source>Vowel Chart</source>
        <translation>Diagrama vocálico</translation>
    </message>
</context>
<context>
    <name>ImageFormatController</name>
    <message>
        <source>PNG - lossless</source>
        <translation>PNG - sin pérdida</translation>
    </message>
    <message>
        <source>JPEG - lossy</source>
        <translation>JPEG - con pérdida</translation>
    </message>
    <message>
        <source>WebP - lossy</source>
        <translation>WebP - con pérdida</translation>
    </message>
</context>
<context>
    <name>InsertSilenceDialog</name>
    <message>
        <source>Insert Silence</source>
        <translation>Insertar silencio</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Duración:</translation>
    </message>
</context>
<context>
    <name>InstallYTDownloadDialog</name>
    <message>
        <source>Enable Video Downloader</source>
        <translation>Activar el descargador de vídeo</translation>
    </message>
    <message>
        <source>I understand and agree to these terms</source>
        <translation>Entiendo y acepto estas condiciones</translation>
    </message>
    <message>
        <source>When you open web links for media content, %3 will automatically install and run **YT-DLP**, an external command-line program from %1. This tool enables downloading audio and video files from [supported sites]%2.

Wendo Software is not affiliated with yt-dlp and makes no claims or guarantees about its availability, functionality, security, or safety. **For your protection**, yt-dlp runs in a sandboxed environment with restricted system access.

**By proceeding, you acknowledge and agree that:**

* You will use this program at your own risk, including but not limited to potential risks of computer damage, data loss, or security breaches.

* Some video hosting websites may prohibit downloading content in their terms of service. You assume full responsibility for checking and complying with such terms, as well as complying with all applicable laws in your jurisdiction.

* Wendo Software shall not be liable for any direct, indirect, incidental, special, or consequential damages arising from your use of yt-dlp or downloaded content.</source>
        <translation>Cuando abra enlaces web de contenido multimedia, %3 instalará y ejecutará automáticamente **YT-DLP**, un programa externo de línea de comandos de %1. Esta herramienta permite descargar archivos de audio y vídeo de [sitios compatibles]%2.

Wendo Software no está afiliada a yt-dlp y no hace ninguna afirmación ni ofrece ninguna garantía sobre su disponibilidad, funcionamiento, seguridad o fiabilidad. **Para su protección**, yt-dlp se ejecuta en un entorno aislado con acceso restringido al sistema.

**Al continuar, usted reconoce y acepta que:**

* Utilizará este programa bajo su propia responsabilidad, incluidos, entre otros, los posibles riesgos de daños en el ordenador, pérdida de datos o brechas de seguridad.

* Algunos sitios web de alojamiento de vídeo pueden prohibir la descarga de contenido en sus condiciones de servicio. Usted asume la plena responsabilidad de comprobar y cumplir dichas condiciones, así como de cumplir todas las leyes aplicables en su jurisdicción.

* Wendo Software no será responsable de ningún daño directo, indirecto, incidental, especial o consecuente derivado del uso de yt-dlp o del contenido descargado.</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Aviso legal</translation>
    </message>
</context>
<context>
    <name>LanguageManager</name>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polaco</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Chino simplificado</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugués</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonés</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Checo</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Chino tradicional</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turco</translation>
    </message>
    <message>
        <source>Catalan</source>
        <translation>Catalán</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Sueco</translation>
    </message>
    <message>
        <source>Use system language</source>
        <translation>Usar el idioma del sistema</translation>
    </message>
</context>
<context>
    <name>LevelMeterSlider</name>
    <message>
        <source>Input Volume for &quot;%1&quot;: %.0f%%</source>
        <translation>Volumen de entrada de &quot;%1&quot;: %.0f%%</translation>
    </message>
    <message>
        <source>Input Device</source>
        <translation>Dispositivo de entrada</translation>
    </message>
    <message>
        <source>Restart Level Meter</source>
        <translation>Reiniciar el medidor de nivel</translation>
    </message>
</context>
<context>
    <name>LineColorDialog</name>
    <message>
        <source>Line Properties - %1</source>
        <translation>Propiedades de línea - %1</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>Pick Color…</source>
        <translation>Elegir color…</translation>
    </message>
    <message>
        <source>Line Width:</source>
        <translation>Grosor de línea:</translation>
    </message>
    <message>
        <source>Set the line width in pixels</source>
        <translation>Definir el grosor de línea en píxeles</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Restablecer valor predeterminado</translation>
    </message>
    <message>
        <source>Pick Color for %1</source>
        <translation>Elegir color para %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Add Second Audio Track</source>
        <translation>Añadir segunda pista de audio</translation>
    </message>
    <message>
        <source>Audio Files (</source>
        <translation>Archivos de audio (</translation>
    </message>
    <message>
        <source>This session already has a second audio track:

    %1

Adding %2 will replace it, along with its alignment. Only Undo can bring it back.

Replace the second track?</source>
        <translation>Esta sesión ya tiene una segunda pista de audio:

    %1

Añadir %2 la sustituirá, junto con su alineación. Solo Deshacer puede recuperarla.

¿Sustituir la segunda pista?</translation>
    </message>
    <message>
        <source>Alignment was canceled. The track was added and starts at the beginning of the timeline; align it again, or use Undo to remove it.</source>
        <translation>Se canceló la alineación. La pista se añadió y empieza al principio de la línea de tiempo; alinéela de nuevo o use Deshacer para quitarla.</translation>
    </message>
    <message>
        <source>The track could not be aligned automatically: the two recordings do not appear to correlate. It was added at the start of the timeline. Use Undo to remove it.</source>
        <translation>No se pudo alinear la pista automáticamente: las dos grabaciones no parecen correlacionarse. Se añadió al principio de la línea de tiempo. Use Deshacer para quitarla.</translation>
    </message>
    <message>
        <source>Could not read the selected audio file:
%1</source>
        <translation>No se pudo leer el archivo de audio seleccionado:
%1</translation>
    </message>
    <message>
        <source>Close other tabs</source>
        <translation>Cerrar las demás pestañas</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>Mostrar en el Finder</translation>
    </message>
    <message>
        <source>Not enough Memory</source>
        <translation>Memoria insuficiente</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Memoria insuficiente</translation>
    </message>
    <message>
        <source>Open Error</source>
        <translation>Error al abrir</translation>
    </message>
    <message>
        <source>Could not open the file: %1</source>
        <translation>No se pudo abrir el archivo: %1</translation>
    </message>
    <message>
        <source>Tonaspect Project (*.tqproj)</source>
        <translation>Proyecto de Tonaspect (*.tqproj)</translation>
    </message>
    <message>
        <source>Screenshot Profile (*.%1)</source>
        <translation>Perfil de captura (*.%1)</translation>
    </message>
    <message>
        <source>Open Audio or Video File</source>
        <translation>Abrir archivo de audio o vídeo</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Abrir proyecto</translation>
    </message>
    <message>
        <source>This is not a Tonaspect project (it has no project.xml):
%1</source>
        <translation>Esto no es un proyecto de Tonaspect (no tiene project.xml):
%1</translation>
    </message>
    <message>
        <source>Save Changes?</source>
        <translation>¿Guardar los cambios?</translation>
    </message>
    <message>
        <source>Do you want to save the changes made to %1?</source>
        <translation>¿Desea guardar los cambios realizados en %1?</translation>
    </message>
    <message>
        <source>Files from a session that ended unexpectedly were not reopened. Their unsaved recordings and edits were moved to this folder:</source>
        <translation>No se volvieron a abrir los archivos de una sesión que terminó de forma inesperada. Sus grabaciones y ediciones sin guardar se movieron a esta carpeta:</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Transparent sliders</source>
        <translation>Deslizadores transparentes</translation>
    </message>
    <message>
        <source>Draw background lines</source>
        <translation>Dibujar líneas de fondo</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation>&amp;Acerca de %1</translation>
    </message>
    <message>
        <source>Image Export created the following file:</source>
        <translation>La exportación de imagen creó el siguiente archivo:</translation>
    </message>
    <message>
        <source>Export Image</source>
        <translation>Exportar imagen</translation>
    </message>
    <message>
        <source>The image could not be exported.</source>
        <translation>No se pudo exportar la imagen.</translation>
    </message>
    <message>
        <source>Export Video</source>
        <translation>Exportar vídeo</translation>
    </message>
    <message>
        <source>Could not create the output folder.</source>
        <translation>No se pudo crear la carpeta de salida.</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>Error de exportación</translation>
    </message>
    <message>
        <source>There was an error exporting the video:
%1</source>
        <translation>Se produjo un error al exportar el vídeo:
%1</translation>
    </message>
    <message>
        <source>Hide all markers</source>
        <translation>Ocultar todos los marcadores</translation>
    </message>
    <message>
        <source>Show all markers</source>
        <translation>Mostrar todos los marcadores</translation>
    </message>
    <message>
        <source>The audio could not be converted.</source>
        <translation>No se pudo convertir el audio.</translation>
    </message>
    <message>
        <source>Converting file format</source>
        <translation>Convirtiendo el formato de archivo</translation>
    </message>
    <message>
        <source>Downloading soundfont for piano playback…</source>
        <translation>Descargando la soundfont para la reproducción de piano…</translation>
    </message>
    <message>
        <source>The soundfont could not be downloaded, so piano playback is off.&lt;br/&gt;Check your internet connection and try again.</source>
        <translation>No se pudo descargar la soundfont, así que la reproducción de piano está desactivada.&lt;br/&gt;Compruebe su conexión a Internet e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Tiempo:</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Frecuencia:</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Nota:</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensidad:</translation>
    </message>
    <message>
        <source>Min Note</source>
        <translation>Nota mín.</translation>
    </message>
    <message>
        <source>Max Note</source>
        <translation>Nota máx.</translation>
    </message>
    <message>
        <source>Profile Selector</source>
        <translation>Selector de perfil</translation>
    </message>
    <message>
        <source>Number of note sliders</source>
        <translation>Número de deslizadores de nota</translation>
    </message>
    <message>
        <source>Input Volume</source>
        <translation>Volumen de entrada</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Min Frequency</source>
        <translation>Frecuencia mín.</translation>
    </message>
    <message>
        <source>Max Frequency</source>
        <translation>Frecuencia máx.</translation>
    </message>
    <message>
        <source>Output Volume</source>
        <translation>Volumen de salida</translation>
    </message>
    <message>
        <source>Playback Speed</source>
        <translation>Velocidad de reproducción</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Separador</translation>
    </message>
    <message>
        <source>Spacer</source>
        <translation>Espaciador</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Set the number of fixed note sliders visible on the screen</source>
        <translation>Definir el número de deslizadores de nota fijos visibles en pantalla</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Velocidad de reproducción</translation>
    </message>
    <message>
        <source>Select Profile</source>
        <translation>Seleccionar perfil</translation>
    </message>
    <message>
        <source>Displayed Dynamic Range (Contrast): %.1d dB</source>
        <translation>Rango dinámico mostrado (contraste): %.1d dB</translation>
    </message>
    <message>
        <source>Dynamic Range Top (Brightness): %.1d dB</source>
        <translation>Tope del rango dinámico (brillo): %.1d dB</translation>
    </message>
    <message>
        <source>Master Volume for all audio playback: %.0f%%</source>
        <translation>Volumen general de toda la reproducción de audio: %.0f%%</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was applied.</source>
        <translation>Se aplicó el perfil &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Video rotation angle</source>
        <translation>Ángulo de rotación del vídeo</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Ángulo:</translation>
    </message>
    <message>
        <source>Video placement</source>
        <translation>Colocación del vídeo</translation>
    </message>
    <message>
        <source>Preparing download…</source>
        <translation>Preparando la descarga…</translation>
    </message>
    <message>
        <source>The downloaded video could not be saved to the selected folder.

Please check that the folder exists and that there is enough free space, then try again.</source>
        <translation>No se pudo guardar el vídeo descargado en la carpeta seleccionada.

Compruebe que la carpeta existe y que hay suficiente espacio libre e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Updating external component…</source>
        <translation>Actualizando un componente externo…</translation>
    </message>
    <message>
        <source>The component could not be downloaded, so web links cannot be opened.&lt;br/&gt;Check that &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt; is reachable and try again.</source>
        <translation>No se pudo descargar el componente, así que no se pueden abrir enlaces web.&lt;br/&gt;Compruebe que &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt; es accesible e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Installing a component required for downloading…</source>
        <translation>Instalando un componente necesario para la descarga…</translation>
    </message>
    <message>
        <source>Failed to create folder:
%1</source>
        <translation>No se pudo crear la carpeta:
%1</translation>
    </message>
    <message>
        <source>Folder is not writable:
%1</source>
        <translation>No se puede escribir en la carpeta:
%1</translation>
    </message>
    <message>
        <source>The file already exists and cannot be removed:
%1</source>
        <translation>El archivo ya existe y no se puede eliminar:
%1</translation>
    </message>
</context>
<context>
    <name>MainWindowBase</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>T&amp;races</source>
        <translation>Tra&amp;zos</translation>
    </message>
    <message>
        <source>F&amp;ilters</source>
        <translation>&amp;Filtros</translation>
    </message>
    <message>
        <source>&amp;Markers</source>
        <translation>&amp;Marcadores</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation>&amp;Notas</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Ven&amp;tana</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Short-Term View</source>
        <translation>Vista a corto plazo</translation>
    </message>
    <message>
        <source>Long-Term View</source>
        <translation>Vista a largo plazo</translation>
    </message>
    <message>
        <source>Staff View</source>
        <translation>Vista de pentagrama</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>Piano</translation>
    </message>
    <message>
        <source>Spectrum Intensity Scale</source>
        <translation>Escala de intensidad del espectro</translation>
    </message>
    <message>
        <source>Spectrogram Time Scale</source>
        <translation>Escala de tiempo del espectrograma</translation>
    </message>
    <message>
        <source>Timeline Time Scale</source>
        <translation>Escala de tiempo de la línea de tiempo</translation>
    </message>
    <message>
        <source>Secondary Time Scale</source>
        <translation>Escala de tiempo secundaria</translation>
    </message>
    <message>
        <source>Frequency Scale</source>
        <translation>Escala de frecuencia</translation>
    </message>
    <message>
        <source>Vowel Chart</source>
        <translation>Diagrama vocálico</translation>
    </message>
    <message>
        <source>File / Marker List</source>
        <translation>Lista de archivos / marcadores</translation>
    </message>
    <message>
        <source>Amplitude Scale</source>
        <translation>Escala de amplitud</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Forma de onda</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Línea de tiempo</translation>
    </message>
    <message>
        <source>Short-Term Audio / EGG</source>
        <translation>Audio / EGG a corto plazo</translation>
    </message>
    <message>
        <source>Mini Short-Term EGG</source>
        <translation>Mini EGG a corto plazo</translation>
    </message>
    <message>
        <source>EGG History</source>
        <translation>Historial del EGG</translation>
    </message>
    <message>
        <source>Vibrato View</source>
        <translation>Vista del vibrato</translation>
    </message>
    <message>
        <source>Color Legend</source>
        <translation>Leyenda de colores</translation>
    </message>
    <message>
        <source>Spectrogram Markers</source>
        <translation>Marcadores del espectrograma</translation>
    </message>
    <message>
        <source>Timeline Markers</source>
        <translation>Marcadores de la línea de tiempo</translation>
    </message>
    <message>
        <source>Video Filmstrip</source>
        <translation>Tira de película del vídeo</translation>
    </message>
    <message>
        <source>Video View</source>
        <translation>Vista de vídeo</translation>
    </message>
    <message>
        <source>Playback Speed</source>
        <translation>Velocidad de reproducción</translation>
    </message>
    <message>
        <source>Copy Special</source>
        <translation>Copia especial</translation>
    </message>
</context>
<context>
    <name>MainWindowBase_macOS</name>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Servicios</translation>
    </message>
    <message>
        <source>Hide %1</source>
        <translation>Ocultar %1</translation>
    </message>
    <message>
        <source>Hide Others</source>
        <translation>Ocultar otros</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Mostrar todo</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>Salir de %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Ven&amp;tana</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
</context>
<context>
    <name>MainWindow_Actions</name>
    <message>
        <source>Reset Zoom</source>
        <translation>Restablecer zoom</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open Local File…</source>
        <translation>&amp;Abrir archivo local…</translation>
    </message>
    <message>
        <source>Open &amp;Web Link…</source>
        <translation>Abrir enlace &amp;web…</translation>
    </message>
    <message>
        <source>Open &amp;Project…</source>
        <translation>Abrir &amp;proyecto…</translation>
    </message>
    <message>
        <source>Add Second Audio &amp;Track…</source>
        <translation>Añadir segunda pis&amp;ta de audio…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Guardar co&amp;mo…</translation>
    </message>
    <message>
        <source>Save A&amp;ll</source>
        <translation>Guardar t&amp;odo</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Export A&amp;udio…</source>
        <translation>Exportar a&amp;udio…</translation>
    </message>
    <message>
        <source>Export &amp;Video…</source>
        <translation>Exportar &amp;vídeo…</translation>
    </message>
    <message>
        <source>Export &amp;Image…</source>
        <translation>Exportar &amp;imagen…</translation>
    </message>
    <message>
        <source>&amp;Export View as Video…</source>
        <translation>&amp;Exportar vista como vídeo…</translation>
    </message>
    <message>
        <source>Export &amp;Data…</source>
        <translation>Exportar &amp;datos…</translation>
    </message>
    <message>
        <source>Project &amp;Media…</source>
        <translation>Medios del p&amp;royecto…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>&amp;Delete Selection</source>
        <translation>&amp;Eliminar selección</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Eliminar todo</translation>
    </message>
    <message>
        <source>Crop to Selection</source>
        <translation>Recortar a la selección</translation>
    </message>
    <message>
        <source>Select A&amp;ll</source>
        <translation>Selecc&amp;ionar todo</translation>
    </message>
    <message>
        <source>Select &amp;Visible Range</source>
        <translation>Seleccionar el rango &amp;visible</translation>
    </message>
    <message>
        <source>&amp;Set Selection…</source>
        <translation>De&amp;finir selección…</translation>
    </message>
    <message>
        <source>Reset Select&amp;ion</source>
        <translation>Resta&amp;blecer selección</translation>
    </message>
    <message>
        <source>Dr&amp;ag Selects</source>
        <translation>Arr&amp;astrar selecciona</translation>
    </message>
    <message>
        <source>&amp;Normalize Volume…</source>
        <translation>&amp;Normalizar volumen…</translation>
    </message>
    <message>
        <source>Replace &amp;with Silence</source>
        <translation>Sustituir por si&amp;lencio</translation>
    </message>
    <message>
        <source>Ins&amp;ert Silence…</source>
        <translation>Insertar silenci&amp;o…</translation>
    </message>
    <message>
        <source>&amp;Fade In</source>
        <translation>F&amp;undido de entrada</translation>
    </message>
    <message>
        <source>Fade &amp;Out</source>
        <translation>Fundido de &amp;salida</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Invertir</translation>
    </message>
    <message>
        <source>Com&amp;bine Mono to Stereo</source>
        <translation>Combinar mono en est&amp;éreo</translation>
    </message>
    <message>
        <source>Split Stereo to Mono</source>
        <translation>Dividir estéreo en mono</translation>
    </message>
    <message>
        <source>Convert For&amp;mat…</source>
        <translation>Convertir for&amp;mato…</translation>
    </message>
    <message>
        <source>Open Sound &amp;Generator…</source>
        <translation>Abrir el &amp;generador de sonido…</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Acercar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ale&amp;jar</translation>
    </message>
    <message>
        <source>&amp;Zoom to Fit Selection</source>
        <translation>&amp;Zoom a la selección</translation>
    </message>
    <message>
        <source>Zoom Out Full&amp;y</source>
        <translation>Alejar t&amp;odo</translation>
    </message>
    <message>
        <source>Time&amp;line</source>
        <translation>&amp;Línea de tiempo</translation>
    </message>
    <message>
        <source>&amp;Waveform</source>
        <translation>&amp;Forma de onda</translation>
    </message>
    <message>
        <source>&amp;Video</source>
        <translation>&amp;Vídeo</translation>
    </message>
    <message>
        <source>&amp;Piano</source>
        <translation>&amp;Piano</translation>
    </message>
    <message>
        <source>S&amp;taff View</source>
        <translation>Vista de pen&amp;tagrama</translation>
    </message>
    <message>
        <source>Status &amp;Bar</source>
        <translation>&amp;Barra de estado</translation>
    </message>
    <message>
        <source>Vib&amp;rato</source>
        <translation>Vib&amp;rato</translation>
    </message>
    <message>
        <source>Short-Term Audio / &amp;EGG</source>
        <translation>Audio / &amp;EGG a corto plazo</translation>
    </message>
    <message>
        <source>EGG &amp;History</source>
        <translation>&amp;Historial del EGG</translation>
    </message>
    <message>
        <source>File / &amp;Marker List</source>
        <translation>Lista de arch&amp;ivos / marcadores</translation>
    </message>
    <message>
        <source>Frequency Decay Graph</source>
        <translation>Gráfico de decaimiento de frecuencias</translation>
    </message>
    <message>
        <source>Vowel &amp;Chart</source>
        <translation>Diagrama vo&amp;cálico</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>E&amp;stadísticas</translation>
    </message>
    <message>
        <source>Ruler / Filter List</source>
        <translation>Lista de reglas / filtros</translation>
    </message>
    <message>
        <source>Pr&amp;actice Panel</source>
        <translation>Pa&amp;nel de práctica</translation>
    </message>
    <message>
        <source>Sound &amp;Generator</source>
        <translation>&amp;Generador de sonido</translation>
    </message>
    <message>
        <source>Fre&amp;quency Scale</source>
        <translation>Escala de frec&amp;uencia</translation>
    </message>
    <message>
        <source>Spectrum Intensity Scale</source>
        <translation>Escala de intensidad del espectro</translation>
    </message>
    <message>
        <source>Spectrogram Time Scale</source>
        <translation>Escala de tiempo del espectrograma</translation>
    </message>
    <message>
        <source>Timeline Time Scale</source>
        <translation>Escala de tiempo de la línea de tiempo</translation>
    </message>
    <message>
        <source>Secondary Time Scales</source>
        <translation>Escalas de tiempo secundarias</translation>
    </message>
    <message>
        <source>Color Legen&amp;d</source>
        <translation>Leyen&amp;da de colores</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>Pantalla co&amp;mpleta</translation>
    </message>
    <message>
        <source>&amp;Set Peak Distances</source>
        <translation>De&amp;finir distancias entre picos</translation>
    </message>
    <message>
        <source>&amp;Cut Traces</source>
        <translation>&amp;Cortar trazos</translation>
    </message>
    <message>
        <source>Add &amp;New Frequency Filter</source>
        <translation>Añadir &amp;nuevo filtro de frecuencia</translation>
    </message>
    <message>
        <source>De&amp;lete All Frequency Filters</source>
        <translation>E&amp;liminar todos los filtros de frecuencia</translation>
    </message>
    <message>
        <source>&amp;Enable All Filters</source>
        <translation>&amp;Activar todos los filtros</translation>
    </message>
    <message>
        <source>D&amp;isable All Filters</source>
        <translation>&amp;Desactivar todos los filtros</translation>
    </message>
    <message>
        <source>Enable Real Time Filter &amp;Preview</source>
        <translation>Activar la &amp;previsualización de filtros en tiempo real</translation>
    </message>
    <message>
        <source>&amp;Apply Filters Permanently</source>
        <translation>Apl&amp;icar filtros de forma permanente</translation>
    </message>
    <message>
        <source>&amp;Keep Only Filtered Frequencies (+)</source>
        <translation>&amp;Conservar solo las frecuencias filtradas (+)</translation>
    </message>
    <message>
        <source>&amp;Mute Filtered Frequencies (-)</source>
        <translation>&amp;Silenciar las frecuencias filtradas (-)</translation>
    </message>
    <message>
        <source>C&amp;reate Filters from Average Spectrum</source>
        <translation>C&amp;rear filtros a partir del espectro promedio</translation>
    </message>
    <message>
        <source>&amp;Use Rectangular Filters</source>
        <translation>&amp;Usar filtros rectangulares</translation>
    </message>
    <message>
        <source>Use &amp;Formant Filters</source>
        <translation>Usar filtros de &amp;formantes</translation>
    </message>
    <message>
        <source>Show Filter Response &amp;Curve on Spectrum</source>
        <translation>Mostrar la curva de respuesta de los filtros en el &amp;espectro</translation>
    </message>
    <message>
        <source>S&amp;ync Rulers Across All Windows</source>
        <translation>Sincr&amp;onizar las reglas en todas las ventanas</translation>
    </message>
    <message>
        <source>&amp;Delete All Rulers</source>
        <translation>Eliminar &amp;todas las reglas</translation>
    </message>
    <message>
        <source>&amp;Show Ruler / Filter List</source>
        <translation>&amp;Mostrar la lista de reglas / filtros</translation>
    </message>
    <message>
        <source>&amp;Add Marker</source>
        <translation>&amp;Añadir marcador</translation>
    </message>
    <message>
        <source>Add and Edit Mar&amp;ker</source>
        <translation>Añadir y editar mar&amp;cador</translation>
    </message>
    <message>
        <source>Add Thumb &amp;Up Marker</source>
        <translation>Añadir marcador de pulgar &amp;arriba</translation>
    </message>
    <message>
        <source>Add Thumb &amp;Down Marker</source>
        <translation>Añadir marcador de pulgar a&amp;bajo</translation>
    </message>
    <message>
        <source>&amp;Set Average Spectrum to Selection</source>
        <translation>&amp;Definir el espectro promedio como la selección</translation>
    </message>
    <message>
        <source>Reset A&amp;verage Spectrum</source>
        <translation>Restablecer el espectro &amp;promedio</translation>
    </message>
    <message>
        <source>S&amp;ync Average Spectrum with Selection</source>
        <translation>Sincr&amp;onizar el espectro promedio con la selección</translation>
    </message>
    <message>
        <source>Jump to &amp;Previous Marker</source>
        <translation>Saltar al marcador an&amp;terior</translation>
    </message>
    <message>
        <source>Jump to &amp;Next Marker</source>
        <translation>Saltar al marcador &amp;siguiente</translation>
    </message>
    <message>
        <source>&amp;Zoom to Current Marker</source>
        <translation>&amp;Zoom al marcador actual</translation>
    </message>
    <message>
        <source>Show Au&amp;to Markers</source>
        <translation>&amp;Mostrar marcadores automáticos</translation>
    </message>
    <message>
        <source>Show P&amp;oint Markers</source>
        <translation>Mostrar marcadores de p&amp;unto</translation>
    </message>
    <message>
        <source>Show &amp;Range Markers</source>
        <translation>Mostrar marcadores de &amp;rango</translation>
    </message>
    <message>
        <source>Show Markers on Spectro&amp;gram</source>
        <translation>Mostrar marcadores en el espectro&amp;grama</translation>
    </message>
    <message>
        <source>S&amp;how Markers on Timeline</source>
        <translation>Mostrar marcadores en la &amp;línea de tiempo</translation>
    </message>
    <message>
        <source>&amp;Merge Selected Markers</source>
        <translation>&amp;Combinar los marcadores seleccionados</translation>
    </message>
    <message>
        <source>D&amp;elete Marker</source>
        <translation>&amp;Eliminar marcador</translation>
    </message>
    <message>
        <source>Un&amp;check All Markers</source>
        <translation>Desmarcar &amp;todos los marcadores</translation>
    </message>
    <message>
        <source>&amp;Import Markers from Folder Structure</source>
        <translation>&amp;Importar marcadores desde estructura de carpetas</translation>
    </message>
    <message>
        <source>E&amp;xport Markers</source>
        <translation>E&amp;xportar marcadores</translation>
    </message>
    <message>
        <source>Show &amp;File / Marker List</source>
        <translation>Mostrar la lista de arc&amp;hivos / marcadores</translation>
    </message>
    <message>
        <source>&amp;Play Selected Notes</source>
        <translation>&amp;Reproducir las notas seleccionadas</translation>
    </message>
    <message>
        <source>St&amp;op Playing Notes</source>
        <translation>&amp;Detener la reproducción de notas</translation>
    </message>
    <message>
        <source>&amp;Deselect All Notes</source>
        <translation>Deseleccionar &amp;todas las notas</translation>
    </message>
    <message>
        <source>S&amp;how Note Sliders</source>
        <translation>&amp;Mostrar deslizadores de nota</translation>
    </message>
    <message>
        <source>&amp;Select All Note Sliders</source>
        <translation>&amp;Seleccionar todos los deslizadores de nota</translation>
    </message>
    <message>
        <source>P&amp;in Note Sliders to Screen</source>
        <translation>&amp;Fijar los deslizadores de nota a la pantalla</translation>
    </message>
    <message>
        <source>Use Note &amp;Transcription Tool</source>
        <translation>Usar la herramienta de transcripción de &amp;notas</translation>
    </message>
    <message>
        <source>Insert &amp;Note Slider at Selection</source>
        <translation>&amp;Insertar deslizador de nota en la selección</translation>
    </message>
    <message>
        <source>D&amp;elete Selected Note Sliders</source>
        <translation>&amp;Eliminar los deslizadores de nota seleccionados</translation>
    </message>
    <message>
        <source>Space Note Sliders E&amp;venly Across Selection</source>
        <translation>Espaciar los deslizadores de nota &amp;uniformemente en la selección</translation>
    </message>
    <message>
        <source>So&amp;rt Note Sliders by Pitch</source>
        <translation>&amp;Ordenar deslizadores de nota por altura</translation>
    </message>
    <message>
        <source>Swap &amp;Undertone with Fundamental</source>
        <translation>Interc&amp;ambiar subarmónico con fundamental</translation>
    </message>
    <message>
        <source>&amp;Load Note Slider Layout</source>
        <translation>&amp;Cargar disposición de deslizadores de nota</translation>
    </message>
    <message>
        <source>S&amp;ave Note Slider Layout</source>
        <translation>&amp;Guardar disposición de deslizadores de nota</translation>
    </message>
    <message>
        <source>I&amp;mport Note Sliders from MIDI</source>
        <translation>Im&amp;portar deslizadores de nota desde MIDI</translation>
    </message>
    <message>
        <source>E&amp;xport Note Sliders as MIDI</source>
        <translation>E&amp;xportar deslizadores de nota como MIDI</translation>
    </message>
    <message>
        <source>Re&amp;wind to Start</source>
        <translation>Reb&amp;obinar al inicio</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Reproducir</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Grabar</translation>
    </message>
    <message>
        <source>&amp;Forward to End</source>
        <translation>&amp;Avanzar al final</translation>
    </message>
    <message>
        <source>Record &amp;Video</source>
        <translation>Grabar &amp;vídeo</translation>
    </message>
    <message>
        <source>&amp;Loop Playback</source>
        <translation>Reproducción en &amp;bucle</translation>
    </message>
    <message>
        <source>Repla&amp;y Last Take</source>
        <translation>Repetir la última &amp;toma</translation>
    </message>
    <message>
        <source>S&amp;ave Profile…</source>
        <translation>Guar&amp;dar perfil…</translation>
    </message>
    <message>
        <source>&amp;Manage Profiles…</source>
        <translation>&amp;Gestionar perfiles…</translation>
    </message>
    <message>
        <source>&amp;Customize Toolbars…</source>
        <translation>&amp;Personalizar barras de herramientas…</translation>
    </message>
    <message>
        <source>&amp;Settings…</source>
        <translation>A&amp;justes…</translation>
    </message>
    <message>
        <source>Tile &amp;Stacked</source>
        <translation>Mosaico &amp;apilado</translation>
    </message>
    <message>
        <source>Tile S&amp;ide by Side</source>
        <translation>Mosaico &amp;lado a lado</translation>
    </message>
    <message>
        <source>&amp;Maximize Current Window</source>
        <translation>&amp;Maximizar la ventana actual</translation>
    </message>
    <message>
        <source>M&amp;ove Tab to Other Pane</source>
        <translation>M&amp;over la pestaña al otro panel</translation>
    </message>
    <message>
        <source>&amp;Duplicate to Second Window</source>
        <translation>&amp;Duplicar en una segunda ventana</translation>
    </message>
    <message>
        <source>&amp;Close All</source>
        <translation>&amp;Cerrar todo</translation>
    </message>
    <message>
        <source>Close A&amp;ll but Active</source>
        <translation>Cerrar todo &amp;excepto la activa</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Temas de ayuda</translation>
    </message>
    <message>
        <source>Show &amp;Quickstart Tutorial</source>
        <translation>Mostrar el tutorial de &amp;inicio rápido</translation>
    </message>
    <message>
        <source>Select &amp;Window Layout</source>
        <translation>Seleccionar &amp;disposición de ventanas</translation>
    </message>
    <message>
        <source>Show &amp;Trackpad Gesture Help</source>
        <translation>Mostrar la ayuda de gestos del trac&amp;kpad</translation>
    </message>
    <message>
        <source>&amp;Open Sample File…</source>
        <translation>Abrir archivo de &amp;ejemplo…</translation>
    </message>
    <message>
        <source>Send Support &amp;Request…</source>
        <translation>Enviar solicitud de &amp;soporte…</translation>
    </message>
    <message>
        <source>Technical &amp;Support Website</source>
        <translation>Sitio web de soporte t&amp;écnico</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>Buscar act&amp;ualizaciones</translation>
    </message>
    <message>
        <source>Snap to Piano Notes</source>
        <translation>Ajustar a las notas del piano</translation>
    </message>
    <message>
        <source>Snap to Spectral Peaks</source>
        <translation>Ajustar a los picos espectrales</translation>
    </message>
    <message>
        <source>Piano Sets Active Note Slider</source>
        <translation>El piano define el deslizador de nota activo</translation>
    </message>
    <message>
        <source>Linear Frequency Scale</source>
        <translation>Escala de frecuencia lineal</translation>
    </message>
    <message>
        <source>Log Frequency Scale</source>
        <translation>Escala de frecuencia logarítmica</translation>
    </message>
    <message>
        <source>Vertical Spectrum</source>
        <translation>Espectro vertical</translation>
    </message>
    <message>
        <source>Horizontal Spectrum</source>
        <translation>Espectro horizontal</translation>
    </message>
    <message>
        <source>Vertical Spectrogram</source>
        <translation>Espectrograma vertical</translation>
    </message>
    <message>
        <source>Horizontal Spectrogram</source>
        <translation>Espectrograma horizontal</translation>
    </message>
    <message>
        <source>Show Note Name</source>
        <translation>Mostrar nombre de nota</translation>
    </message>
    <message>
        <source>Show Frequency</source>
        <translation>Mostrar frecuencia</translation>
    </message>
    <message>
        <source>Use Sharp Accidental</source>
        <translation>Usar alteración sostenido</translation>
    </message>
    <message>
        <source>Draw Transparent</source>
        <translation>Dibujar transparente</translation>
    </message>
    <message>
        <source>Draw Background Lines</source>
        <translation>Dibujar líneas de fondo</translation>
    </message>
    <message>
        <source>Toggle Short-Term View</source>
        <translation>Alternar vista a corto plazo</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Líneas</translation>
    </message>
    <message>
        <source>Monochrome Area</source>
        <translation>Área monocroma</translation>
    </message>
    <message>
        <source>Colored Area</source>
        <translation>Área coloreada</translation>
    </message>
    <message>
        <source>Stacked Colors</source>
        <translation>Colores apilados</translation>
    </message>
    <message>
        <source>Toggle Cursor and Slider Snapping</source>
        <translation>Alternar el ajuste del cursor y de los deslizadores</translation>
    </message>
    <message>
        <source>Toggle Long-Term View</source>
        <translation>Alternar vista a largo plazo</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Zoom In Current View</source>
        <translation>Acercar la vista actual</translation>
    </message>
    <message>
        <source>Zoom Out Current View</source>
        <translation>Alejar la vista actual</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Ajustes de audio</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Ajustes de dispositivos</translation>
    </message>
    <message>
        <source>Analyzer Settings</source>
        <translation>Ajustes del analizador</translation>
    </message>
    <message>
        <source>Analyzer View Settings</source>
        <translation>Ajustes de la vista del analizador</translation>
    </message>
    <message>
        <source>Colormap Settings</source>
        <translation>Ajustes del mapa de color</translation>
    </message>
    <message>
        <source>Scale Settings</source>
        <translation>Ajustes de escalas</translation>
    </message>
    <message>
        <source>Slider Settings</source>
        <translation>Ajustes de deslizadores</translation>
    </message>
    <message>
        <source>Reinsert Silence</source>
        <translation>Reinsertar silencio</translation>
    </message>
    <message>
        <source>Center on Reticule</source>
        <translation>Centrar en la retícula</translation>
    </message>
    <message>
        <source>Toggle Language</source>
        <translation>Alternar idioma</translation>
    </message>
    <message>
        <source>Export Data Keyboard Shortcut</source>
        <translation>Atajo de teclado para exportar datos</translation>
    </message>
    <message>
        <source>Insert Range Marker</source>
        <translation>Insertar marcador de rango</translation>
    </message>
    <message>
        <source>Marker Search</source>
        <translation>Búsqueda de marcadores</translation>
    </message>
    <message>
        <source>Edit Current Marker</source>
        <translation>Editar el marcador actual</translation>
    </message>
    <message>
        <source>Edit Marker File Description</source>
        <translation>Editar la descripción del archivo de marcadores</translation>
    </message>
    <message>
        <source>Zoom to Previous Marker</source>
        <translation>Zoom al marcador anterior</translation>
    </message>
    <message>
        <source>Zoom to Next Marker</source>
        <translation>Zoom al marcador siguiente</translation>
    </message>
    <message>
        <source>Rewind Page</source>
        <translation>Retroceder una página</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>Retroceder</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avanzar</translation>
    </message>
    <message>
        <source>Forward Page</source>
        <translation>Avanzar una página</translation>
    </message>
    <message>
        <source>Go to Start of File</source>
        <translation>Ir al inicio del archivo</translation>
    </message>
    <message>
        <source>Go to End of File</source>
        <translation>Ir al final del archivo</translation>
    </message>
    <message>
        <source>Volume Increase Input</source>
        <translation>Subir volumen de entrada</translation>
    </message>
    <message>
        <source>Volume Decrease Input</source>
        <translation>Bajar volumen de entrada</translation>
    </message>
    <message>
        <source>Volume Increase Output</source>
        <translation>Subir volumen de salida</translation>
    </message>
    <message>
        <source>Volume Decrease Output</source>
        <translation>Bajar volumen de salida</translation>
    </message>
    <message>
        <source>Toggle Normalize Spectrum</source>
        <translation>Alternar normalizar espectro</translation>
    </message>
    <message>
        <source>Display Analyzer Off</source>
        <translation>Desactivar la visualización del analizador</translation>
    </message>
    <message>
        <source>Show Only Spectrogram</source>
        <translation>Mostrar solo el espectrograma</translation>
    </message>
    <message>
        <source>Show Only Spectrum</source>
        <translation>Mostrar solo el espectro</translation>
    </message>
    <message>
        <source>Show Spectrogram and Spectrum</source>
        <translation>Mostrar espectrograma y espectro</translation>
    </message>
    <message>
        <source>Play Sound Generator</source>
        <translation>Reproducir el generador de sonido</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Record Sound Generator</source>
        <translation>Grabar el generador de sonido</translation>
    </message>
    <message>
        <source>Add Resonance Path Nodes</source>
        <translation>Añadir nodos de trayectoria de resonancia</translation>
    </message>
    <message>
        <source>Delete Resonance Path Node</source>
        <translation>Eliminar nodo de trayectoria de resonancia</translation>
    </message>
    <message>
        <source>Reset Window Layout</source>
        <translation>Restablecer disposición de ventanas</translation>
    </message>
    <message>
        <source>Next Window</source>
        <translation>Ventana siguiente</translation>
    </message>
    <message>
        <source>Previous Window</source>
        <translation>Ventana anterior</translation>
    </message>
    <message>
        <source>Short-Term Spectrum</source>
        <translation>Espectro a corto plazo</translation>
    </message>
    <message>
        <source>Smoothed Short-Term Spectrum</source>
        <translation>Espectro a corto plazo suavizado</translation>
    </message>
    <message>
        <source>Long-Term Average Spectra</source>
        <translation>Espectros promedio a largo plazo</translation>
    </message>
    <message>
        <source>Smoothed Average Spectra</source>
        <translation>Espectros promedio suavizados</translation>
    </message>
    <message>
        <source>Fundamental Pitch</source>
        <translation>Altura fundamental</translation>
    </message>
    <message>
        <source>Unfiltered Spectrum</source>
        <translation>Espectro sin filtrar</translation>
    </message>
    <message>
        <source>Generator Resonances</source>
        <translation>Resonancias del generador</translation>
    </message>
    <message>
        <source>Insert New Ruler Here</source>
        <translation>Insertar nueva regla aquí</translation>
    </message>
    <message>
        <source>Insert Frequency Filter</source>
        <translation>Insertar filtro de frecuencia</translation>
    </message>
    <message>
        <source>Normalize Spectrum</source>
        <translation>Normalizar espectro</translation>
    </message>
    <message>
        <source>Label Harmonics</source>
        <translation>Etiquetar armónicos</translation>
    </message>
    <message>
        <source>Show Text Display</source>
        <translation>Mostrar visualización de texto</translation>
    </message>
    <message>
        <source>Below Spectrogram</source>
        <translation>Bajo el espectrograma</translation>
    </message>
    <message>
        <source>Hide Short-Term View</source>
        <translation>Ocultar la vista a corto plazo</translation>
    </message>
    <message>
        <source>Spectrogram</source>
        <translation>Espectrograma</translation>
    </message>
    <message>
        <source>Mean Pitch</source>
        <translation>Altura media</translation>
    </message>
    <message>
        <source>Spectral Peaks</source>
        <translation>Picos espectrales</translation>
    </message>
    <message>
        <source>Hide Long-Term View</source>
        <translation>Ocultar la vista a largo plazo</translation>
    </message>
    <message>
        <source>Repeat All Octaves</source>
        <translation>Repetir todas las octavas</translation>
    </message>
    <message>
        <source>Show Staff Lines and Clef</source>
        <translation>Mostrar pentagrama y clave</translation>
    </message>
    <message>
        <source>Track Current Note</source>
        <translation>Seguir la nota actual</translation>
    </message>
    <message>
        <source>Edit Fundamental Ranges</source>
        <translation>Editar rangos de la fundamental</translation>
    </message>
    <message>
        <source>Hide Staff View</source>
        <translation>Ocultar la vista de pentagrama</translation>
    </message>
    <message>
        <source>Hide Piano</source>
        <translation>Ocultar el piano</translation>
    </message>
    <message>
        <source>Use Vertical Scale Labels</source>
        <translation>Usar etiquetas de escala verticales</translation>
    </message>
    <message>
        <source>Hide Intensity Scale</source>
        <translation>Ocultar la escala de intensidad</translation>
    </message>
    <message>
        <source>Hide Spectrogram Time Scale</source>
        <translation>Ocultar la escala de tiempo del espectrograma</translation>
    </message>
    <message>
        <source>Hide Timeline Time Scale</source>
        <translation>Ocultar la escala de tiempo de la línea de tiempo</translation>
    </message>
    <message>
        <source>Hide Secondary Time Scale</source>
        <translation>Ocultar la escala de tiempo secundaria</translation>
    </message>
    <message>
        <source>Set Frequency</source>
        <translation>Definir frecuencia</translation>
    </message>
    <message>
        <source>&amp;Select Time Range of This Slider</source>
        <translation>&amp;Seleccionar el intervalo de tiempo de este deslizador</translation>
    </message>
    <message>
        <source>&amp;Delete This Note Slider</source>
        <translation>&amp;Eliminar este deslizador de nota</translation>
    </message>
    <message>
        <source>&amp;Lock Label Format</source>
        <translation>&amp;Bloquear formato de etiqueta</translation>
    </message>
    <message>
        <source>Delete This Ruler</source>
        <translation>Eliminar esta regla</translation>
    </message>
    <message>
        <source>Hide Frequency Scale</source>
        <translation>Ocultar la escala de frecuencia</translation>
    </message>
    <message>
        <source>Show Generator Resonances</source>
        <translation>Mostrar resonancias del generador</translation>
    </message>
    <message>
        <source>Reset Resonances to Default</source>
        <translation>Restablecer resonancias predeterminadas</translation>
    </message>
    <message>
        <source>Delete All Resonance Path Nodes</source>
        <translation>Eliminar todos los nodos de trayectoria de resonancia</translation>
    </message>
    <message>
        <source>Show Harmonic Matrix</source>
        <translation>Mostrar la matriz de armónicos</translation>
    </message>
    <message>
        <source>Show Harmonic Vowels</source>
        <translation>Mostrar las vocales armónicas</translation>
    </message>
    <message>
        <source>Logarithmic Scale</source>
        <translation>Escala logarítmica</translation>
    </message>
    <message>
        <source>Lock Aspect Ratio</source>
        <translation>Bloquear relación de aspecto</translation>
    </message>
    <message>
        <source>Edit Vowel Positions</source>
        <translation>Editar posiciones de las vocales</translation>
    </message>
    <message>
        <source>Open Vowel Chart Options…</source>
        <translation>Abrir opciones del diagrama vocálico…</translation>
    </message>
    <message>
        <source>Hide Vowel Chart</source>
        <translation>Ocultar el diagrama vocálico</translation>
    </message>
    <message>
        <source>Check All Markers</source>
        <translation>Marcar todos los marcadores</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Abrir la carpeta contenedora</translation>
    </message>
    <message>
        <source>Delete This Marker</source>
        <translation>Eliminar este marcador</translation>
    </message>
    <message>
        <source>Remove Entries for Missing Files</source>
        <translation>Quitar entradas de archivos que faltan</translation>
    </message>
    <message>
        <source>Hide File / Marker List</source>
        <translation>Ocultar la lista de archivos / marcadores</translation>
    </message>
    <message>
        <source>Symmetric Layout + Linear Amplitude</source>
        <translation>Disposición simétrica + amplitud lineal</translation>
    </message>
    <message>
        <source>Symmetric Layout + Decibel Amplitude</source>
        <translation>Disposición simétrica + amplitud en decibelios</translation>
    </message>
    <message>
        <source>Skyline Layout + Linear Amplitude</source>
        <translation>Disposición en perfil + amplitud lineal</translation>
    </message>
    <message>
        <source>Skyline Layout + Decibel Amplitude</source>
        <translation>Disposición en perfil + amplitud en decibelios</translation>
    </message>
    <message>
        <source>Reset Amplitude Zoom</source>
        <translation>Restablecer zoom de amplitud</translation>
    </message>
    <message>
        <source>Hide Amplitude Scale</source>
        <translation>Ocultar la escala de amplitud</translation>
    </message>
    <message>
        <source>Show Stereo Channels as Separate Tracks</source>
        <translation>Mostrar los canales estéreo como pistas separadas</translation>
    </message>
    <message>
        <source>This Channel Is Audio</source>
        <translation>Este canal es audio</translation>
    </message>
    <message>
        <source>This Channel Is EGG</source>
        <translation>Este canal es EGG</translation>
    </message>
    <message>
        <source>Hide This Track</source>
        <translation>Ocultar esta pista</translation>
    </message>
    <message>
        <source>Adjust Track Offsets</source>
        <translation>Ajustar desfases de pistas</translation>
    </message>
    <message>
        <source>Show All Hidden Tracks</source>
        <translation>Mostrar todas las pistas ocultas</translation>
    </message>
    <message>
        <source>Remove Added Audio Track</source>
        <translation>Quitar la pista de audio añadida</translation>
    </message>
    <message>
        <source>Video Filmstrip</source>
        <translation>Tira de película del vídeo</translation>
    </message>
    <message>
        <source>Hide Waveform</source>
        <translation>Ocultar la forma de onda</translation>
    </message>
    <message>
        <source>Timeline Amplitude Scale</source>
        <translation>Escala de amplitud de la línea de tiempo</translation>
    </message>
    <message>
        <source>Hide Timeline</source>
        <translation>Ocultar la línea de tiempo</translation>
    </message>
    <message>
        <source>Show Audio</source>
        <translation>Mostrar audio</translation>
    </message>
    <message>
        <source>Show Audio Derivative</source>
        <translation>Mostrar derivada del audio</translation>
    </message>
    <message>
        <source>Show EGG</source>
        <translation>Mostrar EGG</translation>
    </message>
    <message>
        <source>Show EGG Derivative</source>
        <translation>Mostrar derivada del EGG</translation>
    </message>
    <message>
        <source>Show EGG Tangent at dEGG Max</source>
        <translation>Mostrar la tangente del EGG en el máx. del dEGG</translation>
    </message>
    <message>
        <source>CQ Method: Use dEGG Peaks</source>
        <translation>Método de CQ: usar picos del dEGG</translation>
    </message>
    <message>
        <source>Show Mini Short-Term EGG</source>
        <translation>Mostrar mini EGG a corto plazo</translation>
    </message>
    <message>
        <source>Hide Short-Term Audio / EGG</source>
        <translation>Ocultar audio / EGG a corto plazo</translation>
    </message>
    <message>
        <source>Restart Morph Animation</source>
        <translation>Reiniciar la animación de transformación</translation>
    </message>
    <message>
        <source>Hide Mini Short-Term EGG</source>
        <translation>Ocultar mini EGG a corto plazo</translation>
    </message>
    <message>
        <source>Show EGG Wavegram</source>
        <translation>Mostrar wavegrama del EGG</translation>
    </message>
    <message>
        <source>Show dEGG Wavegram</source>
        <translation>Mostrar wavegrama del dEGG</translation>
    </message>
    <message>
        <source>Show Contact Quotient</source>
        <translation>Mostrar cociente de contacto</translation>
    </message>
    <message>
        <source>Show Closing / dEGG Max</source>
        <translation>Mostrar cierre / máx. dEGG</translation>
    </message>
    <message>
        <source>Show Opening / dEGG Min</source>
        <translation>Mostrar apertura / mín. dEGG</translation>
    </message>
    <message>
        <source>Hide EGG History</source>
        <translation>Ocultar el historial del EGG</translation>
    </message>
    <message>
        <source>Show Rate</source>
        <translation>Mostrar frecuencia</translation>
    </message>
    <message>
        <source>Show Extent</source>
        <translation>Mostrar amplitud</translation>
    </message>
    <message>
        <source>Show Individual Cycles</source>
        <translation>Mostrar ciclos individuales</translation>
    </message>
    <message>
        <source>Hide Vibrato View</source>
        <translation>Ocultar la vista del vibrato</translation>
    </message>
    <message>
        <source>Hide Color Legend</source>
        <translation>Ocultar la leyenda de colores</translation>
    </message>
    <message>
        <source>Hide Spectrogram Markers</source>
        <translation>Ocultar los marcadores del espectrograma</translation>
    </message>
    <message>
        <source>Hide Timeline Markers</source>
        <translation>Ocultar los marcadores de la línea de tiempo</translation>
    </message>
    <message>
        <source>Hide Video Filmstrip</source>
        <translation>Ocultar la tira de película del vídeo</translation>
    </message>
    <message>
        <source>Live Preview</source>
        <translation>Vista previa en directo</translation>
    </message>
    <message>
        <source>Maximize Video</source>
        <translation>Maximizar el vídeo</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Girar a la izquierda</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Girar a la derecha</translation>
    </message>
    <message>
        <source>Mirror Image</source>
        <translation>Imagen en espejo</translation>
    </message>
    <message>
        <source>Reset Orientation</source>
        <translation>Restablecer orientación</translation>
    </message>
    <message>
        <source>Fit Frame to Video</source>
        <translation>Ajustar el marco al vídeo</translation>
    </message>
    <message>
        <source>Step Backward</source>
        <translation>Paso atrás</translation>
    </message>
    <message>
        <source>Step Forward</source>
        <translation>Paso adelante</translation>
    </message>
    <message>
        <source>Skip Backward 10 Seconds</source>
        <translation>Retroceder 10 segundos</translation>
    </message>
    <message>
        <source>Skip Forward 10 Seconds</source>
        <translation>Avanzar 10 segundos</translation>
    </message>
    <message>
        <source>Video Filmstrips</source>
        <translation>Tiras de película del vídeo</translation>
    </message>
    <message>
        <source>Hide Video View</source>
        <translation>Ocultar la vista de vídeo</translation>
    </message>
    <message>
        <source>Copy Rulers</source>
        <translation>Copiar reglas</translation>
    </message>
    <message>
        <source>Copy Filters</source>
        <translation>Copiar filtros</translation>
    </message>
    <message>
        <source>Copy Sliders</source>
        <translation>Copiar deslizadores</translation>
    </message>
    <message>
        <source>Copy All Frequency Items</source>
        <translation>Copiar todos los elementos de frecuencia</translation>
    </message>
    <message>
        <source>Copy Markers</source>
        <translation>Copiar marcadores</translation>
    </message>
    <message>
        <source>Copy All Overlay Items</source>
        <translation>Copiar todos los elementos superpuestos</translation>
    </message>
    <message>
        <source>Copy Audio Only</source>
        <translation>Copiar solo el audio</translation>
    </message>
</context>
<context>
    <name>MainWindow_Actions_macOS</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Guardar co&amp;mo…</translation>
    </message>
    <message>
        <source>Save A&amp;ll</source>
        <translation>Guardar t&amp;odo</translation>
    </message>
    <message>
        <source>Export A&amp;udio…</source>
        <translation>Exportar a&amp;udio…</translation>
    </message>
    <message>
        <source>Export &amp;Video…</source>
        <translation>Exportar &amp;vídeo…</translation>
    </message>
    <message>
        <source>Export &amp;Image…</source>
        <translation>Exportar &amp;imagen…</translation>
    </message>
    <message>
        <source>&amp;Export View as Video…</source>
        <translation>&amp;Exportar vista como vídeo…</translation>
    </message>
    <message>
        <source>Export &amp;Data…</source>
        <translation>Exportar &amp;datos…</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>&amp;Delete Selection</source>
        <translation>&amp;Eliminar selección</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Eliminar todo</translation>
    </message>
    <message>
        <source>Crop to Selection</source>
        <translation>Recortar a la selección</translation>
    </message>
    <message>
        <source>Select A&amp;ll</source>
        <translation>Seleccionar t&amp;odo</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Acercar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ale&amp;jar</translation>
    </message>
    <message>
        <source>Status &amp;Bar</source>
        <translation>&amp;Barra de estado</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>Pantalla co&amp;mpleta</translation>
    </message>
    <message>
        <source>&amp;Import Markers from Folder Structure</source>
        <translation>&amp;Importar marcadores desde estructura de carpetas</translation>
    </message>
    <message>
        <source>E&amp;xport Markers</source>
        <translation>E&amp;xportar marcadores</translation>
    </message>
    <message>
        <source>I&amp;mport Note Sliders from MIDI</source>
        <translation>Im&amp;portar deslizadores de nota desde MIDI</translation>
    </message>
    <message>
        <source>E&amp;xport Note Sliders as MIDI</source>
        <translation>E&amp;xportar deslizadores de nota como MIDI</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>Re&amp;producir</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>&amp;Customize Toolbars…</source>
        <translation>&amp;Personalizar barras de herramientas…</translation>
    </message>
    <message>
        <source>&amp;Settings…</source>
        <translation>&amp;Ajustes…</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>Buscar act&amp;ualizaciones</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>Mostrar en el Finder</translation>
    </message>
</context>
<context>
    <name>MainWindow_StatusTips</name>
    <message>
        <source>Create a new recording.</source>
        <translation>Crear una grabación nueva.</translation>
    </message>
    <message>
        <source>Open an existing audio file.</source>
        <translation>Abrir un archivo de audio existente.</translation>
    </message>
    <message>
        <source>Open a media file from a web link.</source>
        <translation>Abrir un archivo multimedia desde un enlace web.</translation>
    </message>
    <message>
        <source>Open a saved project.</source>
        <translation>Abrir un proyecto guardado.</translation>
    </message>
    <message>
        <source>Load a second recording of the same take and align it to this one. Replaces the second track if there already is one.</source>
        <translation>Cargar una segunda grabación de la misma toma y alinearla con esta. Sustituye la segunda pista si ya hay una.</translation>
    </message>
    <message>
        <source>Save the current recording.</source>
        <translation>Guardar la grabación actual.</translation>
    </message>
    <message>
        <source>Save the current recording with a new name.</source>
        <translation>Guardar la grabación actual con un nombre nuevo.</translation>
    </message>
    <message>
        <source>Save all modified recordings.</source>
        <translation>Guardar todas las grabaciones modificadas.</translation>
    </message>
    <message>
        <source>Close the current file.</source>
        <translation>Cerrar el archivo actual.</translation>
    </message>
    <message>
        <source>Export the audio of the recording or the selection to a file.</source>
        <translation>Exportar a un archivo el audio de la grabación o de la selección.</translation>
    </message>
    <message>
        <source>Export the video with the edited audio to a file.</source>
        <translation>Exportar a un archivo el vídeo con el audio editado.</translation>
    </message>
    <message>
        <source>Save the current view as an image file.</source>
        <translation>Guardar la vista actual como archivo de imagen.</translation>
    </message>
    <message>
        <source>Export the view as a video file.</source>
        <translation>Exportar la vista como archivo de vídeo.</translation>
    </message>
    <message>
        <source>Export selected analysis data to a spreadsheet.</source>
        <translation>Exportar los datos de análisis seleccionados a una hoja de cálculo.</translation>
    </message>
    <message>
        <source>Show the media files this session uses and where they are stored.</source>
        <translation>Mostrar los archivos multimedia que usa esta sesión y dónde están guardados.</translation>
    </message>
    <message>
        <source>Exit the application (prompts to save unsaved files).</source>
        <translation>Salir de la aplicación (pide guardar los archivos sin guardar).</translation>
    </message>
    <message>
        <source>Undo the last action.</source>
        <translation>Deshacer la última acción.</translation>
    </message>
    <message>
        <source>Redo the previously undone action.</source>
        <translation>Rehacer la acción deshecha.</translation>
    </message>
    <message>
        <source>Cut the selection and copy it to the clipboard.</source>
        <translation>Cortar la selección y copiarla al portapapeles.</translation>
    </message>
    <message>
        <source>Copy the selection to the clipboard.</source>
        <translation>Copiar la selección al portapapeles.</translation>
    </message>
    <message>
        <source>Insert clipboard contents at the current position.</source>
        <translation>Insertar el contenido del portapapeles en la posición actual.</translation>
    </message>
    <message>
        <source>Delete the current selection.</source>
        <translation>Eliminar la selección actual.</translation>
    </message>
    <message>
        <source>Delete all content from the recording.</source>
        <translation>Eliminar todo el contenido de la grabación.</translation>
    </message>
    <message>
        <source>Keep only the selected portion of the recording.</source>
        <translation>Conservar solo la parte seleccionada de la grabación.</translation>
    </message>
    <message>
        <source>Select the entire recording.</source>
        <translation>Seleccionar toda la grabación.</translation>
    </message>
    <message>
        <source>Select the time range currently visible on screen.</source>
        <translation>Seleccionar el intervalo de tiempo visible en pantalla.</translation>
    </message>
    <message>
        <source>Specify exact start and end times for the selection.</source>
        <translation>Indicar los tiempos exactos de inicio y fin de la selección.</translation>
    </message>
    <message>
        <source>Clear the current selection.</source>
        <translation>Borrar la selección actual.</translation>
    </message>
    <message>
        <source>When checked, dragging sets the selection instead of moving the cursor.</source>
        <translation>Si está marcado, arrastrar define la selección en lugar de mover el cursor.</translation>
    </message>
    <message>
        <source>Adjust volume levels to optimize the dynamic range.</source>
        <translation>Ajustar los niveles de volumen para optimizar el rango dinámico.</translation>
    </message>
    <message>
        <source>Replace the selected audio with silence.</source>
        <translation>Sustituir el audio seleccionado por silencio.</translation>
    </message>
    <message>
        <source>Insert a period of silence at the cursor position.</source>
        <translation>Insertar un período de silencio en la posición del cursor.</translation>
    </message>
    <message>
        <source>Gradually increase volume across the selection.</source>
        <translation>Aumentar gradualmente el volumen a lo largo de la selección.</translation>
    </message>
    <message>
        <source>Gradually decrease volume across the selection.</source>
        <translation>Reducir gradualmente el volumen a lo largo de la selección.</translation>
    </message>
    <message>
        <source>Reverse the selected audio content so that it plays backwards.</source>
        <translation>Invertir el audio seleccionado para que suene al revés.</translation>
    </message>
    <message>
        <source>Combine two mono files into a stereo file.</source>
        <translation>Combinar dos archivos mono en un archivo estéreo.</translation>
    </message>
    <message>
        <source>Create separate files for left and right channels.</source>
        <translation>Crear archivos separados para los canales izquierdo y derecho.</translation>
    </message>
    <message>
        <source>Convert the audio to a different sampling rate, bit depth or channel count, as a new document.</source>
        <translation>Convertir el audio a otra frecuencia de muestreo, profundidad de bits o número de canales, como documento nuevo.</translation>
    </message>
    <message>
        <source>Open the Sound Generator.</source>
        <translation>Abrir el generador de sonido.</translation>
    </message>
    <message>
        <source>Increase magnification centered on the cursor position.</source>
        <translation>Aumentar la ampliación centrada en la posición del cursor.</translation>
    </message>
    <message>
        <source>Decrease magnification centered on the cursor position.</source>
        <translation>Reducir la ampliación centrada en la posición del cursor.</translation>
    </message>
    <message>
        <source>Adjust view to show the entire selection.</source>
        <translation>Ajustar la vista para mostrar toda la selección.</translation>
    </message>
    <message>
        <source>Zoom out to show the entire recording.</source>
        <translation>Alejar para mostrar toda la grabación.</translation>
    </message>
    <message>
        <source>Show or hide the Timeline.</source>
        <translation>Mostrar u ocultar la línea de tiempo.</translation>
    </message>
    <message>
        <source>Show or hide the Waveform.</source>
        <translation>Mostrar u ocultar la forma de onda.</translation>
    </message>
    <message>
        <source>Show or hide the Video view.</source>
        <translation>Mostrar u ocultar la vista de vídeo.</translation>
    </message>
    <message>
        <source>Show or hide the Piano.</source>
        <translation>Mostrar u ocultar el piano.</translation>
    </message>
    <message>
        <source>Show or hide the Staff View.</source>
        <translation>Mostrar u ocultar la vista de pentagrama.</translation>
    </message>
    <message>
        <source>Show or hide the Status Bar.</source>
        <translation>Mostrar u ocultar la barra de estado.</translation>
    </message>
    <message>
        <source>Show or hide the Vibrato view.</source>
        <translation>Mostrar u ocultar la vista del vibrato.</translation>
    </message>
    <message>
        <source>Show or hide the Short-Term Audio / EGG view.</source>
        <translation>Mostrar u ocultar la vista de audio / EGG a corto plazo.</translation>
    </message>
    <message>
        <source>Show or hide the EGG History.</source>
        <translation>Mostrar u ocultar el historial del EGG.</translation>
    </message>
    <message>
        <source>Show or hide the File / Marker List.</source>
        <translation>Mostrar u ocultar la lista de archivos / marcadores.</translation>
    </message>
    <message>
        <source>Show or hide the Frequency Decay Graph.</source>
        <translation>Mostrar u ocultar el gráfico de decaimiento de frecuencias.</translation>
    </message>
    <message>
        <source>Show or hide the Vowel Chart.</source>
        <translation>Mostrar u ocultar el diagrama vocálico.</translation>
    </message>
    <message>
        <source>Show or hide the Statistics panel.</source>
        <translation>Mostrar u ocultar el panel de estadísticas.</translation>
    </message>
    <message>
        <source>Show or hide the Ruler / Filter List.</source>
        <translation>Mostrar u ocultar la lista de reglas / filtros.</translation>
    </message>
    <message>
        <source>Show or hide the Practice Panel.</source>
        <translation>Mostrar u ocultar el panel de práctica.</translation>
    </message>
    <message>
        <source>Show or hide the Sound Generator.</source>
        <translation>Mostrar u ocultar el generador de sonido.</translation>
    </message>
    <message>
        <source>Show or hide the Frequency Scale.</source>
        <translation>Mostrar u ocultar la escala de frecuencia.</translation>
    </message>
    <message>
        <source>Show or hide the Spectrum Intensity Scale.</source>
        <translation>Mostrar u ocultar la escala de intensidad del espectro.</translation>
    </message>
    <message>
        <source>Show or hide the Spectrogram Time Scale.</source>
        <translation>Mostrar u ocultar la escala de tiempo del espectrograma.</translation>
    </message>
    <message>
        <source>Show or hide the Timeline Time Scale.</source>
        <translation>Mostrar u ocultar la escala de tiempo de la línea de tiempo.</translation>
    </message>
    <message>
        <source>Show or hide the time scales of the Waveform, the EGG History and the Vibrato view.</source>
        <translation>Mostrar u ocultar las escalas de tiempo de la forma de onda, del historial del EGG y de la vista del vibrato.</translation>
    </message>
    <message>
        <source>Show or hide the Color Legend of the Spectrogram.</source>
        <translation>Mostrar u ocultar la leyenda de colores del espectrograma.</translation>
    </message>
    <message>
        <source>Switch full screen on or off.</source>
        <translation>Activar o desactivar la pantalla completa.</translation>
    </message>
    <message>
        <source>Set the distances between the peaks of the traces.</source>
        <translation>Definir las distancias entre los picos de los trazos.</translation>
    </message>
    <message>
        <source>Cut the traces at the current selection.</source>
        <translation>Cortar los trazos en la selección actual.</translation>
    </message>
    <message>
        <source>Add a new frequency filter.</source>
        <translation>Añadir un nuevo filtro de frecuencia.</translation>
    </message>
    <message>
        <source>Remove all frequency filters.</source>
        <translation>Quitar todos los filtros de frecuencia.</translation>
    </message>
    <message>
        <source>Enable all frequency filters.</source>
        <translation>Activar todos los filtros de frecuencia.</translation>
    </message>
    <message>
        <source>Disable all frequency filters.</source>
        <translation>Desactivar todos los filtros de frecuencia.</translation>
    </message>
    <message>
        <source>Preview the effect of the filters in real time during playback.</source>
        <translation>Previsualizar el efecto de los filtros en tiempo real durante la reproducción.</translation>
    </message>
    <message>
        <source>Apply the filters permanently to the audio.</source>
        <translation>Aplicar los filtros de forma permanente al audio.</translation>
    </message>
    <message>
        <source>Keep only the frequencies in the filtered ranges and mute everything else.</source>
        <translation>Conservar solo las frecuencias de los rangos filtrados y silenciar todo lo demás.</translation>
    </message>
    <message>
        <source>Mute the frequencies in the filtered ranges and keep everything else.</source>
        <translation>Silenciar las frecuencias de los rangos filtrados y conservar todo lo demás.</translation>
    </message>
    <message>
        <source>Create frequency filters from the average spectrum.</source>
        <translation>Crear filtros de frecuencia a partir del espectro promedio.</translation>
    </message>
    <message>
        <source>Use sharp-edged, rectangular filter shapes.</source>
        <translation>Usar formas de filtro rectangulares, de bordes nítidos.</translation>
    </message>
    <message>
        <source>Use smooth-edged, formant-like filter shapes.</source>
        <translation>Usar formas de filtro de bordes suaves, similares a formantes.</translation>
    </message>
    <message>
        <source>Show the frequency response of the current filters on the Spectrum.</source>
        <translation>Mostrar la respuesta en frecuencia de los filtros actuales en el espectro.</translation>
    </message>
    <message>
        <source>Synchronize the ruler positions across all windows.</source>
        <translation>Sincronizar las posiciones de las reglas en todas las ventanas.</translation>
    </message>
    <message>
        <source>Remove all rulers.</source>
        <translation>Quitar todas las reglas.</translation>
    </message>
    <message>
        <source>Add a marker at the current position.</source>
        <translation>Añadir un marcador en la posición actual.</translation>
    </message>
    <message>
        <source>Add a marker and open it for editing.</source>
        <translation>Añadir un marcador y abrirlo para editarlo.</translation>
    </message>
    <message>
        <source>Add a thumbs-up marker.</source>
        <translation>Añadir un marcador de pulgar arriba.</translation>
    </message>
    <message>
        <source>Add a thumbs-down marker.</source>
        <translation>Añadir un marcador de pulgar abajo.</translation>
    </message>
    <message>
        <source>Use the current selection as the reference for the average spectrum.</source>
        <translation>Usar la selección actual como referencia del espectro promedio.</translation>
    </message>
    <message>
        <source>Reset the reference of the average spectrum.</source>
        <translation>Restablecer la referencia del espectro promedio.</translation>
    </message>
    <message>
        <source>Keep the average spectrum in sync with the current selection.</source>
        <translation>Mantener el espectro promedio sincronizado con la selección actual.</translation>
    </message>
    <message>
        <source>Move to the previous marker.</source>
        <translation>Ir al marcador anterior.</translation>
    </message>
    <message>
        <source>Move to the next marker.</source>
        <translation>Ir al marcador siguiente.</translation>
    </message>
    <message>
        <source>Zoom to the current marker.</source>
        <translation>Hacer zoom al marcador actual.</translation>
    </message>
    <message>
        <source>Show or hide the auto markers created for each recorded segment.</source>
        <translation>Mostrar u ocultar los marcadores automáticos creados para cada segmento grabado.</translation>
    </message>
    <message>
        <source>Show or hide the point markers.</source>
        <translation>Mostrar u ocultar los marcadores de punto.</translation>
    </message>
    <message>
        <source>Show or hide the range markers.</source>
        <translation>Mostrar u ocultar los marcadores de rango.</translation>
    </message>
    <message>
        <source>Show the markers of all types.</source>
        <translation>Mostrar los marcadores de todos los tipos.</translation>
    </message>
    <message>
        <source>Show the markers on the Spectrogram.</source>
        <translation>Mostrar los marcadores en el espectrograma.</translation>
    </message>
    <message>
        <source>Show the markers on the Timeline.</source>
        <translation>Mostrar los marcadores en la línea de tiempo.</translation>
    </message>
    <message>
        <source>Combine the selected markers into one.</source>
        <translation>Combinar los marcadores seleccionados en uno.</translation>
    </message>
    <message>
        <source>Delete the selected markers.</source>
        <translation>Eliminar los marcadores seleccionados.</translation>
    </message>
    <message>
        <source>Uncheck all markers and remove their overlays from the Spectrum.</source>
        <translation>Desmarcar todos los marcadores y quitar sus superposiciones del espectro.</translation>
    </message>
    <message>
        <source>Import the media files of a folder and its subfolders.</source>
        <translation>Importar los archivos multimedia de una carpeta y sus subcarpetas.</translation>
    </message>
    <message>
        <source>Save the markers to a text file.</source>
        <translation>Guardar los marcadores en un archivo de texto.</translation>
    </message>
    <message>
        <source>Play all selected note sliders and piano keys.</source>
        <translation>Reproducir todos los deslizadores de nota y teclas de piano seleccionados.</translation>
    </message>
    <message>
        <source>Stop playing the selected notes.</source>
        <translation>Detener la reproducción de las notas seleccionadas.</translation>
    </message>
    <message>
        <source>Deselect all notes on the Piano and all note sliders.</source>
        <translation>Deseleccionar todas las notas del piano y todos los deslizadores de nota.</translation>
    </message>
    <message>
        <source>Show or hide the note sliders.</source>
        <translation>Mostrar u ocultar los deslizadores de nota.</translation>
    </message>
    <message>
        <source>Select all note sliders.</source>
        <translation>Seleccionar todos los deslizadores de nota.</translation>
    </message>
    <message>
        <source>Pin the note sliders to the screen instead of placing them on the Timeline.</source>
        <translation>Fijar los deslizadores de nota a la pantalla en lugar de colocarlos en la línea de tiempo.</translation>
    </message>
    <message>
        <source>Enable the Note Transcription tool.</source>
        <translation>Activar la herramienta de transcripción de notas.</translation>
    </message>
    <message>
        <source>Create a note slider at the cursor position or across the selection.</source>
        <translation>Crear un deslizador de nota en la posición del cursor o a lo largo de la selección.</translation>
    </message>
    <message>
        <source>Delete the selected note sliders.</source>
        <translation>Eliminar los deslizadores de nota seleccionados.</translation>
    </message>
    <message>
        <source>Give the selected note sliders the same width across the selection.</source>
        <translation>Dar a los deslizadores de nota seleccionados la misma anchura a lo largo de la selección.</translation>
    </message>
    <message>
        <source>Sort the selected note sliders by pitch.</source>
        <translation>Ordenar los deslizadores de nota seleccionados por altura.</translation>
    </message>
    <message>
        <source>Make the lowest undertone the new fundamental.</source>
        <translation>Hacer del subarmónico más grave la nueva fundamental.</translation>
    </message>
    <message>
        <source>Load a saved note slider layout.</source>
        <translation>Cargar una disposición de deslizadores de nota guardada.</translation>
    </message>
    <message>
        <source>Save the current note slider layout.</source>
        <translation>Guardar la disposición actual de deslizadores de nota.</translation>
    </message>
    <message>
        <source>Import the notes of a MIDI file as a note slider layout.</source>
        <translation>Importar las notas de un archivo MIDI como disposición de deslizadores de nota.</translation>
    </message>
    <message>
        <source>Export the note slider layout as MIDI notes.</source>
        <translation>Exportar la disposición de deslizadores de nota como notas MIDI.</translation>
    </message>
    <message>
        <source>Jump to the beginning of the selection or the recording.</source>
        <translation>Saltar al inicio de la selección o de la grabación.</translation>
    </message>
    <message>
        <source>Start playback of the current recording.</source>
        <translation>Iniciar la reproducción de la grabación actual.</translation>
    </message>
    <message>
        <source>Stop recording and playback.</source>
        <translation>Detener la grabación y la reproducción.</translation>
    </message>
    <message>
        <source>Start recording and analyzing.</source>
        <translation>Iniciar la grabación y el análisis.</translation>
    </message>
    <message>
        <source>Jump to the end of the selection or the recording.</source>
        <translation>Saltar al final de la selección o de la grabación.</translation>
    </message>
    <message>
        <source>Record video from the camera together with the audio.</source>
        <translation>Grabar vídeo de la cámara junto con el audio.</translation>
    </message>
    <message>
        <source>Repeat the playback of the selection continuously.</source>
        <translation>Repetir la reproducción de la selección continuamente.</translation>
    </message>
    <message>
        <source>Replay the last recorded segment.</source>
        <translation>Volver a reproducir el último segmento grabado.</translation>
    </message>
    <message>
        <source>Save the current settings as a named profile.</source>
        <translation>Guardar los ajustes actuales como un perfil con nombre.</translation>
    </message>
    <message>
        <source>Organize and edit the saved profiles.</source>
        <translation>Organizar y editar los perfiles guardados.</translation>
    </message>
    <message>
        <source>Choose which buttons appear on the toolbars.</source>
        <translation>Elegir qué botones aparecen en las barras de herramientas.</translation>
    </message>
    <message>
        <source>Open the Settings.</source>
        <translation>Abrir los ajustes.</translation>
    </message>
    <message>
        <source>Arrange windows in horizontal rows.</source>
        <translation>Organizar las ventanas en filas horizontales.</translation>
    </message>
    <message>
        <source>Arrange windows in vertical columns.</source>
        <translation>Organizar las ventanas en columnas verticales.</translation>
    </message>
    <message>
        <source>Maximize the active window.</source>
        <translation>Maximizar la ventana activa.</translation>
    </message>
    <message>
        <source>Move the current tab to the other window pane.</source>
        <translation>Mover la pestaña actual al otro panel de ventana.</translation>
    </message>
    <message>
        <source>Open the selection in a new window for comparison.</source>
        <translation>Abrir la selección en una ventana nueva para compararla.</translation>
    </message>
    <message>
        <source>Close all open files.</source>
        <translation>Cerrar todos los archivos abiertos.</translation>
    </message>
    <message>
        <source>Close all files except the current one.</source>
        <translation>Cerrar todos los archivos excepto el actual.</translation>
    </message>
    <message>
        <source>Open the help topics.</source>
        <translation>Abrir los temas de ayuda.</translation>
    </message>
    <message>
        <source>Show the Quick Start guide.</source>
        <translation>Mostrar la guía de inicio rápido.</translation>
    </message>
    <message>
        <source>Choose between interface layouts.</source>
        <translation>Elegir entre disposiciones de la interfaz.</translation>
    </message>
    <message>
        <source>Show an on-screen guide while pinching or swiping on the trackpad.</source>
        <translation>Mostrar una guía en pantalla al pellizcar o deslizar en el trackpad.</translation>
    </message>
    <message>
        <source>Edit the user interface translation.</source>
        <translation>Editar la traducción de la interfaz de usuario.</translation>
    </message>
    <message>
        <source>Reload the current language translation.</source>
        <translation>Recargar la traducción del idioma actual.</translation>
    </message>
    <message>
        <source>Open an example recording.</source>
        <translation>Abrir una grabación de ejemplo.</translation>
    </message>
    <message>
        <source>Send a support request with diagnostic data.</source>
        <translation>Enviar una solicitud de soporte con datos de diagnóstico.</translation>
    </message>
    <message>
        <source>Visit the Technical Support website.</source>
        <translation>Visitar el sitio web de soporte técnico.</translation>
    </message>
    <message>
        <source>Check for software updates.</source>
        <translation>Buscar actualizaciones del software.</translation>
    </message>
    <message>
        <source>Show the program version and license information.</source>
        <translation>Mostrar la versión del programa y la información de licencia.</translation>
    </message>
    <message>
        <source>Snap the cursor and the note sliders to tempered notes.</source>
        <translation>Ajustar el cursor y los deslizadores de nota a las notas temperadas.</translation>
    </message>
    <message>
        <source>Snap the cursor and the note sliders to spectral peaks.</source>
        <translation>Ajustar el cursor y los deslizadores de nota a los picos espectrales.</translation>
    </message>
    <message>
        <source>Pressing a piano key sets the frequency of the active note slider.</source>
        <translation>Pulsar una tecla del piano define la frecuencia del deslizador de nota activo.</translation>
    </message>
    <message>
        <source>Use a linear frequency scale.</source>
        <translation>Usar una escala de frecuencia lineal.</translation>
    </message>
    <message>
        <source>Use a logarithmic frequency scale.</source>
        <translation>Usar una escala de frecuencia logarítmica.</translation>
    </message>
    <message>
        <source>Show the Spectrum with a vertical frequency axis.</source>
        <translation>Mostrar el espectro con un eje de frecuencia vertical.</translation>
    </message>
    <message>
        <source>Show the Spectrum with a horizontal frequency axis.</source>
        <translation>Mostrar el espectro con un eje de frecuencia horizontal.</translation>
    </message>
    <message>
        <source>Show the Spectrogram with a vertical frequency axis.</source>
        <translation>Mostrar el espectrograma con un eje de frecuencia vertical.</translation>
    </message>
    <message>
        <source>Show the Spectrogram with a horizontal frequency axis.</source>
        <translation>Mostrar el espectrograma con un eje de frecuencia horizontal.</translation>
    </message>
    <message>
        <source>Label the note sliders with their note name.</source>
        <translation>Etiquetar los deslizadores de nota con su nombre de nota.</translation>
    </message>
    <message>
        <source>Label the note sliders with their frequency.</source>
        <translation>Etiquetar los deslizadores de nota con su frecuencia.</translation>
    </message>
    <message>
        <source>Use sharp (♯) instead of flat (♭) notation.</source>
        <translation>Usar la notación con sostenido (♯) en lugar de bemol (♭).</translation>
    </message>
    <message>
        <source>Draw the note sliders transparently.</source>
        <translation>Dibujar los deslizadores de nota de forma transparente.</translation>
    </message>
    <message>
        <source>Draw the lines of the tempered notes in the background.</source>
        <translation>Dibujar las líneas de las notas temperadas en el fondo.</translation>
    </message>
    <message>
        <source>Show or hide the Short-Term View.</source>
        <translation>Mostrar u ocultar la vista a corto plazo.</translation>
    </message>
    <message>
        <source>Draw the spectrum as points.</source>
        <translation>Dibujar el espectro como puntos.</translation>
    </message>
    <message>
        <source>Draw the spectrum as a line.</source>
        <translation>Dibujar el espectro como una línea.</translation>
    </message>
    <message>
        <source>Draw the spectrum as a single-colored area.</source>
        <translation>Dibujar el espectro como un área de un solo color.</translation>
    </message>
    <message>
        <source>Draw the spectrum as a colored area.</source>
        <translation>Dibujar el espectro como un área coloreada.</translation>
    </message>
    <message>
        <source>Draw the spectrum as stacked colors.</source>
        <translation>Dibujar el espectro como colores apilados.</translation>
    </message>
    <message>
        <source>Switch the snapping of the cursor and the note sliders on or off.</source>
        <translation>Activar o desactivar el ajuste del cursor y de los deslizadores de nota.</translation>
    </message>
    <message>
        <source>Show or hide the Long-Term View.</source>
        <translation>Mostrar u ocultar la vista a largo plazo.</translation>
    </message>
    <message>
        <source>Search the markers and files.</source>
        <translation>Buscar en los marcadores y archivos.</translation>
    </message>
    <message>
        <source>Zoom in on the view or scale under the pointer.</source>
        <translation>Acercar la vista o la escala bajo el puntero.</translation>
    </message>
    <message>
        <source>Zoom out of the view or scale under the pointer.</source>
        <translation>Alejar la vista o la escala bajo el puntero.</translation>
    </message>
    <message>
        <source>Open the Audio Settings.</source>
        <translation>Abrir los ajustes de audio.</translation>
    </message>
    <message>
        <source>Open the Device Settings.</source>
        <translation>Abrir los ajustes de dispositivos.</translation>
    </message>
    <message>
        <source>Open the Analyzer Settings.</source>
        <translation>Abrir los ajustes del analizador.</translation>
    </message>
    <message>
        <source>Open the Analyzer View Settings.</source>
        <translation>Abrir los ajustes de la vista del analizador.</translation>
    </message>
    <message>
        <source>Open the Colormap Settings.</source>
        <translation>Abrir los ajustes del mapa de color.</translation>
    </message>
    <message>
        <source>Open the Scale Settings.</source>
        <translation>Abrir los ajustes de escalas.</translation>
    </message>
    <message>
        <source>Open the Slider Settings.</source>
        <translation>Abrir los ajustes de deslizadores.</translation>
    </message>
    <message>
        <source>Insert silence of the default length at the cursor position.</source>
        <translation>Insertar silencio de la duración predeterminada en la posición del cursor.</translation>
    </message>
    <message>
        <source>Scroll the view so that the cursor is centered.</source>
        <translation>Desplazar la vista para que el cursor quede centrado.</translation>
    </message>
    <message>
        <source>Switch between English and the selected language.</source>
        <translation>Cambiar entre el inglés y el idioma seleccionado.</translation>
    </message>
    <message>
        <source>Export the analysis data with the settings of the last data export.</source>
        <translation>Exportar los datos de análisis con los ajustes de la última exportación de datos.</translation>
    </message>
    <message>
        <source>Add a range marker for the current selection.</source>
        <translation>Añadir un marcador de rango para la selección actual.</translation>
    </message>
    <message>
        <source>Edit the text of the current marker.</source>
        <translation>Editar el texto del marcador actual.</translation>
    </message>
    <message>
        <source>Edit the File Description of the recording.</source>
        <translation>Editar la descripción del archivo de la grabación.</translation>
    </message>
    <message>
        <source>Zoom to the previous marker.</source>
        <translation>Hacer zoom al marcador anterior.</translation>
    </message>
    <message>
        <source>Zoom to the next marker.</source>
        <translation>Hacer zoom al marcador siguiente.</translation>
    </message>
    <message>
        <source>Move one screen backward.</source>
        <translation>Retroceder una pantalla.</translation>
    </message>
    <message>
        <source>Move the cursor backward.</source>
        <translation>Mover el cursor hacia atrás.</translation>
    </message>
    <message>
        <source>Move the cursor forward.</source>
        <translation>Mover el cursor hacia delante.</translation>
    </message>
    <message>
        <source>Move one screen forward.</source>
        <translation>Avanzar una pantalla.</translation>
    </message>
    <message>
        <source>Move the cursor to the start of the recording.</source>
        <translation>Mover el cursor al inicio de la grabación.</translation>
    </message>
    <message>
        <source>Move the cursor to the end of the recording.</source>
        <translation>Mover el cursor al final de la grabación.</translation>
    </message>
    <message>
        <source>Increase the input volume.</source>
        <translation>Subir el volumen de entrada.</translation>
    </message>
    <message>
        <source>Decrease the input volume.</source>
        <translation>Bajar el volumen de entrada.</translation>
    </message>
    <message>
        <source>Increase the output volume.</source>
        <translation>Subir el volumen de salida.</translation>
    </message>
    <message>
        <source>Decrease the output volume.</source>
        <translation>Bajar el volumen de salida.</translation>
    </message>
    <message>
        <source>Scale the Spectrum so that its loudest point reaches the top.</source>
        <translation>Escalar el espectro para que su punto más fuerte llegue arriba.</translation>
    </message>
    <message>
        <source>Hide the Spectrogram and the Spectrum.</source>
        <translation>Ocultar el espectrograma y el espectro.</translation>
    </message>
    <message>
        <source>Show only the Spectrogram.</source>
        <translation>Mostrar solo el espectrograma.</translation>
    </message>
    <message>
        <source>Show only the Spectrum.</source>
        <translation>Mostrar solo el espectro.</translation>
    </message>
    <message>
        <source>Show the Spectrogram and the Spectrum side by side.</source>
        <translation>Mostrar el espectrograma y el espectro uno junto a otro.</translation>
    </message>
    <message>
        <source>Load this settings profile.</source>
        <translation>Cargar este perfil de ajustes.</translation>
    </message>
    <message>
        <source>Play the Sound Generator.</source>
        <translation>Reproducir el generador de sonido.</translation>
    </message>
    <message>
        <source>Stop the Sound Generator.</source>
        <translation>Detener el generador de sonido.</translation>
    </message>
    <message>
        <source>Record the output of the Sound Generator, including the Piano, the note sliders and the Vowel Chart.</source>
        <translation>Grabar la salida del generador de sonido, incluidos el piano, los deslizadores de nota y el diagrama vocálico.</translation>
    </message>
    <message>
        <source>Add nodes to the resonance path.</source>
        <translation>Añadir nodos a la trayectoria de resonancia.</translation>
    </message>
    <message>
        <source>Delete the selected node of the resonance path.</source>
        <translation>Eliminar el nodo seleccionado de la trayectoria de resonancia.</translation>
    </message>
    <message>
        <source>Restore the default window layout.</source>
        <translation>Restaurar la disposición de ventanas predeterminada.</translation>
    </message>
    <message>
        <source>Switch to the next window.</source>
        <translation>Cambiar a la ventana siguiente.</translation>
    </message>
    <message>
        <source>Switch to the previous window.</source>
        <translation>Cambiar a la ventana anterior.</translation>
    </message>
    <message>
        <source>Show the spectrum at the cursor position.</source>
        <translation>Mostrar el espectro en la posición del cursor.</translation>
    </message>
    <message>
        <source>Show a smoothed version of the spectrum at the cursor position.</source>
        <translation>Mostrar una versión suavizada del espectro en la posición del cursor.</translation>
    </message>
    <message>
        <source>Show the average spectrum of the selection and of the checked markers.</source>
        <translation>Mostrar el espectro promedio de la selección y de los marcadores marcados.</translation>
    </message>
    <message>
        <source>Show smoothed versions of the average spectra.</source>
        <translation>Mostrar versiones suavizadas de los espectros promedio.</translation>
    </message>
    <message>
        <source>Show the fundamental pitch on the Spectrum.</source>
        <translation>Mostrar la altura fundamental en el espectro.</translation>
    </message>
    <message>
        <source>Show the unfiltered spectrum behind the filtered one.</source>
        <translation>Mostrar el espectro sin filtrar detrás del filtrado.</translation>
    </message>
    <message>
        <source>Show the resonance curve of the Sound Generator on the Spectrum.</source>
        <translation>Mostrar la curva de resonancia del generador de sonido sobre el espectro.</translation>
    </message>
    <message>
        <source>Insert a frequency ruler at this position.</source>
        <translation>Insertar una regla de frecuencia en esta posición.</translation>
    </message>
    <message>
        <source>Insert a frequency filter at this position.</source>
        <translation>Insertar un filtro de frecuencia en esta posición.</translation>
    </message>
    <message>
        <source>Label the harmonics in the Spectrum.</source>
        <translation>Etiquetar los armónicos en el espectro.</translation>
    </message>
    <message>
        <source>Show the numerical values at the cursor position.</source>
        <translation>Mostrar los valores numéricos en la posición del cursor.</translation>
    </message>
    <message>
        <source>Show the Piano next to the Spectrum.</source>
        <translation>Mostrar el piano junto al espectro.</translation>
    </message>
    <message>
        <source>Show the Staff View next to the Spectrum.</source>
        <translation>Mostrar la vista de pentagrama junto al espectro.</translation>
    </message>
    <message>
        <source>Show the Spectrum with a horizontal frequency axis below the Spectrogram instead of next to it.</source>
        <translation>Mostrar el espectro con un eje de frecuencia horizontal debajo del espectrograma en lugar de a su lado.</translation>
    </message>
    <message>
        <source>Hide the Short-Term View.</source>
        <translation>Ocultar la vista a corto plazo.</translation>
    </message>
    <message>
        <source>Show the Spectrogram.</source>
        <translation>Mostrar el espectrograma.</translation>
    </message>
    <message>
        <source>Show the detected fundamental frequency on the Spectrogram.</source>
        <translation>Mostrar la frecuencia fundamental detectada en el espectrograma.</translation>
    </message>
    <message>
        <source>Show the mean fundamental frequency over time.</source>
        <translation>Mostrar la frecuencia fundamental media a lo largo del tiempo.</translation>
    </message>
    <message>
        <source>Show the spectral peaks on the Spectrogram.</source>
        <translation>Mostrar los picos espectrales sobre el espectrograma.</translation>
    </message>
    <message>
        <source>Show the resonances of the Sound Generator on the Spectrogram.</source>
        <translation>Mostrar las resonancias del generador de sonido en el espectrograma.</translation>
    </message>
    <message>
        <source>Hide the Long-Term View.</source>
        <translation>Ocultar la vista a largo plazo.</translation>
    </message>
    <message>
        <source>Show the note ranges in all octaves.</source>
        <translation>Mostrar los rangos de notas en todas las octavas.</translation>
    </message>
    <message>
        <source>Show the staff lines and the clef.</source>
        <translation>Mostrar las líneas del pentagrama y la clave.</translation>
    </message>
    <message>
        <source>Highlight the note of the detected fundamental pitch.</source>
        <translation>Resaltar la nota de la altura fundamental detectada.</translation>
    </message>
    <message>
        <source>Edit the fundamental frequency ranges.</source>
        <translation>Editar los rangos de frecuencia fundamental.</translation>
    </message>
    <message>
        <source>Hide the Staff View.</source>
        <translation>Ocultar la vista de pentagrama.</translation>
    </message>
    <message>
        <source>Hide the Piano.</source>
        <translation>Ocultar el piano.</translation>
    </message>
    <message>
        <source>Rotate the scale labels vertically.</source>
        <translation>Girar las etiquetas de la escala a vertical.</translation>
    </message>
    <message>
        <source>Hide the Spectrum Intensity Scale.</source>
        <translation>Ocultar la escala de intensidad del espectro.</translation>
    </message>
    <message>
        <source>Hide the Spectrogram Time Scale.</source>
        <translation>Ocultar la escala de tiempo del espectrograma.</translation>
    </message>
    <message>
        <source>Hide the Timeline Time Scale.</source>
        <translation>Ocultar la escala de tiempo de la línea de tiempo.</translation>
    </message>
    <message>
        <source>Hide the secondary time scales.</source>
        <translation>Ocultar las escalas de tiempo secundarias.</translation>
    </message>
    <message>
        <source>Set the frequency of this note slider.</source>
        <translation>Definir la frecuencia de este deslizador de nota.</translation>
    </message>
    <message>
        <source>Select the time range of this note slider.</source>
        <translation>Seleccionar el intervalo de tiempo de este deslizador de nota.</translation>
    </message>
    <message>
        <source>Delete this note slider.</source>
        <translation>Eliminar este deslizador de nota.</translation>
    </message>
    <message>
        <source>Keep the current label format for this note slider.</source>
        <translation>Mantener el formato de etiqueta actual para este deslizador de nota.</translation>
    </message>
    <message>
        <source>Delete this ruler.</source>
        <translation>Eliminar esta regla.</translation>
    </message>
    <message>
        <source>Hide the Frequency Scale.</source>
        <translation>Ocultar la escala de frecuencia.</translation>
    </message>
    <message>
        <source>Show the resonance curve of the Sound Generator.</source>
        <translation>Mostrar la curva de resonancia del generador de sonido.</translation>
    </message>
    <message>
        <source>Reset the resonances to their defaults.</source>
        <translation>Restablecer las resonancias a sus valores predeterminados.</translation>
    </message>
    <message>
        <source>Delete all nodes of the resonance path.</source>
        <translation>Eliminar todos los nodos de la trayectoria de resonancia.</translation>
    </message>
    <message>
        <source>Show or hide the harmonic matrix.</source>
        <translation>Mostrar u ocultar la matriz de armónicos.</translation>
    </message>
    <message>
        <source>Show or hide the harmonic vowels.</source>
        <translation>Mostrar u ocultar las vocales armónicas.</translation>
    </message>
    <message>
        <source>Use a logarithmic frequency scale in the Vowel Chart.</source>
        <translation>Usar una escala de frecuencia logarítmica en el diagrama vocálico.</translation>
    </message>
    <message>
        <source>Keep the aspect ratio of the Vowel Chart when the window is resized.</source>
        <translation>Mantener la relación de aspecto del diagrama vocálico al redimensionar la ventana.</translation>
    </message>
    <message>
        <source>Reset the zoom of the Vowel Chart.</source>
        <translation>Restablecer el zoom del diagrama vocálico.</translation>
    </message>
    <message>
        <source>Edit the positions of the vowels in the chart.</source>
        <translation>Editar las posiciones de las vocales en el diagrama.</translation>
    </message>
    <message>
        <source>Edit the frequency ranges and the other settings of the Vowel Chart.</source>
        <translation>Editar los rangos de frecuencia y los demás ajustes del diagrama vocálico.</translation>
    </message>
    <message>
        <source>Hide the Vowel Chart.</source>
        <translation>Ocultar el diagrama vocálico.</translation>
    </message>
    <message>
        <source>Check all markers for comparison.</source>
        <translation>Marcar todos los marcadores para compararlos.</translation>
    </message>
    <message>
        <source>Open the folder that contains this file.</source>
        <translation>Abrir la carpeta que contiene este archivo.</translation>
    </message>
    <message>
        <source>Delete this marker.</source>
        <translation>Eliminar este marcador.</translation>
    </message>
    <message>
        <source>Remove the list entries whose files no longer exist.</source>
        <translation>Quitar las entradas de la lista cuyos archivos ya no existen.</translation>
    </message>
    <message>
        <source>Hide the File / Marker List.</source>
        <translation>Ocultar la lista de archivos / marcadores.</translation>
    </message>
    <message>
        <source>Insert an amplitude ruler at this position.</source>
        <translation>Insertar una regla de amplitud en esta posición.</translation>
    </message>
    <message>
        <source>Draw the waveform symmetrically with a linear amplitude scale.</source>
        <translation>Dibujar la forma de onda de forma simétrica con una escala de amplitud lineal.</translation>
    </message>
    <message>
        <source>Draw the waveform symmetrically with a decibel amplitude scale.</source>
        <translation>Dibujar la forma de onda de forma simétrica con una escala de amplitud en decibelios.</translation>
    </message>
    <message>
        <source>Draw the waveform as a skyline with a linear amplitude scale.</source>
        <translation>Dibujar la forma de onda como perfil con una escala de amplitud lineal.</translation>
    </message>
    <message>
        <source>Draw the waveform as a skyline with a decibel amplitude scale.</source>
        <translation>Dibujar la forma de onda como perfil con una escala de amplitud en decibelios.</translation>
    </message>
    <message>
        <source>Reset the amplitude zoom.</source>
        <translation>Restablecer el zoom de amplitud.</translation>
    </message>
    <message>
        <source>Hide the Amplitude Scale.</source>
        <translation>Ocultar la escala de amplitud.</translation>
    </message>
    <message>
        <source>Show the left and the right channel as separate tracks.</source>
        <translation>Mostrar el canal izquierdo y el derecho como pistas separadas.</translation>
    </message>
    <message>
        <source>Mark the channel of this lane as the audio signal. Saved with the file.</source>
        <translation>Marcar el canal de este carril como señal de audio. Se guarda con el archivo.</translation>
    </message>
    <message>
        <source>Mark the channel of this lane as the EGG signal. Saved with the file.</source>
        <translation>Marcar el canal de este carril como señal EGG. Se guarda con el archivo.</translation>
    </message>
    <message>
        <source>Hide this track.</source>
        <translation>Ocultar esta pista.</translation>
    </message>
    <message>
        <source>Move the tracks against each other in time.</source>
        <translation>Mover las pistas en el tiempo una respecto a otra.</translation>
    </message>
    <message>
        <source>Show all hidden tracks.</source>
        <translation>Mostrar todas las pistas ocultas.</translation>
    </message>
    <message>
        <source>Remove the added audio track from the session.</source>
        <translation>Quitar de la sesión la pista de audio añadida.</translation>
    </message>
    <message>
        <source>Show the frames of the video as small pictures under the Waveform.</source>
        <translation>Mostrar los fotogramas del vídeo como miniaturas bajo la forma de onda.</translation>
    </message>
    <message>
        <source>Hide the Waveform.</source>
        <translation>Ocultar la forma de onda.</translation>
    </message>
    <message>
        <source>Show or hide the amplitude scale of the Timeline.</source>
        <translation>Mostrar u ocultar la escala de amplitud de la línea de tiempo.</translation>
    </message>
    <message>
        <source>Show the frames of the video as small pictures under the Timeline.</source>
        <translation>Mostrar los fotogramas del vídeo como miniaturas bajo la línea de tiempo.</translation>
    </message>
    <message>
        <source>Hide the Timeline.</source>
        <translation>Ocultar la línea de tiempo.</translation>
    </message>
    <message>
        <source>Show the audio waveform.</source>
        <translation>Mostrar la forma de onda del audio.</translation>
    </message>
    <message>
        <source>Show the derivative of the audio waveform.</source>
        <translation>Mostrar la derivada de la forma de onda del audio.</translation>
    </message>
    <message>
        <source>Show the EGG signal.</source>
        <translation>Mostrar la señal EGG.</translation>
    </message>
    <message>
        <source>Show the derivative of the EGG signal (dEGG).</source>
        <translation>Mostrar la derivada de la señal EGG (dEGG).</translation>
    </message>
    <message>
        <source>Show the tangent to the EGG signal at the dEGG maximum.</source>
        <translation>Mostrar la tangente a la señal EGG en el máximo del dEGG.</translation>
    </message>
    <message>
        <source>Calculate the Contact Quotient from the dEGG peaks.</source>
        <translation>Calcular el cociente de contacto a partir de los picos del dEGG.</translation>
    </message>
    <message>
        <source>Show or hide the Mini Short-Term EGG.</source>
        <translation>Mostrar u ocultar el mini EGG a corto plazo.</translation>
    </message>
    <message>
        <source>Hide the Short-Term Audio / EGG view.</source>
        <translation>Ocultar la vista de audio / EGG a corto plazo.</translation>
    </message>
    <message>
        <source>Restart the morph animation.</source>
        <translation>Reiniciar la animación de transformación.</translation>
    </message>
    <message>
        <source>Hide the Mini Short-Term EGG.</source>
        <translation>Ocultar el mini EGG a corto plazo.</translation>
    </message>
    <message>
        <source>Show the EGG signal as a Wavegram.</source>
        <translation>Mostrar la señal EGG como wavegrama.</translation>
    </message>
    <message>
        <source>Show the dEGG signal as a Wavegram.</source>
        <translation>Mostrar la señal dEGG como wavegrama.</translation>
    </message>
    <message>
        <source>Show the Contact Quotient over time.</source>
        <translation>Mostrar el cociente de contacto a lo largo del tiempo.</translation>
    </message>
    <message>
        <source>Show the peak closing velocities over time.</source>
        <translation>Mostrar las velocidades máximas de cierre a lo largo del tiempo.</translation>
    </message>
    <message>
        <source>Show the peak opening velocities over time.</source>
        <translation>Mostrar las velocidades máximas de apertura a lo largo del tiempo.</translation>
    </message>
    <message>
        <source>Hide the EGG History.</source>
        <translation>Ocultar el historial del EGG.</translation>
    </message>
    <message>
        <source>Show the vibrato rate.</source>
        <translation>Mostrar la frecuencia del vibrato.</translation>
    </message>
    <message>
        <source>Show the vibrato extent.</source>
        <translation>Mostrar la amplitud del vibrato.</translation>
    </message>
    <message>
        <source>Show the individual vibrato cycles.</source>
        <translation>Mostrar los ciclos de vibrato individuales.</translation>
    </message>
    <message>
        <source>Hide the Vibrato view.</source>
        <translation>Ocultar la vista del vibrato.</translation>
    </message>
    <message>
        <source>Hide the Color Legend.</source>
        <translation>Ocultar la leyenda de colores.</translation>
    </message>
    <message>
        <source>Hide the markers on the Spectrogram.</source>
        <translation>Ocultar los marcadores del espectrograma.</translation>
    </message>
    <message>
        <source>Hide the markers on the Timeline.</source>
        <translation>Ocultar los marcadores de la línea de tiempo.</translation>
    </message>
    <message>
        <source>Hide the video filmstrip under the Waveform.</source>
        <translation>Ocultar la tira de película del vídeo bajo la forma de onda.</translation>
    </message>
    <message>
        <source>Hide the video filmstrip under the Timeline.</source>
        <translation>Ocultar la tira de película del vídeo bajo la línea de tiempo.</translation>
    </message>
    <message>
        <source>Show the live camera picture in the Video view without recording.</source>
        <translation>Mostrar la imagen de la cámara en directo en la vista de vídeo sin grabar.</translation>
    </message>
    <message>
        <source>Show the video on its own, filling the whole analysis area.</source>
        <translation>Mostrar el vídeo solo, ocupando toda el área de análisis.</translation>
    </message>
    <message>
        <source>Rotate the video 90 degrees counterclockwise.</source>
        <translation>Girar el vídeo 90 grados en sentido antihorario.</translation>
    </message>
    <message>
        <source>Rotate the video 90 degrees clockwise.</source>
        <translation>Girar el vídeo 90 grados en sentido horario.</translation>
    </message>
    <message>
        <source>Flip the video horizontally, like a mirror. The recorded file is not changed.</source>
        <translation>Voltear el vídeo horizontalmente, como un espejo. El archivo grabado no se modifica.</translation>
    </message>
    <message>
        <source>Undo the rotation and mirroring of the video.</source>
        <translation>Deshacer la rotación y el reflejo del vídeo.</translation>
    </message>
    <message>
        <source>Reset the zoom of the video.</source>
        <translation>Restablecer el zoom del vídeo.</translation>
    </message>
    <message>
        <source>Resize the frame to the size of the video.</source>
        <translation>Redimensionar el marco al tamaño del vídeo.</translation>
    </message>
    <message>
        <source>Step one frame backward.</source>
        <translation>Retroceder un fotograma.</translation>
    </message>
    <message>
        <source>Step one frame forward.</source>
        <translation>Avanzar un fotograma.</translation>
    </message>
    <message>
        <source>Skip 10 seconds backward.</source>
        <translation>Retroceder 10 segundos.</translation>
    </message>
    <message>
        <source>Skip 10 seconds forward.</source>
        <translation>Avanzar 10 segundos.</translation>
    </message>
    <message>
        <source>Show the frames of the video as small pictures under the Waveform and the Timeline.</source>
        <translation>Mostrar los fotogramas del vídeo como miniaturas bajo la forma de onda y la línea de tiempo.</translation>
    </message>
    <message>
        <source>Hide the Video view.</source>
        <translation>Ocultar la vista de vídeo.</translation>
    </message>
    <message>
        <source>Copy the rulers to the clipboard.</source>
        <translation>Copiar las reglas al portapapeles.</translation>
    </message>
    <message>
        <source>Copy the frequency filters to the clipboard.</source>
        <translation>Copiar los filtros de frecuencia al portapapeles.</translation>
    </message>
    <message>
        <source>Copy the note sliders to the clipboard.</source>
        <translation>Copiar los deslizadores de nota al portapapeles.</translation>
    </message>
    <message>
        <source>Copy all rulers, frequency filters and note sliders to the clipboard.</source>
        <translation>Copiar todas las reglas, filtros de frecuencia y deslizadores de nota al portapapeles.</translation>
    </message>
    <message>
        <source>Copy the markers to the clipboard.</source>
        <translation>Copiar los marcadores al portapapeles.</translation>
    </message>
    <message>
        <source>Copy all overlay items to the clipboard.</source>
        <translation>Copiar todos los elementos superpuestos al portapapeles.</translation>
    </message>
    <message>
        <source>Copy only the audio of the selection, without markers, sliders or video.</source>
        <translation>Copiar solo el audio de la selección, sin marcadores, deslizadores ni vídeo.</translation>
    </message>
</context>
<context>
    <name>MarkerDbCleanupDialog</name>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Entries for files that no longer exist on disk</source>
        <translation>Entradas de archivos que ya no existen en el disco</translation>
    </message>
    <message>
        <source>Entries not opened in over</source>
        <translation>Entradas no abiertas en más de</translation>
    </message>
    <message>
        <source>Keep entries that have markers or notes</source>
        <translation>Conservar las entradas que tienen marcadores o notas</translation>
    </message>
    <message>
        <source>Clean Up Marker History</source>
        <translation>Limpiar el historial de marcadores</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 días</translation>
    </message>
    <message>
        <source>90 days</source>
        <translation>90 días</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6 meses</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 año</translation>
    </message>
    <message>
        <source>2 years</source>
        <translation>2 años</translation>
    </message>
    <message>
        <source>3 years</source>
        <translation>3 años</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Clean Up</source>
        <translation>Limpiar</translation>
    </message>
    <message>
        <source>The marker history holds &lt;b&gt;%1&lt;/b&gt; files (%2 with markers or notes) and uses &lt;b&gt;%3&lt;/b&gt; on disk.</source>
        <translation>El historial de marcadores contiene &lt;b&gt;%1&lt;/b&gt; archivos (%2 con marcadores o notas) y ocupa &lt;b&gt;%3&lt;/b&gt; en el disco.</translation>
    </message>
    <message>
        <source>Choose what to remove, then click &lt;b&gt;Calculate&lt;/b&gt;.</source>
        <translation>Elija qué quitar y haga clic en &lt;b&gt;Calcular&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>No entries match, so there is nothing to remove.</source>
        <translation>Ninguna entrada coincide, así que no hay nada que quitar.</translation>
    </message>
    <message>
        <source>Will remove &lt;b&gt;%1&lt;/b&gt; of %2 entries.</source>
        <translation>Se quitarán &lt;b&gt;%1&lt;/b&gt; de %2 entradas.</translation>
    </message>
    <message>
        <source>Remove %1 entries from the marker history?

Their markers and notes will be permanently deleted. This cannot be undone.</source>
        <translation>¿Quitar %1 entradas del historial de marcadores?

Sus marcadores y notas se eliminarán de forma permanente. Esto no se puede deshacer.</translation>
    </message>
    <message>
        <source>Removed %1 entries.</source>
        <translation>Se quitaron %1 entradas.</translation>
    </message>
    <message>
        <source>Freed %1.</source>
        <translation>Se liberaron %1.</translation>
    </message>
</context>
<context>
    <name>MidiInstrumentCombo</name>
    <message>
        <source>Piano</source>
        <translation>Piano</translation>
    </message>
    <message>
        <source>Acoustic Grand Piano</source>
        <translation>Piano acústico de cola</translation>
    </message>
    <message>
        <source>Bright Acoustic Piano</source>
        <translation>Piano acústico brillante</translation>
    </message>
    <message>
        <source>Electric Grand Piano</source>
        <translation>Piano eléctrico de cola</translation>
    </message>
    <message>
        <source>Honky-Tonk Piano</source>
        <translation>Piano honky-tonk</translation>
    </message>
    <message>
        <source>Electric Piano 1</source>
        <translation>Piano eléctrico 1</translation>
    </message>
    <message>
        <source>Electric Piano 2</source>
        <translation>Piano eléctrico 2</translation>
    </message>
    <message>
        <source>Harpsichord</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Clavi</source>
        <translation>Clavinet</translation>
    </message>
    <message>
        <source>Chromatic Percussion</source>
        <translation>Percusión cromática</translation>
    </message>
    <message>
        <source>Celesta</source>
        <translation>Celesta</translation>
    </message>
    <message>
        <source>Glockenspiel</source>
        <translation>Glockenspiel</translation>
    </message>
    <message>
        <source>Music Box</source>
        <translation>Caja de música</translation>
    </message>
    <message>
        <source>Vibraphone</source>
        <translation>Vibráfono</translation>
    </message>
    <message>
        <source>Marimba</source>
        <translation>Marimba</translation>
    </message>
    <message>
        <source>Xylophone</source>
        <translation>Xilófono</translation>
    </message>
    <message>
        <source>Tubular Bells</source>
        <translation>Campanas tubulares</translation>
    </message>
    <message>
        <source>Dulcimer</source>
        <translation>Dulcémele</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>Órganos</translation>
    </message>
    <message>
        <source>Drawbar Organ</source>
        <translation>Órgano de barras</translation>
    </message>
    <message>
        <source>Percussive Organ</source>
        <translation>Órgano percusivo</translation>
    </message>
    <message>
        <source>Rock Organ</source>
        <translation>Órgano de rock</translation>
    </message>
    <message>
        <source>Church Organ</source>
        <translation>Órgano de iglesia</translation>
    </message>
    <message>
        <source>Reed Organ</source>
        <translation>Armonio</translation>
    </message>
    <message>
        <source>Accordion</source>
        <translation>Acordeón</translation>
    </message>
    <message>
        <source>Harmonica</source>
        <translation>Armónica</translation>
    </message>
    <message>
        <source>Tango Accordion</source>
        <translation>Acordeón de tango</translation>
    </message>
    <message>
        <source>Guitars</source>
        <translation>Guitarras</translation>
    </message>
    <message>
        <source>Acoustic Guitar (nylon)</source>
        <translation>Guitarra acústica (nailon)</translation>
    </message>
    <message>
        <source>Acoustic Guitar (steel)</source>
        <translation>Guitarra acústica (acero)</translation>
    </message>
    <message>
        <source>Electric Guitar (jazz)</source>
        <translation>Guitarra eléctrica (jazz)</translation>
    </message>
    <message>
        <source>Electric Guitar (clean)</source>
        <translation>Guitarra eléctrica (limpia)</translation>
    </message>
    <message>
        <source>Electric Guitar (muted)</source>
        <translation>Guitarra eléctrica (apagada)</translation>
    </message>
    <message>
        <source>Overdriven Guitar</source>
        <translation>Guitarra saturada</translation>
    </message>
    <message>
        <source>Distortion Guitar</source>
        <translation>Guitarra con distorsión</translation>
    </message>
    <message>
        <source>Guitar Harmonics</source>
        <translation>Armónicos de guitarra</translation>
    </message>
    <message>
        <source>Basses</source>
        <translation>Bajos</translation>
    </message>
    <message>
        <source>Acoustic Bass</source>
        <translation>Bajo acústico</translation>
    </message>
    <message>
        <source>Electric Bass (finger)</source>
        <translation>Bajo eléctrico (dedos)</translation>
    </message>
    <message>
        <source>Electric Bass (pick)</source>
        <translation>Bajo eléctrico (púa)</translation>
    </message>
    <message>
        <source>Fretless Bass</source>
        <translation>Bajo sin trastes</translation>
    </message>
    <message>
        <source>Slap Bass 1</source>
        <translation>Bajo slap 1</translation>
    </message>
    <message>
        <source>Slap Bass 2</source>
        <translation>Bajo slap 2</translation>
    </message>
    <message>
        <source>Synth Bass 1</source>
        <translation>Bajo sintetizado 1</translation>
    </message>
    <message>
        <source>Synth Bass 2</source>
        <translation>Bajo sintetizado 2</translation>
    </message>
    <message>
        <source>Strings</source>
        <translation>Cuerdas</translation>
    </message>
    <message>
        <source>Violin</source>
        <translation>Violín</translation>
    </message>
    <message>
        <source>Viola</source>
        <translation>Viola</translation>
    </message>
    <message>
        <source>Cello</source>
        <translation>Violonchelo</translation>
    </message>
    <message>
        <source>Contrabass</source>
        <translation>Contrabajo</translation>
    </message>
    <message>
        <source>Tremolo Strings</source>
        <translation>Cuerdas en trémolo</translation>
    </message>
    <message>
        <source>Pizzicato Strings</source>
        <translation>Cuerdas en pizzicato</translation>
    </message>
    <message>
        <source>Orchestral Harp</source>
        <translation>Arpa orquestal</translation>
    </message>
    <message>
        <source>Timpani</source>
        <translation>Timbales</translation>
    </message>
    <message>
        <source>Ensemble</source>
        <translation>Conjunto</translation>
    </message>
    <message>
        <source>String Ensemble 1</source>
        <translation>Conjunto de cuerdas 1</translation>
    </message>
    <message>
        <source>String Ensemble 2</source>
        <translation>Conjunto de cuerdas 2</translation>
    </message>
    <message>
        <source>SynthStrings 1</source>
        <translation>Cuerdas sintetizadas 1</translation>
    </message>
    <message>
        <source>SynthStrings 2</source>
        <translation>Cuerdas sintetizadas 2</translation>
    </message>
    <message>
        <source>Choir Aahs</source>
        <translation>Coro &quot;aah&quot;</translation>
    </message>
    <message>
        <source>Voice Oohs</source>
        <translation>Voz &quot;ooh&quot;</translation>
    </message>
    <message>
        <source>Synth Voice</source>
        <translation>Voz sintetizada</translation>
    </message>
    <message>
        <source>Orchestra Hit</source>
        <translation>Golpe orquestal</translation>
    </message>
    <message>
        <source>Brass</source>
        <translation>Metales</translation>
    </message>
    <message>
        <source>Trumpet</source>
        <translation>Trompeta</translation>
    </message>
    <message>
        <source>Trombone</source>
        <translation>Trombón</translation>
    </message>
    <message>
        <source>Tuba</source>
        <translation>Tuba</translation>
    </message>
    <message>
        <source>Muted Trumpet</source>
        <translation>Trompeta con sordina</translation>
    </message>
    <message>
        <source>French Horn</source>
        <translation>Trompa</translation>
    </message>
    <message>
        <source>Brass Section</source>
        <translation>Sección de metales</translation>
    </message>
    <message>
        <source>SynthBrass 1</source>
        <translation>Metales sintetizados 1</translation>
    </message>
    <message>
        <source>SynthBrass 2</source>
        <translation>Metales sintetizados 2</translation>
    </message>
    <message>
        <source>Reed</source>
        <translation>Lengüeta</translation>
    </message>
    <message>
        <source>Soprano Sax</source>
        <translation>Saxo soprano</translation>
    </message>
    <message>
        <source>Alto Sax</source>
        <translation>Saxo alto</translation>
    </message>
    <message>
        <source>Tenor Sax</source>
        <translation>Saxo tenor</translation>
    </message>
    <message>
        <source>Baritone Sax</source>
        <translation>Saxo barítono</translation>
    </message>
    <message>
        <source>Oboe</source>
        <translation>Oboe</translation>
    </message>
    <message>
        <source>English Horn</source>
        <translation>Corno inglés</translation>
    </message>
    <message>
        <source>Bassoon</source>
        <translation>Fagot</translation>
    </message>
    <message>
        <source>Clarinet</source>
        <translation>Clarinete</translation>
    </message>
    <message>
        <source>Pipe</source>
        <translation>Tubo</translation>
    </message>
    <message>
        <source>Piccolo</source>
        <translation>Flautín</translation>
    </message>
    <message>
        <source>Flute</source>
        <translation>Flauta</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>Flauta dulce</translation>
    </message>
    <message>
        <source>Pan Flute</source>
        <translation>Flauta de pan</translation>
    </message>
    <message>
        <source>Blown Bottle</source>
        <translation>Botella soplada</translation>
    </message>
    <message>
        <source>Shakuhachi</source>
        <translation>Shakuhachi</translation>
    </message>
    <message>
        <source>Whistle</source>
        <translation>Silbido</translation>
    </message>
    <message>
        <source>Ocarina</source>
        <translation>Ocarina</translation>
    </message>
    <message>
        <source>Synth Lead</source>
        <translation>Solista sintetizado</translation>
    </message>
    <message>
        <source>Lead 1 (square)</source>
        <translation>Solista 1 (cuadrada)</translation>
    </message>
    <message>
        <source>Lead 2 (sawtooth)</source>
        <translation>Solista 2 (diente de sierra)</translation>
    </message>
    <message>
        <source>Lead 3 (calliope)</source>
        <translation>Solista 3 (calíope)</translation>
    </message>
    <message>
        <source>Lead 4 (chiff)</source>
        <translation>Solista 4 (chiff)</translation>
    </message>
    <message>
        <source>Lead 5 (charang)</source>
        <translation>Solista 5 (charang)</translation>
    </message>
    <message>
        <source>Lead 6 (voice)</source>
        <translation>Solista 6 (voz)</translation>
    </message>
    <message>
        <source>Lead 7 (fifths)</source>
        <translation>Solista 7 (quintas)</translation>
    </message>
    <message>
        <source>Lead 8 (bass+lead)</source>
        <translation>Solista 8 (bajo+solista)</translation>
    </message>
    <message>
        <source>Synth Pad</source>
        <translation>Pad sintetizado</translation>
    </message>
    <message>
        <source>Pad 1 (new age)</source>
        <translation>Pad 1 (new age)</translation>
    </message>
    <message>
        <source>Pad 2 (warm)</source>
        <translation>Pad 2 (cálido)</translation>
    </message>
    <message>
        <source>Pad 3 (polysynth)</source>
        <translation>Pad 3 (polisintetizador)</translation>
    </message>
    <message>
        <source>Pad 4 (choir)</source>
        <translation>Pad 4 (coro)</translation>
    </message>
    <message>
        <source>Pad 5 (bowed)</source>
        <translation>Pad 5 (arco)</translation>
    </message>
    <message>
        <source>Pad 6 (metallic)</source>
        <translation>Pad 6 (metálico)</translation>
    </message>
    <message>
        <source>Pad 7 (halo)</source>
        <translation>Pad 7 (halo)</translation>
    </message>
    <message>
        <source>Pad 8 (sweep)</source>
        <translation>Pad 8 (barrido)</translation>
    </message>
    <message>
        <source>Synth Effects</source>
        <translation>Efectos sintetizados</translation>
    </message>
    <message>
        <source>FX 1 (rain)</source>
        <translation>FX 1 (lluvia)</translation>
    </message>
    <message>
        <source>FX 2 (soundtrack)</source>
        <translation>FX 2 (banda sonora)</translation>
    </message>
    <message>
        <source>FX 3 (crystal)</source>
        <translation>FX 3 (cristal)</translation>
    </message>
    <message>
        <source>FX 4 (atmosphere)</source>
        <translation>FX 4 (atmósfera)</translation>
    </message>
    <message>
        <source>FX 5 (brightness)</source>
        <translation>FX 5 (brillo)</translation>
    </message>
    <message>
        <source>FX 6 (goblins)</source>
        <translation>FX 6 (duendes)</translation>
    </message>
    <message>
        <source>FX 7 (echoes)</source>
        <translation>FX 7 (ecos)</translation>
    </message>
    <message>
        <source>FX 8 (sci-fi)</source>
        <translation>FX 8 (ciencia ficción)</translation>
    </message>
    <message>
        <source>Ethnic</source>
        <translation>Étnicos</translation>
    </message>
    <message>
        <source>Sitar</source>
        <translation>Sitar</translation>
    </message>
    <message>
        <source>Banjo</source>
        <translation>Banjo</translation>
    </message>
    <message>
        <source>Shamisen</source>
        <translation>Shamisen</translation>
    </message>
    <message>
        <source>Koto</source>
        <translation>Koto</translation>
    </message>
    <message>
        <source>Kalimba</source>
        <translation>Kalimba</translation>
    </message>
    <message>
        <source>Bagpipe</source>
        <translation>Gaita</translation>
    </message>
    <message>
        <source>Fiddle</source>
        <translation>Violín folk</translation>
    </message>
    <message>
        <source>Shanai</source>
        <translation>Shanai</translation>
    </message>
    <message>
        <source>Percussive</source>
        <translation>Percusión</translation>
    </message>
    <message>
        <source>Tinkle Bell</source>
        <translation>Campanilla</translation>
    </message>
    <message>
        <source>Agogo</source>
        <translation>Agogó</translation>
    </message>
    <message>
        <source>Steel Drums</source>
        <translation>Steel drums</translation>
    </message>
    <message>
        <source>Woodblock</source>
        <translation>Caja china</translation>
    </message>
    <message>
        <source>Taiko Drum</source>
        <translation>Tambor taiko</translation>
    </message>
    <message>
        <source>Melodic Tom</source>
        <translation>Tom melódico</translation>
    </message>
    <message>
        <source>Synth Drum</source>
        <translation>Tambor sintetizado</translation>
    </message>
    <message>
        <source>Reverse Cymbal</source>
        <translation>Platillo invertido</translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <translation>Efectos de sonido</translation>
    </message>
    <message>
        <source>Guitar Fret Noise</source>
        <translation>Ruido de trastes de guitarra</translation>
    </message>
    <message>
        <source>Breath Noise</source>
        <translation>Ruido de respiración</translation>
    </message>
    <message>
        <source>Seashore</source>
        <translation>Orilla del mar</translation>
    </message>
    <message>
        <source>Bird Tweet</source>
        <translation>Canto de pájaro</translation>
    </message>
    <message>
        <source>Telephone Ring</source>
        <translation>Timbre de teléfono</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Helicóptero</translation>
    </message>
    <message>
        <source>Applause</source>
        <translation>Aplausos</translation>
    </message>
    <message>
        <source>Gunshot</source>
        <translation>Disparo</translation>
    </message>
</context>
<context>
    <name>MobileWindowFrame</name>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
</context>
<context>
    <name>NavigationOptionsDialog</name>
    <message>
        <source>Command</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Option</translation>
    </message>
    <message>
        <source>Dragging sets the selection. Unchecked: dragging moves the cursor, and you hold %1 to select.</source>
        <translation>Arrastrar define la selección. Desmarcado: arrastrar mueve el cursor y hay que mantener %1 para seleccionar.</translation>
    </message>
    <message>
        <source>Show the crosshair on every view under the mouse. Unchecked: only on the Short-Term View and the scales.</source>
        <translation>Mostrar la cruz en todas las vistas bajo el ratón. Desmarcado: solo en la vista a corto plazo y en las escalas.</translation>
    </message>
    <message>
        <source>Show a vertical line through the cursor&apos;s time position when the crosshair is visible.</source>
        <translation>Mostrar una línea vertical por la posición de tiempo del cursor cuando la cruz está visible.</translation>
    </message>
    <message>
        <source>Show a horizontal line through the cursor&apos;s frequency when the crosshair is visible.</source>
        <translation>Mostrar una línea horizontal por la frecuencia del cursor cuando la cruz está visible.</translation>
    </message>
    <message>
        <source>Show a horizontal line through the cursor&apos;s intensity value on intensity axes such as the spectrum.</source>
        <translation>Mostrar una línea horizontal por el valor de intensidad del cursor en los ejes de intensidad, como el del espectro.</translation>
    </message>
    <message>
        <source>Mark the time range of the spectrum and pitch windows around the time cursor.</source>
        <translation>Marcar el intervalo de tiempo de las ventanas del espectro y de la altura alrededor del cursor de tiempo.</translation>
    </message>
    <message>
        <source>Show the spectrum at the mouse position while hovering over the spectrogram.</source>
        <translation>Mostrar el espectro en la posición del ratón al pasar sobre el espectrograma.</translation>
    </message>
    <message>
        <source>Keep the average spectrum in sync with the current selection.</source>
        <translation>Mantener el espectro promedio sincronizado con la selección actual.</translation>
    </message>
</context>
<context>
    <name>NavigationOptionsForm</name>
    <message>
        <source>Pointer &amp; Selection</source>
        <translation>Puntero y selección</translation>
    </message>
    <message>
        <source>Pointer Mode</source>
        <translation>Modo del puntero</translation>
    </message>
    <message>
        <source>Drag selects</source>
        <translation>Arrastrar selecciona</translation>
    </message>
    <message>
        <source>Always show crosshair</source>
        <translation>Mostrar siempre la cruz</translation>
    </message>
    <message>
        <source>(show cursor crosshair when pointing)</source>
        <translation>(mostrar la cruz del cursor al apuntar)</translation>
    </message>
    <message>
        <source>Time Cursor Line</source>
        <translation>Línea del cursor de tiempo</translation>
    </message>
    <message>
        <source>Frequency Cursor Line</source>
        <translation>Línea de cursor de frecuencia</translation>
    </message>
    <message>
        <source>Intensity Cursor Line</source>
        <translation>Línea de cursor de intensidad</translation>
    </message>
    <message>
        <source>Time range on crosshair</source>
        <translation>Intervalo de tiempo en la cruz</translation>
    </message>
    <message>
        <source>Enable Hover Spectrum</source>
        <translation>Activar espectro al pasar el ratón</translation>
    </message>
    <message>
        <source>(show Spectrum at mouse position)</source>
        <translation>(mostrar el espectro en la posición del ratón)</translation>
    </message>
    <message>
        <source>Long Term Average Spectrum</source>
        <translation>Espectro promedio a largo plazo</translation>
    </message>
    <message>
        <source>Sync Average Spectrum with Selection</source>
        <translation>Sincronizar el espectro promedio con la selección</translation>
    </message>
    <message>
        <source>Keyboard Modifiers</source>
        <translation>Modificadores de teclado</translation>
    </message>
    <message>
        <source>Click + drag</source>
        <translation>Clic + arrastrar</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Rueda</translation>
    </message>
    <message>
        <source>(no modifier)</source>
        <translation>(sin modificador)</translation>
    </message>
    <message>
        <source>Zoom primary axis</source>
        <translation>Zoom del eje principal</translation>
    </message>
    <message>
        <source>Zoom Timeline</source>
        <translation>Zoom de la línea de tiempo</translation>
    </message>
    <message>
        <source>Slow pointer for more precision</source>
        <translation>Puntero lento para más precisión</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Desplazar</translation>
    </message>
    <message>
        <source>Reverse snapping</source>
        <translation>Invertir el ajuste</translation>
    </message>
    <message>
        <source>Zoom frequency axis</source>
        <translation>Zoom del eje de frecuencia</translation>
    </message>
    <message>
        <source>learn more</source>
        <translation>más información</translation>
    </message>
    <message>
        <source>(when off, hold %1 to select)</source>
        <translation>(desactivado, mantenga %1 para seleccionar)</translation>
    </message>
    <message>
        <source>Set selection</source>
        <translation>Definir selección</translation>
    </message>
    <message>
        <source>Set playback position</source>
        <translation>Definir posición de reproducción</translation>
    </message>
    <message>
        <source>Set selection (always)</source>
        <translation>Definir selección (siempre)</translation>
    </message>
</context>
<context>
    <name>NavigationOptionsParent</name>
    <message>
        <source>Navigation</source>
        <translation>Navegación</translation>
    </message>
    <message>
        <source>Navigation Settings</source>
        <translation>Ajustes de navegación</translation>
    </message>
    <message>
        <source>Pointer &amp; Selection</source>
        <translation>Puntero y selección</translation>
    </message>
    <message>
        <source>Trackpad</source>
        <translation>Trackpad</translation>
    </message>
</context>
<context>
    <name>NewVersionDialog</name>
    <message>
        <source>Check for New Version</source>
        <translation>Buscar una versión nueva</translation>
    </message>
    <message>
        <source>Checking if a new version is available,&lt;br/&gt;please wait…</source>
        <translation>Comprobando si hay una versión nueva disponible,&lt;br/&gt;espere…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>You already have the latest version (%1).</source>
        <translation>Ya tiene la versión más reciente (%1).</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Visit %1 to check for a new version manually.</source>
        <translation>Visite %1 para buscar una versión nueva manualmente.</translation>
    </message>
    <message>
        <source>There was a problem while checking for a new version.
Check your internet connection and try again.</source>
        <translation>Hubo un problema al buscar una versión nueva.
Compruebe su conexión a Internet e inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>NormalizeDialog</name>
    <message>
        <source>Normalizing time range %1 to %2.</source>
        <translation>Normalizando el intervalo de tiempo de %1 a %2.</translation>
    </message>
    <message>
        <source>(loudest)</source>
        <translation>(el más fuerte)</translation>
    </message>
    <message>
        <source>(quietest)</source>
        <translation>(el más suave)</translation>
    </message>
    <message>
        <source>Normalize</source>
        <translation>Normalizar</translation>
    </message>
    <message>
        <source>Normalizing time range</source>
        <translation>Normalizando el intervalo de tiempo</translation>
    </message>
    <message>
        <source>Current Maximum:</source>
        <translation>Máximo actual:</translation>
    </message>
    <message>
        <source>Normalize Maximum Amplitude To:</source>
        <translation>Normalizar la amplitud máxima a:</translation>
    </message>
    <message>
        <source>Normalize stereo channels independently</source>
        <translation>Normalizar los canales estéreo por separado</translation>
    </message>
    <message>
        <source>Left: %1 dB, Right: %2 dB</source>
        <translation>Izquierdo: %1 dB, derecho: %2 dB</translation>
    </message>
    <message>
        <source>The EGG channel is always normalized on its own.</source>
        <translation>El canal EGG se normaliza siempre por separado.</translation>
    </message>
</context>
<context>
    <name>NumericEditSpinBox</name>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>cent</source>
        <translation>cent</translation>
    </message>
    <message>
        <source>min</source>
        <translation>mín</translation>
    </message>
    <message>
        <source>steps/s</source>
        <translation>pasos/s</translation>
    </message>
</context>
<context>
    <name>OSXHelpButton</name>
    <message>
        <source>Open the online manual for this dialog.</source>
        <translation>Abrir el manual en línea de este diálogo.</translation>
    </message>
</context>
<context>
    <name>OpenVideolinkDialog</name>
    <message>
        <source>Paste the link of a web page with audio or video.</source>
        <translation>Pegue el enlace de una página web con audio o vídeo.</translation>
    </message>
    <message>
        <source>Checking URL…</source>
        <translation>Comprobando la URL…</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Duración:</translation>
    </message>
    <message>
        <source>Could not open URL</source>
        <translation>No se pudo abrir la URL</translation>
    </message>
    <message>
        <source>Sign in to this website in Firefox or Safari, then paste the link again.</source>
        <translation>Inicie sesión en este sitio web en Firefox o Safari y vuelva a pegar el enlace.</translation>
    </message>
    <message>
        <source>This website requires you to sign in.

Sign in to it in Firefox or Safari, then try again.</source>
        <translation>Este sitio web requiere que inicie sesión.

Inicie sesión en él en Firefox o Safari e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The website refused the request. Try again, or sign in to it in Firefox or Safari.</source>
        <translation>El sitio web rechazó la solicitud. Inténtelo de nuevo o inicie sesión en él en Firefox o Safari.</translation>
    </message>
    <message>
        <source>The website refused to hand over the media.

Try the same link again. If it keeps failing, sign in to the website in Firefox or Safari, then paste the link again.</source>
        <translation>El sitio web se negó a entregar el contenido.

Pruebe de nuevo el mismo enlace. Si sigue fallando, inicie sesión en el sitio web en Firefox o Safari y vuelva a pegar el enlace.</translation>
    </message>
    <message>
        <source>The website could not be reached. Please check your internet connection.</source>
        <translation>No se pudo acceder al sitio web. Compruebe su conexión a Internet.</translation>
    </message>
    <message>
        <source>The website could not be reached.

Please check that your computer is connected to the internet, then try again.</source>
        <translation>No se pudo acceder al sitio web.

Compruebe que su ordenador está conectado a Internet e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>This video is not available in your country.</source>
        <translation>Este vídeo no está disponible en su país.</translation>
    </message>
    <message>
        <source>The provider does not make this video available in your country.</source>
        <translation>El proveedor no ofrece este vídeo en su país.</translation>
    </message>
    <message>
        <source>This video is unavailable. It may be private, removed, or restricted.</source>
        <translation>Este vídeo no está disponible. Puede ser privado, haber sido eliminado o estar restringido.</translation>
    </message>
    <message>
        <source>This video is unavailable.

It may be private, it may have been removed, or it may be restricted to certain viewers.</source>
        <translation>Este vídeo no está disponible.

Puede ser privado, puede haber sido eliminado o puede estar restringido a ciertos espectadores.</translation>
    </message>
    <message>
        <source>The selected format is no longer offered. Please paste the link again.</source>
        <translation>El formato seleccionado ya no se ofrece. Vuelva a pegar el enlace.</translation>
    </message>
    <message>
        <source>The selected format is no longer offered by the website.

Please paste the link again to reload the list of available formats.</source>
        <translation>El sitio web ya no ofrece el formato seleccionado.

Vuelva a pegar el enlace para recargar la lista de formatos disponibles.</translation>
    </message>
    <message>
        <source>This website could not be read. Please try again later.</source>
        <translation>No se pudo leer este sitio web. Inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>This website uses a protection that could not be handled.

This usually resolves itself within a few days, when the download component is updated. Details were written to the log file.</source>
        <translation>Este sitio web usa una protección que no se pudo gestionar.

Esto suele resolverse en unos días, cuando se actualiza el componente de descarga. Los detalles se escribieron en el archivo de registro.</translation>
    </message>
    <message>
        <source>This link is not supported.</source>
        <translation>Este enlace no es compatible.</translation>
    </message>
    <message>
        <source>This link is not supported.

Please check that it points directly at a page containing audio or video content.</source>
        <translation>Este enlace no es compatible.

Compruebe que apunta directamente a una página con contenido de audio o vídeo.</translation>
    </message>
    <message>
        <source>This link is a playlist or channel. Please use a link to a single video.</source>
        <translation>Este enlace es una lista de reproducción o un canal. Use el enlace de un solo vídeo.</translation>
    </message>
    <message>
        <source>This link points to a playlist or channel, not a single video.

Open the video in your browser and use its own link.</source>
        <translation>Este enlace apunta a una lista de reproducción o a un canal, no a un solo vídeo.

Abra el vídeo en su navegador y use su propio enlace.</translation>
    </message>
    <message>
        <source>This link took too long to read. Please try again.</source>
        <translation>Leer este enlace tardó demasiado. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Reading this link took too long.

Check your internet connection and try again.</source>
        <translation>La lectura de este enlace tardó demasiado.

Compruebe su conexión a Internet e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The selected video could not be downloaded.

Please try a different format or link. Technical details have been written to the log file.</source>
        <translation>No se pudo descargar el vídeo seleccionado.

Pruebe otro formato u otro enlace. Los detalles técnicos se escribieron en el archivo de registro.</translation>
    </message>
    <message>
        <source>none - download audio only</source>
        <translation>ninguno - descargar solo audio</translation>
    </message>
    <message>
        <source>The clipboard does not contain a web link.</source>
        <translation>El portapapeles no contiene un enlace web.</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Seleccionar carpeta</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Files cannot be saved in this folder:
%1

Please choose a different folder.</source>
        <translation>No se pueden guardar archivos en esta carpeta:
%1

Elija otra carpeta.</translation>
    </message>
    <message>
        <source>Open Web Link</source>
        <translation>Abrir enlace web</translation>
    </message>
    <message>
        <source>Video Link (URL):</source>
        <translation>Enlace de vídeo (URL):</translation>
    </message>
    <message>
        <source>Paste Link</source>
        <translation>Pegar enlace</translation>
    </message>
    <message>
        <source>Save into Local Folder:</source>
        <translation>Guardar en la carpeta local:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nombre de archivo:</translation>
    </message>
    <message>
        <source>Audio:</source>
        <translation>Audio:</translation>
    </message>
    <message>
        <source>Video:</source>
        <translation>Vídeo:</translation>
    </message>
    <message>
        <source>I have read the &lt;a href=&quot;#disclaimer&quot;&gt;disclaimer&lt;/a&gt; about opening video links.</source>
        <translation>He leído el &lt;a href=&quot;#disclaimer&quot;&gt;aviso legal&lt;/a&gt; sobre la apertura de enlaces de vídeo.</translation>
    </message>
    <message>
        <source>%1 kbps</source>
        <translation>%1 kbps</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>audio quality</comment>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>audio quality</comment>
        <translation>Media</translation>
    </message>
    <message>
        <source>High</source>
        <comment>audio quality</comment>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Extensión</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Frecuencia de muestreo</translation>
    </message>
    <message>
        <source>Audio Codec</source>
        <translation>Códec de audio</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Tasa de bits</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Video Codec</source>
        <translation>Códec de vídeo</translation>
    </message>
    <message>
        <source>%1 kHz</source>
        <translation>%1 kHz</translation>
    </message>
    <message>
        <source>%1 (with audio)</source>
        <comment>combined video+audio extension marker</comment>
        <translation>%1 (con audio)</translation>
    </message>
</context>
<context>
    <name>OutputVolumeSlider</name>
    <message>
        <source>Output Device</source>
        <translation>Dispositivo de salida</translation>
    </message>
</context>
<context>
    <name>PlaybackSettingsDialog</name>
    <message>
        <source>Instrument for the piano and note slider fundamentals: a MIDI instrument or the Sine Wave Generator (first entry).</source>
        <translation>Instrumento para el piano y las fundamentales de los deslizadores de nota: un instrumento MIDI o el generador de onda sinusoidal (primera entrada).</translation>
    </message>
    <message>
        <source>Instrument for the harmonics and subharmonics of note sliders: a MIDI instrument or the Sine Wave Generator (first entry).</source>
        <translation>Instrumento para los armónicos y subarmónicos de los deslizadores de nota: un instrumento MIDI o el generador de onda sinusoidal (primera entrada).</translation>
    </message>
    <message>
        <source>During playback, repeat the current selection or file in a loop.</source>
        <translation>Durante la reproducción, repetir en bucle la selección o el archivo actual.</translation>
    </message>
    <message>
        <source>Set playback speed</source>
        <translation>Definir velocidad de reproducción</translation>
    </message>
    <message>
        <source>Reset playback speed</source>
        <translation>Restablecer velocidad de reproducción</translation>
    </message>
    <message>
        <source>Keep the pitch when the playback speed changes.</source>
        <translation>Mantener la altura cuando cambia la velocidad de reproducción.</translation>
    </message>
    <message>
        <source>Output device for playback and the Sine Wave Generator.</source>
        <translation>Dispositivo de salida para la reproducción y el generador de onda sinusoidal.</translation>
    </message>
    <message>
        <source>Test Wave Playback</source>
        <translation>Probar reproducción de onda</translation>
    </message>
    <message>
        <source>MIDI device that plays the instrument of the piano.</source>
        <translation>Dispositivo MIDI que reproduce el instrumento del piano.</translation>
    </message>
    <message>
        <source>Test MIDI Playback</source>
        <translation>Probar reproducción MIDI</translation>
    </message>
    <message>
        <source>Select an external MIDI keyboard for driving the piano keys.</source>
        <translation>Seleccionar un teclado MIDI externo para controlar las teclas del piano.</translation>
    </message>
    <message>
        <source>Volume for Vowel Chart and Sound Generator live playback: %1%</source>
        <translation>Volumen de la reproducción en directo del diagrama vocálico y del generador de sonido: %1%</translation>
    </message>
    <message>
        <source>Master Volume for all audio playback: %1%</source>
        <translation>Volumen general de toda la reproducción de audio: %1%</translation>
    </message>
    <message>
        <source>Volume for piano and note slider fundamentals: %1%</source>
        <translation>Volumen del piano y de las fundamentales de los deslizadores de nota: %1%</translation>
    </message>
    <message>
        <source>Volume for harmonics and subharmonics: %1%</source>
        <translation>Volumen de armónicos y subarmónicos: %1%</translation>
    </message>
    <message>
        <source>Volume for playing recorded audio content: %1%</source>
        <translation>Volumen de reproducción del audio grabado: %1%</translation>
    </message>
</context>
<context>
    <name>PlaybackSettingsForm</name>
    <message>
        <source>Playback</source>
        <translation>Reproducción</translation>
    </message>
    <message>
        <source>Playback Settings</source>
        <translation>Ajustes de reproducción</translation>
    </message>
    <message>
        <source>Piano Instrument:</source>
        <translation>Instrumento del piano:</translation>
    </message>
    <message>
        <source>Harmonic Instrument:</source>
        <translation>Instrumento de armónicos:</translation>
    </message>
    <message>
        <source>Recording:</source>
        <translation>Grabación:</translation>
    </message>
    <message>
        <source>Vowel Chart / Generator:</source>
        <translation>Diagrama vocálico / generador:</translation>
    </message>
    <message>
        <source>Master Volume:</source>
        <translation>Volumen general:</translation>
    </message>
    <message>
        <source>Loop playback</source>
        <translation>Reproducción en bucle</translation>
    </message>
    <message>
        <source>Playback Speed:</source>
        <translation>Velocidad de reproducción:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Use pitch compensation</source>
        <translation>Usar compensación de altura</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Dispositivos</translation>
    </message>
    <message>
        <source>Wave Output Device:</source>
        <translation>Dispositivo de salida de onda:</translation>
    </message>
    <message>
        <source>MIDI Output Device:</source>
        <translation>Dispositivo de salida MIDI:</translation>
    </message>
    <message>
        <source>MIDI Input Device:</source>
        <translation>Dispositivo de entrada MIDI:</translation>
    </message>
</context>
<context>
    <name>PlaybackSpeedMenu</name>
    <message>
        <source>Speed 2× (fast)</source>
        <translation>Velocidad 2× (rápida)</translation>
    </message>
    <message>
        <source>Normal speed (1×)</source>
        <translation>Velocidad normal (1×)</translation>
    </message>
    <message>
        <source>Speed 0.5× (slow)</source>
        <translation>Velocidad 0,5× (lenta)</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Velocidad:</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Velocidad de reproducción</translation>
    </message>
    <message>
        <source>Use pitch compensation</source>
        <translation>Usar compensación de altura</translation>
    </message>
    <message>
        <source>Last custom speed (%1×)</source>
        <translation>Última velocidad personalizada (%1×)</translation>
    </message>
</context>
<context>
    <name>ProfileDialogBase</name>
    <message>
        <source>Enter a new profile name, or select an existing profile to overwrite it.</source>
        <translation>Introduzca un nombre de perfil nuevo o seleccione un perfil existente para sobrescribirlo.</translation>
    </message>
    <message>
        <source>Check the settings to store in this profile.</source>
        <translation>Marque los ajustes que desea guardar en este perfil.</translation>
    </message>
</context>
<context>
    <name>ProfileManagerDlg</name>
    <message>
        <source>Profile Settings</source>
        <translation>Ajustes del perfil</translation>
    </message>
    <message>
        <source>Select profile from a list of existing ones.</source>
        <translation>Seleccionar un perfil de la lista de perfiles existentes.</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Solo lectura</translation>
    </message>
    <message>
        <source>Make the current profile read-only to prevent it from being modified.</source>
        <translation>Hacer de solo lectura el perfil actual para evitar que se modifique.</translation>
    </message>
    <message>
        <source>Name of the currently selected profile.</source>
        <translation>Nombre del perfil seleccionado.</translation>
    </message>
    <message>
        <source>Enter a category, or keep the default for this profile&apos;s settings.</source>
        <translation>Introduzca una categoría o mantenga la predeterminada para los ajustes de este perfil.</translation>
    </message>
    <message>
        <source>Enter a description for this profile.</source>
        <translation>Introduzca una descripción para este perfil.</translation>
    </message>
    <message>
        <source>Enter a keyboard shortcut to activate this profile.</source>
        <translation>Introduzca un atajo de teclado para activar este perfil.</translation>
    </message>
    <message>
        <source>all</source>
        <translation>todas</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>The settings from the profile &quot;%1&quot; were applied.</source>
        <translation>Se aplicaron los ajustes del perfil &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Profile Applied</source>
        <translation>Perfil aplicado</translation>
    </message>
    <message>
        <source>Profile Saved</source>
        <translation>Perfil guardado</translation>
    </message>
    <message>
        <source>The current settings were saved into the profile
&quot;%1&quot;.</source>
        <translation>Los ajustes actuales se guardaron en el perfil
&quot;%1&quot;.</translation>
    </message>
    <message>
        <source>New profile</source>
        <translation>Perfil nuevo</translation>
    </message>
    <message>
        <source>Import File</source>
        <translation>Importar archivo</translation>
    </message>
    <message>
        <source>Profile Imported</source>
        <translation>Perfil importado</translation>
    </message>
    <message>
        <source>Successfully imported the profile
&quot;%1&quot;.</source>
        <translation>Se importó correctamente el perfil
&quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Import Profile</source>
        <translation>Importar perfil</translation>
    </message>
    <message>
        <source>The file %1 could not be loaded.</source>
        <translation>No se pudo cargar el archivo %1.</translation>
    </message>
    <message>
        <source>Export File</source>
        <translation>Exportar archivo</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was written to the file
&quot;%2&quot;.</source>
        <translation>El perfil &quot;%1&quot; se escribió en el archivo
&quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Profile Exported</source>
        <translation>Perfil exportado</translation>
    </message>
    <message>
        <source>Export Profile</source>
        <translation>Perfil de exportación</translation>
    </message>
    <message>
        <source>Profiles:</source>
        <translation>Perfiles:</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Apply the selected profile, as selecting it on the toolbar does.</source>
        <translation>Aplicar el perfil seleccionado, como al seleccionarlo en la barra de herramientas.</translation>
    </message>
    <message>
        <source>Create New</source>
        <translation>Crear nuevo</translation>
    </message>
    <message>
        <source>Create new profile.</source>
        <translation>Crear un perfil nuevo.</translation>
    </message>
    <message>
        <source>Rename / Copy</source>
        <translation>Renombrar / copiar</translation>
    </message>
    <message>
        <source>Rename the current profile, or save a copy under a new name.</source>
        <translation>Renombrar el perfil actual o guardar una copia con un nombre nuevo.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete the current profile.</source>
        <translation>Eliminar el perfil actual.</translation>
    </message>
    <message>
        <source>New Profile Name:</source>
        <translation>Nombre del perfil nuevo:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Categoría:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>Shortcut:</source>
        <translation>Atajo:</translation>
    </message>
    <message>
        <source>Clear Key</source>
        <translation>Borrar tecla</translation>
    </message>
    <message>
        <source>Remove the associated keyboard shortcut.</source>
        <translation>Quitar el atajo de teclado asociado.</translation>
    </message>
    <message>
        <source>Content to store:</source>
        <translation>Contenido a guardar:</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Import a profile from a file.</source>
        <translation>Importar un perfil desde un archivo.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Export the current profile to a file.</source>
        <translation>Exportar el perfil actual a un archivo.</translation>
    </message>
    <message>
        <source>Check:</source>
        <translation>Marcar:</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>Guardar perfil</translation>
    </message>
    <message>
        <source>Save the selected application settings into the current profile.</source>
        <translation>Guardar los ajustes de la aplicación seleccionados en el perfil actual.</translation>
    </message>
</context>
<context>
    <name>ProjectMediaBrowser</name>
    <message>
        <source>Project Media</source>
        <translation>Medios del proyecto</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sesión</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Ubicación:</translation>
    </message>
    <message>
        <source>Storage:</source>
        <translation>Almacenamiento:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Duración:</translation>
    </message>
    <message>
        <source>Media files</source>
        <translation>Archivos multimedia</translation>
    </message>
    <message>
        <source>Media Information</source>
        <translation>Información del medio</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Copiar ruta</translation>
    </message>
    <message>
        <source>Adjust Track Offsets…</source>
        <translation>Ajustar desfases de pistas…</translation>
    </message>
    <message>
        <source>Opens the offset editor with the selected file&apos;s stream checked.</source>
        <translation>Abre el editor de desfases con el flujo del archivo seleccionado marcado.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>mono</source>
        <translation>mono</translation>
    </message>
    <message>
        <source>stereo</source>
        <translation>estéreo</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>%1 canales</translation>
    </message>
    <message>
        <source>32 bit</source>
        <translation>32 bits</translation>
    </message>
    <message>
        <source>32 bit float</source>
        <translation>32 bits flotante</translation>
    </message>
    <message>
        <source>64 bit float</source>
        <translation>64 bits flotante</translation>
    </message>
    <message>
        <source>%1 bit</source>
        <translation>%1 bits</translation>
    </message>
    <message>
        <source>External files</source>
        <translation>Archivos externos</translation>
    </message>
    <message>
        <source>Files in the project</source>
        <translation>Archivos del proyecto</translation>
    </message>
    <message>
        <source>Temporary session files</source>
        <translation>Archivos temporales de la sesión</translation>
    </message>
    <message>
        <source>Working copies</source>
        <translation>Copias de trabajo</translation>
    </message>
    <message>
        <source>Missing files</source>
        <translation>Archivos que faltan</translation>
    </message>
    <message>
        <source>Used where they are. Moving or deleting one breaks this session.</source>
        <translation>Se usan donde están. Mover o eliminar uno rompe esta sesión.</translation>
    </message>
    <message>
        <source>Stored inside the project and copied with it.</source>
        <translation>Guardados dentro del proyecto y copiados con él.</translation>
    </message>
    <message>
        <source>Stored inside %1 and copied with it.</source>
        <translation>Guardados dentro de %1 y copiados con él.</translation>
    </message>
    <message>
        <source>Created by this session and removed when it is closed. Saving as a project keeps their content.</source>
        <translation>Creados por esta sesión y eliminados al cerrarla. Guardar como proyecto conserva su contenido.</translation>
    </message>
    <message>
        <source>Converted audio the analyzer reads. Managed under Settings &gt; Advanced Settings &gt; Cache Folder.</source>
        <translation>Audio convertido que lee el analizador. Se gestiona en Ajustes &gt; Ajustes avanzados &gt; Carpeta de caché.</translation>
    </message>
    <message>
        <source>This session still refers to them, but they are no longer at that path.</source>
        <translation>Esta sesión aún hace referencia a ellos, pero ya no están en esa ruta.</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>not saved yet</source>
        <translation>aún no guardado</translation>
    </message>
    <message>
        <source>project bundle</source>
        <translation>paquete de proyecto</translation>
    </message>
    <message>
        <source>media file</source>
        <translation>archivo multimedia</translation>
    </message>
    <message>
        <source>modified</source>
        <translation>modificado</translation>
    </message>
    <message>
        <source>unmodified</source>
        <translation>sin modificar</translation>
    </message>
    <message>
        <source>will be saved as a project</source>
        <translation>se guardará como proyecto</translation>
    </message>
    <message>
        <source>track reads %1 Hz</source>
        <translation>la pista lee %1 Hz</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>%1 samples</source>
        <translation>%1 muestras</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Starts at</source>
        <translation>Empieza en</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>The analyzer reads this file through a decoded copy in the conversion cache.</source>
        <translation>El analizador lee este archivo a través de una copia decodificada en la caché de conversión.</translation>
    </message>
    <message>
        <source>The file this session was opened from.</source>
        <translation>El archivo desde el que se abrió esta sesión.</translation>
    </message>
    <message>
        <source>Where this stream starts on the timeline. Negative values cut off its beginning.</source>
        <translation>Dónde empieza este flujo en la línea de tiempo. Los valores negativos cortan su comienzo.</translation>
    </message>
    <message>
        <source>%1 fps</source>
        <translation>%1 fps</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>El fichero %1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Converting audio format…</source>
        <translation>Convirtiendo formato de audio…</translation>
    </message>
    <message>
        <source>Converting audio file</source>
        <translation>Convirtiendo archivo de audio</translation>
    </message>
    <message>
        <source>Adding audio track</source>
        <translation>Añadiendo pista de audio</translation>
    </message>
    <message>
        <source>Container</source>
        <translation>Contenedor</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Tamaño del archivo</translation>
    </message>
    <message>
        <source>Overall bitrate</source>
        <translation>Tasa de bits total</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Fotogramas por segundo</translation>
    </message>
    <message>
        <source>Pixel format</source>
        <translation>Formato de píxel</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Tasa de bits</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Frecuencia de muestreo</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canales</translation>
    </message>
    <message>
        <source>Generating the test file</source>
        <translation>Generando el archivo de prueba</translation>
    </message>
    <message>
        <source>Loading the test file</source>
        <translation>Cargando el archivo de prueba</translation>
    </message>
    <message>
        <source>Saving the sound file</source>
        <translation>Guardando el archivo de sonido</translation>
    </message>
    <message>
        <source>Timing single-precision FFTs</source>
        <translation>Midiendo FFT de precisión simple</translation>
    </message>
    <message>
        <source>Timing double-precision FFTs</source>
        <translation>Midiendo FFT de precisión doble</translation>
    </message>
    <message>
        <source>Recalculating the pitch track from memory, %1 of %2 threads</source>
        <translation>Recalculando la pista de altura desde la memoria, %1 de %2 hilos</translation>
    </message>
    <message>
        <source>Recalculating the pitch track from the file, %1 of %2 threads</source>
        <translation>Recalculando la pista de altura desde el archivo, %1 de %2 hilos</translation>
    </message>
    <message>
        <source>Timing vector operations</source>
        <translation>Midiendo operaciones vectoriales</translation>
    </message>
    <message>
        <source>Timing random number generators</source>
        <translation>Midiendo generadores de números aleatorios</translation>
    </message>
    <message>
        <source>Settings Profiles</source>
        <translation>Perfiles de ajustes</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>Confirmar eliminación</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>¿Eliminar &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>Guardar perfil</translation>
    </message>
    <message>
        <source>Open the online manual for this dialog.</source>
        <translation>Abrir el manual en línea de este diálogo.</translation>
    </message>
    <message>
        <source>Edit Vowel Chart</source>
        <translation>Editar diagrama vocálico</translation>
    </message>
    <message>
        <source>The website refused the request - trying again…</source>
        <translation>El sitio web rechazó la solicitud; reintentando…</translation>
    </message>
    <message>
        <source>uncategorized</source>
        <translation>sin categoría</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <translation>Tiempo (s)</translation>
    </message>
    <message>
        <source>Time (m:s)</source>
        <translation>Tiempo (m:s)</translation>
    </message>
    <message>
        <source>Time (h:m:s)</source>
        <translation>Tiempo (h:m:s)</translation>
    </message>
    <message>
        <source>Frequency (Hz)</source>
        <translation>Frecuencia (Hz)</translation>
    </message>
    <message>
        <source>Intensity (dB)</source>
        <translation>Intensidad (dB)</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitud</translation>
    </message>
    <message>
        <source>First Resonance Frequency</source>
        <translation>Frecuencia de la primera resonancia</translation>
    </message>
    <message>
        <source>Second Resonance Frequency</source>
        <translation>Frecuencia de la segunda resonancia</translation>
    </message>
    <message>
        <source>Time (ms)</source>
        <translation>Tiempo (ms)</translation>
    </message>
    <message>
        <source>Contact Quotient</source>
        <translation>Cociente de contacto</translation>
    </message>
    <message>
        <source>EGG cycle_time</source>
        <translation>Duración del ciclo EGG</translation>
    </message>
    <message>
        <source>dEGG cycle_time</source>
        <translation>Duración del ciclo dEGG</translation>
    </message>
    <message>
        <source>Vibrato Rate (Hz)</source>
        <translation>Frecuencia del vibrato (Hz)</translation>
    </message>
    <message>
        <source>Vibrato Extent (ct)</source>
        <translation>Amplitud del vibrato (ct)</translation>
    </message>
    <message>
        <source>Distance (m)</source>
        <translation>Distancia (m)</translation>
    </message>
</context>
<context>
    <name>QtBoolPropertyManager</name>
    <message>
        <source>True</source>
        <translation>Verdadero</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Falso</translation>
    </message>
</context>
<context>
    <name>QtColorEditWidget</name>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
</context>
<context>
    <name>QtColorPropertyManager</name>
    <message>
        <source>Alpha</source>
        <translation>Alfa</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
</context>
<context>
    <name>QtFontPropertyManager</name>
    <message>
        <source>Family</source>
        <translation>Familia</translation>
    </message>
    <message>
        <source>Point Size</source>
        <translation>Tamaño en puntos</translation>
    </message>
    <message>
        <source>Bold</source>
        <comment>Bold toggle</comment>
        <translation>Negrita</translation>
    </message>
</context>
<context>
    <name>QtTreePropertyBrowser</name>
    <message>
        <source>Property</source>
        <translation>Propiedad</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
</context>
<context>
    <name>Recording</name>
    <message>
        <source>Recording stopped: the disk is full</source>
        <translation>La grabación se ha detenido: el disco está lleno</translation>
    </message>
    <message>
        <source>Recording stopped: the input device or its sound server stopped working</source>
        <translation>La grabación se ha detenido: el dispositivo de entrada o su servidor de sonido ha dejado de funcionar</translation>
    </message>
    <message>
        <source>no camera is available</source>
        <translation>no hay ninguna cámara disponible</translation>
    </message>
    <message>
        <source>the camera could not be started</source>
        <translation>no se pudo iniciar la cámara</translation>
    </message>
    <message>
        <source>The camera take could not be saved, so no video was added. Your audio recording was saved.

Check that the camera is available and not used by another application, then try again. Details were written to the log.</source>
        <translation>No se pudo guardar la toma de la cámara, así que no se añadió vídeo. Su grabación de audio se guardó.

Compruebe que la cámara está disponible y no la usa otra aplicación e inténtelo de nuevo. Los detalles se escribieron en el registro.</translation>
    </message>
    <message>
        <source>The video recording could not be started: %1. Your audio recording was saved.

Check that the camera is connected, allowed for this application and not used by another one, or switch video recording off. Details were written to the log.</source>
        <translation>No se pudo iniciar la grabación de vídeo: %1. Su grabación de audio se guardó.

Compruebe que la cámara está conectada, permitida para esta aplicación y no la usa otra, o desactive la grabación de vídeo. Los detalles se escribieron en el registro.</translation>
    </message>
</context>
<context>
    <name>RecordingSettingsBase</name>
    <message>
        <source>mono</source>
        <translation>mono</translation>
    </message>
    <message>
        <source>stereo</source>
        <translation>estéreo</translation>
    </message>
    <message>
        <source>left stereo channel</source>
        <translation>canal estéreo izquierdo</translation>
    </message>
    <message>
        <source>right stereo channel</source>
        <translation>canal estéreo derecho</translation>
    </message>
    <message>
        <source>Audio left; EGG right</source>
        <translation>Audio izquierda; EGG derecha</translation>
    </message>
    <message>
        <source>EGG left; Audio right</source>
        <translation>EGG izquierda; audio derecha</translation>
    </message>
    <message>
        <source>16 bit</source>
        <translation>16 bits</translation>
    </message>
    <message>
        <source>24 bit</source>
        <translation>24 bits</translation>
    </message>
    <message>
        <source>32 bit float</source>
        <translation>32 bits flotante</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Estéreo</translation>
    </message>
    <message>
        <source>Display %1</source>
        <translation>Mostrar %1</translation>
    </message>
    <message>
        <source>mixed stereo</source>
        <translation>estéreo mezclado</translation>
    </message>
</context>
<context>
    <name>RecordingSettingsDialog</name>
    <message>
        <source>%1 hours and %2 minutes</source>
        <translation>%1 horas y %2 minutos</translation>
    </message>
    <message>
        <source>1 hour and %1 minutes</source>
        <translation>1 hora y %1 minutos</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minutos</translation>
    </message>
    <message>
        <source>%1 %2 remaining (%3)</source>
        <translation>%1 %2 restantes (%3)</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Select the audio line from which to record the analyzer input.</source>
        <translation>Seleccione la línea de audio desde la que grabar la entrada del analizador.</translation>
    </message>
    <message>
        <source>The device input that becomes the first channel of the recording.</source>
        <translation>La entrada del dispositivo que se convierte en el primer canal de la grabación.</translation>
    </message>
    <message>
        <source>Input sensitivity. Set it so the level meter peaks high but never clips.</source>
        <translation>Sensibilidad de entrada. Ajústela para que el medidor de nivel llegue alto pero nunca sature.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sampling Rate = Measurable Frequency Range&lt;/b&gt;&lt;br/&gt;Samples per second taken from the recording source. A digital recording cannot measure frequencies above half the sampling rate.</source>
        <translation>&lt;b&gt;Frecuencia de muestreo = rango de frecuencias medible&lt;/b&gt;&lt;br/&gt;Muestras por segundo tomadas de la fuente de grabación. Una grabación digital no puede medir frecuencias por encima de la mitad de la frecuencia de muestreo.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Channel Recording Format&lt;/b&gt;&lt;br/&gt;Record in mono or stereo, or in mono from the left or right channel.</source>
        <translation>&lt;b&gt;Formato de canales de grabación&lt;/b&gt;&lt;br/&gt;Grabar en mono o en estéreo, o en mono desde el canal izquierdo o derecho.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Number of bits per sample&lt;/b&gt;&lt;br/&gt;16 bit is standard CD quality and fine for analysis. 24 or 32 bit for editing, amplifying or a very high dynamic range.</source>
        <translation>&lt;b&gt;Número de bits por muestra&lt;/b&gt;&lt;br/&gt;16 bits es la calidad CD estándar y basta para el análisis. 24 o 32 bits para editar, amplificar o un rango dinámico muy alto.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Displayed Channel Format&lt;/b&gt;&lt;br/&gt;How the recording is displayed: one channel, both channels mixed, or audio and EGG.</source>
        <translation>&lt;b&gt;Formato de canales mostrado&lt;/b&gt;&lt;br/&gt;Cómo se muestra la grabación: un canal, ambos canales mezclados, o audio y EGG.</translation>
    </message>
    <message>
        <source>Folder for new recordings. Make sure it has enough free space.</source>
        <translation>Carpeta para las grabaciones nuevas. Asegúrese de que tiene suficiente espacio libre.</translation>
    </message>
    <message>
        <source>Click to select the temp folder.</source>
        <translation>Haga clic para seleccionar la carpeta temporal.</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>Canal %1</translation>
    </message>
    <message>
        <source>Channels %1-%2</source>
        <translation>Canales %1-%2</translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation>Grabar %1</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Recording input volume: %1%</source>
        <translation>Volumen de entrada de grabación: %1%</translation>
    </message>
    <message>
        <source>Select temp folder</source>
        <translation>Seleccionar carpeta temporal</translation>
    </message>
    <message>
        <source>The selected temp folder &apos;%1&apos; does not exist.
Would you like to create it?</source>
        <translation>La carpeta temporal seleccionada &apos;%1&apos; no existe.
¿Desea crearla?</translation>
    </message>
    <message>
        <source>Recording Settings</source>
        <translation>Ajustes de grabación</translation>
    </message>
    <message>
        <source>Could not create the folder &apos;%1&apos;. Please select another folder.</source>
        <translation>No se pudo crear la carpeta &apos;%1&apos;. Seleccione otra carpeta.</translation>
    </message>
</context>
<context>
    <name>RecordingSettingsForm</name>
    <message>
        <source>Recording</source>
        <translation>Grabación</translation>
    </message>
    <message>
        <source>Input Device:</source>
        <translation>Dispositivo de entrada:</translation>
    </message>
    <message>
        <source>First Channel:</source>
        <translation>Primer canal:</translation>
    </message>
    <message>
        <source>Recording Volume:</source>
        <translation>Volumen de grabación:</translation>
    </message>
    <message>
        <source>Enable ASIO</source>
        <translation>Activar ASIO</translation>
    </message>
    <message>
        <source>Play back input while recording</source>
        <translation>Reproducir la entrada durante la grabación</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Default Settings for New Recordings</source>
        <translation>Ajustes predeterminados para grabaciones nuevas</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Frecuencia de muestreo:</translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation>Canales:</translation>
    </message>
    <message>
        <source>Sample Size:</source>
        <translation>Tamaño de muestra:</translation>
    </message>
    <message>
        <source>Settings Currently in Use</source>
        <translation>Ajustes en uso</translation>
    </message>
    <message>
        <source>Temp Folder:</source>
        <translation>Carpeta temporal:</translation>
    </message>
</context>
<context>
    <name>RecordingSettingsParent</name>
    <message>
        <source>Recording</source>
        <translation>Grabación</translation>
    </message>
    <message>
        <source>Recording Settings</source>
        <translation>Ajustes de grabación</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
</context>
<context>
    <name>RemoteControlHost</name>
    <message>
        <source>Allow an unidentified program to control %1?</source>
        <translation>¿Permitir que un programa no identificado controle %1?</translation>
    </message>
    <message>
        <source>Allow &quot;%1&quot;, started by &quot;%2&quot;, to control %3?</source>
        <translation>¿Permitir que &quot;%1&quot;, iniciado por &quot;%2&quot;, controle %3?</translation>
    </message>
    <message>
        <source>Allow &quot;%1&quot; to control %2?</source>
        <translation>¿Permitir que &quot;%1&quot; controle %2?</translation>
    </message>
    <message>
        <source>It could then do everything you can do in %1, including recording from the microphone and opening and saving files. Allow only programs you trust, such as your AI assistant.</source>
        <translation>Podría hacer todo lo que usted puede hacer en %1, incluido grabar desde el micrófono y abrir y guardar archivos. Permita solo programas de confianza, como su asistente de IA.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Permitir</translation>
    </message>
    <message>
        <source>Don&apos;t Allow</source>
        <translation>No permitir</translation>
    </message>
</context>
<context>
    <name>RemoveMarkerDialog</name>
    <message>
        <source>Remove File / Marker List Entry</source>
        <translation>Quitar entrada de la lista de archivos / marcadores</translation>
    </message>
    <message>
        <source>What would you like to do with this file?</source>
        <translation>¿Qué desea hacer con este archivo?</translation>
    </message>
</context>
<context>
    <name>RemoveMarkerFileDialog</name>
    <message>
        <source>Remove list entry only</source>
        <translation>Quitar solo la entrada de la lista</translation>
    </message>
    <message>
        <source>Delete file on disk</source>
        <translation>Eliminar el archivo del disco</translation>
    </message>
</context>
<context>
    <name>SampleLibraryDialog</name>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Audio recordings</source>
        <translation>Grabaciones de audio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Video clips, some with audio tracks</source>
        <translation>Clips de vídeo, algunos con pistas de audio</translation>
    </message>
    <message>
        <source>EGG</source>
        <translation>EGG</translation>
    </message>
    <message>
        <source>Recordings with an electroglottograph (EGG) channel, most with an audio channel too</source>
        <translation>Grabaciones con un canal de electroglotógrafo (EGG), la mayoría también con un canal de audio</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Perfiles</translation>
    </message>
    <message>
        <source>Settings profiles that match the setup a tutorial uses</source>
        <translation>Perfiles de ajustes que corresponden a la configuración que usa un tutorial</translation>
    </message>
    <message>
        <source>Sonvara</source>
        <translation>Sonvara</translation>
    </message>
    <message>
        <source>The recordings behind the figures of the book Sonvara</source>
        <translation>Las grabaciones de las figuras del libro Sonvara</translation>
    </message>
    <message>
        <source>Generated</source>
        <translation>Generado</translation>
    </message>
    <message>
        <source>Generated on this computer - no download</source>
        <translation>Generado en este ordenador, sin descarga</translation>
    </message>
    <message>
        <source>Clock drift reference video…</source>
        <translation>Vídeo de referencia de deriva de reloj…</translation>
    </message>
    <message>
        <source>Generate a timing reference for measuring drift between recording devices</source>
        <translation>Generar una referencia de tiempo para medir la deriva entre dispositivos de grabación</translation>
    </message>
    <message>
        <source>Sample Library</source>
        <translation>Biblioteca de ejemplos</translation>
    </message>
    <message>
        <source>Restore Original</source>
        <translation>Restaurar original</translation>
    </message>
    <message>
        <source>Puts the library&apos;s version back. Your changed copy goes to the %1.</source>
        <translation>Restaura la versión de la biblioteca. Su copia modificada va a la %1.</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>Papelera</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>Changed since it was downloaded. Restore Original puts the library&apos;s version back.</source>
        <translation>Modificado desde que se descargó. Restaurar original restaura la versión de la biblioteca.</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Descargado</translation>
    </message>
    <message>
        <source>%1  ·  %2</source>
        <translation>%1  ·  %2</translation>
    </message>
    <message>
        <source>%1  ·  %2  ·  %3</source>
        <translation>%1  ·  %2  ·  %3</translation>
    </message>
    <message numerus="yes">
        <source>%n sample(s)</source>
        <translation>
            <numerusform>%n ejemplo</numerusform>
            <numerusform>%n ejemplos</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open. Close it first, then restore the original.</source>
        <translation>&quot;%1&quot; está abierto. Ciérrelo primero y luego restaure el original.</translation>
    </message>
    <message>
        <source>Your copy of &quot;%1&quot; could not be moved to the %2, so it was left as it is.</source>
        <translation>Su copia de &quot;%1&quot; no se pudo mover a la %2, así que se dejó como estaba.</translation>
    </message>
    <message>
        <source>Downloading sample &quot;%1&quot;…</source>
        <translation>Descargando el ejemplo &quot;%1&quot;…</translation>
    </message>
    <message>
        <source>The sample &quot;%1&quot; could not be downloaded.&lt;br/&gt;Please check your internet connection and try again.</source>
        <translation>No se pudo descargar el ejemplo &quot;%1&quot;.&lt;br/&gt;Compruebe su conexión a Internet e inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>SaveProfileDialog</name>
    <message>
        <source>Write application settings to profile</source>
        <translation>Escribir los ajustes de la aplicación en el perfil</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>Guardar perfil</translation>
    </message>
    <message>
        <source>Profile Name:</source>
        <translation>Nombre del perfil:</translation>
    </message>
    <message>
        <source>Profile Settings</source>
        <translation>Ajustes del perfil</translation>
    </message>
    <message>
        <source>Types of settings to store in this profile:</source>
        <translation>Tipos de ajustes a guardar en este perfil:</translation>
    </message>
    <message>
        <source>Advanced Profile Settings…</source>
        <translation>Ajustes avanzados del perfil…</translation>
    </message>
    <message>
        <source>Edit and save a profile with a more advanced interface.</source>
        <translation>Editar y guardar un perfil con una interfaz más avanzada.</translation>
    </message>
    <message>
        <source>User Profile</source>
        <translation>Perfil de usuario</translation>
    </message>
    <message>
        <source>Profile Name Conflict</source>
        <translation>Conflicto de nombre de perfil</translation>
    </message>
    <message>
        <source>A read-only profile named &quot;%1&quot; already exists. Your profile will be saved as &quot;%2&quot;.</source>
        <translation>Ya existe un perfil de solo lectura llamado &quot;%1&quot;. Su perfil se guardará como &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Profile Saved</source>
        <translation>Perfil guardado</translation>
    </message>
    <message>
        <source>The current application settings were saved into the profile
&quot;%1&quot;.</source>
        <translation>Los ajustes actuales de la aplicación se guardaron en el perfil
&quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>SaveProjectAsDialog</name>
    <message>
        <source>Tonaspect Project (*.tqproj)</source>
        <translation>Proyecto de Tonaspect (*.tqproj)</translation>
    </message>
    <message>
        <source>project</source>
        <translation>proyecto</translation>
    </message>
    <message>
        <source>Copy the source media, such as video clips, into the project, so it still works if the originals move. The edited audio is always included.</source>
        <translation>Copiar los medios de origen, como los clips de vídeo, en el proyecto, para que siga funcionando si los originales se mueven. El audio editado se incluye siempre.</translation>
    </message>
    <message>
        <source>Save Project As</source>
        <translation>Guardar proyecto como</translation>
    </message>
    <message>
        <source>Project File</source>
        <translation>Archivo de proyecto</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>Carpeta de salida:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nombre de archivo:</translation>
    </message>
    <message>
        <source>Source Media</source>
        <translation>Medios de origen</translation>
    </message>
    <message>
        <source>Include source media (self-contained project)</source>
        <translation>Incluir los medios de origen (proyecto autónomo)</translation>
    </message>
    <message>
        <source>Please specify a folder for saving the project.</source>
        <translation>Indique una carpeta para guardar el proyecto.</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>El proyecto &quot;%1&quot; ya existe.
¿Desea sustituirlo?</translation>
    </message>
</context>
<context>
    <name>SaveSchemaDialog</name>
    <message>
        <source>Create New Profile</source>
        <translation>Crear perfil nuevo</translation>
    </message>
    <message>
        <source>Rename / Copy Profile</source>
        <translation>Renombrar / copiar perfil</translation>
    </message>
    <message>
        <source>%1 Settings (*.tqxp);;All Files (*.*)</source>
        <translation>Ajustes de %1 (*.tqxp);;Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>Guardar perfil</translation>
    </message>
    <message>
        <source>Please select a Save Action before trying to save the new profile.</source>
        <translation>Seleccione una acción de guardado antes de guardar el perfil nuevo.</translation>
    </message>
    <message>
        <source>Export File</source>
        <translation>Exportar archivo</translation>
    </message>
    <message>
        <source>The profile was written to the file
&quot;%1&quot;.</source>
        <translation>El perfil se escribió en el archivo
&quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>SaveSchemaDialogForm</name>
    <message>
        <source>Save Profile</source>
        <translation>Guardar perfil</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Categoría:</translation>
    </message>
    <message>
        <source>Overwrite existing</source>
        <translation>Sobrescribir existente</translation>
    </message>
    <message>
        <source>Set as new Vowel Chart Profile</source>
        <translation>Definir como nuevo perfil del diagrama vocálico</translation>
    </message>
    <message>
        <source>Save Action</source>
        <translation>Acción de guardado</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Export to File</source>
        <translation>Exportar a archivo</translation>
    </message>
</context>
<context>
    <name>ScaleOptionsDialog</name>
    <message>
        <source>Piano Notes</source>
        <translation>Notas del piano</translation>
    </message>
    <message>
        <source>Frequency Scale Ticks</source>
        <translation>Marcas de la escala de frecuencia</translation>
    </message>
    <message>
        <source>Fixed increments</source>
        <translation>Incrementos fijos</translation>
    </message>
    <message>
        <source>Set lowest displayed note.</source>
        <translation>Definir la nota más grave mostrada.</translation>
    </message>
    <message>
        <source>Set highest displayed note.</source>
        <translation>Definir la nota más aguda mostrada.</translation>
    </message>
    <message>
        <source>Lowest displayed frequency</source>
        <translation>Frecuencia más baja mostrada</translation>
    </message>
    <message>
        <source>Highest displayed frequency</source>
        <translation>Frecuencia más alta mostrada</translation>
    </message>
    <message>
        <source>Harmonics are evenly spaced.</source>
        <translation>Los armónicos están espaciados uniformemente.</translation>
    </message>
    <message>
        <source>Piano keys are evenly spaced.</source>
        <translation>Las teclas del piano están espaciadas uniformemente.</translation>
    </message>
    <message>
        <source>Show the nearest piano note and the difference in cents next to each note slider label.</source>
        <translation>Mostrar la nota de piano más cercana y la diferencia en cents junto a cada etiqueta de deslizador de nota.</translation>
    </message>
    <message>
        <source>Display the frequency of each note slider label in Hertz.</source>
        <translation>Mostrar la frecuencia de cada etiqueta de deslizador de nota en hercios.</translation>
    </message>
    <message>
        <source>Use the sharp symbol as accidental.</source>
        <translation>Usar el sostenido como alteración.</translation>
    </message>
    <message>
        <source>Use the flat symbol as accidental.</source>
        <translation>Usar el bemol como alteración.</translation>
    </message>
    <message>
        <source>Set the concert pitch that is used to calculate all note frequencies.</source>
        <translation>Definir el diapasón con el que se calculan todas las frecuencias de las notas.</translation>
    </message>
    <message>
        <source>Reset the concert pitch to the standard 440 Hz.</source>
        <translation>Restablecer el diapasón al estándar de 440 Hz.</translation>
    </message>
    <message>
        <source>Select the notation system for the piano keys and note names.</source>
        <translation>Seleccionar el sistema de notación de las teclas del piano y de los nombres de nota.</translation>
    </message>
    <message>
        <source>Display background lines of the selected type.</source>
        <translation>Mostrar líneas de fondo del tipo seleccionado.</translation>
    </message>
    <message>
        <source>Choose what the background lines on the frequency scale represent: piano notes, frequency-scale ticks, or fixed-Hz increments.</source>
        <translation>Elegir qué representan las líneas de fondo de la escala de frecuencia: notas del piano, marcas de la escala de frecuencia o incrementos fijos en Hz.</translation>
    </message>
    <message>
        <source>Set spacing between background lines in Hz.</source>
        <translation>Definir la separación entre las líneas de fondo en Hz.</translation>
    </message>
    <message>
        <source>Color the pitch line by frequency, with the colormap below.</source>
        <translation>Colorear la línea de altura según la frecuencia, con el mapa de color de abajo.</translation>
    </message>
</context>
<context>
    <name>ScaleOptionsForm</name>
    <message>
        <source>Frequency Scale</source>
        <translation>Escala de frecuencia</translation>
    </message>
    <message>
        <source>Scale Range</source>
        <translation>Rango de la escala</translation>
    </message>
    <message>
        <source>from:</source>
        <translation>de:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>a:</translation>
    </message>
    <message>
        <source>Frequency Display</source>
        <translation>Visualización de frecuencia</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Lineal</translation>
    </message>
    <message>
        <source>Logarithmic</source>
        <translation>Logarítmica</translation>
    </message>
    <message>
        <source>Musical Notes</source>
        <translation>Notas musicales</translation>
    </message>
    <message>
        <source>Show note name</source>
        <translation>Mostrar nombre de nota</translation>
    </message>
    <message>
        <source>Show frequency</source>
        <translation>Mostrar frecuencia</translation>
    </message>
    <message>
        <source>Accidental:</source>
        <translation>Alteración:</translation>
    </message>
    <message>
        <source>Reset to 440 Hz</source>
        <translation>Restablecer a 440 Hz</translation>
    </message>
    <message>
        <source>Concert Pitch A:</source>
        <translation>Diapasón La:</translation>
    </message>
    <message>
        <source>Notation System:</source>
        <translation>Sistema de notación:</translation>
    </message>
    <message>
        <source>Background Lines</source>
        <translation>Líneas de fondo</translation>
    </message>
    <message>
        <source>Draw background lines:</source>
        <translation>Dibujar líneas de fondo:</translation>
    </message>
    <message>
        <source>Color by Frequency</source>
        <translation>Colorear por frecuencia</translation>
    </message>
    <message>
        <source>Pitch Line</source>
        <translation>Línea de altura</translation>
    </message>
    <message>
        <source>Piano Keys</source>
        <translation>Teclas del piano</translation>
    </message>
    <message>
        <source>Staff View Notes</source>
        <translation>Notas de la vista de pentagrama</translation>
    </message>
    <message>
        <source>Sliders</source>
        <translation>Deslizadores</translation>
    </message>
    <message>
        <source>Frequency Colormap:</source>
        <translation>Mapa de color de frecuencia:</translation>
    </message>
</context>
<context>
    <name>SchemaEditorTexts</name>
    <message>
        <source>Profile:</source>
        <translation>Perfil:</translation>
    </message>
    <message>
        <source>Rename / Copy</source>
        <translation>Renombrar / copiar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Solo lectura</translation>
    </message>
    <message>
        <source>Rename the current profile, or save a copy under a new name.</source>
        <translation>Renombrar el perfil actual o guardar una copia con un nombre nuevo.</translation>
    </message>
    <message>
        <source>Delete the current profile.</source>
        <translation>Eliminar el perfil actual.</translation>
    </message>
    <message>
        <source>Make the current profile read-only to prevent it from being modified.</source>
        <translation>Hacer de solo lectura el perfil actual para evitar que se modifique.</translation>
    </message>
</context>
<context>
    <name>SchemaTreeLoader</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
</context>
<context>
    <name>SearchBoxEdit</name>
    <message>
        <source>&lt;search Markers&gt;</source>
        <translation>&lt;buscar marcadores&gt;</translation>
    </message>
</context>
<context>
    <name>SearchListBox</name>
    <message>
        <source>Marker texts</source>
        <translation>Textos de marcadores</translation>
    </message>
    <message>
        <source>File names</source>
        <translation>Nombres de archivo</translation>
    </message>
    <message>
        <source>Search marker texts</source>
        <translation>Buscar en los textos de marcadores</translation>
    </message>
    <message>
        <source>Search file names and paths</source>
        <translation>Buscar en los nombres y rutas de archivo</translation>
    </message>
</context>
<context>
    <name>SendSupportRequestDialog</name>
    <message>
        <source>&lt;p&gt;Send a message to &lt;b&gt;Wendo Software&lt;/b&gt; with your &lt;a href=&quot;#settings&quot;&gt;settings&lt;/a&gt; and the &lt;a href=&quot;#logfile&quot;&gt;log file&lt;/a&gt; of %1. You can first run a &lt;a href=&quot;#systemCheck&quot;&gt;system check&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Enter your name, your email address and a description of your problem, suggestion or question.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Enviar un mensaje a &lt;b&gt;Wendo Software&lt;/b&gt; con sus &lt;a href=&quot;#settings&quot;&gt;ajustes&lt;/a&gt; y el &lt;a href=&quot;#logfile&quot;&gt;archivo de registro&lt;/a&gt; de %1. Antes puede realizar una &lt;a href=&quot;#systemCheck&quot;&gt;comprobación del sistema&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Introduzca su nombre, su dirección de correo electrónico y una descripción de su problema, sugerencia o pregunta.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;%1 quit unexpectedly&lt;/h3&gt;&lt;p&gt;Please send a report to &lt;b&gt;Wendo Software&lt;/b&gt; to help us fix this problem.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;%1 se cerró de forma inesperada&lt;/h3&gt;&lt;p&gt;Envíe un informe a &lt;b&gt;Wendo Software&lt;/b&gt; para ayudarnos a corregir este problema.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;%1 quit unexpectedly on %2&lt;/h3&gt;&lt;p&gt;Please send a report to &lt;b&gt;Wendo Software&lt;/b&gt; to help us fix this problem.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;%1 se cerró de forma inesperada el %2&lt;/h3&gt;&lt;p&gt;Envíe un informe a &lt;b&gt;Wendo Software&lt;/b&gt; para ayudarnos a corregir este problema.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Correo electrónico:</translation>
    </message>
    <message>
        <source>Your Message (Optional):</source>
        <translation>Su mensaje (opcional):</translation>
    </message>
    <message>
        <source>Attach screenshot</source>
        <translation>Adjuntar captura de pantalla</translation>
    </message>
    <message>
        <source>Attach a screenshot of the app&apos;s current state.</source>
        <translation>Adjuntar una captura de pantalla del estado actual de la aplicación.</translation>
    </message>
    <message>
        <source>Attach visible audio (max 10s)</source>
        <translation>Adjuntar el audio visible (máx. 10 s)</translation>
    </message>
    <message>
        <source>Attaches the visible audio range of the current recording (up to 10 seconds).</source>
        <translation>Adjunta el intervalo de audio visible de la grabación actual (hasta 10 segundos).</translation>
    </message>
    <message>
        <source>Attach project file</source>
        <translation>Adjuntar archivo de proyecto</translation>
    </message>
    <message>
        <source>Attach the current project file (project.xml) describing your edit session.</source>
        <translation>Adjuntar el archivo de proyecto actual (project.xml) que describe su sesión de edición.</translation>
    </message>
    <message>
        <source>Restart app</source>
        <translation>Reiniciar la aplicación</translation>
    </message>
    <message>
        <source>Restart the app when this window closes.</source>
        <translation>Reiniciar la aplicación al cerrar esta ventana.</translation>
    </message>
    <message>
        <source>Start in safe mode (reset settings)</source>
        <translation>Iniciar en modo seguro (restablecer ajustes)</translation>
    </message>
    <message>
        <source>For when the app no longer starts: resets most settings and does not reopen the last session&apos;s files.</source>
        <translation>Para cuando la aplicación ya no arranca: restablece la mayoría de los ajustes y no vuelve a abrir los archivos de la última sesión.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Send crash report</source>
        <translation>Enviar informe de fallo</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>What were you doing when the crash happened?
Optional, but it helps us find the problem faster.</source>
        <translation>¿Qué estaba haciendo cuando se produjo el fallo?
Es opcional, pero nos ayuda a encontrar el problema más rápido.</translation>
    </message>
    <message>
        <source>Send Support Request</source>
        <translation>Enviar solicitud de soporte</translation>
    </message>
    <message>
        <source>The %1 log file was not found. Run %2, reproduce the problem, then send the request again.</source>
        <translation>No se encontró el archivo de registro de %1. Ejecute %2, reproduzca el problema y vuelva a enviar la solicitud.</translation>
    </message>
    <message>
        <source>The %1 field is empty. Please enter your %2.</source>
        <translation>El campo %1 está vacío. Introduzca su %2.</translation>
    </message>
    <message>
        <source>Invalid Input</source>
        <translation>Entrada no válida</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nombre</translation>
    </message>
    <message>
        <source>email</source>
        <translation>correo electrónico</translation>
    </message>
    <message>
        <source>email address</source>
        <translation>dirección de correo electrónico</translation>
    </message>
    <message>
        <source>The email address you entered is invalid. Please enter a valid email address.</source>
        <translation>La dirección de correo electrónico que introdujo no es válida. Introduzca una dirección válida.</translation>
    </message>
    <message>
        <source>Support Request Sent</source>
        <translation>Solicitud de soporte enviada</translation>
    </message>
    <message>
        <source>Your support request was successfully sent, thank you.</source>
        <translation>Su solicitud de soporte se envió correctamente, gracias.</translation>
    </message>
    <message>
        <source>Send Error</source>
        <translation>Error de envío</translation>
    </message>
    <message>
        <source>The support request could not be sent. Check your internet connection and try again, or email </source>
        <translation>No se pudo enviar la solicitud de soporte. Compruebe su conexión a Internet e inténtelo de nuevo, o escriba a </translation>
    </message>
    <message>
        <source>system check</source>
        <translation>comprobación del sistema</translation>
    </message>
</context>
<context>
    <name>SetSelectionDialog</name>
    <message>
        <source>Set Selection</source>
        <translation>Definir selección</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Inicio:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Fin:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Duración:</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Frecuencia:</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>Período:</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
</context>
<context>
    <name>SetSliderFrequencyDialog</name>
    <message>
        <source>Fundamental:</source>
        <translation>Fundamental:</translation>
    </message>
    <message>
        <source>Set Slider Frequency</source>
        <translation>Definir frecuencia del deslizador</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Nota:</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Frecuencia:</translation>
    </message>
</context>
<context>
    <name>SetWindowSizeDialog</name>
    <message>
        <source>Set Window Size</source>
        <translation>Definir tamaño de ventana</translation>
    </message>
    <message>
        <source>Size in pixels of the area that will be exported, as it is now.</source>
        <translation>Tamaño en píxeles del área que se exportará, tal como está ahora.</translation>
    </message>
    <message>
        <source>HD: 1280x720</source>
        <translation>HD: 1280x720</translation>
    </message>
    <message>
        <source>Full HD: 1920x1080</source>
        <translation>Full HD: 1920x1080</translation>
    </message>
    <message>
        <source>4K: 3840x2160</source>
        <translation>4K: 3840x2160</translation>
    </message>
    <message>
        <source>Custom:</source>
        <translation>Personalizado:</translation>
    </message>
    <message>
        <source>Resize to the width and height below.</source>
        <translation>Redimensionar a la anchura y la altura de abajo.</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Anchura:</translation>
    </message>
    <message>
        <source>Swap width and height</source>
        <translation>Intercambiar anchura y altura</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Altura:</translation>
    </message>
    <message>
        <source>Aspect Ratio:</source>
        <translation>Relación de aspecto:</translation>
    </message>
    <message>
        <source>Width divided by height, such as 1.7778 for 16:9.</source>
        <translation>Anchura dividida por altura, como 1,7778 para 16:9.</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Mantener</translation>
    </message>
    <message>
        <source>Keep the aspect ratio when the width or height changes: the other one follows.
Entering an aspect ratio ticks this.</source>
        <translation>Mantener la relación de aspecto al cambiar la anchura o la altura: la otra la sigue.
Introducir una relación de aspecto marca esta casilla.</translation>
    </message>
    <message>
        <source>Use Current Size</source>
        <translation>Usar el tamaño actual</translation>
    </message>
    <message>
        <source>Fill in the current size and its aspect ratio.</source>
        <translation>Rellenar con el tamaño actual y su relación de aspecto.</translation>
    </message>
    <message>
        <source>Fit to Current Size</source>
        <translation>Ajustar al tamaño actual</translation>
    </message>
    <message>
        <source>The largest size with this aspect ratio that fits in the current size:
one side stays as it is, the other gets shorter.</source>
        <translation>El mayor tamaño con esta relación de aspecto que cabe en el tamaño actual:
un lado se queda como está y el otro se acorta.</translation>
    </message>
    <message>
        <source>Current size: %1 x %2 (aspect ratio %3)</source>
        <translation>Tamaño actual: %1 x %2 (relación de aspecto %3)</translation>
    </message>
    <message>
        <source>Current size: empty</source>
        <translation>Tamaño actual: vacío</translation>
    </message>
</context>
<context>
    <name>SettingsSaveFailure</name>
    <message>
        <source>Unhandled Exception</source>
        <translation>Excepción no controlada</translation>
    </message>
    <message>
        <source>Could not save the settings to &quot;%1&quot;: %2</source>
        <translation>No se pudieron guardar los ajustes en «%1»: %2</translation>
    </message>
</context>
<context>
    <name>SliderFileCommands</name>
    <message>
        <source>Export MIDI File</source>
        <translation>Exportar archivo MIDI</translation>
    </message>
    <message>
        <source>Note Slider Layout Files (*.tsy);;All Files (*.*)</source>
        <translation>Archivos de disposición de deslizadores de nota (*.tsy);;Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>MIDI Files (*.mid *.midi);;All Files (*.*)</source>
        <translation>Archivos MIDI (*.mid *.midi);;Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Load Settings</source>
        <translation>Cargar ajustes</translation>
    </message>
    <message>
        <source>The file %1 could not be loaded</source>
        <translation>No se pudo cargar el archivo %1</translation>
    </message>
    <message>
        <source>layout</source>
        <translation>disposición</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save Note Slider Layout</source>
        <translation>Guardar disposición de deslizadores de nota</translation>
    </message>
    <message>
        <source>Open MIDI File</source>
        <translation>Abrir archivo MIDI</translation>
    </message>
</context>
<context>
    <name>SliderOptionsDialog</name>
    <message>
        <source>Note sliders move in piano-note steps. Hold %1 while dragging to move freely.</source>
        <translation>Los deslizadores de nota se mueven en pasos de nota de piano. Mantenga %1 al arrastrar para moverlos libremente.</translation>
    </message>
    <message>
        <source>Show the sliders on the spectrogram and spectrum. Hidden sliders are kept.</source>
        <translation>Mostrar los deslizadores en el espectrograma y el espectro. Los deslizadores ocultos se conservan.</translation>
    </message>
    <message>
        <source>Keep the sliders in place on the screen while the recording scrolls, instead of at times in the recording.</source>
        <translation>Mantener los deslizadores fijos en la pantalla mientras la grabación se desplaza, en lugar de en tiempos de la grabación.</translation>
    </message>
    <message>
        <source>Number of note sliders</source>
        <translation>Número de deslizadores de nota</translation>
    </message>
    <message>
        <source>Show the nearest piano note and the difference in cents next to each note slider label.</source>
        <translation>Mostrar la nota de piano más cercana y la diferencia en cents junto a cada etiqueta de deslizador de nota.</translation>
    </message>
    <message>
        <source>Show the note name and frequency only on the fundamental and the highest harmonic; the others show their number.</source>
        <translation>Mostrar el nombre de nota y la frecuencia solo en la fundamental y en el armónico más agudo; los demás muestran su número.</translation>
    </message>
    <message>
        <source>Make the sliders in the Analyzer View transparent so the spectrogram shows through.</source>
        <translation>Hacer transparentes los deslizadores de la vista del analizador para que se vea el espectrograma.</translation>
    </message>
    <message>
        <source>Display the frequency of a note slider in Hertz.</source>
        <translation>Mostrar la frecuencia de un deslizador de nota en hercios.</translation>
    </message>
    <message>
        <source>Show only the undertones that are octaves of the fundamental.</source>
        <translation>Mostrar solo los subarmónicos que son octavas de la fundamental.</translation>
    </message>
    <message>
        <source>Disable all snapping when moving sliders.</source>
        <translation>Desactivar todo ajuste al mover los deslizadores.</translation>
    </message>
    <message>
        <source>Snap moving sliders to the nearest spectral peak at the cursor position.</source>
        <translation>Ajustar los deslizadores en movimiento al pico espectral más cercano en la posición del cursor.</translation>
    </message>
    <message>
        <source>Draw the borders between notes in a brighter color.</source>
        <translation>Dibujar los límites entre notas con un color más claro.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Slider Playback&lt;/b&gt;&lt;br/&gt;Play sliders during playback of the recording. Only for sliders placed on the recording, not for sliders pinned to the screen. The checkboxes below choose which labels play.</source>
        <translation>&lt;b&gt;Reproducción de deslizadores&lt;/b&gt;&lt;br/&gt;Reproducir los deslizadores durante la reproducción de la grabación. Solo para deslizadores colocados en la grabación, no para los fijados a la pantalla. Las casillas de abajo eligen qué etiquetas suenan.</translation>
    </message>
    <message>
        <source>Clicking the fundamental of a note slider also plays its highest note.</source>
        <translation>Hacer clic en la fundamental de un deslizador de nota también reproduce su nota más aguda.</translation>
    </message>
    <message>
        <source>Play the fundamental during slider playback.</source>
        <translation>Reproducir la fundamental durante la reproducción de deslizadores.</translation>
    </message>
    <message>
        <source>Play the left half of the sliders on the left channel and the right half on the right.</source>
        <translation>Reproducir la mitad izquierda de los deslizadores por el canal izquierdo y la mitad derecha por el derecho.</translation>
    </message>
    <message>
        <source>When one of two views has a single slider, clicking a slider in the other view or a piano key sets its fundamental.</source>
        <translation>Cuando una de dos vistas tiene un solo deslizador, hacer clic en un deslizador de la otra vista o en una tecla del piano define su fundamental.</translation>
    </message>
    <message>
        <source>Pressing a piano key sets the frequency of the active note slider.</source>
        <translation>Pulsar una tecla del piano define la frecuencia del deslizador de nota activo.</translation>
    </message>
</context>
<context>
    <name>SliderOptionsForm</name>
    <message>
        <source>Note Sliders</source>
        <translation>Deslizadores de nota</translation>
    </message>
    <message>
        <source>Show sliders</source>
        <translation>Mostrar deslizadores</translation>
    </message>
    <message>
        <source>Fixate sliders on screen</source>
        <translation>Fijar los deslizadores en la pantalla</translation>
    </message>
    <message>
        <source>Number of Note Sliders:</source>
        <translation>Número de deslizadores de nota:</translation>
    </message>
    <message>
        <source>Note Slider Labels</source>
        <translation>Etiquetas de los deslizadores de nota</translation>
    </message>
    <message>
        <source>Note name</source>
        <translation>Nombre de nota</translation>
    </message>
    <message>
        <source>Hide middle labels</source>
        <translation>Ocultar etiquetas intermedias</translation>
    </message>
    <message>
        <source>Transparency:</source>
        <translation>Transparencia:</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Undertone octaves only</source>
        <translation>Solo octavas de subarmónicos</translation>
    </message>
    <message>
        <source>Snapping</source>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>No snapping</source>
        <translation>Sin ajuste</translation>
    </message>
    <message>
        <source>Snap to nearest piano note</source>
        <translation>Ajustar a la nota de piano más cercana</translation>
    </message>
    <message>
        <source>Snap to nearest peak in spectrum</source>
        <translation>Ajustar al pico más cercano del espectro</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Highlight note borders</source>
        <translation>Resaltar los límites de nota</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Reproducción</translation>
    </message>
    <message>
        <source>Play sliders during playback</source>
        <translation>Reproducir los deslizadores durante la reproducción</translation>
    </message>
    <message>
        <source>Play top labels</source>
        <translation>Reproducir etiquetas superiores</translation>
    </message>
    <message>
        <source>Play bottom labels</source>
        <translation>Reproducir etiquetas inferiores</translation>
    </message>
    <message>
        <source>Play multiple sliders in stereo</source>
        <translation>Reproducir varios deslizadores en estéreo</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Práctica</translation>
    </message>
    <message>
        <source>Set single slider when playing tones in other view</source>
        <translation>Definir un solo deslizador al tocar notas en la otra vista</translation>
    </message>
    <message>
        <source>Piano sets active note slider</source>
        <translation>El piano define el deslizador de nota activo</translation>
    </message>
</context>
<context>
    <name>SpectrogramPeaksSettings</name>
    <message>
        <source>Peaks</source>
        <translation>Picos</translation>
    </message>
    <message>
        <source>Display peaks on Spectrogram</source>
        <translation>Mostrar picos en el espectrograma</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>Frequency Range:</source>
        <translation>Rango de frecuencias:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>a:</translation>
    </message>
    <message>
        <source>Use smoothed curves</source>
        <translation>Usar curvas suavizadas</translation>
    </message>
    <message>
        <source>Number of Peaks:</source>
        <translation>Número de picos:</translation>
    </message>
    <message>
        <source>Min Intensity:</source>
        <translation>Intensidad mín.:</translation>
    </message>
    <message>
        <source>Mark the strongest spectral peaks of each analysis frame on the Spectrogram.</source>
        <translation>Marcar los picos espectrales más fuertes de cada trama de análisis en el espectrograma.</translation>
    </message>
    <message>
        <source>Number of strongest spectral peaks to detect per analysis frame.</source>
        <translation>Número de picos espectrales más fuertes a detectar por trama de análisis.</translation>
    </message>
    <message>
        <source>Minimum peak intensity in dB. Spectral peaks below this level are ignored.</source>
        <translation>Intensidad mínima de pico en dB. Se ignoran los picos espectrales por debajo de este nivel.</translation>
    </message>
    <message>
        <source>Lowest frequency to consider when detecting peaks.</source>
        <translation>Frecuencia más baja a considerar al detectar picos.</translation>
    </message>
    <message>
        <source>Highest frequency to consider when detecting peaks.</source>
        <translation>Frecuencia más alta a considerar al detectar picos.</translation>
    </message>
</context>
<context>
    <name>StringTableQt</name>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Estéreo</translation>
    </message>
    <message>
        <source>%i channels</source>
        <translation>%i canales</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source>%.1f %s remaining (%s)</source>
        <translation>%.1f %s restantes (%s)</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>%d hours and %d minutes</source>
        <translation>%d horas y %d minutos</translation>
    </message>
    <message>
        <source>1 hour and %d minutes</source>
        <translation>1 hora y %d minutos</translation>
    </message>
    <message>
        <source>%d minutes</source>
        <translation>%d minutos</translation>
    </message>
    <message>
        <source>16 bit</source>
        <translation>16 bits</translation>
    </message>
    <message>
        <source>24 bit</source>
        <translation>24 bits</translation>
    </message>
    <message>
        <source>32 bit integer</source>
        <translation>Entero de 32 bits</translation>
    </message>
    <message>
        <source>32 bit float</source>
        <translation>32 bits flotante</translation>
    </message>
    <message>
        <source>Delete %s - %s</source>
        <translation>Eliminar %s - %s</translation>
    </message>
    <message>
        <source>Crop to %s - %s</source>
        <translation>Recortar a %s - %s</translation>
    </message>
    <message>
        <source>Crop segments to initial %s</source>
        <translation>Recortar segmentos al %s inicial</translation>
    </message>
    <message>
        <source>Cut %s - %s</source>
        <translation>Cortar %s - %s</translation>
    </message>
    <message>
        <source>Copy %s - %s</source>
        <translation>Copiar %s - %s</translation>
    </message>
    <message>
        <source>Paste at %s</source>
        <translation>Pegar en %s</translation>
    </message>
    <message>
        <source>Paste over %s - %s</source>
        <translation>Pegar sobre %s - %s</translation>
    </message>
    <message>
        <source>Paste overlay items</source>
        <translation>Pegar elementos superpuestos</translation>
    </message>
    <message>
        <source>Record %s - %s</source>
        <translation>Grabar %s - %s</translation>
    </message>
    <message>
        <source>take %d</source>
        <translation>toma %d</translation>
    </message>
    <message>
        <source>Silence %s - %s</source>
        <translation>Silenciar %s - %s</translation>
    </message>
    <message>
        <source>Reverse %s - %s</source>
        <translation>Invertir %s - %s</translation>
    </message>
    <message>
        <source>Normalize %s - %s</source>
        <translation>Normalizar %s - %s</translation>
    </message>
    <message>
        <source>Apply spectral filter %s - %s</source>
        <translation>Aplicar filtro espectral %s - %s</translation>
    </message>
    <message>
        <source>Fade in %s - %s</source>
        <translation>Fundido de entrada %s - %s</translation>
    </message>
    <message>
        <source>Fade out %s - %s</source>
        <translation>Fundido de salida %s - %s</translation>
    </message>
    <message>
        <source>Insert silence at %s</source>
        <translation>Insertar silencio en %s</translation>
    </message>
    <message>
        <source>Insert generated sound at %s</source>
        <translation>Insertar sonido generado en %s</translation>
    </message>
    <message>
        <source>Inserting generated sound</source>
        <translation>Insertando sonido generado</translation>
    </message>
    <message>
        <source>Sound %d</source>
        <translation>Sonido %d</translation>
    </message>
    <message>
        <source>Add second audio track</source>
        <translation>Añadir segunda pista de audio</translation>
    </message>
    <message>
        <source>Remove added audio track</source>
        <translation>Quitar la pista de audio añadida</translation>
    </message>
    <message>
        <source>Adjust track offset</source>
        <translation>Ajustar desfase de pista</translation>
    </message>
    <message>
        <source>Normalizing sound</source>
        <translation>Normalizando el sonido</translation>
    </message>
    <message>
        <source>Change marker text</source>
        <translation>Cambiar texto del marcador</translation>
    </message>
    <message>
        <source>Add new marker</source>
        <translation>Añadir marcador nuevo</translation>
    </message>
    <message>
        <source>Delete selected marker(s)</source>
        <translation>Eliminar marcador(es) seleccionado(s)</translation>
    </message>
    <message>
        <source>Merge selected markers</source>
        <translation>Combinar marcadores seleccionados</translation>
    </message>
    <message>
        <source>Add markers from selected sliders</source>
        <translation>Añadir marcadores desde los deslizadores seleccionados</translation>
    </message>
    <message>
        <source>Insert note slider</source>
        <translation>Insertar deslizador de nota</translation>
    </message>
    <message>
        <source>Delete note slider</source>
        <translation>Eliminar deslizador de nota</translation>
    </message>
    <message>
        <source>Delete selected note sliders</source>
        <translation>Eliminar deslizadores de nota seleccionados</translation>
    </message>
    <message>
        <source>Change note slider frequency</source>
        <translation>Cambiar frecuencia del deslizador de nota</translation>
    </message>
    <message>
        <source>Move note slider</source>
        <translation>Mover deslizador de nota</translation>
    </message>
    <message>
        <source>Resize note slider</source>
        <translation>Redimensionar deslizador de nota</translation>
    </message>
    <message>
        <source>Space note sliders evenly</source>
        <translation>Espaciar deslizadores de nota uniformemente</translation>
    </message>
    <message>
        <source>Change number of overtones</source>
        <translation>Cambiar número de armónicos</translation>
    </message>
    <message>
        <source>Change number of undertones</source>
        <translation>Cambiar número de subarmónicos</translation>
    </message>
    <message>
        <source>Create Note Sliders from Analysis</source>
        <translation>Crear deslizadores de nota a partir del análisis</translation>
    </message>
    <message>
        <source>Load note slider layout</source>
        <translation>Cargar disposición de deslizadores de nota</translation>
    </message>
    <message>
        <source>Import MIDI file as notes</source>
        <translation>Importar archivo MIDI como notas</translation>
    </message>
    <message>
        <source>Cannot paste between files with different channel counts or sampling rates.</source>
        <translation>No se puede pegar entre archivos con distinto número de canales o frecuencia de muestreo.</translation>
    </message>
    <message>
        <source>There is not enough display memory for a window of this size.
Close other applications or lower the screen resolution.</source>
        <translation>No hay suficiente memoria de pantalla para una ventana de este tamaño.
Cierre otras aplicaciones o reduzca la resolución de pantalla.</translation>
    </message>
    <message>
        <source>The target file &quot;%1&quot; could not be created.</source>
        <translation>No se pudo crear el archivo de destino &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Access to microphone denied.</source>
        <translation>Acceso al micrófono denegado.</translation>
    </message>
    <message>
        <source>Cannot open file because it is too large.</source>
        <translation>No se puede abrir el archivo porque es demasiado grande.</translation>
    </message>
    <message>
        <source>Files with more than two channels cannot be opened. Only mono and stereo are supported.</source>
        <translation>No se pueden abrir archivos con más de dos canales. Solo se admiten mono y estéreo.</translation>
    </message>
    <message>
        <source>The file tsyMetaData.db is from an old version of this software and is incompatible with this version.</source>
        <translation>El archivo tsyMetaData.db es de una versión antigua de este software y no es compatible con esta versión.</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>El archivo no existe.</translation>
    </message>
    <message>
        <source>Loading file into memory</source>
        <translation>Cargando el archivo en memoria</translation>
    </message>
    <message>
        <source>Encoding compressed file</source>
        <translation>Codificando archivo comprimido</translation>
    </message>
    <message>
        <source>Cannot start playback because there is no playback device.</source>
        <translation>No se puede iniciar la reproducción porque no hay dispositivo de reproducción.</translation>
    </message>
    <message>
        <source>Cannot record because there are no recording devices present.</source>
        <translation>No se puede grabar porque no hay dispositivos de grabación.</translation>
    </message>
    <message>
        <source>Downloading video</source>
        <translation>Descargando vídeo</translation>
    </message>
    <message>
        <source>Writing file contents to disk</source>
        <translation>Escribiendo el contenido del archivo en el disco</translation>
    </message>
    <message>
        <source>Decoding compressed file</source>
        <translation>Decodificando archivo comprimido</translation>
    </message>
    <message>
        <source>Loading peak data</source>
        <translation>Cargando datos de picos</translation>
    </message>
    <message>
        <source>Build pitch cache</source>
        <translation>Crear caché de altura</translation>
    </message>
    <message>
        <source>%s-%s / %i-%i Hz; %s</source>
        <translation>%s-%s / %i-%i Hz; %s</translation>
    </message>
    <message>
        <source>Imported Profile</source>
        <translation>Perfil importado</translation>
    </message>
    <message>
        <source>many components</source>
        <translation>muchos componentes</translation>
    </message>
    <message>
        <source>Frequency Scale</source>
        <translation>Escala de frecuencia</translation>
    </message>
    <message>
        <source>Time Zoom</source>
        <translation>Zoom de tiempo</translation>
    </message>
    <message>
        <source>Analyzer View</source>
        <translation>Vista del analizador</translation>
    </message>
    <message>
        <source>Inner Window Layout</source>
        <translation>Disposición interna de ventanas</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Barras de herramientas</translation>
    </message>
    <message>
        <source>All user settings</source>
        <translation>Todos los ajustes de usuario</translation>
    </message>
    <message>
        <source>Spectrum Colormap</source>
        <translation>Mapa de color del espectro</translation>
    </message>
    <message>
        <source>Fonts and Colors</source>
        <translation>Fuentes y colores</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Slider Settings</source>
        <translation>Ajustes de deslizadores</translation>
    </message>
    <message>
        <source>Slider Layout</source>
        <translation>Disposición de deslizadores</translation>
    </message>
    <message>
        <source>Rulers and Filters</source>
        <translation>Reglas y filtros</translation>
    </message>
    <message>
        <source>Analyzer Settings</source>
        <translation>Ajustes del analizador</translation>
    </message>
    <message>
        <source>Fundamental Ranges</source>
        <translation>Rangos de la fundamental</translation>
    </message>
    <message>
        <source>Statistics Panel</source>
        <translation>Panel de estadísticas</translation>
    </message>
    <message>
        <source>Outer Window Layout</source>
        <translation>Disposición externa de ventanas</translation>
    </message>
    <message>
        <source>Pointer &amp; Selection</source>
        <translation>Puntero y selección</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>no MIDI input</source>
        <translation>sin entrada MIDI</translation>
    </message>
    <message>
        <source>no MIDI output</source>
        <translation>sin salida MIDI</translation>
    </message>
    <message>
        <source>Pitch:</source>
        <translation>Altura:</translation>
    </message>
    <message>
        <source>Cursor:</source>
        <translation>Cursor:</translation>
    </message>
    <message>
        <source>Spectrum:</source>
        <translation>Espectro:</translation>
    </message>
    <message>
        <source>Spectrogram:</source>
        <translation>Espectrograma:</translation>
    </message>
    <message>
        <source>Spectrum (smoothed):</source>
        <translation>Espectro (suavizado):</translation>
    </message>
    <message>
        <source>LTAS:</source>
        <translation>LTAS:</translation>
    </message>
    <message>
        <source>LTAS (smoothed):</source>
        <translation>LTAS (suavizado):</translation>
    </message>
    <message>
        <source>Marker &quot;%1&quot;:</source>
        <translation>Marcador &quot;%1&quot;:</translation>
    </message>
    <message>
        <source>Marker &quot;%1&quot; (smoothed):</source>
        <translation>Marcador &quot;%1&quot; (suavizado):</translation>
    </message>
    <message>
        <source>Spectral Peaks</source>
        <translation>Picos espectrales</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>Armónicos</translation>
    </message>
    <message>
        <source>Marked Frequencies</source>
        <translation>Frecuencias marcadas</translation>
    </message>
    <message>
        <source>Time Position:</source>
        <translation>Posición de tiempo:</translation>
    </message>
    <message>
        <source>&lt;strong&gt;Selection:&lt;/strong&gt;</source>
        <translation>&lt;strong&gt;Selección:&lt;/strong&gt;</translation>
    </message>
    <message>
        <source>&lt;strong&gt;Length:&lt;/strong&gt; %.3fs</source>
        <translation>&lt;strong&gt;Duración:&lt;/strong&gt; %.3fs</translation>
    </message>
    <message>
        <source>&lt;strong&gt;Period:&lt;/strong&gt; %.3fs (&lt;strong&gt;Frequency:&lt;/strong&gt; %.2f Hz)</source>
        <translation>&lt;strong&gt;Período:&lt;/strong&gt; %.3fs (&lt;strong&gt;Frecuencia:&lt;/strong&gt; %.2f Hz)</translation>
    </message>
    <message>
        <source>Long-Term Average Spectrum of&lt;br/&gt;&lt;strong&gt;Marker&lt;/strong&gt;</source>
        <translation>Espectro promedio a largo plazo del&lt;br/&gt;&lt;strong&gt;marcador&lt;/strong&gt;</translation>
    </message>
    <message>
        <source>Planetary Tone</source>
        <translation>Tono planetario</translation>
    </message>
    <message>
        <source>mono</source>
        <translation>mono</translation>
    </message>
    <message>
        <source>stereo</source>
        <translation>estéreo</translation>
    </message>
    <message>
        <source>mixed stereo</source>
        <translation>estéreo mezclado</translation>
    </message>
    <message>
        <source>left stereo channel</source>
        <translation>canal estéreo izquierdo</translation>
    </message>
    <message>
        <source>right stereo channel</source>
        <translation>canal estéreo derecho</translation>
    </message>
    <message>
        <source>Audio left; EGG right</source>
        <translation>Audio izquierda; EGG derecha</translation>
    </message>
    <message>
        <source>EGG left; Audio right</source>
        <translation>EGG izquierda; audio derecha</translation>
    </message>
    <message>
        <source>Display %1</source>
        <translation>Mostrar %1</translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation>Grabar %1</translation>
    </message>
    <message>
        <source>Select temp folder</source>
        <translation>Seleccionar carpeta temporal</translation>
    </message>
    <message>
        <source>The selected temp folder &apos;%s&apos; does not exist.
Would you like to create it?</source>
        <translation>La carpeta temporal seleccionada &apos;%s&apos; no existe.
¿Desea crearla?</translation>
    </message>
    <message>
        <source>Could not create the folder &apos;%s&apos;. Please select another folder.</source>
        <translation>No se pudo crear la carpeta &apos;%s&apos;. Seleccione otra carpeta.</translation>
    </message>
    <message>
        <source>The selected recording format is not supported by your soundcard.
Please select a different format.</source>
        <translation>Su tarjeta de sonido no admite el formato de grabación seleccionado.
Seleccione otro formato.</translation>
    </message>
    <message>
        <source>Pure Sine Wave</source>
        <translation>Onda sinusoidal pura</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangular</translation>
    </message>
    <message>
        <source>Hamming</source>
        <translation>Hamming</translation>
    </message>
    <message>
        <source>Hann</source>
        <translation>Hann</translation>
    </message>
    <message>
        <source>Blackman</source>
        <translation>Blackman</translation>
    </message>
    <message>
        <source>Nuttall</source>
        <translation>Nuttall</translation>
    </message>
    <message>
        <source>Blackman-Nuttall</source>
        <translation>Blackman-Nuttall</translation>
    </message>
    <message>
        <source>Blackman-Harris</source>
        <translation>Blackman-Harris</translation>
    </message>
    <message>
        <source>Bartlett</source>
        <translation>Bartlett</translation>
    </message>
    <message>
        <source>Dolph-Chebyshev</source>
        <translation>Dolph-Chebyshev</translation>
    </message>
    <message>
        <source>Flat-Top</source>
        <translation>Flat-Top</translation>
    </message>
    <message>
        <source>Hann-Poisson</source>
        <translation>Hann-Poisson</translation>
    </message>
    <message>
        <source>Gaussian</source>
        <translation>Gaussiana</translation>
    </message>
    <message>
        <source>(%i points per transform)</source>
        <translation>(%i puntos por transformada)</translation>
    </message>
    <message>
        <source>%1 ms, %2 samples</source>
        <translation>%1 ms, %2 muestras</translation>
    </message>
    <message>
        <source>Helmholtz (C2-C,c-c5, Concert A = a1)</source>
        <translation>Helmholtz (C2-C,c-c5, La de concierto = a1)</translation>
    </message>
    <message>
        <source>Scientific (C0-C7, Concert A = A4)</source>
        <translation>Científica (C0-C7, La de concierto = A4)</translation>
    </message>
    <message>
        <source>Piano with 88 Keys (A1-C88, Concert A = A49)</source>
        <translation>Piano de 88 teclas (A1-C88, La de concierto = A49)</translation>
    </message>
    <message>
        <source>Solfège - do re mi fa sol la si</source>
        <translation>Solfeo - do re mi fa sol la si</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visualización</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Forma de onda</translation>
    </message>
    <message>
        <source>Waveform uses Decibel</source>
        <translation>La forma de onda usa decibelios</translation>
    </message>
    <message>
        <source>Use symmetric waveform</source>
        <translation>Usar forma de onda simétrica</translation>
    </message>
    <message>
        <source>Scales</source>
        <translation>Escalas</translation>
    </message>
    <message>
        <source>Use vertical scale labels</source>
        <translation>Usar etiquetas de escala verticales</translation>
    </message>
    <message>
        <source>Show only scale units (such as Hz or dB)</source>
        <translation>Mostrar solo las unidades de la escala (como Hz o dB)</translation>
    </message>
    <message>
        <source>Markers</source>
        <translation>Marcadores</translation>
    </message>
    <message>
        <source>Draw marker heads on timeline</source>
        <translation>Dibujar las cabezas de los marcadores en la línea de tiempo</translation>
    </message>
    <message>
        <source>Show markers above spectrogram.</source>
        <translation>Mostrar los marcadores encima del espectrograma.</translation>
    </message>
    <message>
        <source>Initial Time Range (in seconds)</source>
        <translation>Intervalo de tiempo inicial (en segundos)</translation>
    </message>
    <message>
        <source>Fixed Timeline Range (in minutes)</source>
        <translation>Rango fijo de la línea de tiempo (en minutos)</translation>
    </message>
    <message>
        <source>Initial number of note sliders</source>
        <translation>Número inicial de deslizadores de nota</translation>
    </message>
    <message>
        <source>Show Timeline on top</source>
        <translation>Mostrar la línea de tiempo arriba</translation>
    </message>
    <message>
        <source>Decibel distance for background lines on spectrum</source>
        <translation>Distancia en decibelios entre las líneas de fondo del espectro</translation>
    </message>
    <message>
        <source>Decibel range of normalized spectrum</source>
        <translation>Rango en decibelios del espectro normalizado</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Grabación</translation>
    </message>
    <message>
        <source>Insert silence after each take (in seconds)</source>
        <translation>Insertar silencio tras cada toma (en segundos)</translation>
    </message>
    <message>
        <source>Automatically start recording when program starts</source>
        <translation>Empezar a grabar automáticamente al iniciar el programa</translation>
    </message>
    <message>
        <source>Clear recording after this many minutes and start over</source>
        <translation>Borrar la grabación tras estos minutos y volver a empezar</translation>
    </message>
    <message>
        <source>Signal Generator</source>
        <translation>Generador de señal</translation>
    </message>
    <message>
        <source>Play signal while recording</source>
        <translation>Reproducir la señal durante la grabación</translation>
    </message>
    <message>
        <source>Wave Output Device</source>
        <translation>Dispositivo de salida de onda</translation>
    </message>
    <message>
        <source>Frequency (Hz)</source>
        <translation>Frecuencia (Hz)</translation>
    </message>
    <message>
        <source>Signal Phase Ratio</source>
        <translation>Relación de fase de la señal</translation>
    </message>
    <message>
        <source>Cursor Lines</source>
        <translation>Líneas del cursor</translation>
    </message>
    <message>
        <source>Show Time Cursor Line</source>
        <translation>Mostrar la línea del cursor de tiempo</translation>
    </message>
    <message>
        <source>Show Playback Cursor Line</source>
        <translation>Mostrar la línea del cursor de reproducción</translation>
    </message>
    <message>
        <source>Show Frequency Cursor Line</source>
        <translation>Mostrar la línea del cursor de frecuencia</translation>
    </message>
    <message>
        <source>Show Intensity Cursor Line</source>
        <translation>Mostrar la línea del cursor de intensidad</translation>
    </message>
    <message>
        <source>Show time range on crosshair</source>
        <translation>Mostrar el intervalo de tiempo en la cruz</translation>
    </message>
    <message>
        <source>Vowel Chart</source>
        <translation>Diagrama vocálico</translation>
    </message>
    <message>
        <source>fR1 Min (Hz)</source>
        <translation>fR1 mín. (Hz)</translation>
    </message>
    <message>
        <source>fR1 Max (Hz)</source>
        <translation>fR1 máx. (Hz)</translation>
    </message>
    <message>
        <source>fR2 Min (Hz)</source>
        <translation>fR2 mín. (Hz)</translation>
    </message>
    <message>
        <source>fR2 Max (Hz)</source>
        <translation>fR2 máx. (Hz)</translation>
    </message>
    <message>
        <source>Show harmonic vowels</source>
        <translation>Mostrar vocales armónicas</translation>
    </message>
    <message>
        <source>Audio Performance</source>
        <translation>Rendimiento de audio</translation>
    </message>
    <message>
        <source>Enable WASAPI Audio API</source>
        <translation>Activar la API de audio WASAPI</translation>
    </message>
    <message>
        <source>Recording Latency (ms)</source>
        <translation>Latencia de grabación (ms)</translation>
    </message>
    <message>
        <source>File Playback Latency (ms)</source>
        <translation>Latencia de reproducción de archivos (ms)</translation>
    </message>
    <message>
        <source>Fade-In/Out Duration (ms)</source>
        <translation>Duración del fundido de entrada/salida (ms)</translation>
    </message>
    <message>
        <source>Sound Generator</source>
        <translation>Generador de sonido</translation>
    </message>
    <message>
        <source>Playback Latency (ms)</source>
        <translation>Latencia de reproducción (ms)</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Reopen last session at startup</source>
        <translation>Reabrir la última sesión al iniciar</translation>
    </message>
    <message>
        <source>Number of uncompressed files to cache</source>
        <translation>Número de archivos sin comprimir en caché</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Buscar actualizaciones automáticamente</translation>
    </message>
    <message>
        <source>Input Level Meter</source>
        <translation>Medidor de nivel de entrada</translation>
    </message>
    <message>
        <source>Enable monitoring</source>
        <translation>Activar la monitorización</translation>
    </message>
    <message>
        <source>Displayed range (in dB)</source>
        <translation>Rango mostrado (en dB)</translation>
    </message>
    <message>
        <source>Max. updates per second</source>
        <translation>Máx. de actualizaciones por segundo</translation>
    </message>
    <message>
        <source>Peak History (seconds)</source>
        <translation>Historial de picos (segundos)</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Fuentes</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Display Singing Voice Ranges</source>
        <translation>Mostrar las tesituras de la voz cantada</translation>
    </message>
    <message>
        <source>Display staff lines and clef</source>
        <translation>Mostrar las líneas del pentagrama y la clave</translation>
    </message>
    <message>
        <source>Cent Radius</source>
        <translation>Radio en cents</translation>
    </message>
    <message>
        <source>Repeat all octaves</source>
        <translation>Repetir todas las octavas</translation>
    </message>
    <message>
        <source>Show cent distance on Slider labels</source>
        <translation>Mostrar la distancia en cents en las etiquetas de los deslizadores</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Period plus octave</source>
        <translation>Período más octava</translation>
    </message>
    <message>
        <source>Octave</source>
        <translation>Octava</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>The keyboard shortcut &quot;%1&quot; is already used by &quot;%2&quot;.
Assign it to &quot;%3&quot; instead?</source>
        <translation>El atajo de teclado &quot;%1&quot; ya lo usa &quot;%2&quot;.
¿Asignarlo a &quot;%3&quot; en su lugar?</translation>
    </message>
    <message>
        <source>Saving file</source>
        <translation>Guardando el archivo</translation>
    </message>
    <message>
        <source>Opening file</source>
        <translation>Abriendo el archivo</translation>
    </message>
    <message>
        <source>No Spectral Peaks found.</source>
        <translation>No se encontraron picos espectrales.</translation>
    </message>
    <message>
        <source>%1 updates / second (%2 ms, %3 samples)</source>
        <translation>%1 actualizaciones / segundo (%2 ms, %3 muestras)</translation>
    </message>
    <message>
        <source>Internal software synthesizer</source>
        <translation>Sintetizador de software interno</translation>
    </message>
    <message>
        <source>File is empty.</source>
        <translation>El archivo está vacío.</translation>
    </message>
    <message>
        <source>Please change the channel display to &quot;L:Audio R:EGG&quot; or &quot;L:EGG R:Audio&quot; to view EGG content.</source>
        <translation>Cambie la visualización de canales a &quot;L:Audio R:EGG&quot; o &quot;L:EGG R:Audio&quot; para ver el contenido EGG.</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>n/d</translation>
    </message>
    <message>
        <source>Mean Pitch:</source>
        <translation>Altura media:</translation>
    </message>
    <message>
        <source>Mean Pitch at pos:</source>
        <translation>Altura media en la posición:</translation>
    </message>
    <message>
        <source>Mean Vibrato Rate:</source>
        <translation>Frecuencia media del vibrato:</translation>
    </message>
    <message>
        <source>Mean Vibrato Extent:</source>
        <translation>Amplitud media del vibrato:</translation>
    </message>
    <message>
        <source>Vibrato Rate:</source>
        <translation>Frecuencia del vibrato:</translation>
    </message>
    <message>
        <source>Vibrato Extent:</source>
        <translation>Amplitud del vibrato:</translation>
    </message>
    <message>
        <source>Vibrato Jitter:</source>
        <translation>Jitter del vibrato:</translation>
    </message>
    <message>
        <source>Vibrato Shimmer</source>
        <translation>Shimmer del vibrato</translation>
    </message>
</context>
<context>
    <name>SystemCheckDialog</name>
    <message>
        <source>Checking the devices</source>
        <translation>Comprobando los dispositivos</translation>
    </message>
    <message>
        <source>Recording test %1 of %2</source>
        <translation>Prueba de grabación %1 de %2</translation>
    </message>
    <message>
        <source>System Check</source>
        <translation>Comprobación del sistema</translation>
    </message>
    <message>
        <source>&lt;p&gt;Tools that measure how well this computer handles real-time audio and video.&lt;/p&gt;&lt;p&gt;Only needed when technical support asks for it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Herramientas que miden lo bien que este ordenador gestiona el audio y el vídeo en tiempo real.&lt;/p&gt;&lt;p&gt;Solo son necesarias cuando el soporte técnico lo solicita.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Intro</source>
        <translation>Introducción</translation>
    </message>
    <message>
        <source>Benchmarks:</source>
        <translation>Pruebas de rendimiento:</translation>
    </message>
    <message>
        <source>CPU Benchmark</source>
        <translation>Prueba de rendimiento de la CPU</translation>
    </message>
    <message>
        <source>Input Devices:</source>
        <translation>Dispositivos de entrada:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Duración:</translation>
    </message>
    <message>
        <source>Recording Timing</source>
        <translation>Temporización de la grabación</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Run Tests</source>
        <translation>Ejecutar pruebas</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>mono</source>
        <translation>mono</translation>
    </message>
    <message>
        <source>stereo</source>
        <translation>estéreo</translation>
    </message>
</context>
<context>
    <name>TextViewer</name>
    <message>
        <source>Text Viewer</source>
        <translation>Visor de texto</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorDialogBase</name>
    <message>
        <source>Fundamental &amp;&amp; Overtones</source>
        <translation>Fundamental &amp;&amp; armónicos</translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation>Modulación</translation>
    </message>
    <message>
        <source>Resonances</source>
        <translation>Resonancias</translation>
    </message>
    <message>
        <source>Generate Sound</source>
        <translation>Generar sonido</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Perfil:</translation>
    </message>
    <message>
        <source>Load a predefined or saved settings profile.</source>
        <translation>Cargar un perfil de ajustes predefinido o guardado.</translation>
    </message>
    <message>
        <source>Saved Profiles</source>
        <translation>Perfiles guardados</translation>
    </message>
    <message>
        <source>Manage Profile</source>
        <translation>Gestionar perfil</translation>
    </message>
    <message>
        <source>Reload the last selected profile.</source>
        <translation>Recargar el último perfil seleccionado.</translation>
    </message>
    <message>
        <source>Transparency:</source>
        <translation>Transparencia:</translation>
    </message>
    <message>
        <source>Make the Sound Generator transparent.</source>
        <translation>Hacer transparente el generador de sonido.</translation>
    </message>
    <message>
        <source>Set the amount of transparency for the Sound Generator.</source>
        <translation>Definir el grado de transparencia del generador de sonido.</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Duración:</translation>
    </message>
    <message>
        <source>Specify the duration of the generated sound.</source>
        <translation>Indicar la duración del sonido generado.</translation>
    </message>
    <message>
        <source>Live playback</source>
        <translation>Reproducción en directo</translation>
    </message>
    <message>
        <source>Play the sound as soon as it is generated.</source>
        <translation>Reproducir el sonido en cuanto se genere.</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generar</translation>
    </message>
    <message>
        <source>Generate the sound and append it to the recording.</source>
        <translation>Generar el sonido y añadirlo al final de la grabación.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recargar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Is read-only</source>
        <translation>Es de solo lectura</translation>
    </message>
    <message>
        <source>Import / Export…</source>
        <translation>Importar / exportar…</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Reload &quot;%1&quot;</source>
        <translation>Recargar &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; contains resonances that will overwrite your current ones.</source>
        <translation>El perfil &quot;%1&quot; contiene resonancias que sobrescribirán las actuales.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>¿Qué desea hacer?</translation>
    </message>
    <message>
        <source>Keep current</source>
        <translation>Conservar las actuales</translation>
    </message>
    <message>
        <source>Load from profile</source>
        <translation>Cargar desde el perfil</translation>
    </message>
    <message>
        <source>Save current settings into a profile</source>
        <translation>Guardar los ajustes actuales en un perfil</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorFundamental</name>
    <message>
        <source>Constant Pitch</source>
        <translation>Altura constante</translation>
    </message>
    <message>
        <source>Single Step</source>
        <translation>Un solo paso</translation>
    </message>
    <message>
        <source>Use note sliders</source>
        <translation>Usar deslizadores de nota</translation>
    </message>
    <message>
        <source>Major triad</source>
        <translation>Tríada mayor</translation>
    </message>
    <message>
        <source>Major scale</source>
        <translation>Escala mayor</translation>
    </message>
    <message>
        <source>Minor triad</source>
        <translation>Tríada menor</translation>
    </message>
    <message>
        <source>Minor scale</source>
        <translation>Escala menor</translation>
    </message>
    <message>
        <source>Fifth + Fourth</source>
        <translation>Quinta + cuarta</translation>
    </message>
    <message>
        <source>Intervals</source>
        <translation>Intervalos</translation>
    </message>
    <message>
        <source>Sweep (linear)</source>
        <translation>Barrido (lineal)</translation>
    </message>
    <message>
        <source>Sweep (log)</source>
        <translation>Barrido (log)</translation>
    </message>
    <message>
        <source>Semitone steps</source>
        <translation>Pasos de semitono</translation>
    </message>
    <message>
        <source>Click Track</source>
        <translation>Pista de clics</translation>
    </message>
    <message>
        <source>Match harmonics of current spectrum</source>
        <translation>Igualar los armónicos del espectro actual</translation>
    </message>
    <message>
        <source>Resonances are applied</source>
        <translation>Se aplican resonancias</translation>
    </message>
    <message>
        <source>Read the notes from your note sliders into the list below, and use them as the pitch sequence for playback.</source>
        <translation>Leer las notas de sus deslizadores de nota en la lista de abajo y usarlas como secuencia de alturas para la reproducción.</translation>
    </message>
    <message>
        <source>Fundamental &amp; Overtones</source>
        <translation>Fundamental &amp; armónicos</translation>
    </message>
    <message>
        <source>The waveform the sound is built from.</source>
        <translation>La forma de onda a partir de la que se construye el sonido.</translation>
    </message>
    <message>
        <source>White Noise (Breathiness):</source>
        <translation>Ruido blanco (voz soplada):</translation>
    </message>
    <message>
        <source>Amount of white noise, for example to simulate a breathy voice.</source>
        <translation>Cantidad de ruido blanco, por ejemplo para simular una voz soplada.</translation>
    </message>
    <message>
        <source>Fundamental:</source>
        <translation>Fundamental:</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Select the movement of the pitch between the &lt;b&gt;from&lt;/b&gt; and the &lt;b&gt;to&lt;/b&gt; note.</source>
        <translation>Seleccionar el movimiento de la altura entre la nota &lt;b&gt;desde&lt;/b&gt; y la nota &lt;b&gt;hasta&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Smoothness:</source>
        <translation>Suavidad:</translation>
    </message>
    <message>
        <source>How gradually the pitch moves from one note to the next.</source>
        <translation>Con qué gradualidad pasa la altura de una nota a la siguiente.</translation>
    </message>
    <message>
        <source>Load from Note Sliders</source>
        <translation>Cargar desde los deslizadores de nota</translation>
    </message>
    <message>
        <source>Return to start</source>
        <translation>Volver al inicio</translation>
    </message>
    <message>
        <source>Move back to the &lt;b&gt;from&lt;/b&gt; note after reaching the &lt;b&gt;to&lt;/b&gt; note.</source>
        <translation>Volver a la nota &lt;b&gt;desde&lt;/b&gt; tras alcanzar la nota &lt;b&gt;hasta&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>from:</source>
        <translation>de:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>a:</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Nota:</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Frecuencia:</translation>
    </message>
    <message>
        <source>Set note from which the pitch movement starts.</source>
        <translation>Definir la nota desde la que empieza el movimiento de altura.</translation>
    </message>
    <message>
        <source>Set the note where the pitch movement ends.</source>
        <translation>Definir la nota en la que termina el movimiento de altura.</translation>
    </message>
    <message>
        <source>Set the frequency where the pitch movement starts.</source>
        <translation>Definir la frecuencia en la que empieza el movimiento de altura.</translation>
    </message>
    <message>
        <source>Set the frequency where the pitch movement ends.</source>
        <translation>Definir la frecuencia en la que termina el movimiento de altura.</translation>
    </message>
    <message>
        <source>Swap from and to</source>
        <translation>Intercambiar desde y hasta</translation>
    </message>
    <message>
        <source>One octave</source>
        <translation>Una octava</translation>
    </message>
    <message>
        <source>The pitch movement spans exactly one octave.</source>
        <translation>El movimiento de altura abarca exactamente una octava.</translation>
    </message>
    <message>
        <source>Add slider for each note</source>
        <translation>Añadir un deslizador por cada nota</translation>
    </message>
    <message>
        <source>Insert a note slider for each generated note.</source>
        <translation>Insertar un deslizador de nota por cada nota generada.</translation>
    </message>
    <message>
        <source>Tempo (Beats per Minute):</source>
        <translation>Tempo (pulsos por minuto):</translation>
    </message>
    <message>
        <source>Beats per Measure:</source>
        <translation>Pulsos por compás:</translation>
    </message>
    <message>
        <source>Minimum Click Duration:</source>
        <translation>Duración mínima del clic:</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>Armónicos</translation>
    </message>
    <message>
        <source>Number of overtones: from 1 (the fundamental only) to all below the maximum frequency.</source>
        <translation>Número de armónicos: desde 1 (solo la fundamental) hasta todos los que están por debajo de la frecuencia máxima.</translation>
    </message>
    <message>
        <source>Distance or ratio between successive overtones.</source>
        <translation>Distancia o relación entre armónicos sucesivos.</translation>
    </message>
    <message>
        <source>Intensity change between successive overtones, in dB. 0: all equally loud; negative: higher overtones are quieter.</source>
        <translation>Cambio de intensidad entre armónicos sucesivos, en dB. 0: todos igual de fuertes; negativo: los armónicos más agudos son más suaves.</translation>
    </message>
    <message>
        <source>Specify the change of intensity (in dB) of successive overtones.</source>
        <translation>Indicar el cambio de intensidad (en dB) de los armónicos sucesivos.</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>Número:</translation>
    </message>
    <message>
        <source>Spacing:</source>
        <translation>Separación:</translation>
    </message>
    <message>
        <source>Amplitude:</source>
        <translation>Amplitud:</translation>
    </message>
    <message>
        <source>Sine Wave</source>
        <translation>Onda sinusoidal</translation>
    </message>
    <message>
        <source>White Noise</source>
        <translation>Ruido blanco</translation>
    </message>
    <message>
        <source>Specify max amount:</source>
        <translation>Indicar la cantidad máxima:</translation>
    </message>
    <message>
        <source>Up to maximum</source>
        <translation>Hasta el máximo</translation>
    </message>
    <message>
        <source>Up to frequency:</source>
        <translation>Hasta la frecuencia:</translation>
    </message>
    <message>
        <source>Harmonic Series</source>
        <translation>Serie armónica</translation>
    </message>
    <message>
        <source>Octaves</source>
        <translation>Octavas</translation>
    </message>
    <message>
        <source>Multiply by:</source>
        <translation>Multiplicar por:</translation>
    </message>
    <message>
        <source>Fundamental factor:</source>
        <translation>Factor de la fundamental:</translation>
    </message>
    <message>
        <source>Tilt (dB/Octave):</source>
        <translation>Inclinación (dB/octava):</translation>
    </message>
    <message>
        <source>dB/Overtone:</source>
        <translation>dB/armónico:</translation>
    </message>
    <message>
        <source>Half intensity/Octave</source>
        <translation>Mitad de intensidad/octava</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Plana</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizada</translation>
    </message>
    <message>
        <source>Strong click:</source>
        <translation>Clic fuerte:</translation>
    </message>
    <message>
        <source>Weak click:</source>
        <translation>Clic débil:</translation>
    </message>
    <message>
        <source>Add overtones up to this frequency (or half the sampling rate, whichever is lower).</source>
        <translation>Añadir armónicos hasta esta frecuencia (o hasta la mitad de la frecuencia de muestreo, lo que sea menor).</translation>
    </message>
    <message>
        <source>&lt;p&gt;A factor of 2.0 gives octaves.&lt;/p&gt;&lt;p&gt;&lt;code&gt;frequency(n)&amp;nbsp;=&amp;nbsp;factor*frequency(n-1)&lt;/code&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Un factor de 2,0 da octavas.&lt;/p&gt;&lt;p&gt;&lt;code&gt;frequency(n)&amp;nbsp;=&amp;nbsp;factor*frequency(n-1)&lt;/code&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A factor of 1.0 gives the harmonic series.&lt;/p&gt;&lt;p&gt;&lt;code&gt;frequency(n)&amp;nbsp;=&amp;nbsp;n*factor*fundamental&lt;/code&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Un factor de 1,0 da la serie armónica.&lt;/p&gt;&lt;p&gt;&lt;code&gt;frequency(n)&amp;nbsp;=&amp;nbsp;n*factor*fundamental&lt;/code&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Create some note sliders, then click &quot;Load from note sliders&quot; to import them.</source>
        <translation>Cree algunos deslizadores de nota y haga clic en &quot;Cargar desde los deslizadores de nota&quot; para importarlos.</translation>
    </message>
    <message>
        <source>Match harmonics</source>
        <translation>Igualar armónicos</translation>
    </message>
    <message>
        <source>To match the harmonics, show the spectrum and place the cursor on a pitch.</source>
        <translation>Para igualar los armónicos, muestre el espectro y coloque el cursor sobre una altura.</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorModulation</name>
    <message>
        <source>Apply modifiers to the pitch of the generated sound.</source>
        <translation>Aplicar modificadores a la altura del sonido generado.</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Aplicar &lt;b&gt;irregularidad&lt;/b&gt; a la &lt;b&gt;altura&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Aplicar una &lt;b&gt;onda sinusoidal&lt;/b&gt; a la &lt;b&gt;altura&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply modifiers to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Aplicar modificadores a la &lt;b&gt;frecuencia&lt;/b&gt; de&lt;br/&gt;la &lt;b&gt;onda sinusoidal&lt;/b&gt; aplicada a la &lt;b&gt;altura&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Aplicar un &lt;b&gt;gradiente&lt;/b&gt; a la &lt;b&gt;frecuencia&lt;/b&gt; de&lt;br/&gt;la &lt;b&gt;onda sinusoidal&lt;/b&gt; aplicada a la &lt;b&gt;altura&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Aplicar &lt;b&gt;irregularidad&lt;/b&gt; a la &lt;b&gt;frecuencia&lt;/b&gt; de&lt;br/&gt;la &lt;b&gt;onda sinusoidal&lt;/b&gt; aplicada a la &lt;b&gt;altura&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Aplicar una &lt;b&gt;onda sinusoidal&lt;/b&gt; a la &lt;b&gt;frecuencia&lt;/b&gt; de&lt;br/&gt;la &lt;b&gt;onda sinusoidal&lt;/b&gt; aplicada a la &lt;b&gt;altura&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply modifiers to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Aplicar modificadores a la &lt;b&gt;amplitud&lt;/b&gt; de&lt;br/&gt;la &lt;b&gt;onda sinusoidal&lt;/b&gt; aplicada a la &lt;b&gt;altura&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Aplicar un &lt;b&gt;gradiente&lt;/b&gt; a la &lt;b&gt;amplitud&lt;/b&gt; de&lt;br/&gt;la &lt;b&gt;onda sinusoidal&lt;/b&gt; aplicada a la &lt;b&gt;altura&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Aplicar &lt;b&gt;irregularidad&lt;/b&gt; a la &lt;b&gt;amplitud&lt;/b&gt; de&lt;br/&gt;la &lt;b&gt;onda sinusoidal&lt;/b&gt; aplicada a la &lt;b&gt;altura&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Aplicar una &lt;b&gt;onda sinusoidal&lt;/b&gt; a la &lt;b&gt;amplitud&lt;/b&gt; de&lt;br/&gt;la &lt;b&gt;onda sinusoidal&lt;/b&gt; aplicada a la &lt;b&gt;altura&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>How the volume of the generated sound is normalized.</source>
        <translation>Cómo se normaliza el volumen del sonido generado.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Aplicar un &lt;b&gt;gradiente&lt;/b&gt; al &lt;b&gt;volumen&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Aplicar &lt;b&gt;irregularidad&lt;/b&gt; al &lt;b&gt;volumen&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Aplicar una &lt;b&gt;onda sinusoidal&lt;/b&gt; al &lt;b&gt;volumen&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply modifiers to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Aplicar modificadores a la &lt;b&gt;frecuencia&lt;/b&gt; de&lt;br/&gt;la &lt;b&gt;onda sinusoidal&lt;/b&gt; aplicada al &lt;b&gt;volumen&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Aplicar un &lt;b&gt;gradiente&lt;/b&gt; a la &lt;b&gt;frecuencia&lt;/b&gt; de&lt;br/&gt;la &lt;b&gt;onda sinusoidal&lt;/b&gt; aplicada al &lt;b&gt;volumen&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Aplicar &lt;b&gt;irregularidad&lt;/b&gt; a la &lt;b&gt;frecuencia&lt;/b&gt; de&lt;br/&gt;la &lt;b&gt;onda sinusoidal&lt;/b&gt; aplicada al &lt;b&gt;volumen&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Aplicar una &lt;b&gt;onda sinusoidal&lt;/b&gt; a la &lt;b&gt;frecuencia&lt;/b&gt; de&lt;br/&gt;la &lt;b&gt;onda sinusoidal&lt;/b&gt; aplicada al &lt;b&gt;volumen&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply modifiers to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Aplicar modificadores a la &lt;b&gt;amplitud&lt;/b&gt; de&lt;br/&gt;la &lt;b&gt;onda sinusoidal&lt;/b&gt; aplicada al &lt;b&gt;volumen&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Aplicar un &lt;b&gt;gradiente&lt;/b&gt; a la &lt;b&gt;amplitud&lt;/b&gt; de&lt;br/&gt;la &lt;b&gt;onda sinusoidal&lt;/b&gt; aplicada al &lt;b&gt;volumen&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Aplicar &lt;b&gt;irregularidad&lt;/b&gt; a la &lt;b&gt;amplitud&lt;/b&gt; de&lt;br/&gt;la &lt;b&gt;onda sinusoidal&lt;/b&gt; aplicada al &lt;b&gt;volumen&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Aplicar una &lt;b&gt;onda sinusoidal&lt;/b&gt; a la &lt;b&gt;amplitud&lt;/b&gt; de&lt;br/&gt;la &lt;b&gt;onda sinusoidal&lt;/b&gt; aplicada al &lt;b&gt;volumen&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Straight line</source>
        <translation>Línea recta</translation>
    </message>
    <message>
        <source>Bell curve</source>
        <translation>Curva de campana</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Escalones</translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation>Modulación</translation>
    </message>
    <message>
        <source>Modifiers:</source>
        <translation>Modificadores:</translation>
    </message>
    <message>
        <source>uncheck all</source>
        <translation>desmarcar todo</translation>
    </message>
    <message>
        <source>Check a modifier to apply it to the generated sound, and select it to change its settings.</source>
        <translation>Marque un modificador para aplicarlo al sonido generado y selecciónelo para cambiar sus ajustes.</translation>
    </message>
    <message>
        <source>Frequency of the generated coherent noise.</source>
        <translation>Frecuencia del ruido coherente generado.</translation>
    </message>
    <message>
        <source>Maximum change caused by the noise: in cents for a frequency (1 octave = 1200 cents), in percent for an amplitude.</source>
        <translation>Cambio máximo causado por el ruido: en cents para una frecuencia (1 octava = 1200 cents), en porcentaje para una amplitud.</translation>
    </message>
    <message>
        <source>Number of overtones of the noise, for example to combine low and high frequency noise.</source>
        <translation>Número de armónicos del ruido, por ejemplo para combinar ruido de baja y de alta frecuencia.</translation>
    </message>
    <message>
        <source>Frequency ratio of successive overtones, like &lt;b&gt;multiply by&lt;/b&gt; for the fundamental.</source>
        <translation>Relación de frecuencia entre armónicos sucesivos, como &lt;b&gt;multiplicar por&lt;/b&gt; para la fundamental.</translation>
    </message>
    <message>
        <source>Intensity change from one noise overtone to the next, in dB, like &lt;b&gt;dB / Overtone&lt;/b&gt; for the fundamental.</source>
        <translation>Cambio de intensidad de un armónico del ruido al siguiente, en dB, como &lt;b&gt;dB / armónico&lt;/b&gt; para la fundamental.</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Frecuencia:</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Rango:</translation>
    </message>
    <message>
        <source>Overtones:</source>
        <translation>Armónicos:</translation>
    </message>
    <message>
        <source>Lacunarity:</source>
        <translation>Lacunaridad:</translation>
    </message>
    <message>
        <source>dB Delta:</source>
        <translation>Delta dB:</translation>
    </message>
    <message>
        <source>Frequency of the generated sine wave.</source>
        <translation>Frecuencia de la onda sinusoidal generada.</translation>
    </message>
    <message>
        <source>Amplitude:</source>
        <translation>Amplitud:</translation>
    </message>
    <message>
        <source>Select the movement of the gradient curve between the &lt;b&gt;from&lt;/b&gt; and the &lt;b&gt;to&lt;/b&gt; values.</source>
        <translation>Seleccionar el movimiento de la curva de gradiente entre los valores &lt;b&gt;desde&lt;/b&gt; y &lt;b&gt;hasta&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Return to start</source>
        <translation>Volver al inicio</translation>
    </message>
    <message>
        <source>Move back to the &lt;b&gt;from&lt;/b&gt; value after reaching the &lt;b&gt;to&lt;/b&gt; value.</source>
        <translation>Volver al valor &lt;b&gt;desde&lt;/b&gt; tras alcanzar el valor &lt;b&gt;hasta&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Lin (%)</source>
        <translation>Lin (%)</translation>
    </message>
    <message>
        <source>Linear: percent of the value; 100% leaves it unchanged.</source>
        <translation>Lineal: porcentaje del valor; 100% lo deja sin cambios.</translation>
    </message>
    <message>
        <source>Logarithmic: dB for the volume, cents for a frequency.</source>
        <translation>Logarítmica: dB para el volumen, cents para una frecuencia.</translation>
    </message>
    <message>
        <source>Set the value where the gradient curve starts.</source>
        <translation>Definir el valor en el que empieza la curva de gradiente.</translation>
    </message>
    <message>
        <source>Set the value where the gradient curve ends.</source>
        <translation>Definir el valor en el que termina la curva de gradiente.</translation>
    </message>
    <message>
        <source>Swap from and to</source>
        <translation>Intercambiar desde y hasta</translation>
    </message>
    <message>
        <source>Steps:</source>
        <translation>Pasos:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>The size of each step, in the unit of &lt;b&gt;from&lt;/b&gt; and &lt;b&gt;to&lt;/b&gt;.</source>
        <translation>El tamaño de cada paso, en la unidad de &lt;b&gt;desde&lt;/b&gt; y &lt;b&gt;hasta&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Escala:</translation>
    </message>
    <message>
        <source>from:</source>
        <translation>de:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>a:</translation>
    </message>
    <message>
        <source>Effective Range:</source>
        <translation>Rango efectivo:</translation>
    </message>
    <message>
        <source>Normalize before resonance filters</source>
        <translation>Normalizar antes de los filtros de resonancia</translation>
    </message>
    <message>
        <source>Compare resonance settings by their relative strength. Start with a low level, such as -40 dB, to avoid clipping.</source>
        <translation>Comparar los ajustes de resonancia por su intensidad relativa. Empiece con un nivel bajo, como -40 dB, para evitar la saturación.</translation>
    </message>
    <message>
        <source>Normalize after resonance filters</source>
        <translation>Normalizar después de los filtros de resonancia</translation>
    </message>
    <message>
        <source>Don&apos;t normalize</source>
        <translation>No normalizar</translation>
    </message>
    <message>
        <source>Target level of the normalization, in dB.</source>
        <translation>Nivel objetivo de la normalización, en dB.</translation>
    </message>
    <message>
        <source>Compress dynamic range</source>
        <translation>Comprimir el rango dinámico</translation>
    </message>
    <message>
        <source>Normalize the volume over the interval below.</source>
        <translation>Normalizar el volumen a lo largo del intervalo de abajo.</translation>
    </message>
    <message>
        <source>Time over which the volume is normalized: short flattens the volume, long keeps the dynamics.</source>
        <translation>Tiempo sobre el que se normaliza el volumen: corto aplana el volumen, largo conserva la dinámica.</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Nivel:</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>Intervalo:</translation>
    </message>
    <message>
        <source>Frequency (Pitch)</source>
        <translation>Frecuencia (altura)</translation>
    </message>
    <message>
        <source>Amplitude (Volume)</source>
        <translation>Amplitud (volumen)</translation>
    </message>
    <message>
        <source>Irregularity</source>
        <translation>Irregularidad</translation>
    </message>
    <message>
        <source>Sine Wave</source>
        <translation>Onda sinusoidal</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitud</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Gradiente</translation>
    </message>
    <message>
        <source>How far the frequency goes up and down, in cents (1 octave = 1200 cents).</source>
        <translation>Cuánto sube y baja la frecuencia, en cents (1 octava = 1200 cents).</translation>
    </message>
    <message>
        <source>How far the volume goes up and down, in dB.</source>
        <translation>Cuánto sube y baja el volumen, en dB.</translation>
    </message>
    <message>
        <source>How far the amplitude goes up and down, in percent.</source>
        <translation>Cuánto sube y baja la amplitud, en porcentaje.</translation>
    </message>
    <message>
        <source>Steps (from pitch):</source>
        <translation>Pasos (desde la altura):</translation>
    </message>
    <message>
        <source>Number of steps is determined by the Fundamental Pitch Type.</source>
        <translation>El número de pasos lo determina el tipo de altura fundamental.</translation>
    </message>
    <message>
        <source>Number of discrete steps in the gradient.</source>
        <translation>Número de pasos discretos del gradiente.</translation>
    </message>
    <message>
        <source>cent</source>
        <translation>cent</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>log (%1)</source>
        <translation>log (%1)</translation>
    </message>
    <message>
        <source>%1 dB to %2 dB</source>
        <translation>%1 dB a %2 dB</translation>
    </message>
    <message>
        <source>%1 cent to %2 cent</source>
        <translation>%1 cent a %2 cent</translation>
    </message>
    <message>
        <source>(%1 Hz to %2 Hz)</source>
        <translation>(%1 Hz a %2 Hz)</translation>
    </message>
    <message>
        <source>%1% to %2%</source>
        <translation>%1% a %2%</translation>
    </message>
    <message>
        <source>(%1 to %2 dB)</source>
        <translation>(%1 a %2 dB)</translation>
    </message>
    <message>
        <source>(%1 cent to %2 cent)</source>
        <translation>(%1 cent a %2 cent)</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorProfiles</name>
    <message>
        <source>Imported the profile &quot;%1&quot;.</source>
        <translation>Se importó el perfil &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Imported %1 profiles.</source>
        <translation>Se importaron %1 perfiles.</translation>
    </message>
    <message>
        <source>%1 items were skipped because they already exist.</source>
        <translation>Se omitieron %1 elementos porque ya existen.</translation>
    </message>
    <message>
        <source>Errors:</source>
        <translation>Errores:</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Generator Profiles</source>
        <translation>Perfiles del generador</translation>
    </message>
    <message>
        <source>Import profiles from a file.</source>
        <translation>Importar perfiles desde un archivo.</translation>
    </message>
    <message>
        <source>Export selected profiles to a file.</source>
        <translation>Exportar los perfiles seleccionados a un archivo.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Open the online manual for this dialog.</source>
        <translation>Abrir el manual en línea de este diálogo.</translation>
    </message>
    <message>
        <source>Selected: &quot;%1&quot;</source>
        <translation>Seleccionado: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 items selected</source>
        <translation>%1 elementos seleccionados</translation>
    </message>
    <message>
        <source>No items selected</source>
        <translation>Ningún elemento seleccionado</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>Confirmar eliminación</translation>
    </message>
    <message>
        <source>Delete selected %1 profiles?</source>
        <translation>¿Eliminar los %1 perfiles seleccionados?</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>¿Eliminar &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Export File</source>
        <translation>Exportar archivo</translation>
    </message>
    <message>
        <source>Export Profiles</source>
        <translation>Exportar perfiles</translation>
    </message>
    <message>
        <source>Import File</source>
        <translation>Importar archivo</translation>
    </message>
    <message>
        <source>Profile Import</source>
        <translation>Importación de perfiles</translation>
    </message>
    <message>
        <source>No profiles were imported. The file may have been invalid or empty.</source>
        <translation>No se importó ningún perfil. Puede que el archivo no fuera válido o estuviera vacío.</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorResonances</name>
    <message>
        <source>&lt;p&gt;To create resonance path nodes, click the %1 icon, then the &lt;b&gt;Vowel Chart&lt;/b&gt;. Click a node to set its resonances.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Para crear nodos de trayectoria de resonancia, haga clic en el icono %1 y luego en el &lt;b&gt;diagrama vocálico&lt;/b&gt;. Haga clic en un nodo para definir sus resonancias.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Match smoothed spectrum</source>
        <translation>Igualar el espectro suavizado</translation>
    </message>
    <message>
        <source>Load default resonances</source>
        <translation>Cargar resonancias predeterminadas</translation>
    </message>
    <message>
        <source>Reset Bandwidths</source>
        <translation>Restablecer anchos de banda</translation>
    </message>
    <message>
        <source>Reset Gains</source>
        <translation>Restablecer ganancias</translation>
    </message>
    <message>
        <source>Resonances</source>
        <translation>Resonancias</translation>
    </message>
    <message>
        <source>Apply resonances</source>
        <translation>Aplicar resonancias</translation>
    </message>
    <message>
        <source>Filter the generated sound through these resonances.</source>
        <translation>Filtrar el sonido generado a través de estas resonancias.</translation>
    </message>
    <message>
        <source>Show Vowel Chart</source>
        <translation>Mostrar el diagrama vocálico</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Línea de tiempo</translation>
    </message>
    <message>
        <source>Selected:</source>
        <translation>Seleccionado:</translation>
    </message>
    <message>
        <source>(5.0 s)</source>
        <translation>(5,0 s)</translation>
    </message>
    <message>
        <source>Transition Smoothness:</source>
        <translation>Suavidad de transición:</translation>
    </message>
    <message>
        <source>How gradually the resonances change from this node to the next.</source>
        <translation>Con qué gradualidad cambian las resonancias de este nodo al siguiente.</translation>
    </message>
    <message>
        <source>Load Pitch Steps</source>
        <translation>Cargar pasos de altura</translation>
    </message>
    <message>
        <source>Show resonance curve</source>
        <translation>Mostrar la curva de resonancia</translation>
    </message>
    <message>
        <source>Show rulers for the resonances on the Frequency Scale; drag them to change the resonances.</source>
        <translation>Mostrar reglas para las resonancias en la escala de frecuencia; arrástrelas para cambiar las resonancias.</translation>
    </message>
    <message>
        <source>Manage Resonances</source>
        <translation>Gestionar resonancias</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1s</translation>
    </message>
    <message>
        <source>To use this button, select a stepwise fundamental pitch type.</source>
        <translation>Para usar este botón, seleccione un tipo de altura fundamental escalonado.</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorSettings</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Frecuencia de muestreo:</translation>
    </message>
    <message>
        <source>Resonance Intensity Scale</source>
        <translation>Escala de intensidad de resonancias</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Superior:</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Rango:</translation>
    </message>
</context>
<context>
    <name>TrackpadDialog</name>
    <message>
        <source>Zoom the axis you pinch along: horizontal for time, vertical for frequency, diagonal for both.</source>
        <translation>Hacer zoom en el eje a lo largo del cual pellizca: horizontal para el tiempo, vertical para la frecuencia, diagonal para ambos.</translation>
    </message>
    <message>
        <source>Ignore the pinch direction and zoom the primary axis, like the mouse wheel.</source>
        <translation>Ignorar la dirección del pellizco y hacer zoom en el eje principal, como la rueda del ratón.</translation>
    </message>
    <message>
        <source>While pinching or scrolling, show an arrow over the view that names what the gesture changes.</source>
        <translation>Al pellizcar o desplazarse, mostrar una flecha sobre la vista que indica qué cambia el gesto.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Pinch sensitivity: %1%</source>
        <translation>Sensibilidad del pellizco: %1%</translation>
    </message>
    <message>
        <source>Zoom the axis you pinch along</source>
        <translation>Zoom en el eje a lo largo del cual pellizca</translation>
    </message>
    <message>
        <source>Hold %1 while pinching to zoom the other axis: a horizontal pinch then zooms the vertical axis, and a vertical pinch the horizontal one.</source>
        <translation>Mantenga %1 al pellizcar para hacer zoom en el otro eje: un pellizco horizontal hace zoom en el eje vertical y un pellizco vertical en el horizontal.</translation>
    </message>
    <message>
        <source>Zoom primary axis</source>
        <translation>Zoom del eje principal</translation>
    </message>
    <message>
        <source>Hold %1 while pinching to zoom the other axis: frequency on the spectrogram, intensity on the spectrum.</source>
        <translation>Mantenga %1 al pellizcar para hacer zoom en el otro eje: frecuencia en el espectrograma, intensidad en el espectro.</translation>
    </message>
</context>
<context>
    <name>TrackpadForm</name>
    <message>
        <source>Trackpad</source>
        <translation>Trackpad</translation>
    </message>
    <message>
        <source>Pinch to Zoom</source>
        <translation>Pellizcar para hacer zoom</translation>
    </message>
    <message>
        <source>Pinch to zoom is turned off in System Settings › Trackpad › Scroll &amp; Zoom, so pinching has no effect here.</source>
        <translation>Pellizcar para hacer zoom está desactivado en Ajustes del Sistema › Trackpad › Desplazar y acercar, así que pellizcar no tiene efecto aquí.</translation>
    </message>
    <message>
        <source>Directional pinch</source>
        <translation>Pellizco direccional</translation>
    </message>
    <message>
        <source>distinguish vertical, horizontal, and diagonal pinch</source>
        <translation>distinguir pellizco vertical, horizontal y diagonal</translation>
    </message>
    <message>
        <source>Simple pinch</source>
        <translation>Pellizco simple</translation>
    </message>
    <message>
        <source>any pinch zooms the primary axis</source>
        <translation>cualquier pellizco hace zoom en el eje principal</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Sensibilidad</translation>
    </message>
    <message>
        <source>100 %</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>Keyboard Modifiers</source>
        <translation>Modificadores de teclado</translation>
    </message>
    <message>
        <source>Pinch</source>
        <translation>Pellizco</translation>
    </message>
    <message>
        <source>(no modifier)</source>
        <translation>(sin modificador)</translation>
    </message>
    <message>
        <source>Zoom the other axis</source>
        <translation>Zoom en el otro eje</translation>
    </message>
    <message>
        <source>Gesture Help</source>
        <translation>Ayuda de gestos</translation>
    </message>
    <message>
        <source>Show help overlay</source>
        <translation>Mostrar la ayuda superpuesta</translation>
    </message>
    <message>
        <source>(also on the Help menu)</source>
        <translation>(también en el menú Ayuda)</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Restablecer valores predeterminados</translation>
    </message>
</context>
<context>
    <name>TrevalonGraphView</name>
    <message>
        <source>The selected file is read-only and cannot be modified.
Please pick a different name.</source>
        <translation>El archivo seleccionado es de solo lectura y no se puede modificar.
Elija otro nombre.</translation>
    </message>
    <message>
        <source>Saving as a Project</source>
        <translation>Guardar como proyecto</translation>
    </message>
    <message>
        <source>Your edits are kept in a project, so your original file stays untouched and you can keep editing.</source>
        <translation>Sus ediciones se conservan en un proyecto, así que su archivo original queda intacto y puede seguir editando.</translation>
    </message>
    <message>
        <source>To create a finished video file you can share, use the Export Video command.</source>
        <translation>Para crear un archivo de vídeo terminado que pueda compartir, use el comando Exportar vídeo.</translation>
    </message>
    <message>
        <source>To create a finished audio file you can share, use the Export Audio command.</source>
        <translation>Para crear un archivo de audio terminado que pueda compartir, use el comando Exportar audio.</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>No volver a mostrar</translation>
    </message>
    <message>
        <source>Wav - uncompressed (*.wav)</source>
        <translation>Wav - sin comprimir (*.wav)</translation>
    </message>
    <message>
        <source>Flac - lossless compression (*.flac)</source>
        <translation>Flac - compresión sin pérdida (*.flac)</translation>
    </message>
    <message>
        <source>MP3 - lossy compression (*.mp3)</source>
        <translation>MP3 - compresión con pérdida (*.mp3)</translation>
    </message>
    <message>
        <source>Ogg - lossy compression (*.ogg *.oga)</source>
        <translation>Ogg - compresión con pérdida (*.ogg *.oga)</translation>
    </message>
</context>
<context>
    <name>UndoRedoMenu</name>
    <message numerus="yes">
        <source>Redo %n action(s)</source>
        <translation>
            <numerusform>Rehacer %n acción</numerusform>
            <numerusform>Rehacer %n acciones</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undo %n action(s)</source>
        <translation>
            <numerusform>Deshacer %n acción</numerusform>
            <numerusform>Deshacer %n acciones</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>You are up to date: no newer version is available.</source>
        <translation>Está al día: no hay ninguna versión más reciente disponible.</translation>
    </message>
    <message>
        <source>Version %1 is available. Download it now?</source>
        <translation>La versión %1 está disponible. ¿Descargarla ahora?</translation>
    </message>
</context>
<context>
    <name>UserContentTranslator</name>
    <message>
        <source>01 Sine Wave</source>
        <translation>01 Onda sinusoidal</translation>
    </message>
    <message>
        <source>02a Sawtooth Wave</source>
        <translation>02a Onda en diente de sierra</translation>
    </message>
    <message>
        <source>02b Smooth Sawtooth Wave</source>
        <translation>02b Onda en diente de sierra suavizada</translation>
    </message>
    <message>
        <source>03 Impulse Train</source>
        <translation>03 Tren de impulsos</translation>
    </message>
    <message>
        <source>04 Square Wave</source>
        <translation>04 Onda cuadrada</translation>
    </message>
    <message>
        <source>05 Stepped Intensity Scale</source>
        <translation>05 Escala de intensidad escalonada</translation>
    </message>
    <message>
        <source>1 Minimal Toolbar</source>
        <translation>1 Barra de herramientas mínima</translation>
    </message>
    <message>
        <source>1.Resonance Frequency</source>
        <translation>1.ª frecuencia de resonancia</translation>
    </message>
    <message>
        <source>2 Single Row Toolbar</source>
        <translation>2 Barra de herramientas de una fila</translation>
    </message>
    <message>
        <source>2.Resonance Frequency</source>
        <translation>2.ª frecuencia de resonancia</translation>
    </message>
    <message>
        <source>3 Standard Toolbar</source>
        <translation>3 Barra de herramientas estándar</translation>
    </message>
    <message>
        <source>3.Resonance Frequency</source>
        <translation>3.ª frecuencia de resonancia</translation>
    </message>
    <message>
        <source>4 Full Toolbar</source>
        <translation>4 Barra de herramientas completa</translation>
    </message>
    <message>
        <source>All Planetary Tones</source>
        <translation>Todos los tonos planetarios</translation>
    </message>
    <message>
        <source>All harmonics have same intensity, to simulate Vocal Fry</source>
        <translation>Todos los armónicos tienen la misma intensidad, para simular el vocal fry</translation>
    </message>
    <message>
        <source>All toolbars and buttons shown</source>
        <translation>Se muestran todas las barras de herramientas y botones</translation>
    </message>
    <message>
        <source>Alpha Waves</source>
        <translation>Ondas alfa</translation>
    </message>
    <message>
        <source>Alto</source>
        <translation>Contralto</translation>
    </message>
    <message>
        <source>American vowels</source>
        <translation>Vocales estadounidenses</translation>
    </message>
    <message>
        <source>Analyze non-harmonic sounds with highest frequency accuracy (Ultra-Narrowband)</source>
        <translation>Analizar sonidos no armónicos con la máxima precisión de frecuencia (banda ultraestrecha)</translation>
    </message>
    <message>
        <source>Analyze the singing voice with a narrowband spectrum to show the harmonics</source>
        <translation>Analizar la voz cantada con un espectro de banda estrecha para mostrar los armónicos</translation>
    </message>
    <message>
        <source>Apsides Rotation</source>
        <translation>Rotación de los ápsides</translation>
    </message>
    <message>
        <source>Basic Waveforms</source>
        <translation>Formas de onda básicas</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>Bio-Rhythm Body</source>
        <translation>Biorritmo del cuerpo</translation>
    </message>
    <message>
        <source>Bio-Rhythm Soul</source>
        <translation>Biorritmo del alma</translation>
    </message>
    <message>
        <source>Black and White</source>
        <translation>Blanco y negro</translation>
    </message>
    <message>
        <source>Black on White Background</source>
        <translation>Negro sobre fondo blanco</translation>
    </message>
    <message>
        <source>Black on White Background 2</source>
        <translation>Negro sobre fondo blanco 2</translation>
    </message>
    <message>
        <source>Blue-Dark Orange</source>
        <translation>Azul-naranja oscuro</translation>
    </message>
    <message>
        <source>Blue-Green</source>
        <translation>Azul-verde</translation>
    </message>
    <message>
        <source>Blue-Orange</source>
        <translation>Azul-naranja</translation>
    </message>
    <message>
        <source>Broadband spectrum with very high temporal resolution that emphasizes glottal cycles and formants</source>
        <translation>Espectro de banda ancha con muy alta resolución temporal que resalta los ciclos glóticos y los formantes</translation>
    </message>
    <message>
        <source>Brown-Blue</source>
        <translation>Marrón-azul</translation>
    </message>
    <message>
        <source>C2-C8 / 65-4186 Hz, log</source>
        <translation>C2-C8 / 65-4186 Hz, log</translation>
    </message>
    <message>
        <source>CMRMap</source>
        <translation>CMRMap</translation>
    </message>
    <message>
        <source>Cherry</source>
        <translation>Cereza</translation>
    </message>
    <message>
        <source>Chiron</source>
        <translation>Quirón</translation>
    </message>
    <message>
        <source>Continuous tone with slight vibrato</source>
        <translation>Tono continuo con ligero vibrato</translation>
    </message>
    <message>
        <source>Culmination Period</source>
        <translation>Período de culminación</translation>
    </message>
    <message>
        <source>Dark Orange</source>
        <translation>Naranja oscuro</translation>
    </message>
    <message>
        <source>Default Settings</source>
        <translation>Ajustes predeterminados</translation>
    </message>
    <message>
        <source>Dolphin</source>
        <translation>Delfín</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Tierra</translation>
    </message>
    <message>
        <source>Earth (OM)</source>
        <translation>Tierra (OM)</translation>
    </message>
    <message>
        <source>Earth Tones</source>
        <translation>Tonos de la Tierra</translation>
    </message>
    <message>
        <source>Earth: Platonic Year</source>
        <translation>Tierra: año platónico</translation>
    </message>
    <message>
        <source>Earth: Sideric Day</source>
        <translation>Tierra: día sidéreo</translation>
    </message>
    <message>
        <source>Earth: Sideric Year (OM)</source>
        <translation>Tierra: año sidéreo (OM)</translation>
    </message>
    <message>
        <source>Earth: Synodic Day</source>
        <translation>Tierra: día sinódico</translation>
    </message>
    <message>
        <source>Earth: Tropical Year</source>
        <translation>Tierra: año trópico</translation>
    </message>
    <message>
        <source>Empty vowel chart</source>
        <translation>Diagrama vocálico vacío</translation>
    </message>
    <message>
        <source>Eros</source>
        <translation>Eros</translation>
    </message>
    <message>
        <source>Factory Settings</source>
        <translation>Ajustes de fábrica</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Mujer</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Fuego</translation>
    </message>
    <message>
        <source>French vowels</source>
        <translation>Vocales francesas</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Completo</translation>
    </message>
    <message>
        <source>Geomagnetic Field</source>
        <translation>Campo geomagnético</translation>
    </message>
    <message>
        <source>German vowels</source>
        <translation>Vocales alemanas</translation>
    </message>
    <message>
        <source>Gongs / Singing Bowls</source>
        <translation>Gongs / cuencos tibetanos</translation>
    </message>
    <message>
        <source>Grey-Blue</source>
        <translation>Gris-azul</translation>
    </message>
    <message>
        <source>High clarity threshold for analyzing speech</source>
        <translation>Umbral de claridad alto para analizar el habla</translation>
    </message>
    <message>
        <source>Hopi Heart Tone</source>
        <translation>Tono del corazón hopi</translation>
    </message>
    <message>
        <source>Hydrogen Gamma</source>
        <translation>Hidrógeno gamma</translation>
    </message>
    <message>
        <source>Inferno</source>
        <translation>Inferno</translation>
    </message>
    <message>
        <source>Infinite harmonics with -6 dB per overtone</source>
        <translation>Armónicos infinitos con -6 dB por armónico</translation>
    </message>
    <message>
        <source>Infinite harmonics with half intensity per octave</source>
        <translation>Armónicos infinitos con la mitad de intensidad por octava</translation>
    </message>
    <message>
        <source>Italian vowels</source>
        <translation>Vocales italianas</translation>
    </message>
    <message>
        <source>Japanese vowels</source>
        <translation>Vocales japonesas</translation>
    </message>
    <message>
        <source>Jet</source>
        <translation>Jet</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Júpiter</translation>
    </message>
    <message>
        <source>Just the earth tones</source>
        <translation>Solo los tonos de la Tierra</translation>
    </message>
    <message>
        <source>Just the moon tones</source>
        <translation>Solo los tonos de la Luna</translation>
    </message>
    <message>
        <source>L/R/J-Technique</source>
        <translation>Técnica L/R/J</translation>
    </message>
    <message>
        <source>Lilith</source>
        <translation>Lilith</translation>
    </message>
    <message>
        <source>Linear frequency scale and horizontal spectrum</source>
        <translation>Escala de frecuencia lineal y espectro horizontal</translation>
    </message>
    <message>
        <source>Logarithmic frequency scale and vertical spectrum</source>
        <translation>Escala de frecuencia logarítmica y espectro vertical</translation>
    </message>
    <message>
        <source>Lumina</source>
        <translation>Lumina</translation>
    </message>
    <message>
        <source>Lumina2</source>
        <translation>Lumina2</translation>
    </message>
    <message>
        <source>Magma</source>
        <translation>Magma</translation>
    </message>
    <message>
        <source>Major triad</source>
        <translation>Tríada mayor</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Hombre</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Marte</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Mercurio</translation>
    </message>
    <message>
        <source>Metonic Cycle</source>
        <translation>Ciclo metónico</translation>
    </message>
    <message>
        <source>Minimal</source>
        <translation>Mínima</translation>
    </message>
    <message>
        <source>Minimalistic toolbar with very few buttons</source>
        <translation>Barra de herramientas minimalista con muy pocos botones</translation>
    </message>
    <message>
        <source>Minor triad (female)</source>
        <translation>Tríada menor (mujer)</translation>
    </message>
    <message>
        <source>Minor triad (male)</source>
        <translation>Tríada menor (hombre)</translation>
    </message>
    <message>
        <source>Moon Knot</source>
        <translation>Nodo lunar</translation>
    </message>
    <message>
        <source>Moon Tones</source>
        <translation>Tonos de la Luna</translation>
    </message>
    <message>
        <source>Moon: Apsides Rotation</source>
        <translation>Luna: rotación de los ápsides</translation>
    </message>
    <message>
        <source>Moon: Culmination Period</source>
        <translation>Luna: período de culminación</translation>
    </message>
    <message>
        <source>Moon: Metonic Cycle</source>
        <translation>Luna: ciclo metónico</translation>
    </message>
    <message>
        <source>Moon: Saros Period</source>
        <translation>Luna: período de saros</translation>
    </message>
    <message>
        <source>Moon: Sideric Month</source>
        <translation>Luna: mes sidéreo</translation>
    </message>
    <message>
        <source>Moon: Synodic Month</source>
        <translation>Luna: mes sinódico</translation>
    </message>
    <message>
        <source>Moving second resonance across harmonic scale</source>
        <translation>Segunda resonancia que se mueve a lo largo de la escala armónica</translation>
    </message>
    <message>
        <source>NG-Techn.</source>
        <translation>Técn. NG</translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation>Neptuno</translation>
    </message>
    <message>
        <source>OneLine</source>
        <translation>Una línea</translation>
    </message>
    <message>
        <source>Overtones</source>
        <translation>Armónicos</translation>
    </message>
    <message>
        <source>Planetary Tones</source>
        <translation>Tonos planetarios</translation>
    </message>
    <message>
        <source>Planetary Tones (extended)</source>
        <translation>Tonos planetarios (ampliado)</translation>
    </message>
    <message>
        <source>Plasma</source>
        <translation>Plasma</translation>
    </message>
    <message>
        <source>Platonic Year</source>
        <translation>Año platónico</translation>
    </message>
    <message>
        <source>Pluto</source>
        <translation>Plutón</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Preajustes</translation>
    </message>
    <message>
        <source>Quickstart</source>
        <translation>Inicio rápido</translation>
    </message>
    <message>
        <source>Quickstart Toolbar</source>
        <translation>Barra de herramientas de inicio rápido</translation>
    </message>
    <message>
        <source>Rainbow</source>
        <translation>Arcoíris</translation>
    </message>
    <message>
        <source>Rainbow2</source>
        <translation>Arcoíris2</translation>
    </message>
    <message>
        <source>Reduced toolbar that fits in one row of buttons</source>
        <translation>Barra de herramientas reducida que cabe en una fila de botones</translation>
    </message>
    <message>
        <source>Reset everything to standard settings</source>
        <translation>Restablecer todo a los ajustes estándar</translation>
    </message>
    <message>
        <source>SATB</source>
        <translation>SATB</translation>
    </message>
    <message>
        <source>SATB vocal ranges</source>
        <translation>Tesituras SATB</translation>
    </message>
    <message>
        <source>SATB vocal ranges and singable overtones</source>
        <translation>Tesituras SATB y armónicos cantables</translation>
    </message>
    <message>
        <source>SATB vocal ranges and singable overtones by technique</source>
        <translation>Tesituras SATB y armónicos cantables por técnica</translation>
    </message>
    <message>
        <source>SATB vocal ranges, resonance frequencies and singable overtones</source>
        <translation>Tesituras SATB, frecuencias de resonancia y armónicos cantables</translation>
    </message>
    <message>
        <source>SATB vocal ranges, resonance frequencies and singer&apos;s formant</source>
        <translation>Tesituras SATB, frecuencias de resonancia y formante del cantante</translation>
    </message>
    <message>
        <source>SATB+Overtones by Technique</source>
        <translation>SATB+armónicos por técnica</translation>
    </message>
    <message>
        <source>SATB+Resonances</source>
        <translation>SATB+resonancias</translation>
    </message>
    <message>
        <source>SATB+Resonances+Overtones</source>
        <translation>SATB+resonancias+armónicos</translation>
    </message>
    <message>
        <source>Saros Period</source>
        <translation>Período de saros</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Saturno</translation>
    </message>
    <message>
        <source>Scale with 6 dB of intensity increase per step</source>
        <translation>Escala con 6 dB de aumento de intensidad por paso</translation>
    </message>
    <message>
        <source>Schumann Resonance</source>
        <translation>Resonancia Schumann</translation>
    </message>
    <message>
        <source>Settings for the Quickstart Tutorial</source>
        <translation>Ajustes para el tutorial de inicio rápido</translation>
    </message>
    <message>
        <source>Sideric Day</source>
        <translation>Día sidéreo</translation>
    </message>
    <message>
        <source>Sideric Month</source>
        <translation>Mes sidéreo</translation>
    </message>
    <message>
        <source>Sideric Year</source>
        <translation>Año sidéreo</translation>
    </message>
    <message>
        <source>Sinebow</source>
        <translation>Sinebow</translation>
    </message>
    <message>
        <source>Singable Overtones</source>
        <translation>Armónicos cantables</translation>
    </message>
    <message>
        <source>Singer&apos;s Formant</source>
        <translation>Formante del cantante</translation>
    </message>
    <message>
        <source>Singing</source>
        <translation>Canto</translation>
    </message>
    <message>
        <source>Singing - Narrowband</source>
        <translation>Canto - banda estrecha</translation>
    </message>
    <message>
        <source>Singing Voice Ranges</source>
        <translation>Tesituras de la voz cantada</translation>
    </message>
    <message>
        <source>Single sine wave with no harmonics</source>
        <translation>Una sola onda sinusoidal sin armónicos</translation>
    </message>
    <message>
        <source>Slow ascending pitch</source>
        <translation>Altura ascendente lenta</translation>
    </message>
    <message>
        <source>Soprano</source>
        <translation>Soprano</translation>
    </message>
    <message>
        <source>Speaking Voice Ranges</source>
        <translation>Rangos de la voz hablada</translation>
    </message>
    <message>
        <source>Special</source>
        <translation>Especial</translation>
    </message>
    <message>
        <source>Spectral</source>
        <translation>Spectral</translation>
    </message>
    <message>
        <source>Spectral2</source>
        <translation>Spectral2</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Habla</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Standard Frequency Range</source>
        <translation>Rango de frecuencias estándar</translation>
    </message>
    <message>
        <source>Standard Time Zoom</source>
        <translation>Zoom de tiempo estándar</translation>
    </message>
    <message>
        <source>Standard Toolbar, Window Layout, and Analyzer Settings</source>
        <translation>Barra de herramientas, disposición de ventanas y ajustes del analizador estándar</translation>
    </message>
    <message>
        <source>Steady tone</source>
        <translation>Tono sostenido</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Swedish vowels</source>
        <translation>Vocales suecas</translation>
    </message>
    <message>
        <source>Synodic Day</source>
        <translation>Día sinódico</translation>
    </message>
    <message>
        <source>Synodic Month</source>
        <translation>Mes sinódico</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Temperature2</source>
        <translation>Temperatura2</translation>
    </message>
    <message>
        <source>Temperature3</source>
        <translation>Temperatura3</translation>
    </message>
    <message>
        <source>Temperature4</source>
        <translation>Temperatura4</translation>
    </message>
    <message>
        <source>Tenor</source>
        <translation>Tenor</translation>
    </message>
    <message>
        <source>Theta Waves</source>
        <translation>Ondas theta</translation>
    </message>
    <message>
        <source>Toolbar with most common buttons. Uses two rows.</source>
        <translation>Barra de herramientas con los botones más habituales. Usa dos filas.</translation>
    </message>
    <message>
        <source>Tropical Year</source>
        <translation>Año trópico</translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation>Urano</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Venus</translation>
    </message>
    <message>
        <source>Viridis</source>
        <translation>Viridis</translation>
    </message>
    <message>
        <source>Visible time range of 10.0 seconds</source>
        <translation>Intervalo de tiempo visible de 10,0 segundos</translation>
    </message>
    <message>
        <source>Tonaspect</source>
        <translation>Tonaspect</translation>
    </message>
    <message>
        <source>Tonaspect Lin Layout</source>
        <translation>Tonaspect disposición lin</translation>
    </message>
    <message>
        <source>Tonaspect Log Layout</source>
        <translation>Tonaspect disposición log</translation>
    </message>
    <message>
        <source>Tonaspect Video</source>
        <translation>Tonaspect Video</translation>
    </message>
    <message>
        <source>Voice - Broadband</source>
        <translation>Voz - banda ancha</translation>
    </message>
    <message>
        <source>Vowel Sequence</source>
        <translation>Secuencia de vocales</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Agua</translation>
    </message>
    <message>
        <source>White Background</source>
        <translation>Fondo blanco</translation>
    </message>
    <message>
        <source>Window Layouts</source>
        <translation>Disposiciones de ventanas</translation>
    </message>
    <message>
        <source>You - Oui</source>
        <translation>You - Oui</translation>
    </message>
    <message>
        <source>ascending scale with continuous pitch</source>
        <translation>escala ascendente con altura continua</translation>
    </message>
    <message>
        <source>de - female</source>
        <translation>de - mujer</translation>
    </message>
    <message>
        <source>de - male</source>
        <translation>de - hombre</translation>
    </message>
    <message>
        <source>evenly spaced articulatory IPA symbols</source>
        <translation>símbolos AFI articulatorios espaciados uniformemente</translation>
    </message>
    <message>
        <source>ja - female</source>
        <translation>ja - mujer</translation>
    </message>
    <message>
        <source>no vowels</source>
        <translation>sin vocales</translation>
    </message>
    <message>
        <source>singing major triad</source>
        <translation>tríada mayor cantada</translation>
    </message>
    <message>
        <source>singing minor triad with a female voice</source>
        <translation>tríada menor cantada con voz de mujer</translation>
    </message>
    <message>
        <source>singing minor triad with a male voice</source>
        <translation>tríada menor cantada con voz de hombre</translation>
    </message>
    <message>
        <source>singing vowels with vibrato</source>
        <translation>vocales cantadas con vibrato</translation>
    </message>
    <message>
        <source>us - children</source>
        <translation>us - niños</translation>
    </message>
    <message>
        <source>us - female</source>
        <translation>us - mujer</translation>
    </message>
    <message>
        <source>us - male</source>
        <translation>us - hombre</translation>
    </message>
    <message>
        <source>after Bellaune-Tormis</source>
        <translation>según Bellaune-Tormis</translation>
    </message>
    <message>
        <source>after Brenkel</source>
        <translation>según Brenkel</translation>
    </message>
    <message>
        <source>after Carvey</source>
        <translation>según Carvey</translation>
    </message>
    <message>
        <source>after Duclerc</source>
        <translation>según Duclerc</translation>
    </message>
    <message>
        <source>after Ekvall</source>
        <translation>según Ekvall</translation>
    </message>
    <message>
        <source>after Lam Quoc Vien</source>
        <translation>según Lam Quoc Vien</translation>
    </message>
    <message>
        <source>after Ludmoss</source>
        <translation>según Ludmoss</translation>
    </message>
    <message>
        <source>after Olvando Vardello</source>
        <translation>según Olvando Vardello</translation>
    </message>
    <message>
        <source>after Prestbury</source>
        <translation>según Prestbury</translation>
    </message>
    <message>
        <source>after Quennford 1995</source>
        <translation>según Quennford 1995</translation>
    </message>
    <message>
        <source>after Sayuna Morikane</source>
        <translation>según Sayuna Morikane</translation>
    </message>
    <message>
        <source>after Wardelhof/Kranstedt</source>
        <translation>según Wardelhof/Kranstedt</translation>
    </message>
    <message>
        <source>de – Brenkel</source>
        <translation>de – Brenkel</translation>
    </message>
    <message>
        <source>de – Ludmoss</source>
        <translation>de – Ludmoss</translation>
    </message>
    <message>
        <source>experimental – Tovin</source>
        <translation>experimental – Tovin</translation>
    </message>
    <message>
        <source>fr – Bellaune-Tormis</source>
        <translation>fr – Bellaune-Tormis</translation>
    </message>
    <message>
        <source>fr – Carvey</source>
        <translation>fr – Carvey</translation>
    </message>
    <message>
        <source>fr – Duclerc</source>
        <translation>fr – Duclerc</translation>
    </message>
    <message>
        <source>fr – Lam Quoc Vien</source>
        <translation>fr – Lam Quoc Vien</translation>
    </message>
    <message>
        <source>it - Vardello</source>
        <translation>it - Vardello</translation>
    </message>
    <message>
        <source>se – Ekvall</source>
        <translation>se – Ekvall</translation>
    </message>
    <message>
        <source>us – Prestbury</source>
        <translation>us – Prestbury</translation>
    </message>
    <message>
        <source>Tones of the planets&apos; orbital periods raised by octaves into the audible range, after the published tables of planetary tones</source>
        <translation>Tonos de los períodos orbitales de los planetas elevados por octavas al rango audible, según las tablas publicadas de tonos planetarios</translation>
    </message>
    <message>
        <source>All planetary, earth and moon tones, after the published tables of planetary tones</source>
        <translation>Todos los tonos planetarios, de la Tierra y de la Luna, según las tablas publicadas de tonos planetarios</translation>
    </message>
    <message>
        <source>All planetary tones, some of them taken from other sources</source>
        <translation>Todos los tonos planetarios, algunos tomados de otras fuentes</translation>
    </message>
    <message>
        <source>Mean speaking voice ranges of adult men and women, as given in the published phonetics literature</source>
        <translation>Rangos medios de la voz hablada de hombres y mujeres adultos, según la bibliografía fonética publicada</translation>
    </message>
</context>
<context>
    <name>VibratoSettingsDialog</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Vibrato view</source>
        <translation>Vista del vibrato</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Extent</source>
        <translation>Amplitud</translation>
    </message>
    <message>
        <source>from:</source>
        <translation>de:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>a:</translation>
    </message>
    <message>
        <source>Show mean pitch</source>
        <translation>Mostrar altura media</translation>
    </message>
    <message>
        <source>Show individual cycles</source>
        <translation>Mostrar ciclos individuales</translation>
    </message>
    <message>
        <source>Highlight current cycle</source>
        <translation>Resaltar el ciclo actual</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Restablecer valores predeterminados</translation>
    </message>
    <message>
        <source>&lt;b&gt;Vibrato view&lt;/b&gt;&lt;br/&gt;Show the Vibrato view: vibrato rate and extent.</source>
        <translation>&lt;b&gt;Vista del vibrato&lt;/b&gt;&lt;br/&gt;Mostrar la vista del vibrato: frecuencia y amplitud del vibrato.</translation>
    </message>
    <message>
        <source>Show the vibrato rate.</source>
        <translation>Mostrar la frecuencia del vibrato.</translation>
    </message>
    <message>
        <source>Show the vibrato extent.</source>
        <translation>Mostrar la amplitud del vibrato.</translation>
    </message>
    <message>
        <source>Show the mean fundamental frequency over time.</source>
        <translation>Mostrar la frecuencia fundamental media a lo largo del tiempo.</translation>
    </message>
    <message>
        <source>Mark each vibrato cycle with a line on the Spectrogram and the Vibrato view.</source>
        <translation>Marcar cada ciclo de vibrato con una línea en el espectrograma y en la vista del vibrato.</translation>
    </message>
    <message>
        <source>Highlight the cycle shown in the Statistics panel when it lists individual cycles.</source>
        <translation>Resaltar el ciclo mostrado en el panel de estadísticas cuando este enumera los ciclos individuales.</translation>
    </message>
    <message>
        <source>Lower bound of the vibrato-rate axis on the Vibrato view, in Hz.</source>
        <translation>Límite inferior del eje de frecuencia del vibrato en la vista del vibrato, en Hz.</translation>
    </message>
    <message>
        <source>Upper bound of the vibrato-rate axis on the Vibrato view, in Hz.</source>
        <translation>Límite superior del eje de frecuencia del vibrato en la vista del vibrato, en Hz.</translation>
    </message>
    <message>
        <source>Lower bound of the vibrato-extent axis on the Vibrato view, in cents.</source>
        <translation>Límite inferior del eje de amplitud del vibrato en la vista del vibrato, en cents.</translation>
    </message>
    <message>
        <source>Upper bound of the vibrato-extent axis on the Vibrato view, in cents.</source>
        <translation>Límite superior del eje de amplitud del vibrato en la vista del vibrato, en cents.</translation>
    </message>
    <message>
        <source>Sliding time window used to estimate the mean pitch around each vibrato cycle.</source>
        <translation>Ventana temporal deslizante usada para estimar la altura media alrededor de cada ciclo de vibrato.</translation>
    </message>
    <message>
        <source>Shortest cycle duration considered a vibrato cycle. Faster oscillations are ignored.</source>
        <translation>Duración de ciclo más corta que se considera un ciclo de vibrato. Las oscilaciones más rápidas se ignoran.</translation>
    </message>
    <message>
        <source>Minimum vibrato extent (in cents) required for a cycle to be detected.</source>
        <translation>Amplitud mínima del vibrato (en cents) necesaria para detectar un ciclo.</translation>
    </message>
    <message>
        <source>Maximum allowed change in mean pitch between consecutive cycles. Larger jumps break the vibrato into separate segments.</source>
        <translation>Cambio máximo permitido de la altura media entre ciclos consecutivos. Los saltos mayores dividen el vibrato en segmentos separados.</translation>
    </message>
    <message>
        <source>Vibrato analysis steps per second. Higher is finer but needs more processing.</source>
        <translation>Pasos de análisis del vibrato por segundo. Más alto es más fino pero requiere más cálculo.</translation>
    </message>
    <message>
        <source>Mean Interval:</source>
        <translation>Intervalo medio:</translation>
    </message>
    <message>
        <source>Min. Period:</source>
        <translation>Período mín.:</translation>
    </message>
    <message>
        <source>Min. Extent:</source>
        <translation>Amplitud mín.:</translation>
    </message>
    <message>
        <source>Max. Mean Step:</source>
        <translation>Paso medio máx.:</translation>
    </message>
    <message>
        <source>Time Resolution:</source>
        <translation>Resolución temporal:</translation>
    </message>
</context>
<context>
    <name>VideoControlBar</name>
    <message>
        <source>starts at %1</source>
        <translation>empieza en %1</translation>
    </message>
</context>
<context>
    <name>VideoControlsModel</name>
    <message>
        <source>Video options</source>
        <translation>Opciones de vídeo</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Velocidad de reproducción</translation>
    </message>
</context>
<context>
    <name>VideoExporter</name>
    <message>
        <source>Exporting video</source>
        <translation>Exportando vídeo</translation>
    </message>
</context>
<context>
    <name>VideoPlacement</name>
    <message>
        <source>Floating overlay (top-right)</source>
        <translation>Superposición flotante (arriba a la derecha)</translation>
    </message>
    <message>
        <source>Right column</source>
        <translation>Columna derecha</translation>
    </message>
    <message>
        <source>Full-width band on top</source>
        <translation>Banda de ancho completo arriba</translation>
    </message>
    <message>
        <source>Above spectrum, right of waveform</source>
        <translation>Sobre el espectro, a la derecha de la forma de onda</translation>
    </message>
    <message>
        <source>Right of the timeline</source>
        <translation>A la derecha de la línea de tiempo</translation>
    </message>
    <message>
        <source>Maximized (video only)</source>
        <translation>Maximizado (solo vídeo)</translation>
    </message>
</context>
<context>
    <name>VideoSettingsPage</name>
    <message>
        <source>%1 fps</source>
        <translation>%1 fps</translation>
    </message>
    <message>
        <source>Live preview of the selected camera.</source>
        <translation>Vista previa en directo de la cámara seleccionada.</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Recording:</source>
        <translation>Grabación:</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Grabar vídeo</translation>
    </message>
    <message>
        <source>Record video from the camera together with the audio.</source>
        <translation>Grabar vídeo de la cámara junto con el audio.</translation>
    </message>
    <message>
        <source>Video Input Device:</source>
        <translation>Dispositivo de entrada de vídeo:</translation>
    </message>
    <message>
        <source>Camera for recording and the live preview.</source>
        <translation>Cámara para la grabación y la vista previa en directo.</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ajustes…</translation>
    </message>
    <message>
        <source>Adjust the camera&apos;s exposure, focus and white balance.</source>
        <translation>Ajustar la exposición, el enfoque y el balance de blancos de la cámara.</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Resolución:</translation>
    </message>
    <message>
        <source>Resolution and frame rate of the camera.</source>
        <translation>Resolución y fotogramas por segundo de la cámara.</translation>
    </message>
    <message>
        <source>Defaults for New Recordings</source>
        <translation>Valores predeterminados para grabaciones nuevas</translation>
    </message>
    <message>
        <source>Camera orientation for new takes. To change the open video, use its context menu.</source>
        <translation>Orientación de la cámara para las tomas nuevas. Para cambiar el vídeo abierto, use su menú contextual.</translation>
    </message>
    <message>
        <source>Rotation:</source>
        <translation>Rotación:</translation>
    </message>
    <message>
        <source>Mirror camera image</source>
        <translation>Imagen de la cámara en espejo</translation>
    </message>
    <message>
        <source>Show the camera picture mirrored, so you can watch yourself as in a mirror. The recorded file keeps the true image.</source>
        <translation>Mostrar la imagen de la cámara reflejada, para verse como en un espejo. El archivo grabado conserva la imagen real.</translation>
    </message>
    <message>
        <source>View Placement:</source>
        <translation>Colocación de la vista:</translation>
    </message>
    <message>
        <source>Where the video view appears relative to the analysis views.</source>
        <translation>Dónde aparece la vista de vídeo respecto a las vistas de análisis.</translation>
    </message>
    <message>
        <source>No camera is selected.</source>
        <translation>No hay ninguna cámara seleccionada.</translation>
    </message>
    <message>
        <source>The selected camera does not expose any adjustable settings through the system.</source>
        <translation>La cámara seleccionada no ofrece ningún ajuste modificable a través del sistema.</translation>
    </message>
    <message>
        <source>Access to the camera was denied. To use the video features, allow camera access for this application in your system&apos;s privacy settings.</source>
        <translation>Se denegó el acceso a la cámara. Para usar las funciones de vídeo, permita el acceso a la cámara para esta aplicación en los ajustes de privacidad del sistema.</translation>
    </message>
</context>
<context>
    <name>VideoViewRhi</name>
    <message>
        <source>Video View

Open a video file or record a new video to show video content here.</source>
        <translation>Vista de vídeo

Abra un archivo de vídeo o grabe un vídeo nuevo para mostrar aquí contenido de vídeo.</translation>
    </message>
</context>
<context>
    <name>ViewVideoExporter</name>
    <message>
        <source>Exporting view as video</source>
        <translation>Exportando la vista como vídeo</translation>
    </message>
</context>
<context>
    <name>VowelChartPanel</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Rename / Copy</source>
        <translation>Renombrar / copiar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Solo lectura</translation>
    </message>
</context>
<context>
    <name>WaveViewBase</name>
    <message>
        <source>Listen to and analyze this channel</source>
        <translation>Escuchar y analizar este canal</translation>
    </message>
    <message>
        <source>Listen to and analyze this track</source>
        <translation>Escuchar y analizar esta pista</translation>
    </message>
    <message>
        <source>Listen to this channel alone</source>
        <translation>Escuchar solo este canal</translation>
    </message>
    <message>
        <source>Listen to this track alone</source>
        <translation>Escuchar solo esta pista</translation>
    </message>
    <message>
        <source>Hide this track</source>
        <translation>Ocultar esta pista</translation>
    </message>
    <message>
        <source>Show all hidden tracks</source>
        <translation>Mostrar todas las pistas ocultas</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Más opciones</translation>
    </message>
</context>
<context>
    <name>WaveformSettingsPage</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Forma de onda</translation>
    </message>
    <message>
        <source>Time Scale</source>
        <translation>Escala de tiempo</translation>
    </message>
    <message>
        <source>Video Filmstrip</source>
        <translation>Tira de película del vídeo</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Línea de tiempo</translation>
    </message>
    <message>
        <source>Amplitude Scale</source>
        <translation>Escala de amplitud</translation>
    </message>
    <message>
        <source>Symmetric</source>
        <translation>Simétrica</translation>
    </message>
    <message>
        <source>Skyline</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>&lt;b&gt;Waveform&lt;/b&gt;&lt;br/&gt;Show the Waveform for the time range of the spectrogram.</source>
        <translation>&lt;b&gt;Forma de onda&lt;/b&gt;&lt;br/&gt;Mostrar la forma de onda para el intervalo de tiempo del espectrograma.</translation>
    </message>
    <message>
        <source>Show the time scale below the Waveform (View &gt; Secondary Time Scales, shared with the EGG and Vibrato views).</source>
        <translation>Mostrar la escala de tiempo debajo de la forma de onda (Ver &gt; Escalas de tiempo secundarias, compartida con las vistas del EGG y del vibrato).</translation>
    </message>
    <message>
        <source>Show the frames of the video as small pictures between the Waveform and its time scale.</source>
        <translation>Mostrar los fotogramas del vídeo como miniaturas entre la forma de onda y su escala de tiempo.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Timeline&lt;/b&gt;&lt;br/&gt;Show the Timeline, an overview of the whole recording.</source>
        <translation>&lt;b&gt;Línea de tiempo&lt;/b&gt;&lt;br/&gt;Mostrar la línea de tiempo, una vista general de toda la grabación.</translation>
    </message>
    <message>
        <source>Show the amplitude scale to the left of the Timeline.</source>
        <translation>Mostrar la escala de amplitud a la izquierda de la línea de tiempo.</translation>
    </message>
    <message>
        <source>Show the time scale of the Timeline (View &gt; Timeline Time Scale).</source>
        <translation>Mostrar la escala de tiempo de la línea de tiempo (Ver &gt; Escala de tiempo de la línea de tiempo).</translation>
    </message>
    <message>
        <source>Show the frames of the video as small pictures between the Timeline and its time scale.</source>
        <translation>Mostrar los fotogramas del vídeo como miniaturas entre la línea de tiempo y su escala de tiempo.</translation>
    </message>
    <message>
        <source>Amplitude on a linear scale. Quiet passages stay visible.</source>
        <translation>Amplitud en escala lineal. Los pasajes suaves siguen visibles.</translation>
    </message>
    <message>
        <source>Intensity in decibels, closer to how loud it sounds.</source>
        <translation>Intensidad en decibelios, más cercana a la sonoridad percibida.</translation>
    </message>
    <message>
        <source>Draws the waveform above and below a center line.</source>
        <translation>Dibuja la forma de onda por encima y por debajo de una línea central.</translation>
    </message>
    <message>
        <source>Draw the waveform upward from the bottom edge, using the full height.</source>
        <translation>Dibujar la forma de onda hacia arriba desde el borde inferior, usando toda la altura.</translation>
    </message>
    <message>
        <source>Show both channels of a stereo file together, in one lane.</source>
        <translation>Mostrar juntos los dos canales de un archivo estéreo, en un solo carril.</translation>
    </message>
    <message>
        <source>Show the left and the right channel in separate lanes.</source>
        <translation>Mostrar el canal izquierdo y el derecho en carriles separados.</translation>
    </message>
    <message>
        <source>Symmetric Layout + Linear Amplitude</source>
        <translation>Disposición simétrica + amplitud lineal</translation>
    </message>
    <message>
        <source>Symmetric Layout + Decibel Amplitude</source>
        <translation>Disposición simétrica + amplitud en decibelios</translation>
    </message>
    <message>
        <source>Skyline Layout + Linear Amplitude</source>
        <translation>Disposición en perfil + amplitud lineal</translation>
    </message>
    <message>
        <source>Skyline Layout + Decibel Amplitude</source>
        <translation>Disposición en perfil + amplitud en decibelios</translation>
    </message>
    <message>
        <source>Waveform Layout</source>
        <translation>Disposición de la forma de onda</translation>
    </message>
    <message>
        <source>Applies to the Waveform and the Timeline.</source>
        <translation>Se aplica a la forma de onda y a la línea de tiempo.</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Lineal</translation>
    </message>
    <message>
        <source>Decibel</source>
        <translation>Decibelios</translation>
    </message>
    <message>
        <source>Stereo Channels</source>
        <translation>Canales estéreo</translation>
    </message>
    <message>
        <source>Applies to files with two channels.</source>
        <translation>Se aplica a los archivos con dos canales.</translation>
    </message>
    <message>
        <source>Combined</source>
        <translation>Combinados</translation>
    </message>
    <message>
        <source>Separate</source>
        <translation>Separados</translation>
    </message>
</context>
<context>
    <name>WelcomeDialogTQX</name>
    <message>
        <source>Welcome to &lt;b&gt;APPNAME&lt;/b&gt;</source>
        <translation>Bienvenido a &lt;b&gt;APPNAME&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Choose a window layout. You can change it later under &lt;b&gt;Help &gt; Select Window Layout&lt;/b&gt;.</source>
        <translation>Elija una disposición de ventanas. Puede cambiarla más tarde en &lt;b&gt;Ayuda &gt; Seleccionar disposición de ventanas&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Log Layout&lt;/b&gt;&lt;br/&gt;• Logarithmic Frequency Scale&lt;br/&gt;• Spectrogram and Spectrum have same orientation&lt;br/&gt;• Show musical staff, piano, and fundamental pitch line</source>
        <translation>&lt;b&gt;Disposición log&lt;/b&gt;&lt;br/&gt;• Escala de frecuencia logarítmica&lt;br/&gt;• El espectrograma y el espectro tienen la misma orientación&lt;br/&gt;• Mostrar pentagrama, piano y línea de altura fundamental</translation>
    </message>
    <message>
        <source>&lt;b&gt;Lin Layout&lt;/b&gt;&lt;br/&gt;• Linear Frequency Scale&lt;br/&gt;• Spectrogram and Spectrum have different orientations&lt;br/&gt;• Hide staff, piano, and fundamental pitch</source>
        <translation>&lt;b&gt;Disposición lin&lt;/b&gt;&lt;br/&gt;• Escala de frecuencia lineal&lt;br/&gt;• El espectrograma y el espectro tienen orientaciones distintas&lt;br/&gt;• Ocultar pentagrama, piano y altura fundamental</translation>
    </message>
</context>
<context>
    <name>WindowCapture</name>
    <message>
        <source>Failed to create target directory.</source>
        <translation>No se pudo crear la carpeta de destino.</translation>
    </message>
    <message>
        <source>Error creating: %1</source>
        <translation>Error al crear: %1</translation>
    </message>
</context>
<context>
    <name>WindowTable</name>
    <message>
        <source>Piano</source>
        <translation>Piano</translation>
    </message>
    <message>
        <source>Staff View</source>
        <translation>Vista de pentagrama</translation>
    </message>
    <message>
        <source>Time Scale</source>
        <translation>Escala de tiempo</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Línea de tiempo</translation>
    </message>
    <message>
        <source>WaveViewScale</source>
        <translation>WaveViewScale</translation>
    </message>
    <message>
        <source>Intensity Scale</source>
        <translation>Escala de intensidad</translation>
    </message>
    <message>
        <source>Frequency Scale</source>
        <translation>Escala de frecuencia</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Forma de onda</translation>
    </message>
    <message>
        <source>Entire Analyzer Area</source>
        <translation>Toda el área del analizador</translation>
    </message>
    <message>
        <source>ToolBar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>Barra de estado</translation>
    </message>
    <message>
        <source>Amplitude Scale</source>
        <translation>Escala de amplitud</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Spectrogram</source>
        <translation>Espectrograma</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Espectro</translation>
    </message>
    <message>
        <source>EGG</source>
        <translation>EGG</translation>
    </message>
    <message>
        <source>EGG History</source>
        <translation>Historial del EGG</translation>
    </message>
    <message>
        <source>Scales</source>
        <translation>Escalas</translation>
    </message>
    <message>
        <source>Vibrato</source>
        <translation>Vibrato</translation>
    </message>
    <message>
        <source>Vowel Chart</source>
        <translation>Diagrama vocálico</translation>
    </message>
    <message>
        <source>Color Legend</source>
        <translation>Leyenda de colores</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Edit target</source>
        <translation>Editar destino</translation>
    </message>
    <message>
        <source>starts at %1</source>
        <translation>empieza en %1</translation>
    </message>
    <message>
        <source>Graphics initialization failed.

Click on Help &gt; Send Support Request to contact us.</source>
        <translation>Falló la inicialización de los gráficos.

Haga clic en Ayuda &gt; Enviar solicitud de soporte para contactarnos.</translation>
    </message>
    <message>
        <source>Left Channel</source>
        <translation>Canal izquierdo</translation>
    </message>
    <message>
        <source>Right Channel</source>
        <translation>Canal derecho</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>EGG</source>
        <translation>EGG</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>Canal %1</translation>
    </message>
</context>
</TS>
