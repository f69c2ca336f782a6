<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>Developed by</source>
        <translation>Développé par</translation>
    </message>
    <message>
        <source>Conception and Design</source>
        <translation>Conception et design</translation>
    </message>
    <message>
        <source>Translations</source>
        <translation>Traductions</translation>
    </message>
    <message>
        <source>Software Development &amp;amp; Testing</source>
        <translation>Développement logiciel &amp;amp; tests</translation>
    </message>
    <message>
        <source>Libraries and Modules</source>
        <translation>Bibliothèques et modules</translation>
    </message>
    <message>
        <source>License terms</source>
        <translation>Conditions de licence</translation>
    </message>
    <message>
        <source>View our license terms</source>
        <translation>Voir nos conditions de licence</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Notes de version</translation>
    </message>
    <message>
        <source>Third-party licenses</source>
        <translation>Licences tierces</translation>
    </message>
    <message>
        <source>Open the license texts of the third-party software</source>
        <translation>Ouvrir les textes de licence des logiciels tiers</translation>
    </message>
</context>
<context>
    <name>AmbitusViewSchemaController</name>
    <message>
        <source>Transparency: %1%</source>
        <translation>Transparence : %1%</translation>
    </message>
</context>
<context>
    <name>AnalyzerInputOptionsDialog</name>
    <message>
        <source>&lt;b&gt;Frequency Resolution = Analyzer Accuracy&lt;/b&gt;&lt;br/&gt;Smallest difference in Hz the analyzer can distinguish.&lt;br/&gt;&lt;b&gt;Caution:&lt;/b&gt; A finer resolution needs more processing power.</source>
        <translation>&lt;b&gt;Résolution fréquentielle = précision de l&apos;analyseur&lt;/b&gt;&lt;br/&gt;Plus petite différence en Hz que l&apos;analyseur peut distinguer.&lt;br/&gt;&lt;b&gt;Attention :&lt;/b&gt; une résolution plus fine demande plus de puissance de calcul.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Spectrum Frequency Resolution&lt;/b&gt;&lt;br/&gt;The spectrum can use a finer frequency resolution than the spectrogram, for precise measurements at little extra cost.</source>
        <translation>&lt;b&gt;Résolution fréquentielle du spectre&lt;/b&gt;&lt;br/&gt;Le spectre peut utiliser une résolution fréquentielle plus fine que le spectrogramme, pour des mesures précises à peu de frais.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Time Window Format&lt;/b&gt;&lt;br/&gt;How the spectrum time window is entered: as updates per second, milliseconds, or the maximum duration for the selected frequency resolution.</source>
        <translation>&lt;b&gt;Format de la fenêtre temporelle&lt;/b&gt;&lt;br/&gt;Comment la fenêtre temporelle du spectre est saisie : en mises à jour par seconde, en millisecondes, ou comme durée maximale pour la résolution fréquentielle choisie.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Spectrum Time Window Value&lt;/b&gt;&lt;br/&gt;The time window each spectrum is calculated from. More updates per second give finer time resolution but coarser frequency resolution.</source>
        <translation>&lt;b&gt;Valeur de la fenêtre temporelle du spectre&lt;/b&gt;&lt;br/&gt;La fenêtre temporelle sur laquelle chaque spectre est calculé. Plus de mises à jour par seconde donnent une résolution temporelle plus fine mais une résolution fréquentielle plus grossière.</translation>
    </message>
    <message>
        <source>Use the same time window for the spectrogram and the spectrum. Uncheck to set the spectrum window separately.</source>
        <translation>Utiliser la même fenêtre temporelle pour le spectrogramme et le spectre. Décochez pour régler la fenêtre du spectre séparément.</translation>
    </message>
    <message>
        <source>Applied to each buffer to reduce frequency leakage.</source>
        <translation>Appliquée à chaque tampon pour réduire la fuite spectrale.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Spectrum Averaging Duration&lt;/b&gt;&lt;br/&gt;The spectrum is averaged over this sliding time window during recording and playback to reduce flickering. Shorter durations react faster, longer ones are more stable.</source>
        <translation>&lt;b&gt;Durée de moyennage du spectre&lt;/b&gt;&lt;br/&gt;Le spectre est moyenné sur cette fenêtre temporelle glissante pendant l&apos;enregistrement et la lecture pour réduire le scintillement. Une durée courte réagit plus vite, une durée longue est plus stable.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Long-Term Average Spectrum Overlap&lt;/b&gt;&lt;br/&gt;Spectra per second from which the average spectrum of the selected time range is calculated.</source>
        <translation>&lt;b&gt;Recouvrement du spectre moyen à long terme&lt;/b&gt;&lt;br/&gt;Spectres par seconde à partir desquels le spectre moyen de la plage temporelle sélectionnée est calculé.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Pitch Detection Time Window&lt;/b&gt;&lt;br/&gt;The window length in samples, with the lowest detectable pitch. Longer windows detect lower pitches but react more slowly.</source>
        <translation>&lt;b&gt;Fenêtre temporelle de détection de hauteur&lt;/b&gt;&lt;br/&gt;La longueur de la fenêtre en échantillons, avec la hauteur la plus basse détectable. Des fenêtres plus longues détectent des hauteurs plus basses mais réagissent plus lentement.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Lowest Frequency&lt;/b&gt;&lt;br/&gt;Pitch detection ignores frequencies below this value.</source>
        <translation>&lt;b&gt;Fréquence la plus basse&lt;/b&gt;&lt;br/&gt;La détection de hauteur ignore les fréquences inférieures à cette valeur.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Highest Frequency&lt;/b&gt;&lt;br/&gt;Pitch detection ignores frequencies above this value.</source>
        <translation>&lt;b&gt;Fréquence la plus haute&lt;/b&gt;&lt;br/&gt;La détection de hauteur ignore les fréquences supérieures à cette valeur.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Minimum Clarity Threshold&lt;/b&gt;&lt;br/&gt;Accept a detected pitch only above this clarity. Higher values give fewer but more reliable results.</source>
        <translation>&lt;b&gt;Seuil de clarté minimal&lt;/b&gt;&lt;br/&gt;N&apos;accepter une hauteur détectée qu&apos;au-dessus de cette clarté. Des valeurs plus élevées donnent des résultats moins nombreux mais plus fiables.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Minimum Intensity Threshold&lt;/b&gt;&lt;br/&gt;Detect a pitch only above this level, in dB, to ignore weak signals and background noise.</source>
        <translation>&lt;b&gt;Seuil d&apos;intensité minimal&lt;/b&gt;&lt;br/&gt;Ne détecter une hauteur qu&apos;au-dessus de ce niveau, en dB, pour ignorer les signaux faibles et le bruit de fond.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Prefer Harmonic Fundamental&lt;/b&gt;&lt;br/&gt;Detect the fundamental of harmonic sounds rather than their loudest harmonic.</source>
        <translation>&lt;b&gt;Privilégier la fondamentale harmonique&lt;/b&gt;&lt;br/&gt;Détecter la fondamentale des sons harmoniques plutôt que leur harmonique la plus forte.</translation>
    </message>
    <message>
        <source>Manage Profile</source>
        <translation>Gérer le profil</translation>
    </message>
    <message>
        <source>&lt;b&gt;Profile Selection&lt;/b&gt;&lt;br/&gt;Predefined or user-defined profiles with settings for a purpose, such as singing, speech or non-harmonic instruments.</source>
        <translation>&lt;b&gt;Choix du profil&lt;/b&gt;&lt;br/&gt;Profils prédéfinis ou personnalisés avec des réglages adaptés à un usage, comme le chant, la parole ou les instruments non harmoniques.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Manage Profiles&lt;/b&gt;&lt;br/&gt;Reload, save, rename, or delete user-defined profiles.</source>
        <translation>&lt;b&gt;Gérer les profils&lt;/b&gt;&lt;br/&gt;Recharger, enregistrer, renommer ou supprimer les profils personnalisés.</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Updates per Second</source>
        <translation>Mises à jour par seconde</translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>Millisecondes</translation>
    </message>
    <message>
        <source>Maximum Frequency Resolution</source>
        <translation>Résolution fréquentielle maximale</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
</context>
<context>
    <name>AnalyzerInputOptionsForm</name>
    <message>
        <source>Analyzer Settings</source>
        <translation>Réglages de l&apos;analyseur</translation>
    </message>
    <message>
        <source>Spectral Analysis</source>
        <translation>Analyse spectrale</translation>
    </message>
    <message>
        <source>(8192 points per transform)</source>
        <translation>(8192 points par transformée)</translation>
    </message>
    <message>
        <source>Spectrogram Resolution:</source>
        <translation>Résolution du spectrogramme :</translation>
    </message>
    <message>
        <source>Spectrum Resolution:</source>
        <translation>Résolution du spectre :</translation>
    </message>
    <message>
        <source>Spectrogram</source>
        <translation>Spectrogramme</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spectre</translation>
    </message>
    <message>
        <source>FFT Time Window:</source>
        <translation>Fenêtre temporelle FFT :</translation>
    </message>
    <message>
        <source>Link time windows</source>
        <translation>Lier les fenêtres temporelles</translation>
    </message>
    <message>
        <source>Updates / second (83 ms, 3680 samples)</source>
        <translation>Mises à jour / seconde (83 ms, 3680 échantillons)</translation>
    </message>
    <message>
        <source>FFT-Window Function:</source>
        <translation>Fonction de fenêtrage FFT :</translation>
    </message>
    <message>
        <source>LTAS Overlap:</source>
        <translation>Recouvrement LTAS :</translation>
    </message>
    <message>
        <source>Spectrum Averaging:</source>
        <translation>Moyennage du spectre :</translation>
    </message>
    <message>
        <source>Pitch Detection</source>
        <translation>Détection de hauteur</translation>
    </message>
    <message>
        <source>updates / second</source>
        <translation>mises à jour / seconde</translation>
    </message>
    <message>
        <source>Pitch Detection Time Window:</source>
        <translation>Fenêtre temporelle de détection :</translation>
    </message>
    <message>
        <source>Frequency range to detect:</source>
        <translation>Plage de fréquences à détecter :</translation>
    </message>
    <message>
        <source>to</source>
        <translation>à</translation>
    </message>
    <message>
        <source>Minimum Clarity:</source>
        <translation>Clarté minimale :</translation>
    </message>
    <message>
        <source>Minimum Intensity:</source>
        <translation>Intensité minimale :</translation>
    </message>
    <message>
        <source>Prefer harmonic fundamental</source>
        <translation>Privilégier la fondamentale harmonique</translation>
    </message>
</context>
<context>
    <name>AnalyzerOutputOptionsDialog</name>
    <message>
        <source>&lt;b&gt;Long-Term View&lt;/b&gt;&lt;br/&gt;Show the Long-Term View: spectrogram and pitch.</source>
        <translation>&lt;b&gt;Vue à long terme&lt;/b&gt;&lt;br/&gt;Afficher la vue à long terme : spectrogramme et hauteur.</translation>
    </message>
    <message>
        <source>The spectrogram shows how the frequency intensities change over time.</source>
        <translation>Le spectrogramme montre l&apos;évolution des intensités des fréquences dans le temps.</translation>
    </message>
    <message>
        <source>Show the fundamental pitch on the spectrogram.</source>
        <translation>Afficher la hauteur fondamentale sur le spectrogramme.</translation>
    </message>
    <message>
        <source>Show the mean fundamental frequency over time.</source>
        <translation>Afficher la fréquence fondamentale moyenne dans le temps.</translation>
    </message>
    <message>
        <source>Show the spectral peaks on the Spectrogram.</source>
        <translation>Afficher les pics spectraux sur le spectrogramme.</translation>
    </message>
    <message>
        <source>Show the Piano next to the Spectrogram.</source>
        <translation>Afficher le clavier à côté du spectrogramme.</translation>
    </message>
    <message>
        <source>Show the Staff View next to the Spectrogram.</source>
        <translation>Afficher la portée à côté du spectrogramme.</translation>
    </message>
    <message>
        <source>Spectrogram has vertical frequency axis, and horizontal time axis.</source>
        <translation>Le spectrogramme a un axe des fréquences vertical et un axe du temps horizontal.</translation>
    </message>
    <message>
        <source>Spectrogram has horizontal frequency axis, and vertical time axis.</source>
        <translation>Le spectrogramme a un axe des fréquences horizontal et un axe du temps vertical.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Short-Term View&lt;/b&gt;&lt;br/&gt;Show the Short-Term View: spectrum, average spectrum and pitch.</source>
        <translation>&lt;b&gt;Vue à court terme&lt;/b&gt;&lt;br/&gt;Afficher la vue à court terme : spectre, spectre moyen et hauteur.</translation>
    </message>
    <message>
        <source>The spectrum displays the intensities of each frequency at the current time position.</source>
        <translation>Le spectre affiche l&apos;intensité de chaque fréquence à la position temporelle courante.</translation>
    </message>
    <message>
        <source>Show the current fundamental pitch on top of the spectrum.</source>
        <translation>Afficher la hauteur fondamentale courante au-dessus du spectre.</translation>
    </message>
    <message>
        <source>Show the unfiltered spectrum behind the filtered one.</source>
        <translation>Afficher le spectre non filtré derrière le spectre filtré.</translation>
    </message>
    <message>
        <source>Show the resonance curve of the Sound Generator on the Spectrum.</source>
        <translation>Afficher la courbe de résonance du générateur de sons sur le spectre.</translation>
    </message>
    <message>
        <source>Show the average spectrum of the selection and of the checked markers.</source>
        <translation>Afficher le spectre moyen de la sélection et des marqueurs cochés.</translation>
    </message>
    <message>
        <source>Show the Piano next to the Spectrum.</source>
        <translation>Afficher le clavier à côté du spectre.</translation>
    </message>
    <message>
        <source>Show the Staff View next to the Spectrum.</source>
        <translation>Afficher la portée à côté du spectre.</translation>
    </message>
    <message>
        <source>Spectrum has vertical frequency axis, and horizontal intensity axis.</source>
        <translation>Le spectre a un axe des fréquences vertical et un axe des intensités horizontal.</translation>
    </message>
    <message>
        <source>Spectrum has horizontal frequency axis, and vertical intensity axis.</source>
        <translation>Le spectre a un axe des fréquences horizontal et un axe des intensités vertical.</translation>
    </message>
    <message>
        <source>Show a horizontal spectrum below the spectrogram instead of next to it.</source>
        <translation>Afficher un spectre horizontal sous le spectrogramme plutôt qu&apos;à côté.</translation>
    </message>
    <message>
        <source>Display the smoothed short-term spectrum.</source>
        <translation>Afficher le spectre à court terme lissé.</translation>
    </message>
    <message>
        <source>Smooth the average spectra of the selection and of the checked markers.</source>
        <translation>Lisser les spectres moyens de la sélection et des marqueurs cochés.</translation>
    </message>
    <message>
        <source>Radius over which the curve is averaged for smoothing.</source>
        <translation>Rayon sur lequel la courbe est moyennée pour le lissage.</translation>
    </message>
    <message>
        <source>Smoothing radius as a percentage of the fundamental.</source>
        <translation>Rayon de lissage en pourcentage de la fondamentale.</translation>
    </message>
    <message>
        <source>Smoothing radius in Hz, independent of the pitch.</source>
        <translation>Rayon de lissage en Hz, indépendant de la hauteur.</translation>
    </message>
    <message>
        <source>Fill the spectrum with a gradient that fades with intensity.</source>
        <translation>Remplir le spectre d&apos;un dégradé qui s&apos;estompe avec l&apos;intensité.</translation>
    </message>
    <message>
        <source>Scale the spectrum so that its loudest point is at 0 dB.</source>
        <translation>Mettre le spectre à l&apos;échelle pour que son point le plus fort soit à 0 dB.</translation>
    </message>
    <message>
        <source>Show the note name of the current pitch on the Short-Term View.</source>
        <translation>Afficher le nom de note de la hauteur courante sur la vue à court terme.</translation>
    </message>
    <message>
        <source>Show the frequency of the current pitch on the Short-Term View.</source>
        <translation>Afficher la fréquence de la hauteur courante sur la vue à court terme.</translation>
    </message>
    <message>
        <source>Show the intensity of the current pitch on the Short-Term View.</source>
        <translation>Afficher l&apos;intensité de la hauteur courante sur la vue à court terme.</translation>
    </message>
    <message>
        <source>Highlight the note at the cursor on the Piano and the Staff View.</source>
        <translation>Mettre en évidence la note sous le curseur sur le clavier et la portée.</translation>
    </message>
    <message>
        <source>Label each detected harmonic with its number (H1, H2, etc.) on the spectrum.</source>
        <translation>Numéroter chaque harmonique détectée (H1, H2, etc.) sur le spectre.</translation>
    </message>
</context>
<context>
    <name>AnalyzerOutputOptionsForm</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Long-Term View</source>
        <translation>Vue à long terme</translation>
    </message>
    <message>
        <source>Spectrogram</source>
        <translation>Spectrogramme</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Mean Pitch</source>
        <translation>Hauteur moyenne</translation>
    </message>
    <message>
        <source>Peaks</source>
        <translation>Pics</translation>
    </message>
    <message>
        <source>Generator Resonances</source>
        <translation>Résonances du générateur</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>Staff View</source>
        <translation>Portée</translation>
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
        <translation>espace</translation>
    </message>
    <message>
        <source>Short-Term View</source>
        <translation>Vue à court terme</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spectre</translation>
    </message>
    <message>
        <source>Unfiltered Spectrum</source>
        <translation>Spectre non filtré</translation>
    </message>
    <message>
        <source>Average Spectra</source>
        <translation>Spectres moyens</translation>
    </message>
    <message>
        <source>Below Spectrogram</source>
        <translation>Sous le spectrogramme</translation>
    </message>
    <message>
        <source>Smoothed Curves</source>
        <translation>Courbes lissées</translation>
    </message>
    <message>
        <source>Short-Term Spectrum</source>
        <translation>Spectre à court terme</translation>
    </message>
    <message>
        <source>Relative (% of pitch)</source>
        <translation>Relatif (% de la hauteur)</translation>
    </message>
    <message>
        <source>Absolute (Hz)</source>
        <translation>Absolu (Hz)</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Rayon :</translation>
    </message>
    <message>
        <source>Spectrum Type</source>
        <translation>Type de spectre</translation>
    </message>
    <message>
        <source>Use gradient fill</source>
        <translation>Remplissage en dégradé</translation>
    </message>
    <message>
        <source>Normalize Spectrum</source>
        <translation>Normaliser le spectre</translation>
    </message>
    <message>
        <source>Pitch and Cursor Text Display</source>
        <translation>Affichage de la hauteur et du curseur</translation>
    </message>
    <message>
        <source>Note name</source>
        <translation>Nom de note</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Highlight current note</source>
        <translation>Mettre en évidence la note</translation>
    </message>
    <message>
        <source>Label harmonics</source>
        <translation>Numéroter les harmoniques</translation>
    </message>
    <message>
        <source>Outline only</source>
        <translation>Contour seul</translation>
    </message>
    <message>
        <source>Outline and Monochrome Fill</source>
        <translation>Contour et remplissage monochrome</translation>
    </message>
    <message>
        <source>Stacked Fill</source>
        <translation>Remplissage empilé</translation>
    </message>
    <message>
        <source>Peak Fill</source>
        <translation>Remplissage des pics</translation>
    </message>
</context>
<context>
    <name>AnalyzerViewSettingsParent</name>
    <message>
        <source>Analyzer View</source>
        <translation>Vue de l&apos;analyseur</translation>
    </message>
    <message>
        <source>Acoustic</source>
        <translation>Acoustique</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Forme d&apos;onde</translation>
    </message>
    <message>
        <source>Peaks</source>
        <translation>Pics</translation>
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
        <translation>Modifier le fichier</translation>
    </message>
</context>
<context>
    <name>AudioCompressionController</name>
    <message>
        <source>WAV - uncompressed</source>
        <translation>WAV - non compressé</translation>
    </message>
    <message>
        <source>FLAC - lossless</source>
        <translation>FLAC - sans perte</translation>
    </message>
    <message>
        <source>MP3 - lossy</source>
        <translation>MP3 - avec perte</translation>
    </message>
    <message>
        <source>Ogg Vorbis - lossy</source>
        <translation>Ogg Vorbis - avec perte</translation>
    </message>
    <message>
        <source>AAC (.m4a) - lossy</source>
        <translation>AAC (.m4a) - avec perte</translation>
    </message>
    <message>
        <source>ALAC (.m4a) - lossless</source>
        <translation>ALAC (.m4a) - sans perte</translation>
    </message>
    <message>
        <source>Opus - lossy</source>
        <translation>Opus - avec perte</translation>
    </message>
    <message>
        <source>Bit depth:</source>
        <translation>Résolution :</translation>
    </message>
    <message>
        <source>Bit depth of the exported samples. Higher is more precise.</source>
        <translation>Résolution des échantillons exportés. Plus elle est élevée, plus c&apos;est précis.</translation>
    </message>
    <message>
        <source>%1-bit</source>
        <translation>%1 bits</translation>
    </message>
    <message>
        <source>32-bit float</source>
        <translation>32 bits flottant</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualité :</translation>
    </message>
    <message>
        <source>MP3 encoding quality. A higher bitrate / lower V-number is better quality and a larger file.</source>
        <translation>Qualité d&apos;encodage MP3. Un débit plus élevé / un nombre V plus petit donne une meilleure qualité et un fichier plus gros.</translation>
    </message>
    <message>
        <source>320 kbit/s (CBR)</source>
        <translation>320 kbit/s (CBR)</translation>
    </message>
    <message>
        <source>V0 (~245 kbit/s, best VBR)</source>
        <translation>V0 (~245 kbit/s, meilleur VBR)</translation>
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
        <translation>Débit :</translation>
    </message>
    <message>
        <source>Target audio bitrate. Higher is better quality and a larger file.</source>
        <translation>Débit audio visé. Plus il est élevé, meilleure est la qualité et plus le fichier est gros.</translation>
    </message>
    <message>
        <source>%1 kbit/s</source>
        <translation>%1 kbit/s</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>Compression :</translation>
    </message>
    <message>
        <source>FLAC compression level: higher is smaller but slower. Quality is always lossless.</source>
        <translation>Niveau de compression FLAC : plus il est élevé, plus le fichier est petit mais lent à produire. La qualité est toujours sans perte.</translation>
    </message>
    <message>
        <source>0 - fastest</source>
        <translation>0 - le plus rapide</translation>
    </message>
    <message>
        <source>5 - default</source>
        <translation>5 - par défaut</translation>
    </message>
    <message>
        <source>8 - smallest</source>
        <translation>8 - le plus petit</translation>
    </message>
</context>
<context>
    <name>CKalventGraphApp</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>The online help of %1 is currently unavailable.&lt;br&gt;&lt;br&gt;A PDF of the manual can be downloaded from </source>
        <translation>L&apos;aide en ligne de %1 est actuellement indisponible.&lt;br&gt;&lt;br&gt;Un PDF du manuel peut être téléchargé depuis </translation>
    </message>
    <message>
        <source>Please drag the old %1 to the Trash.</source>
        <translation>Veuillez mettre l&apos;ancien %1 à la corbeille.</translation>
    </message>
</context>
<context>
    <name>CameraSettingsDialog</name>
    <message>
        <source>Exposure</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <source>Focus / Zoom</source>
        <translation>Mise au point / zoom</translation>
    </message>
    <message>
        <source>White balance</source>
        <translation>Balance des blancs</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Exposure time</source>
        <translation>Temps d&apos;exposition</translation>
    </message>
    <message>
        <source>Auto exposure</source>
        <translation>Exposition automatique</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Mise au point</translation>
    </message>
    <message>
        <source>Auto focus</source>
        <translation>Mise au point auto</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Auto white balance</source>
        <translation>Balance des blancs auto</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>Backlight compensation</source>
        <translation>Compensation du contre-jour</translation>
    </message>
    <message>
        <source>Power line frequency</source>
        <translation>Fréquence du secteur</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Réglages de la caméra</translation>
    </message>
    <message>
        <source>This camera does not expose any adjustable settings.</source>
        <translation>Cette caméra ne propose aucun réglage ajustable.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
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
        <translation>H.264 (lisible partout)</translation>
    </message>
    <message>
        <source>H.265 (smaller files)</source>
        <translation>H.265 (fichiers plus petits)</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Générer</translation>
    </message>
    <message>
        <source>Generate Clock Drift Reference</source>
        <translation>Générer une référence de dérive d&apos;horloge</translation>
    </message>
    <message>
        <source>A reference recording for measuring clock drift between devices that record the same event. Each second has its own audio pitch, and the clock face shows the exact frame.</source>
        <translation>Un enregistrement de référence pour mesurer la dérive d&apos;horloge entre des appareils qui enregistrent le même événement. Chaque seconde a sa propre hauteur audio, et le cadran de l&apos;horloge montre l&apos;image exacte.</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Durée :</translation>
    </message>
    <message>
        <source>Length of the recording. Pick a value or type one; fractions are allowed.</source>
        <translation>Durée de l&apos;enregistrement. Choisissez une valeur ou saisissez-en une ; les fractions sont permises.</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Uncheck to generate only the click track.</source>
        <translation>Décochez pour ne générer que la piste de clics.</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Résolution :</translation>
    </message>
    <message>
        <source>Frame size; the layout scales with the height.</source>
        <translation>Taille de l&apos;image ; la mise en page suit la hauteur.</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Fréquence d&apos;images :</translation>
    </message>
    <message>
        <source>Frames per second; the dial has one tick per frame. Match the camera you measure. The broadcast rates are in the list.</source>
        <translation>Images par seconde ; le cadran a une graduation par image. Choisissez celle de la caméra à mesurer. Les fréquences de diffusion sont dans la liste.</translation>
    </message>
    <message>
        <source>fps</source>
        <translation>i/s</translation>
    </message>
    <message>
        <source>Codec:</source>
        <translation>Codec :</translation>
    </message>
    <message>
        <source>H.264 plays everywhere. H.265 files are about half the size but need the HEVC extensions on Windows; without an H.265 encoder, H.264 is used.</source>
        <translation>H.264 est lisible partout. Les fichiers H.265 font environ la moitié de la taille mais demandent les extensions HEVC sous Windows ; sans encodeur H.265, H.264 est utilisé.</translation>
    </message>
    <message>
        <source>Starts at:</source>
        <translation>Début à :</translation>
    </message>
    <message>
        <source>Where frame 0 starts in the clip; a still card fills the time before it. A/V offset = audio start minus video start.</source>
        <translation>Où l&apos;image 0 commence dans le clip ; une image fixe remplit le temps qui précède. Décalage A/V = début audio moins début vidéo.</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Uncheck for a silent clip.</source>
        <translation>Décochez pour un clip muet.</translation>
    </message>
    <message>
        <source>Where the second-0 marker starts in the track; silence fills the time before it. A/V offset = audio start minus video start.</source>
        <translation>Où le repère de la seconde 0 commence dans la piste ; du silence remplit le temps qui précède. Décalage A/V = début audio moins début vidéo.</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Dossier :</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Parcourir…</translation>
    </message>
    <message>
        <source>Video File:</source>
        <translation>Fichier vidéo :</translation>
    </message>
    <message>
        <source>Audio File:</source>
        <translation>Fichier audio :</translation>
    </message>
    <message>
        <source>Estimate</source>
        <translation>Estimation</translation>
    </message>
    <message>
        <source>Frames:</source>
        <translation>Images :</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Taille du fichier :</translation>
    </message>
    <message>
        <source>Generation Time:</source>
        <translation>Durée de génération :</translation>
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
        <translation>+ %1 d&apos;amorce</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 Go</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>Rough estimates for a reference machine. The file is usually smaller than estimated.</source>
        <translation>Estimations approximatives pour une machine de référence. Le fichier est généralement plus petit qu&apos;estimé.</translation>
    </message>
    <message>
        <source>The click track is saved as a 48 kHz float mono .wav, with a lossless copy in the clip.</source>
        <translation>La piste de clics est enregistrée en .wav mono flottant 48 kHz, avec une copie sans perte dans le clip.</translation>
    </message>
    <message>
        <source>The click track is saved as a 48 kHz float mono .wav.</source>
        <translation>La piste de clics est enregistrée en .wav mono flottant 48 kHz.</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Dossier de sortie</translation>
    </message>
    <message>
        <source>Generating this file is estimated to take about %1, and cannot be paused.</source>
        <translation>La génération de ce fichier devrait prendre environ %1 et ne peut pas être mise en pause.</translation>
    </message>
    <message>
        <source>Start it now?</source>
        <translation>La démarrer maintenant ?</translation>
    </message>
    <message>
        <source>The video generator is not available in this build.</source>
        <translation>Le générateur vidéo n&apos;est pas disponible dans cette version.</translation>
    </message>
    <message>
        <source>The file could not be generated. See the log file for details.</source>
        <translation>Le fichier n&apos;a pas pu être généré. Consultez le fichier journal pour les détails.</translation>
    </message>
</context>
<context>
    <name>ColorGradientEditor</name>
    <message>
        <source>Set Color</source>
        <translation>Définir la couleur</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>ColorPanelButton2</name>
    <message>
        <source>Click to edit</source>
        <translation>Cliquer pour modifier</translation>
    </message>
    <message>
        <source>Current width</source>
        <translation>Épaisseur actuelle</translation>
    </message>
    <message>
        <source>Click to edit %1</source>
        <translation>Cliquer pour modifier %1</translation>
    </message>
    <message>
        <source>Pick color for %1</source>
        <translation>Choisir la couleur de %1</translation>
    </message>
</context>
<context>
    <name>ColorSchemeDialog</name>
    <message>
        <source>Colormap Editor</source>
        <translation>Éditeur de palettes</translation>
    </message>
    <message>
        <source>Selected Colormap</source>
        <translation>Palette sélectionnée</translation>
    </message>
    <message>
        <source>Select the current colormap.</source>
        <translation>Choisir la palette courante.</translation>
    </message>
    <message>
        <source>Save current colormap under a new name.</source>
        <translation>Enregistrer la palette courante sous un nouveau nom.</translation>
    </message>
    <message>
        <source>Delete current colormap.</source>
        <translation>Supprimer la palette courante.</translation>
    </message>
    <message>
        <source>Make current color profile read-only to prevent accidental changes or deletion.</source>
        <translation>Mettre le profil de couleurs courant en lecture seule pour éviter une modification ou suppression accidentelle.</translation>
    </message>
</context>
<context>
    <name>ColorSchemeLinkedColors</name>
    <message>
        <source>Linked UI Colors</source>
        <translation>Couleurs d&apos;interface liées</translation>
    </message>
</context>
<context>
    <name>ColorSchemeSettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Displayed Dynamic Range</source>
        <translation>Plage dynamique affichée</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Luminosité :</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Contraste :</translation>
    </message>
    <message>
        <source>Noise Floor:</source>
        <translation>Plancher de bruit :</translation>
    </message>
    <message>
        <source>Height Shading</source>
        <translation>Ombrage du relief</translation>
    </message>
    <message>
        <source>Use shaded relief</source>
        <translation>Utiliser un relief ombré</translation>
    </message>
    <message>
        <source>Control Points</source>
        <translation>Points de contrôle</translation>
    </message>
    <message>
        <source>Space Evenly</source>
        <translation>Espacer régulièrement</translation>
    </message>
    <message>
        <source>Reverse Order</source>
        <translation>Inverser l&apos;ordre</translation>
    </message>
    <message>
        <source>Interpolation:</source>
        <translation>Interpolation :</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Générer</translation>
    </message>
    <message>
        <source>Use function:</source>
        <translation>Utiliser une fonction :</translation>
    </message>
    <message>
        <source>Gamma:</source>
        <translation>Gamma :</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>Décalage :</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Étendue :</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linéaire</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Lisse</translation>
    </message>
    <message>
        <source>Sinebow</source>
        <translation>Sinebow</translation>
    </message>
    <message>
        <source>&lt;b&gt;Dynamic Range Top (Brightness)&lt;/b&gt;&lt;br/&gt;Intensities above this value are shown at full brightness.</source>
        <translation>&lt;b&gt;Haut de la plage dynamique (luminosité)&lt;/b&gt;&lt;br/&gt;Les intensités au-dessus de cette valeur sont affichées en pleine luminosité.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Displayed Dynamic Range (Contrast)&lt;/b&gt;&lt;br/&gt;A wide range shows loud and quiet parts together; a narrow range shows only the louder parts, with more contrast.</source>
        <translation>&lt;b&gt;Plage dynamique affichée (contraste)&lt;/b&gt;&lt;br/&gt;Une plage large montre ensemble les parties fortes et faibles ; une plage étroite ne montre que les parties fortes, avec plus de contraste.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Spectrum Noise Floor&lt;/b&gt;&lt;br/&gt;Extends the spectrum below the dynamic range by this many dB, so its noise floor stays visible. The spectrogram and the normalized spectrum are not affected.</source>
        <translation>&lt;b&gt;Plancher de bruit du spectre&lt;/b&gt;&lt;br/&gt;Prolonge le spectre sous la plage dynamique de ce nombre de dB, pour que son plancher de bruit reste visible. Le spectrogramme et le spectre normalisé ne sont pas concernés.</translation>
    </message>
    <message>
        <source>Shade the spectrogram like a relief map, with intensity as height.</source>
        <translation>Ombrer le spectrogramme comme une carte en relief, l&apos;intensité servant d&apos;altitude.</translation>
    </message>
    <message>
        <source>Space the control points evenly across the colormap.</source>
        <translation>Répartir régulièrement les points de contrôle sur la palette.</translation>
    </message>
    <message>
        <source>Click to reverse the order of the control points.</source>
        <translation>Cliquer pour inverser l&apos;ordre des points de contrôle.</translation>
    </message>
    <message>
        <source>How colors blend between control points: None (hard edges), Linear or Smooth (cubic).</source>
        <translation>Comment les couleurs se fondent entre les points de contrôle : Aucune (bords francs), Linéaire ou Lisse (cubique).</translation>
    </message>
    <message>
        <source>Generate the colormap from a function instead of control points.</source>
        <translation>Générer la palette à partir d&apos;une fonction au lieu des points de contrôle.</translation>
    </message>
    <message>
        <source>Function that generates the colormap.</source>
        <translation>Fonction qui génère la palette.</translation>
    </message>
    <message>
        <source>Gamma exponent applied to the generator function. Values below 1 brighten the colormap; values above 1 darken it.</source>
        <translation>Exposant gamma appliqué à la fonction génératrice. Les valeurs inférieures à 1 éclaircissent la palette ; les valeurs supérieures à 1 l&apos;assombrissent.</translation>
    </message>
    <message>
        <source>Phase offset of the generator function. Shifts the colormap along the hue cycle.</source>
        <translation>Décalage de phase de la fonction génératrice. Déplace la palette le long du cercle des teintes.</translation>
    </message>
    <message>
        <source>Range covered by the generator function. Negative values reverse the color order.</source>
        <translation>Étendue couverte par la fonction génératrice. Les valeurs négatives inversent l&apos;ordre des couleurs.</translation>
    </message>
</context>
<context>
    <name>ColorTable</name>
    <message>
        <source>Playback Position Line</source>
        <translation>Ligne de position de lecture</translation>
    </message>
    <message>
        <source>Time Cursor Line</source>
        <translation>Ligne du curseur temporel</translation>
    </message>
    <message>
        <source>Selection Line</source>
        <translation>Ligne de sélection</translation>
    </message>
    <message>
        <source>Empty Background</source>
        <translation>Fond vide</translation>
    </message>
    <message>
        <source>Selected Background</source>
        <translation>Fond sélectionné</translation>
    </message>
    <message>
        <source>Background Line</source>
        <translation>Ligne de fond</translation>
    </message>
    <message>
        <source>Spectrum Line</source>
        <translation>Ligne du spectre</translation>
    </message>
    <message>
        <source>Spectrum Fill</source>
        <translation>Remplissage du spectre</translation>
    </message>
    <message>
        <source>Unfiltered Spectrum Line</source>
        <translation>Ligne du spectre non filtré</translation>
    </message>
    <message>
        <source>Average Spectrum Line</source>
        <translation>Ligne du spectre moyen</translation>
    </message>
    <message>
        <source>Pitch Line</source>
        <translation>Ligne de hauteur</translation>
    </message>
    <message>
        <source>Pitch Text</source>
        <translation>Texte de hauteur</translation>
    </message>
    <message>
        <source>Reference Pitch Line</source>
        <translation>Ligne de hauteur de référence</translation>
    </message>
    <message>
        <source>Intensity Line</source>
        <translation>Ligne d&apos;intensité</translation>
    </message>
    <message>
        <source>Mean Pitch Line</source>
        <translation>Ligne de hauteur moyenne</translation>
    </message>
    <message>
        <source>Peaks Line</source>
        <translation>Ligne des pics</translation>
    </message>
    <message>
        <source>Resonance Curve Line</source>
        <translation>Ligne de courbe de résonance</translation>
    </message>
    <message>
        <source>Smoothed Curve Line</source>
        <translation>Ligne de courbe lissée</translation>
    </message>
    <message>
        <source>Oszillogram Line</source>
        <translation>Ligne de l&apos;oscillogramme</translation>
    </message>
    <message>
        <source>Oszillogram Line Muted</source>
        <translation>Ligne de l&apos;oscillogramme en sourdine</translation>
    </message>
    <message>
        <source>Timeline Min Max</source>
        <translation>Min/max de la ligne temporelle</translation>
    </message>
    <message>
        <source>Timeline RMS</source>
        <translation>RMS de la ligne temporelle</translation>
    </message>
    <message>
        <source>Waveform Min Max</source>
        <translation>Min/max de la forme d&apos;onde</translation>
    </message>
    <message>
        <source>Waveform RMS</source>
        <translation>RMS de la forme d&apos;onde</translation>
    </message>
    <message>
        <source>Timeline Background</source>
        <translation>Fond de la ligne temporelle</translation>
    </message>
    <message>
        <source>Waveform Background</source>
        <translation>Fond de la forme d&apos;onde</translation>
    </message>
    <message>
        <source>Staff View Background</source>
        <translation>Fond de la portée</translation>
    </message>
    <message>
        <source>Staff View Font</source>
        <translation>Police de la portée</translation>
    </message>
    <message>
        <source>Staff View Font2</source>
        <translation>Police 2 de la portée</translation>
    </message>
    <message>
        <source>Note Sliders</source>
        <translation>Curseurs de notes</translation>
    </message>
    <message>
        <source>Label Background</source>
        <translation>Fond des étiquettes</translation>
    </message>
    <message>
        <source>Fundamental Label Background</source>
        <translation>Fond de l&apos;étiquette de la fondamentale</translation>
    </message>
    <message>
        <source>Label Text</source>
        <translation>Texte des étiquettes</translation>
    </message>
    <message>
        <source>Normal Line</source>
        <translation>Ligne normale</translation>
    </message>
    <message>
        <source>Octave Line</source>
        <translation>Ligne d&apos;octave</translation>
    </message>
    <message>
        <source>Matching Line</source>
        <translation>Ligne de correspondance</translation>
    </message>
    <message>
        <source>Sizer Handle Fill</source>
        <translation>Remplissage de poignée</translation>
    </message>
    <message>
        <source>Active Handle Fill</source>
        <translation>Remplissage de poignée active</translation>
    </message>
    <message>
        <source>Sizer Handle Frame</source>
        <translation>Cadre de poignée</translation>
    </message>
    <message>
        <source>Note Boundary</source>
        <translation>Limite de note</translation>
    </message>
    <message>
        <source>Highlighted Note Boundary</source>
        <translation>Limite de note en évidence</translation>
    </message>
    <message>
        <source>Ruler Line</source>
        <translation>Ligne de règle</translation>
    </message>
    <message>
        <source>Resonance Line</source>
        <translation>Ligne de résonance</translation>
    </message>
    <message>
        <source>Frequency Filter Frame Line</source>
        <translation>Cadre du filtre de fréquence</translation>
    </message>
    <message>
        <source>Disabled Frequency Filter</source>
        <translation>Filtre de fréquence désactivé</translation>
    </message>
    <message>
        <source>File Marker Text</source>
        <translation>Texte des marqueurs de fichier</translation>
    </message>
    <message>
        <source>Auto Marker</source>
        <translation>Marqueur automatique</translation>
    </message>
    <message>
        <source>Auto Marker Edge Line</source>
        <translation>Bord du marqueur automatique</translation>
    </message>
    <message>
        <source>Point Marker</source>
        <translation>Marqueur ponctuel</translation>
    </message>
    <message>
        <source>Point Marker Edge Line</source>
        <translation>Bord du marqueur ponctuel</translation>
    </message>
    <message>
        <source>Range Marker</source>
        <translation>Marqueur de plage</translation>
    </message>
    <message>
        <source>Range Marker Edge Line</source>
        <translation>Bord du marqueur de plage</translation>
    </message>
    <message>
        <source>Selected Marker Edge Line</source>
        <translation>Bord du marqueur sélectionné</translation>
    </message>
    <message>
        <source>Marker View Group Text</source>
        <translation>Texte des groupes de marqueurs</translation>
    </message>
    <message>
        <source>Marker View Group Text (Dark Mode)</source>
        <translation>Texte des groupes de marqueurs (mode sombre)</translation>
    </message>
    <message>
        <source>Scale Background</source>
        <translation>Fond de l&apos;échelle</translation>
    </message>
    <message>
        <source>Selected Scale Background</source>
        <translation>Fond de l&apos;échelle sélectionnée</translation>
    </message>
    <message>
        <source>Scale Font</source>
        <translation>Police de l&apos;échelle</translation>
    </message>
    <message>
        <source>Scale Ticks</source>
        <translation>Graduations de l&apos;échelle</translation>
    </message>
    <message>
        <source>Scale Center Line</source>
        <translation>Ligne centrale de l&apos;échelle</translation>
    </message>
    <message>
        <source>Time Range Slider</source>
        <translation>Curseur de plage temporelle</translation>
    </message>
    <message>
        <source>Window Divider</source>
        <translation>Séparateur de fenêtres</translation>
    </message>
    <message>
        <source>Vowel Chart Background</source>
        <translation>Fond du diagramme vocalique</translation>
    </message>
    <message>
        <source>Vowel Chart Invalid Background</source>
        <translation>Fond invalide du diagramme vocalique</translation>
    </message>
    <message>
        <source>Vowel Background</source>
        <translation>Fond des voyelles</translation>
    </message>
    <message>
        <source>Cursor Line</source>
        <translation>Ligne du curseur</translation>
    </message>
    <message>
        <source>White Keys</source>
        <translation>Touches blanches</translation>
    </message>
    <message>
        <source>Black Keys</source>
        <translation>Touches noires</translation>
    </message>
    <message>
        <source>Key Text</source>
        <translation>Texte des touches</translation>
    </message>
    <message>
        <source>Vibrato Rate Line</source>
        <translation>Ligne du taux de vibrato</translation>
    </message>
    <message>
        <source>Vibrato Extent Line</source>
        <translation>Ligne de l&apos;amplitude du vibrato</translation>
    </message>
    <message>
        <source>Short Term Audio EGG Background</source>
        <translation>Fond audio / EGG à court terme</translation>
    </message>
    <message>
        <source>EGG and Audio Line</source>
        <translation>Ligne EGG et audio</translation>
    </message>
    <message>
        <source>Derivative Line</source>
        <translation>Ligne de la dérivée</translation>
    </message>
    <message>
        <source>dEGG Minimum Line</source>
        <translation>Ligne du minimum dEGG</translation>
    </message>
    <message>
        <source>dEGG Maximum Line</source>
        <translation>Ligne du maximum dEGG</translation>
    </message>
    <message>
        <source>Measurement Line</source>
        <translation>Ligne de mesure</translation>
    </message>
    <message>
        <source>Criterion Level Line</source>
        <translation>Ligne du niveau de critère</translation>
    </message>
    <message>
        <source>CQ History Line</source>
        <translation>Ligne de l&apos;historique du QC</translation>
    </message>
    <message>
        <source>dEGG Minimum History Line</source>
        <translation>Historique du minimum dEGG</translation>
    </message>
    <message>
        <source>dEGG Maximum History Line</source>
        <translation>Historique du maximum dEGG</translation>
    </message>
    <message>
        <source>Analyzer View</source>
        <translation>Vue de l&apos;analyseur</translation>
    </message>
</context>
<context>
    <name>CombineMonoToStereoDialog</name>
    <message>
        <source>Combine Mono to Stereo</source>
        <translation>Combiner mono en stéréo</translation>
    </message>
    <message>
        <source>Select two mono files to be combined into a stereo file:</source>
        <translation>Choisissez deux fichiers mono à combiner en un fichier stéréo :</translation>
    </message>
    <message>
        <source>Left Channel:</source>
        <translation>Canal gauche :</translation>
    </message>
    <message>
        <source>Right Channel:</source>
        <translation>Canal droit :</translation>
    </message>
    <message>
        <source>Please select files with the same sampling rate.</source>
        <translation>Veuillez choisir des fichiers de même fréquence d&apos;échantillonnage.</translation>
    </message>
</context>
<context>
    <name>CustomizeAmbitusDataCtrl</name>
    <message>
        <source>Inner and outer end</source>
        <translation>Extrémité intérieure et extérieure</translation>
    </message>
    <message>
        <source>Single frequency</source>
        <translation>Fréquence unique</translation>
    </message>
    <message>
        <source>Period plus octave</source>
        <translation>Période plus octave</translation>
    </message>
    <message>
        <source>Overtone</source>
        <translation>Harmonique</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voix</translation>
    </message>
    <message>
        <source>Custom Color</source>
        <translation>Couleur personnalisée</translation>
    </message>
    <message>
        <source>Start color to end color</source>
        <translation>De la couleur de début à celle de fin</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Range type</source>
        <translation>Type d&apos;étendue</translation>
    </message>
    <message>
        <source>Number of Tracks</source>
        <translation>Nombre de pistes</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Piste</translation>
    </message>
    <message>
        <source>Color Type</source>
        <translation>Type de couleur</translation>
    </message>
    <message>
        <source>Start Color</source>
        <translation>Couleur de début</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>End Color</source>
        <translation>Couleur de fin</translation>
    </message>
    <message>
        <source>Outer End</source>
        <translation>Fin extérieure</translation>
    </message>
    <message>
        <source>Inner End</source>
        <translation>Fin intérieure</translation>
    </message>
    <message>
        <source>Inner Start</source>
        <translation>Début intérieur</translation>
    </message>
    <message>
        <source>Outer Start</source>
        <translation>Début extérieur</translation>
    </message>
</context>
<context>
    <name>CustomizeAmbitusViewDialog</name>
    <message>
        <source>Fundamental Ranges</source>
        <translation>Étendues de la fondamentale</translation>
    </message>
    <message>
        <source>Uncheck &quot;Show in list&quot; to hide this category from the list on the Staff View.</source>
        <translation>Décochez « Afficher dans la liste » pour masquer cette catégorie de la liste de la portée.</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Profil :</translation>
    </message>
    <message>
        <source>Rename / Copy</source>
        <translation>Renommer / copier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Lecture seule</translation>
    </message>
    <message>
        <source>Show in list</source>
        <translation>Afficher dans la liste</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Étendue</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Descendre</translation>
    </message>
</context>
<context>
    <name>CustomizeFontsAndColorsCtrl</name>
    <message>
        <source>Thickness</source>
        <translation>Épaisseur</translation>
    </message>
</context>
<context>
    <name>CustomizeFontsAndColorsCtrlForm</name>
    <message>
        <source>Fonts and Colors</source>
        <translation>Polices et couleurs</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Profil :</translation>
    </message>
    <message>
        <source>Rename / Copy</source>
        <translation>Renommer / copier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Lecture seule</translation>
    </message>
</context>
<context>
    <name>CustomizeFontsAndColorsDialog</name>
    <message>
        <source>Fonts and Colors</source>
        <translation>Polices et couleurs</translation>
    </message>
</context>
<context>
    <name>CustomizeHotkeysCtrl</name>
    <message>
        <source>Command</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Raccourci</translation>
    </message>
</context>
<context>
    <name>CustomizeHotkeysDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Keyboard Shortcut</source>
        <translation>Raccourci clavier</translation>
    </message>
    <message>
        <source>Add Key</source>
        <translation>Ajouter une touche</translation>
    </message>
    <message>
        <source>Clear Key</source>
        <translation>Effacer la touche</translation>
    </message>
</context>
<context>
    <name>CustomizeOtherDialog</name>
    <message>
        <source>Advanced Settings</source>
        <translation>Réglages avancés</translation>
    </message>
</context>
<context>
    <name>CustomizeOtherOptionsCtrl</name>
    <message>
        <source>Extra Small</source>
        <translation>Très petit</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Petit</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grand</translation>
    </message>
    <message>
        <source>Extra Large</source>
        <translation>Très grand</translation>
    </message>
    <message>
        <source>User Interface</source>
        <translation>Interface utilisateur</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Follow System</source>
        <translation>Suivre le système</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Reopen files at their last time range</source>
        <translation>Rouvrir les fichiers à leur dernière plage temporelle</translation>
    </message>
    <message>
        <source>Unchecked: files open at the initial time range. Video zoom and pan are always remembered.</source>
        <translation>Décoché : les fichiers s&apos;ouvrent à la plage temporelle initiale. Le zoom et le cadrage vidéo sont toujours mémorisés.</translation>
    </message>
    <message>
        <source>Cache Folder</source>
        <translation>Dossier de cache</translation>
    </message>
    <message>
        <source>Select command</source>
        <translation>Choisir une commande</translation>
    </message>
    <message>
        <source>Clear Cache Folder</source>
        <translation>Vider le dossier de cache</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>Afficher dans le Finder</translation>
    </message>
    <message>
        <source>Logging Level</source>
        <translation>Niveau de journalisation</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Erreurs</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Avertissements</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Débogage</translation>
    </message>
    <message>
        <source>Debug + Graphics</source>
        <translation>Débogage + graphismes</translation>
    </message>
    <message>
        <source>Debug + Audio</source>
        <translation>Débogage + audio</translation>
    </message>
    <message>
        <source>Debug + Gestures</source>
        <translation>Débogage + gestes</translation>
    </message>
    <message>
        <source>Debug + Everything</source>
        <translation>Débogage + tout</translation>
    </message>
    <message>
        <source>Encoders</source>
        <translation>Encodeurs</translation>
    </message>
    <message>
        <source>Default File Type</source>
        <translation>Type de fichier par défaut</translation>
    </message>
    <message>
        <source>MP3 Compression Quality</source>
        <translation>Qualité de compression MP3</translation>
    </message>
    <message>
        <source>Insane (320kbps)</source>
        <translation>Insane (320 kbit/s)</translation>
    </message>
    <message>
        <source>Extreme (200-240kbps)</source>
        <translation>Extreme (200-240 kbit/s)</translation>
    </message>
    <message>
        <source>Standard (170-210kbps)</source>
        <translation>Standard (170-210 kbit/s)</translation>
    </message>
    <message>
        <source>Medium (150-180kbps)</source>
        <translation>Medium (150-180 kbit/s)</translation>
    </message>
    <message>
        <source>Show all secondary time scales (for Waveform, EGG, Vibrato)</source>
        <translation>Afficher toutes les échelles temporelles secondaires (forme d&apos;onde, EGG, vibrato)</translation>
    </message>
    <message>
        <source>Spectrogram Scroll Mode</source>
        <translation>Défilement du spectrogramme</translation>
    </message>
    <message>
        <source>Scrolling</source>
        <translation>Défilement continu</translation>
    </message>
    <message>
        <source>Paging</source>
        <translation>Par pages</translation>
    </message>
    <message>
        <source>Show Spectrogram Orientation Buttons</source>
        <translation>Afficher les boutons d&apos;orientation du spectrogramme</translation>
    </message>
    <message>
        <source>Toolbars are floatable</source>
        <translation>Barres d&apos;outils flottantes</translation>
    </message>
    <message>
        <source>Toolbar Icon Size</source>
        <translation>Taille des icônes des barres d&apos;outils</translation>
    </message>
    <message>
        <source>Show context menu titles</source>
        <translation>Afficher les titres des menus contextuels</translation>
    </message>
    <message>
        <source>Cache folder was emptied (some files that are in use may remain).</source>
        <translation>Le dossier de cache a été vidé (certains fichiers en cours d&apos;utilisation peuvent rester).</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>Cache Folder (%1)</source>
        <translation>Dossier de cache (%1)</translation>
    </message>
    <message>
        <source>Clear recording after this many seconds</source>
        <translation>Effacer l&apos;enregistrement après ce nombre de secondes</translation>
    </message>
    <message>
        <source>Close unsaved files without confirmation</source>
        <translation>Fermer les fichiers non enregistrés sans confirmation</translation>
    </message>
    <message>
        <source>Open Web Links</source>
        <translation>Ouvrir des liens web</translation>
    </message>
    <message>
        <source>Auto paste weblinks when opening web link dialog</source>
        <translation>Coller automatiquement le lien à l&apos;ouverture du dialogue de lien web</translation>
    </message>
    <message>
        <source>File Export</source>
        <translation>Export de fichiers</translation>
    </message>
    <message>
        <source>Show exported files in Finder</source>
        <translation>Afficher les fichiers exportés dans le Finder</translation>
    </message>
    <message>
        <source>Save an export profile (.tqshot) next to exported images, videos and data (experimental)</source>
        <translation>Enregistrer un profil d&apos;export (.tqshot) à côté des images, vidéos et données exportées (expérimental)</translation>
    </message>
    <message>
        <source>Show Vowel Chart Toolbar</source>
        <translation>Afficher la barre d&apos;outils du diagramme vocalique</translation>
    </message>
    <message>
        <source>Show Harmonic Matrix</source>
        <translation>Afficher la matrice harmonique</translation>
    </message>
    <message>
        <source>Show Harmonic Vowels</source>
        <translation>Afficher les voyelles harmoniques</translation>
    </message>
    <message>
        <source>Show note names for f1/f2</source>
        <translation>Afficher les noms de notes pour f1/f2</translation>
    </message>
    <message>
        <source>Scale Mode</source>
        <translation>Mode d&apos;échelle</translation>
    </message>
    <message>
        <source>linear</source>
        <translation>linéaire</translation>
    </message>
    <message>
        <source>logarithmic</source>
        <translation>logarithmique</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>Conserver les proportions</translation>
    </message>
    <message>
        <source>Play Vowels</source>
        <translation>Jouer les voyelles</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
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
        <translation>Backend audio</translation>
    </message>
    <message>
        <source>List per-app audio sources</source>
        <translation>Lister les sources audio par application</translation>
    </message>
    <message>
        <source>Disable sleep for recording and playback</source>
        <translation>Empêcher la mise en veille pendant l&apos;enregistrement et la lecture</translation>
    </message>
    <message>
        <source>Frequency Filters</source>
        <translation>Filtres de fréquence</translation>
    </message>
    <message>
        <source>Filter Size</source>
        <translation>Taille du filtre</translation>
    </message>
    <message>
        <source>Sampling Rate</source>
        <translation>Fréquence d&apos;échantillonnage</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Show video view when recording</source>
        <translation>Afficher la vue vidéo pendant l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Use hardware video decoding</source>
        <translation>Utiliser le décodage vidéo matériel</translation>
    </message>
    <message>
        <source>Highlight cached frames in filmstrips</source>
        <translation>Mettre en évidence les images en cache dans les pellicules</translation>
    </message>
    <message>
        <source>Frames the video decoder keeps in memory for stepping are drawn in green on the video filmstrips.</source>
        <translation>Les images que le décodeur vidéo garde en mémoire pour l&apos;avance image par image sont dessinées en vert sur les pellicules vidéo.</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
</context>
<context>
    <name>CustomizeToolbarsDialog</name>
    <message>
        <source>Transport</source>
        <translation>Transport</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Filters / Rulers</source>
        <translation>Filtres / règles</translation>
    </message>
    <message>
        <source>Sliders</source>
        <translation>Curseurs</translation>
    </message>
    <message>
        <source>Vowel Chart</source>
        <translation>Diagramme vocalique</translation>
    </message>
    <message>
        <source>Customize Toolbars</source>
        <translation>Personnaliser les barres d&apos;outils</translation>
    </message>
    <message>
        <source>Available Elements:</source>
        <translation>Éléments disponibles :</translation>
    </message>
    <message>
        <source>Current Toolbar:</source>
        <translation>Barre d&apos;outils courante :</translation>
    </message>
    <message>
        <source>Drag items from here to the current toolbar.</source>
        <translation>Faites glisser des éléments d&apos;ici vers la barre d&apos;outils courante.</translation>
    </message>
    <message>
        <source>Drop items here, or rearrange them with the mouse.</source>
        <translation>Déposez des éléments ici, ou réorganisez-les avec la souris.</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Rangées :</translation>
    </message>
    <message>
        <source>Toolbars are floatable</source>
        <translation>Barres d&apos;outils flottantes</translation>
    </message>
    <message>
        <source>Toolbars can be detached from the main window or docked at its other edges.</source>
        <translation>Les barres d&apos;outils peuvent être détachées de la fenêtre principale ou ancrées sur ses autres bords.</translation>
    </message>
    <message>
        <source>Icon Size:</source>
        <translation>Taille des icônes :</translation>
    </message>
    <message>
        <source>Toolbar Controls</source>
        <translation>Commandes de barre d&apos;outils</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Rangée %1</translation>
    </message>
</context>
<context>
    <name>DocumentSliderFileSession</name>
    <message>
        <source>Could not write the MIDI file %1</source>
        <translation>Impossible d&apos;écrire le fichier MIDI %1</translation>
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
        <translation>échantillons</translation>
    </message>
    <message>
        <source>Adjust Track Offsets</source>
        <translation>Ajuster les décalages des pistes</translation>
    </message>
    <message>
        <source>Check the streams to move. Click a Starts at value to edit it.</source>
        <translation>Cochez les flux à déplacer. Cliquez sur une valeur « Début à » pour la modifier.</translation>
    </message>
    <message>
        <source>Start Every Stream at Zero</source>
        <translation>Faire commencer chaque flux à zéro</translation>
    </message>
    <message>
        <source>Undo all alignment, including the import&apos;s, for every stream, checked or not.</source>
        <translation>Annuler tout alignement, y compris celui de l&apos;import, pour chaque flux, coché ou non.</translation>
    </message>
    <message>
        <source>Auto-Align Audio Tracks</source>
        <translation>Aligner automatiquement les pistes audio</translation>
    </message>
    <message>
        <source>Align the first audio track to the second by cross-correlation, as Add Second Audio Track does. Needs two audio tracks.</source>
        <translation>Aligner la première piste audio sur la seconde par corrélation croisée, comme le fait Ajouter une seconde piste audio. Nécessite deux pistes audio.</translation>
    </message>
    <message>
        <source>Move By</source>
        <translation>Déplacer de</translation>
    </message>
    <message>
        <source>How far to move the checked streams.</source>
        <translation>De combien déplacer les flux cochés.</translation>
    </message>
    <message>
        <source>Unit of the amount. Changing it converts the amount.</source>
        <translation>Unité de la quantité. La changer convertit la quantité.</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>Plus tôt</translation>
    </message>
    <message>
        <source>Move the checked streams earlier on the timeline.</source>
        <translation>Déplacer les flux cochés plus tôt sur la ligne temporelle.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Move the checked streams later on the timeline.</source>
        <translation>Déplacer les flux cochés plus tard sur la ligne temporelle.</translation>
    </message>
    <message>
        <source>Microphone Distance</source>
        <translation>Distance du microphone</translation>
    </message>
    <message>
        <source>Distance from the Sound Source:</source>
        <translation>Distance de la source sonore :</translation>
    </message>
    <message>
        <source>How far the microphone stood from what it recorded.</source>
        <translation>À quelle distance le microphone se trouvait de ce qu&apos;il a enregistré.</translation>
    </message>
    <message>
        <source>Move Earlier by This Delay</source>
        <translation>Avancer de ce délai</translation>
    </message>
    <message>
        <source>Move the checked streams earlier by the time sound takes to travel this distance.</source>
        <translation>Avancer les flux cochés du temps que met le son à parcourir cette distance.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>%1%2 %3</source>
        <translation>%1%2 %3</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Starts at</source>
        <translation>Début à</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Where this stream starts on the timeline, in the Move By unit. Negative values cut off its beginning. Click to edit.</source>
        <translation>Où ce flux commence sur la ligne temporelle, dans l&apos;unité de « Déplacer de ». Les valeurs négatives coupent son début. Cliquez pour modifier.</translation>
    </message>
    <message>
        <source>video frames</source>
        <translation>images vidéo</translation>
    </message>
    <message>
        <source>No file is open.</source>
        <translation>Aucun fichier n&apos;est ouvert.</translation>
    </message>
    <message>
        <source>Check at least one stream to move.</source>
        <translation>Cochez au moins un flux à déplacer.</translation>
    </message>
    <message>
        <source>Every stream is checked, so there is nothing left for them to move against.</source>
        <translation>Tous les flux sont cochés, il ne reste donc rien par rapport à quoi les déplacer.</translation>
    </message>
    <message>
        <source>= %1 ms</source>
        <translation>= %1 ms</translation>
    </message>
    <message>
        <source>Could not adjust the offset. See the log for details.</source>
        <translation>Impossible d&apos;ajuster le décalage. Consultez le journal pour les détails.</translation>
    </message>
    <message>
        <source>Auto-align was canceled. Nothing changed.</source>
        <translation>L&apos;alignement automatique a été annulé. Rien n&apos;a changé.</translation>
    </message>
    <message>
        <source>Auto-aligned: %1 now starts %2 ms %3. Confidence %4%.</source>
        <translation>Aligné automatiquement : %1 commence maintenant %2 ms %3. Confiance %4%.</translation>
    </message>
    <message>
        <source>later</source>
        <translation>plus tard</translation>
    </message>
    <message>
        <source>earlier</source>
        <translation>plus tôt</translation>
    </message>
    <message>
        <source>The audio tracks are already aligned.</source>
        <translation>Les pistes audio sont déjà alignées.</translation>
    </message>
    <message>
        <source>The two audio tracks do not appear to correlate. Nothing changed.</source>
        <translation>Les deux pistes audio ne semblent pas corrélées. Rien n&apos;a changé.</translation>
    </message>
</context>
<context>
    <name>EggSettingsDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>EGG History</source>
        <translation>Historique EGG</translation>
    </message>
    <message>
        <source>EGG Wavegram</source>
        <translation>Wavegramme EGG</translation>
    </message>
    <message>
        <source>dEGG Wavegram</source>
        <translation>Wavegramme dEGG</translation>
    </message>
    <message>
        <source>Contact Quotient (CQ)</source>
        <translation>Quotient de contact (QC)</translation>
    </message>
    <message>
        <source>Close / dEGG Max</source>
        <translation>Fermeture / max dEGG</translation>
    </message>
    <message>
        <source>Open / dEGG Min</source>
        <translation>Ouverture / min dEGG</translation>
    </message>
    <message>
        <source>Mini Short-Term EGG</source>
        <translation>Mini EGG à court terme</translation>
    </message>
    <message>
        <source>Short-Term Audio / EGG</source>
        <translation>Audio / EGG à court terme</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Audio Derivative</source>
        <translation>Dérivée audio</translation>
    </message>
    <message>
        <source>Electroglottograph (EGG)</source>
        <translation>Électroglottographe (EGG)</translation>
    </message>
    <message>
        <source>EGG Derivative (dEGG)</source>
        <translation>Dérivée de l&apos;EGG (dEGG)</translation>
    </message>
    <message>
        <source>Cursor Line</source>
        <translation>Ligne du curseur</translation>
    </message>
    <message>
        <source>EGG on top</source>
        <translation>EGG au premier plan</translation>
    </message>
    <message>
        <source>Audio Delay:</source>
        <translation>Retard audio :</translation>
    </message>
    <message>
        <source>Periods Shown:</source>
        <translation>Périodes affichées :</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Signal</translation>
    </message>
    <message>
        <source>EGG</source>
        <translation>EGG</translation>
    </message>
    <message>
        <source>Invert Displayed Polarity:</source>
        <translation>Inverser la polarité affichée :</translation>
    </message>
    <message>
        <source>Smoothing Radius:</source>
        <translation>Rayon de lissage :</translation>
    </message>
    <message>
        <source>Contact Quotient Determination</source>
        <translation>Détermination du quotient de contact</translation>
    </message>
    <message>
        <source>Use dEGG peaks</source>
        <translation>Utiliser les pics dEGG</translation>
    </message>
    <message>
        <source>Criterion Level:</source>
        <translation>Niveau de critère :</translation>
    </message>
    <message>
        <source>Wavegrams</source>
        <translation>Wavegrammes</translation>
    </message>
    <message>
        <source>EGG Wavegram Colormap:</source>
        <translation>Palette du wavegramme EGG :</translation>
    </message>
    <message>
        <source>dEGG Wavegram Colormap:</source>
        <translation>Palette du wavegramme dEGG :</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>&lt;b&gt;EGG History&lt;/b&gt;&lt;br/&gt;Show the EGG History: Contact Quotient and Wavegram over time.</source>
        <translation>&lt;b&gt;Historique EGG&lt;/b&gt;&lt;br/&gt;Afficher l&apos;historique EGG : quotient de contact et wavegramme dans le temps.</translation>
    </message>
    <message>
        <source>Show the EGG signal as a Wavegram.</source>
        <translation>Afficher le signal EGG sous forme de wavegramme.</translation>
    </message>
    <message>
        <source>Show the dEGG signal as a Wavegram.</source>
        <translation>Afficher le signal dEGG sous forme de wavegramme.</translation>
    </message>
    <message>
        <source>Show the Contact Quotient over time.</source>
        <translation>Afficher le quotient de contact dans le temps.</translation>
    </message>
    <message>
        <source>Show the peak closing velocities over time.</source>
        <translation>Afficher les vitesses de fermeture maximales dans le temps.</translation>
    </message>
    <message>
        <source>Show the peak opening velocities over time.</source>
        <translation>Afficher les vitesses d&apos;ouverture maximales dans le temps.</translation>
    </message>
    <message>
        <source>Show a small Short-Term EGG view next to the Wavegrams of the EGG History.</source>
        <translation>Afficher une petite vue EGG à court terme à côté des wavegrammes de l&apos;historique EGG.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Short-Term Audio / EGG&lt;/b&gt;&lt;br/&gt;Show a Short-Term View of the audio and EGG signals.</source>
        <translation>&lt;b&gt;Audio / EGG à court terme&lt;/b&gt;&lt;br/&gt;Afficher une vue à court terme des signaux audio et EGG.</translation>
    </message>
    <message>
        <source>Show the audio waveform.</source>
        <translation>Afficher la forme d&apos;onde audio.</translation>
    </message>
    <message>
        <source>Show the derivative of the audio waveform.</source>
        <translation>Afficher la dérivée de la forme d&apos;onde audio.</translation>
    </message>
    <message>
        <source>Show the EGG signal.</source>
        <translation>Afficher le signal EGG.</translation>
    </message>
    <message>
        <source>Show the derivative of the EGG signal (dEGG).</source>
        <translation>Afficher la dérivée du signal EGG (dEGG).</translation>
    </message>
    <message>
        <source>Draw the EGG signal on top of the audio waveform on the Short-Term View.</source>
        <translation>Dessiner le signal EGG par-dessus la forme d&apos;onde audio dans la vue à court terme.</translation>
    </message>
    <message>
        <source>Audio offset that compensates for the delay between the EGG and the microphone.</source>
        <translation>Décalage audio qui compense le retard entre l&apos;EGG et le microphone.</translation>
    </message>
    <message>
        <source>How many periods the Short-Term View shows. Scrolling or pinching on the view changes it too.</source>
        <translation>Nombre de périodes affichées par la vue à court terme. Le défilement ou le pincement sur la vue le modifie aussi.</translation>
    </message>
    <message>
        <source>Invert the displayed polarity of the audio waveform on the Short-Term View.</source>
        <translation>Inverser la polarité affichée de la forme d&apos;onde audio dans la vue à court terme.</translation>
    </message>
    <message>
        <source>Invert the displayed polarity of the EGG signal on the Short-Term View.</source>
        <translation>Inverser la polarité affichée du signal EGG dans la vue à court terme.</translation>
    </message>
    <message>
        <source>Smoothing applied to the EGG signal before computing derivatives, as a percentage of the cycle length.</source>
        <translation>Lissage appliqué au signal EGG avant le calcul des dérivées, en pourcentage de la durée du cycle.</translation>
    </message>
    <message>
        <source>Find the glottal closing and opening from the dEGG peaks instead of the Criterion Level.</source>
        <translation>Trouver la fermeture et l&apos;ouverture glottiques à partir des pics dEGG au lieu du niveau de critère.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Criterion Level&lt;/b&gt;&lt;br/&gt;The EGG signal counts as closed above this level and as open below it.</source>
        <translation>&lt;b&gt;Niveau de critère&lt;/b&gt;&lt;br/&gt;Le signal EGG compte comme fermé au-dessus de ce niveau et comme ouvert en dessous.</translation>
    </message>
    <message>
        <source>Reset the Smoothing Radius and the Contact Quotient Determination to their defaults.</source>
        <translation>Rétablir les valeurs par défaut du rayon de lissage et de la détermination du quotient de contact.</translation>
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
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Export Audio</source>
        <translation>Exporter l&apos;audio</translation>
    </message>
    <message>
        <source>Output Audio File</source>
        <translation>Fichier audio de sortie</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Contenu</translation>
    </message>
    <message>
        <source>Edited file (as saved)</source>
        <translation>Fichier modifié (tel qu&apos;enregistré)</translation>
    </message>
    <message>
        <source>Export the edited recording exactly as the Save command writes it: original speed, no playback filters.</source>
        <translation>Exporter l&apos;enregistrement modifié exactement comme la commande Enregistrer l&apos;écrit : vitesse d&apos;origine, sans filtres de lecture.</translation>
    </message>
    <message>
        <source>What you hear (as played)</source>
        <translation>Ce que vous entendez (tel que lu)</translation>
    </message>
    <message>
        <source>Export the audio as you hear it, with the current playback speed and filters.</source>
        <translation>Exporter l&apos;audio tel que vous l&apos;entendez, avec la vitesse de lecture et les filtres actuels.</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format :</translation>
    </message>
    <message>
        <source>Audio file format to export.</source>
        <translation>Format de fichier audio à exporter.</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualité :</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>Compression :</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Export the audio now.</source>
        <translation>Exporter l&apos;audio maintenant.</translation>
    </message>
    <message>
        <source>Please specify a folder for exporting audio.</source>
        <translation>Veuillez indiquer un dossier pour l&apos;export audio.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open in this session and cannot be replaced by the &quot;What you hear&quot; export.
Choose a different file name.</source>
        <translation>« %1 » est ouvert dans cette session et ne peut pas être remplacé par l&apos;export « Ce que vous entendez ».
Choisissez un autre nom de fichier.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open in this session and cannot be replaced by a partial export.
Choose a different file name.</source>
        <translation>« %1 » est ouvert dans cette session et ne peut pas être remplacé par un export partiel.
Choisissez un autre nom de fichier.</translation>
    </message>
    <message>
        <source>There is no open recording to export.</source>
        <translation>Aucun enregistrement ouvert à exporter.</translation>
    </message>
    <message>
        <source>There was an error exporting the audio: %1</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;export audio : %1</translation>
    </message>
</context>
<context>
    <name>ExportDialogBase</name>
    <message>
        <source>Keep dialog open</source>
        <translation>Garder le dialogue ouvert</translation>
    </message>
    <message>
        <source>Keep this dialog open after exporting so you can export again.</source>
        <translation>Garder ce dialogue ouvert après l&apos;export pour pouvoir exporter à nouveau.</translation>
    </message>
    <message>
        <source>Export with Keyboard Shortcut (%1)</source>
        <translation>Exporter par raccourci clavier (%1)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>No Keyboard Shortcut Set</source>
        <translation>Aucun raccourci clavier défini</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>Dossier de sortie :</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nom du fichier :</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>Erreur d&apos;export</translation>
    </message>
    <message>
        <source>Confirm Export</source>
        <translation>Confirmer l&apos;export</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>Le fichier « %1 » existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
</context>
<context>
    <name>ExportFileNamesController</name>
    <message>
        <source>Folder where the exported %1 will be saved.</source>
        <translation>Dossier où l&apos;export %1 sera enregistré.</translation>
    </message>
    <message>
        <source>Browse for the output folder.</source>
        <translation>Parcourir pour choisir le dossier de sortie.</translation>
    </message>
    <message>
        <source>Use location of current recording</source>
        <translation>Utiliser l&apos;emplacement de l&apos;enregistrement courant</translation>
    </message>
    <message>
        <source>Save the %1 in the same folder as the current recording.</source>
        <translation>Enregistrer l&apos;export %1 dans le même dossier que l&apos;enregistrement courant.</translation>
    </message>
    <message>
        <source>Open folder on export</source>
        <translation>Ouvrir le dossier après l&apos;export</translation>
    </message>
    <message>
        <source>Open the output folder after exporting.</source>
        <translation>Ouvrir le dossier de sortie après l&apos;export.</translation>
    </message>
    <message>
        <source>Name of the exported %1 file.</source>
        <translation>Nom du fichier %1 exporté.</translation>
    </message>
    <message>
        <source>Browse to choose the output file name and location.</source>
        <translation>Parcourir pour choisir le nom et l&apos;emplacement du fichier de sortie.</translation>
    </message>
    <message>
        <source>Use name of current recording</source>
        <translation>Utiliser le nom de l&apos;enregistrement courant</translation>
    </message>
    <message>
        <source>Use the name of the current recording for the exported %1.</source>
        <translation>Utiliser le nom de l&apos;enregistrement courant pour l&apos;export %1.</translation>
    </message>
    <message>
        <source>Invalid Location</source>
        <translation>Emplacement invalide</translation>
    </message>
    <message>
        <source>Invalid target folder. Please choose a folder in your Documents or another location.</source>
        <translation>Dossier cible invalide. Veuillez choisir un dossier dans vos Documents ou un autre emplacement.</translation>
    </message>
    <message>
        <source>The output folder cannot be created or is not writable:
%1</source>
        <translation>Le dossier de sortie ne peut pas être créé ou n&apos;est pas accessible en écriture :
%1</translation>
    </message>
    <message>
        <source>Invalid File Name</source>
        <translation>Nom de fichier invalide</translation>
    </message>
    <message>
        <source>The file name must not contain &quot;/&quot;, &quot;\&quot; or name a folder (&quot;.&quot;, &quot;..&quot;).</source>
        <translation>Le nom du fichier ne doit pas contenir « / », « \ » ni désigner un dossier (« . », « .. »).</translation>
    </message>
    <message>
        <source>Please specify a file name.</source>
        <translation>Veuillez indiquer un nom de fichier.</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Please choose another location, such as your Documents folder.</source>
        <translation>Veuillez choisir un autre emplacement, par exemple votre dossier Documents.</translation>
    </message>
</context>
<context>
    <name>ExportFrameRateController</name>
    <message>
        <source>(no source video)</source>
        <translation>(pas de vidéo source)</translation>
    </message>
    <message>
        <source>%1 fps  (source %2, %3x speed)</source>
        <translation>%1 i/s  (source %2, vitesse %3x)</translation>
    </message>
    <message>
        <source>%1 fps</source>
        <translation>%1 i/s</translation>
    </message>
</context>
<context>
    <name>ExportHotkeyDialog</name>
    <message>
        <source>Export with Keyboard Shortcut</source>
        <translation>Exporter par raccourci clavier</translation>
    </message>
    <message>
        <source>Settings saved. Press %1 at any time to capture an image.</source>
        <translation>Réglages enregistrés. Appuyez sur %1 à tout moment pour capturer une image.</translation>
    </message>
    <message>
        <source>Include mouse cursor in capture</source>
        <translation>Inclure le pointeur de la souris dans la capture</translation>
    </message>
</context>
<context>
    <name>ExportImageDialog</name>
    <message>
        <source>video</source>
        <translation>vidéo</translation>
    </message>
    <message>
        <source>image</source>
        <translation>image</translation>
    </message>
    <message>
        <source>Check:</source>
        <translation>Cocher :</translation>
    </message>
    <message>
        <source>Image Size:</source>
        <translation>Taille de l&apos;image :</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>Dossier de sortie :</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nom du fichier :</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualité :</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format :</translation>
    </message>
    <message>
        <source>Export Image</source>
        <translation>Exporter une image</translation>
    </message>
    <message>
        <source>Export Area</source>
        <translation>Zone exportée</translation>
    </message>
    <message>
        <source>Entire window</source>
        <translation>Fenêtre entière</translation>
    </message>
    <message>
        <source>Export the whole application window.</source>
        <translation>Exporter toute la fenêtre de l&apos;application.</translation>
    </message>
    <message>
        <source>With menu</source>
        <translation>Avec le menu</translation>
    </message>
    <message>
        <source>Include the menu bar in the export.</source>
        <translation>Inclure la barre de menus dans l&apos;export.</translation>
    </message>
    <message>
        <source>Selected views:</source>
        <translation>Vues choisies :</translation>
    </message>
    <message>
        <source>Export only the views selected in the list below.</source>
        <translation>Exporter uniquement les vues choisies dans la liste ci-dessous.</translation>
    </message>
    <message>
        <source>Select which views are included in the export.</source>
        <translation>Choisir les vues incluses dans l&apos;export.</translation>
    </message>
    <message>
        <source>all</source>
        <translation>tout</translation>
    </message>
    <message>
        <source>Select all views.</source>
        <translation>Sélectionner toutes les vues.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Deselect all views.</source>
        <translation>Désélectionner toutes les vues.</translation>
    </message>
    <message>
        <source>Size in pixels of the area that will be exported.</source>
        <translation>Taille en pixels de la zone qui sera exportée.</translation>
    </message>
    <message>
        <source>Set Size…</source>
        <translation>Définir la taille…</translation>
    </message>
    <message>
        <source>Resize the window or selected views to an exact pixel size.</source>
        <translation>Redimensionner la fenêtre ou les vues choisies à une taille exacte en pixels.</translation>
    </message>
    <message>
        <source>Use location of current recording</source>
        <translation>Utiliser l&apos;emplacement de l&apos;enregistrement courant</translation>
    </message>
    <message>
        <source>Open folder on export</source>
        <translation>Ouvrir le dossier après l&apos;export</translation>
    </message>
    <message>
        <source>Use name of current recording</source>
        <translation>Utiliser le nom de l&apos;enregistrement courant</translation>
    </message>
    <message>
        <source>Exported Time Range</source>
        <translation>Plage temporelle exportée</translation>
    </message>
    <message>
        <source>Selected range:</source>
        <translation>Plage sélectionnée :</translation>
    </message>
    <message>
        <source>Visible range:</source>
        <translation>Plage visible :</translation>
    </message>
    <message>
        <source>Entire recording:</source>
        <translation>Enregistrement entier :</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Fréquence d&apos;images</translation>
    </message>
    <message>
        <source>Same as source:</source>
        <translation>Identique à la source :</translation>
    </message>
    <message>
        <source>Custom frame rate:</source>
        <translation>Fréquence d&apos;images personnalisée :</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>Réglages vidéo</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>File type of the exported image. PNG keeps every pixel exactly; JPEG and WebP files are smaller.</source>
        <translation>Type de fichier de l&apos;image exportée. PNG conserve chaque pixel exactement ; les fichiers JPEG et WebP sont plus petits.</translation>
    </message>
    <message>
        <source>Compression quality. Higher is larger but sharper.</source>
        <translation>Qualité de compression. Plus elle est élevée, plus le fichier est gros mais net.</translation>
    </message>
    <message>
        <source>Export the video now.</source>
        <translation>Exporter la vidéo maintenant.</translation>
    </message>
    <message>
        <source>Export the image now.</source>
        <translation>Exporter l&apos;image maintenant.</translation>
    </message>
    <message>
        <source>Set up a keyboard shortcut that exports an image without opening this dialog.</source>
        <translation>Définir un raccourci clavier qui exporte une image sans ouvrir ce dialogue.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Export View as Video</source>
        <translation>Exporter la vue en vidéo</translation>
    </message>
    <message>
        <source>Export Video</source>
        <translation>Exporter la vidéo</translation>
    </message>
    <message>
        <source>Export Now</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Output Video File</source>
        <translation>Fichier vidéo de sortie</translation>
    </message>
    <message>
        <source>Output Image File</source>
        <translation>Fichier image de sortie</translation>
    </message>
    <message>
        <source>MP4 Video (*.mp4)</source>
        <translation>Vidéo MP4 (*.mp4)</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>No keyboard shortcut is set for the image export.
Set one under Settings &gt; Keyboard Shortcuts &gt; %1.</source>
        <translation>Aucun raccourci clavier n&apos;est défini pour l&apos;export d&apos;image.
Définissez-en un sous Réglages &gt; Raccourcis clavier &gt; %1.</translation>
    </message>
    <message>
        <source>Please specify a folder for exporting images.</source>
        <translation>Veuillez indiquer un dossier pour l&apos;export d&apos;images.</translation>
    </message>
    <message>
        <source>Please select a window area to be exported.</source>
        <translation>Veuillez choisir une zone de la fenêtre à exporter.</translation>
    </message>
    <message>
        <source>PNG Image</source>
        <translation>Image PNG</translation>
    </message>
    <message>
        <source>JPEG Image</source>
        <translation>Image JPEG</translation>
    </message>
    <message>
        <source>WebP Image</source>
        <translation>Image WebP</translation>
    </message>
</context>
<context>
    <name>ExportMidiFileDialog</name>
    <message>
        <source>Export MIDI File</source>
        <translation>Exporter un fichier MIDI</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nom du fichier :</translation>
    </message>
    <message>
        <source>MIDI Export:</source>
        <translation>Export MIDI :</translation>
    </message>
    <message>
        <source>Only fundamental pitch</source>
        <translation>Hauteur fondamentale seule</translation>
    </message>
    <message>
        <source>Fundamental and overtones</source>
        <translation>Fondamentale et harmoniques</translation>
    </message>
    <message>
        <source>Adjust pitch to nearest piano note</source>
        <translation>Ajuster la hauteur à la note de piano la plus proche</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>MIDI Files (*.mid);;All Files (*.*)</source>
        <translation>Fichiers MIDI (*.mid);;Tous les fichiers (*.*)</translation>
    </message>
</context>
<context>
    <name>ExportMp3OptionsDialog</name>
    <message>
        <source>Mp3 Export Options</source>
        <translation>Options d&apos;export MP3</translation>
    </message>
    <message>
        <source>Bitrate (kbit/s):</source>
        <translation>Débit (kbit/s) :</translation>
    </message>
    <message>
        <source>Average bitrate. Higher is better quality and a larger file.</source>
        <translation>Débit moyen. Plus il est élevé, meilleure est la qualité et plus le fichier est gros.</translation>
    </message>
</context>
<context>
    <name>ExportProfile</name>
    <message>
        <source>Screenshot of %1</source>
        <translation>Capture d&apos;écran de %1</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Capture d&apos;écran</translation>
    </message>
    <message>
        <source>Open Screenshot Profile</source>
        <translation>Ouvrir un profil de capture</translation>
    </message>
    <message>
        <source>The file %1 could not be opened as a screenshot profile.</source>
        <translation>Le fichier %1 n&apos;a pas pu être ouvert comme profil de capture.</translation>
    </message>
    <message>
        <source>The screenshot profile %1 was applied, but the picture may differ from the one it was saved with:</source>
        <translation>Le profil de capture %1 a été appliqué, mais l&apos;image peut différer de celle avec laquelle il a été enregistré :</translation>
    </message>
    <message>
        <source>Export Profile</source>
        <translation>Profil d&apos;export</translation>
    </message>
</context>
<context>
    <name>ExportRangeController</name>
    <message>
        <source>Exported Time Range</source>
        <translation>Plage temporelle exportée</translation>
    </message>
    <message>
        <source>Selected range:</source>
        <translation>Plage sélectionnée :</translation>
    </message>
    <message>
        <source>Visible range:</source>
        <translation>Plage visible :</translation>
    </message>
    <message>
        <source>Entire recording:</source>
        <translation>Enregistrement entier :</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
</context>
<context>
    <name>ExportVideoDialog</name>
    <message>
        <source>Encoder quality preset. Higher is larger but better looking.</source>
        <translation>Préréglage de qualité de l&apos;encodeur. Plus il est élevé, plus le fichier est gros mais beau.</translation>
    </message>
    <message>
        <source>MP4 video (*.mp4)</source>
        <translation>Vidéo MP4 (*.mp4)</translation>
    </message>
    <message>
        <source>video</source>
        <translation>vidéo</translation>
    </message>
    <message>
        <source>Export Now</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Export Video</source>
        <translation>Exporter la vidéo</translation>
    </message>
    <message>
        <source>Output Video File</source>
        <translation>Fichier vidéo de sortie</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Contenu</translation>
    </message>
    <message>
        <source>Edited file (as saved)</source>
        <translation>Fichier modifié (tel qu&apos;enregistré)</translation>
    </message>
    <message>
        <source>Export the edited video exactly as saved: original speed, no playback filters.</source>
        <translation>Exporter la vidéo modifiée exactement telle qu&apos;enregistrée : vitesse d&apos;origine, sans filtres de lecture.</translation>
    </message>
    <message>
        <source>What you hear (as played)</source>
        <translation>Ce que vous entendez (tel que lu)</translation>
    </message>
    <message>
        <source>Export as you hear it, with the current playback speed and filters. The picture stays in sync.</source>
        <translation>Exporter tel que vous l&apos;entendez, avec la vitesse de lecture et les filtres actuels. L&apos;image reste synchronisée.</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>Réglages vidéo</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Résolution :</translation>
    </message>
    <message>
        <source>Output resolution. Presets scale to the target height, keeping the source aspect ratio.</source>
        <translation>Résolution de sortie. Les préréglages s&apos;adaptent à la hauteur cible en gardant les proportions de la source.</translation>
    </message>
    <message>
        <source>Custom Size:</source>
        <translation>Taille personnalisée :</translation>
    </message>
    <message>
        <source>Custom output size. A size whose aspect ratio differs from the source is letterboxed (black bars), never stretched.</source>
        <translation>Taille de sortie personnalisée. Une taille dont les proportions diffèrent de la source est complétée de bandes noires, jamais étirée.</translation>
    </message>
    <message>
        <source>Swap width and height (for vertical video)</source>
        <translation>Permuter largeur et hauteur (vidéo verticale)</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualité :</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Fréquence d&apos;images</translation>
    </message>
    <message>
        <source>Same as source:</source>
        <translation>Identique à la source :</translation>
    </message>
    <message>
        <source>Keep the source video&apos;s own frame rate.</source>
        <translation>Garder la fréquence d&apos;images propre à la vidéo source.</translation>
    </message>
    <message>
        <source>Custom frame rate:</source>
        <translation>Fréquence d&apos;images personnalisée :</translation>
    </message>
    <message>
        <source>Output frame rate. Pick a preset or type one, including fractional rates such as 29.97.</source>
        <translation>Fréquence d&apos;images de sortie. Choisissez un préréglage ou saisissez-en une, y compris fractionnaire comme 29,97.</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Include audio track</source>
        <translation>Inclure la piste audio</translation>
    </message>
    <message>
        <source>Mux the edited audio into the exported video.</source>
        <translation>Multiplexer l&apos;audio modifié dans la vidéo exportée.</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format :</translation>
    </message>
    <message>
        <source>Audio codec for the muxed track: AAC (lossy, smaller file) or ALAC (lossless, larger file).</source>
        <translation>Codec audio de la piste multiplexée : AAC (avec perte, fichier plus petit) ou ALAC (sans perte, fichier plus gros).</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Débit :</translation>
    </message>
    <message>
        <source>Bitrate for the muxed AAC audio track (not used for lossless ALAC).</source>
        <translation>Débit de la piste audio AAC multiplexée (inutilisé pour l&apos;ALAC sans perte).</translation>
    </message>
    <message>
        <source>Export the video now.</source>
        <translation>Exporter la vidéo maintenant.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Open the online manual for this dialog.</source>
        <translation>Ouvrir le manuel en ligne de ce dialogue.</translation>
    </message>
    <message>
        <source>Same as source</source>
        <translation>Identique à la source</translation>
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
        <translation>Personnalisé…</translation>
    </message>
    <message>
        <source>AAC (lossy)</source>
        <translation>AAC (avec perte)</translation>
    </message>
    <message>
        <source>ALAC (lossless)</source>
        <translation>ALAC (sans perte)</translation>
    </message>
    <message>
        <source>%1 kbit/s</source>
        <translation>%1 kbit/s</translation>
    </message>
    <message>
        <source>Please specify a folder for exporting video.</source>
        <translation>Veuillez indiquer un dossier pour l&apos;export vidéo.</translation>
    </message>
    <message>
        <source>There is no open recording to export.</source>
        <translation>Aucun enregistrement ouvert à exporter.</translation>
    </message>
    <message>
        <source>This session has no video to export.</source>
        <translation>Cette session n&apos;a pas de vidéo à exporter.</translation>
    </message>
    <message>
        <source>There was an error exporting the video: %1</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;export vidéo : %1</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basse</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Haute</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>Très haute</translation>
    </message>
</context>
<context>
    <name>FailureReasons</name>
    <message>
        <source>No space left on device</source>
        <translation>Aucun espace disponible sur le périphérique</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Fichier trop volumineux</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission non accordée</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Système de fichiers accessible en lecture seule</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Quota d&apos;espace disque dépassé</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Aucun fichier ou dossier de ce type</translation>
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
        <translation>Conversion à partir de l&apos;audio décodé, et non de %1 lui-même.</translation>
    </message>
    <message>
        <source>Convert Format</source>
        <translation>Convertir le format</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Fichier :</translation>
    </message>
    <message>
        <source>Current:</source>
        <translation>Actuel :</translation>
    </message>
    <message>
        <source>Change to:</source>
        <translation>Changer en :</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Fréquence d&apos;échantillonnage :</translation>
    </message>
    <message>
        <source>Bit Depth:</source>
        <translation>Résolution :</translation>
    </message>
    <message>
        <source>Channel Format:</source>
        <translation>Format des canaux :</translation>
    </message>
    <message>
        <source>no change</source>
        <translation>sans changement</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Sampling Rate</source>
        <translation>Fréquence d&apos;échantillonnage</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canaux</translation>
    </message>
    <message>
        <source>Bit Depth</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Convert into a new document:</source>
        <translation>Convertir dans un nouveau document :</translation>
    </message>
    <message>
        <source>the video</source>
        <translation>la vidéo</translation>
    </message>
    <message>
        <source>the second audio track</source>
        <translation>la seconde piste audio</translation>
    </message>
    <message>
        <source>the edit history</source>
        <translation>l&apos;historique des modifications</translation>
    </message>
    <message>
        <source>Audio only - it will not carry over %1.</source>
        <translation>Audio seulement - sans reprendre %1.</translation>
    </message>
    <message>
        <source>the note sliders</source>
        <translation>les curseurs de notes</translation>
    </message>
</context>
<context>
    <name>FileManager</name>
    <message>
        <source>The file %1 was changed by another program after it was opened. Its audio can no longer be read as it was opened; the document is not saved while it reads that file.</source>
        <translation>Le fichier %1 a été modifié par un autre programme après son ouverture. Son audio ne peut plus être lu tel qu’il a été ouvert ; le document n’est pas enregistré tant qu’il lit ce fichier.</translation>
    </message>
</context>
<context>
    <name>FileProgressDialog</name>
    <message>
        <source>Open web link</source>
        <translation>Ouvrir un lien web</translation>
    </message>
    <message>
        <source>Generating video</source>
        <translation>Génération de la vidéo</translation>
    </message>
    <message>
        <source>Add second audio track</source>
        <translation>Ajouter une seconde piste audio</translation>
    </message>
    <message>
        <source>Auto-align audio tracks</source>
        <translation>Alignement automatique des pistes audio</translation>
    </message>
    <message>
        <source>Exporting data</source>
        <translation>Export des données</translation>
    </message>
    <message>
        <source>%i seconds</source>
        <translation>%i secondes</translation>
    </message>
    <message>
        <source>%i:%02i minutes</source>
        <translation>%i:%02i minutes</translation>
    </message>
    <message>
        <source>(%1 left)</source>
        <translation>(%1 restant)</translation>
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
        <translation>Lecture des pistes audio</translation>
    </message>
    <message>
        <source>Aligning audio tracks</source>
        <translation>Alignement des pistes audio</translation>
    </message>
</context>
<context>
    <name>FilterParamEditor</name>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Largeur de bande</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Modèle :</translation>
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
        <translation>Paramètres du filtre</translation>
    </message>
    <message>
        <source>Reset Bandwidths</source>
        <translation>Réinitialiser les largeurs de bande</translation>
    </message>
    <message>
        <source>Reset Gains</source>
        <translation>Réinitialiser les gains</translation>
    </message>
</context>
<context>
    <name>FontTable</name>
    <message>
        <source>Slider Labels</source>
        <translation>Étiquettes des curseurs</translation>
    </message>
    <message>
        <source>Scales</source>
        <translation>Échelles</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>Staff View</source>
        <translation>Portée</translation>
    </message>
    <message>
        <source>Markers</source>
        <translation>Marqueurs</translation>
    </message>
    <message>
        <source>Text Display</source>
        <translation>Affichage du texte</translation>
    </message>
    <message>
        <source>Label Harmonics</source>
        <translation>Numéroter les harmoniques</translation>
    </message>
    <message>
        <source>Vowel Chart</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Harmonic Vowels</source>
        <translation>Voyelles harmoniques</translation>
    </message>
    <message>
        <source>Statistics Panel</source>
        <translation>Panneau de statistiques</translation>
    </message>
    <message>
        <source>EGG Display</source>
        <translation>Affichage EGG</translation>
    </message>
</context>
<context>
    <name>GestureHelpModel</name>
    <message>
        <source>Zooming the time axis</source>
        <translation>Zoom de l&apos;axe du temps</translation>
    </message>
    <message>
        <source>Zooming the frequency axis</source>
        <translation>Zoom de l&apos;axe des fréquences</translation>
    </message>
    <message>
        <source>Zooming the intensity range</source>
        <translation>Zoom de la plage d&apos;intensité</translation>
    </message>
    <message>
        <source>Zooming the amplitude range</source>
        <translation>Zoom de la plage d&apos;amplitude</translation>
    </message>
    <message>
        <source>Zooming the vibrato rate range</source>
        <translation>Zoom de la plage du taux de vibrato</translation>
    </message>
    <message>
        <source>Zooming the vibrato extent range</source>
        <translation>Zoom de la plage d&apos;amplitude du vibrato</translation>
    </message>
    <message>
        <source>Zooming the video</source>
        <translation>Zoom de la vidéo</translation>
    </message>
    <message>
        <source>Changing the number of periods shown</source>
        <translation>Modifier le nombre de périodes affichées</translation>
    </message>
    <message>
        <source>Scrolling in time</source>
        <translation>Défilement dans le temps</translation>
    </message>
    <message>
        <source>Moving the frequency range</source>
        <translation>Déplacement de la plage de fréquences</translation>
    </message>
    <message>
        <source>Moving the intensity range</source>
        <translation>Déplacement de la plage d&apos;intensité</translation>
    </message>
    <message>
        <source>Moving the amplitude range</source>
        <translation>Déplacement de la plage d&apos;amplitude</translation>
    </message>
    <message>
        <source>Moving the vibrato rate range</source>
        <translation>Déplacement de la plage du taux de vibrato</translation>
    </message>
    <message>
        <source>Moving the vibrato extent range</source>
        <translation>Déplacement de la plage d&apos;amplitude du vibrato</translation>
    </message>
    <message>
        <source>Moving the video image</source>
        <translation>Déplacement de l&apos;image vidéo</translation>
    </message>
    <message>
        <source>This gesture has no effect here</source>
        <translation>Ce geste n&apos;a aucun effet ici</translation>
    </message>
    <message>
        <source>time</source>
        <translation>temps</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>fréquence</translation>
    </message>
    <message>
        <source>intensity</source>
        <translation>intensité</translation>
    </message>
    <message>
        <source>Horizontal swipe</source>
        <translation>Balayage horizontal</translation>
    </message>
    <message>
        <source>Vertical swipe</source>
        <translation>Balayage vertical</translation>
    </message>
    <message>
        <source>Two-finger swipe</source>
        <translation>Balayage à deux doigts</translation>
    </message>
    <message>
        <source>Horizontal pinch</source>
        <translation>Pincement horizontal</translation>
    </message>
    <message>
        <source>Vertical pinch</source>
        <translation>Pincement vertical</translation>
    </message>
    <message>
        <source>Diagonal pinch</source>
        <translation>Pincement diagonal</translation>
    </message>
    <message>
        <source>Pinch</source>
        <translation>Pincement</translation>
    </message>
    <message>
        <source>Only a horizontal swipe works here</source>
        <translation>Seul un balayage horizontal fonctionne ici</translation>
    </message>
    <message>
        <source>Only a horizontal pinch works here</source>
        <translation>Seul un pincement horizontal fonctionne ici</translation>
    </message>
    <message>
        <source>Only a vertical swipe works here</source>
        <translation>Seul un balayage vertical fonctionne ici</translation>
    </message>
    <message>
        <source>Only a vertical pinch works here</source>
        <translation>Seul un pincement vertical fonctionne ici</translation>
    </message>
    <message>
        <source>Zooming %1 and %2</source>
        <translation>Zoom %1 et %2</translation>
    </message>
</context>
<context>
    <name>GraphDocumentView</name>
    <message>
        <source>Wav - uncompressed (*.wav)</source>
        <translation>Wav - non compressé (*.wav)</translation>
    </message>
    <message>
        <source>Flac - lossless compression (*.flac)</source>
        <translation>Flac - compression sans perte (*.flac)</translation>
    </message>
    <message>
        <source>MP3 - lossy compression (*.mp3)</source>
        <translation>MP3 - compression avec perte (*.mp3)</translation>
    </message>
    <message>
        <source>Ogg - lossy compression (*.ogg *.oga)</source>
        <translation>Ogg - compression avec perte (*.ogg *.oga)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>There was an error saving the project: %1</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;enregistrement du projet : %1</translation>
    </message>
    <message>
        <source>Save Error</source>
        <translation>Erreur d&apos;enregistrement</translation>
    </message>
    <message>
        <source>There was an error saving the file: %1</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;enregistrement du fichier : %1</translation>
    </message>
</context>
<context>
    <name>HotkeyTable</name>
    <message>
        <source>Rulers</source>
        <translation>Règles</translation>
    </message>
    <message>
        <source>Average Spectrum</source>
        <translation>Spectre moyen</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profils</translation>
    </message>
    <message>
        <source>Export Image Keyboard Shortcut</source>
        <translation>Raccourci clavier d&apos;export d&apos;image</translation>
    </message>
</context>
<context>
    <name>IOException</name>
    <message>
        <source>ERROR: Could not write file: %1 (%2).</source>
        <translation>ERREUR : impossible d&apos;écrire le fichier %1 (%2).</translation>
    </message>
    <message>
        <source>ERROR: Could not open file: %1 for writing.</source>
        <translation>ERREUR : impossible d&apos;ouvrir le fichier %1 en écriture.</translation>
    </message>
</context>
<context>
    <name>IPAChartView</name>
    <message>
        <source>Stop editing vowels</source>
        <translation>Terminer la modification des voyelles</translation>
    </message>
    <message>
        <source>Vowel Chart volume</source>
        <translation>Volume du diagramme vocalique</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volume :</translation>
    </message>
    <message>
        <source>Move the characters with the mouse.</source>
        <translation>Déplacez les caractères avec la souris.</translation>
    </message>
</context>
<context>
    <name>IPAChartViewFrame</name>
    <message>
        <source>Vowel Chart</source>
        <translation>Diagramme vocalique</translation>
    </message>
</context>
<context>
    <name>ImageFormatController</name>
    <message>
        <source>PNG - lossless</source>
        <translation>PNG - sans perte</translation>
    </message>
    <message>
        <source>JPEG - lossy</source>
        <translation>JPEG - avec perte</translation>
    </message>
    <message>
        <source>WebP - lossy</source>
        <translation>WebP - avec perte</translation>
    </message>
</context>
<context>
    <name>InsertSilenceDialog</name>
    <message>
        <source>Insert Silence</source>
        <translation>Insérer du silence</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Durée :</translation>
    </message>
</context>
<context>
    <name>InstallYTDownloadDialog</name>
    <message>
        <source>Enable Video Downloader</source>
        <translation>Activer le téléchargeur vidéo</translation>
    </message>
    <message>
        <source>I understand and agree to these terms</source>
        <translation>Je comprends et j&apos;accepte ces conditions</translation>
    </message>
    <message>
        <source>When you open web links for media content, %3 will automatically install and run **YT-DLP**, an external command-line program from %1. This tool enables downloading audio and video files from [supported sites]%2.

Wendo Software is not affiliated with yt-dlp and makes no claims or guarantees about its availability, functionality, security, or safety. **For your protection**, yt-dlp runs in a sandboxed environment with restricted system access.

**By proceeding, you acknowledge and agree that:**

* You will use this program at your own risk, including but not limited to potential risks of computer damage, data loss, or security breaches.

* Some video hosting websites may prohibit downloading content in their terms of service. You assume full responsibility for checking and complying with such terms, as well as complying with all applicable laws in your jurisdiction.

* Wendo Software shall not be liable for any direct, indirect, incidental, special, or consequential damages arising from your use of yt-dlp or downloaded content.</source>
        <translation>Lorsque vous ouvrez des liens web vers du contenu multimédia, %3 installe et exécute automatiquement **YT-DLP**, un programme externe en ligne de commande de %1. Cet outil permet de télécharger des fichiers audio et vidéo depuis les [sites pris en charge]%2.

Wendo Software n&apos;est pas affilié à yt-dlp et ne fait aucune déclaration ni ne donne aucune garantie quant à sa disponibilité, son fonctionnement, sa sécurité ou sa sûreté. **Pour votre protection**, yt-dlp s&apos;exécute dans un environnement isolé avec un accès restreint au système.

**En poursuivant, vous reconnaissez et acceptez que :**

* Vous utilisez ce programme à vos propres risques, y compris, sans s&apos;y limiter, les risques d&apos;endommagement de l&apos;ordinateur, de perte de données ou de failles de sécurité.

* Certains sites d&apos;hébergement vidéo peuvent interdire le téléchargement de contenu dans leurs conditions d&apos;utilisation. Vous assumez l&apos;entière responsabilité de vérifier et de respecter ces conditions, ainsi que toutes les lois applicables dans votre juridiction.

* Wendo Software ne saurait être tenu responsable de tout dommage direct, indirect, accessoire, spécial ou consécutif résultant de votre utilisation de yt-dlp ou du contenu téléchargé.</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Avertissement</translation>
    </message>
</context>
<context>
    <name>LanguageManager</name>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polonais</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Chinois simplifié</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coréen</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugais</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonais</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tchèque</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Chinois traditionnel</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turc</translation>
    </message>
    <message>
        <source>Catalan</source>
        <translation>Catalan</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Suédois</translation>
    </message>
    <message>
        <source>Use system language</source>
        <translation>Utiliser la langue du système</translation>
    </message>
</context>
<context>
    <name>LevelMeterSlider</name>
    <message>
        <source>Input Volume for &quot;%1&quot;: %.0f%%</source>
        <translation>Volume d&apos;entrée pour « %1 » : %.0f%%</translation>
    </message>
    <message>
        <source>Input Device</source>
        <translation>Périphérique d&apos;entrée</translation>
    </message>
    <message>
        <source>Restart Level Meter</source>
        <translation>Redémarrer l&apos;indicateur de niveau</translation>
    </message>
</context>
<context>
    <name>LineColorDialog</name>
    <message>
        <source>Line Properties - %1</source>
        <translation>Propriétés de la ligne - %1</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Couleur :</translation>
    </message>
    <message>
        <source>Pick Color…</source>
        <translation>Choisir la couleur…</translation>
    </message>
    <message>
        <source>Line Width:</source>
        <translation>Épaisseur de ligne :</translation>
    </message>
    <message>
        <source>Set the line width in pixels</source>
        <translation>Définir l&apos;épaisseur de ligne en pixels</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Rétablir la valeur par défaut</translation>
    </message>
    <message>
        <source>Pick Color for %1</source>
        <translation>Choisir la couleur de %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Add Second Audio Track</source>
        <translation>Ajouter une seconde piste audio</translation>
    </message>
    <message>
        <source>Audio Files (</source>
        <translation>Fichiers audio (</translation>
    </message>
    <message>
        <source>This session already has a second audio track:

    %1

Adding %2 will replace it, along with its alignment. Only Undo can bring it back.

Replace the second track?</source>
        <translation>Cette session a déjà une seconde piste audio :

    %1

Ajouter %2 la remplacera, ainsi que son alignement. Seule la commande Annuler pourra la restaurer.

Remplacer la seconde piste ?</translation>
    </message>
    <message>
        <source>Alignment was canceled. The track was added and starts at the beginning of the timeline; align it again, or use Undo to remove it.</source>
        <translation>L&apos;alignement a été annulé. La piste a été ajoutée et commence au début de la ligne temporelle ; alignez-la à nouveau, ou utilisez Annuler pour la retirer.</translation>
    </message>
    <message>
        <source>The track could not be aligned automatically: the two recordings do not appear to correlate. It was added at the start of the timeline. Use Undo to remove it.</source>
        <translation>La piste n&apos;a pas pu être alignée automatiquement : les deux enregistrements ne semblent pas corrélés. Elle a été ajoutée au début de la ligne temporelle. Utilisez Annuler pour la retirer.</translation>
    </message>
    <message>
        <source>Could not read the selected audio file:
%1</source>
        <translation>Impossible de lire le fichier audio choisi :
%1</translation>
    </message>
    <message>
        <source>Close other tabs</source>
        <translation>Fermer les autres onglets</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>Afficher dans le Finder</translation>
    </message>
    <message>
        <source>Not enough Memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>Open Error</source>
        <translation>Erreur d&apos;ouverture</translation>
    </message>
    <message>
        <source>Could not open the file: %1</source>
        <translation>Impossible d&apos;ouvrir le fichier : %1</translation>
    </message>
    <message>
        <source>Tonaspect Project (*.tqproj)</source>
        <translation>Projet Tonaspect (*.tqproj)</translation>
    </message>
    <message>
        <source>Screenshot Profile (*.%1)</source>
        <translation>Profil de capture (*.%1)</translation>
    </message>
    <message>
        <source>Open Audio or Video File</source>
        <translation>Ouvrir un fichier audio ou vidéo</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Ouvrir un projet</translation>
    </message>
    <message>
        <source>This is not a Tonaspect project (it has no project.xml):
%1</source>
        <translation>Ce n&apos;est pas un projet Tonaspect (il n&apos;a pas de project.xml) :
%1</translation>
    </message>
    <message>
        <source>Save Changes?</source>
        <translation>Enregistrer les modifications ?</translation>
    </message>
    <message>
        <source>Do you want to save the changes made to %1?</source>
        <translation>Voulez-vous enregistrer les modifications apportées à %1 ?</translation>
    </message>
    <message>
        <source>Files from a session that ended unexpectedly were not reopened. Their unsaved recordings and edits were moved to this folder:</source>
        <translation>Les fichiers d&apos;une session qui s&apos;est terminée de façon inattendue n&apos;ont pas été rouverts. Leurs enregistrements et modifications non enregistrés ont été déplacés dans ce dossier :</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Transparent sliders</source>
        <translation>Curseurs transparents</translation>
    </message>
    <message>
        <source>Draw background lines</source>
        <translation>Dessiner les lignes de fond</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation>À &amp;propos de %1</translation>
    </message>
    <message>
        <source>Image Export created the following file:</source>
        <translation>L&apos;export d&apos;image a créé le fichier suivant :</translation>
    </message>
    <message>
        <source>Export Image</source>
        <translation>Exporter une image</translation>
    </message>
    <message>
        <source>The image could not be exported.</source>
        <translation>L&apos;image n&apos;a pas pu être exportée.</translation>
    </message>
    <message>
        <source>Export Video</source>
        <translation>Exporter la vidéo</translation>
    </message>
    <message>
        <source>Could not create the output folder.</source>
        <translation>Impossible de créer le dossier de sortie.</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>Erreur d&apos;export</translation>
    </message>
    <message>
        <source>There was an error exporting the video:
%1</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;export vidéo :
%1</translation>
    </message>
    <message>
        <source>Hide all markers</source>
        <translation>Masquer tous les marqueurs</translation>
    </message>
    <message>
        <source>Show all markers</source>
        <translation>Afficher tous les marqueurs</translation>
    </message>
    <message>
        <source>The audio could not be converted.</source>
        <translation>L&apos;audio n&apos;a pas pu être converti.</translation>
    </message>
    <message>
        <source>Converting file format</source>
        <translation>Conversion du format de fichier</translation>
    </message>
    <message>
        <source>Downloading soundfont for piano playback…</source>
        <translation>Téléchargement de la banque de sons pour la lecture au piano…</translation>
    </message>
    <message>
        <source>The soundfont could not be downloaded, so piano playback is off.&lt;br/&gt;Check your internet connection and try again.</source>
        <translation>La banque de sons n&apos;a pas pu être téléchargée, la lecture au piano est donc désactivée.&lt;br/&gt;Vérifiez votre connexion Internet et réessayez.</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Temps :</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Fréquence :</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Note :</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensité :</translation>
    </message>
    <message>
        <source>Min Note</source>
        <translation>Note min</translation>
    </message>
    <message>
        <source>Max Note</source>
        <translation>Note max</translation>
    </message>
    <message>
        <source>Profile Selector</source>
        <translation>Sélecteur de profil</translation>
    </message>
    <message>
        <source>Number of note sliders</source>
        <translation>Nombre de curseurs de notes</translation>
    </message>
    <message>
        <source>Input Volume</source>
        <translation>Volume d&apos;entrée</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Min Frequency</source>
        <translation>Fréquence min</translation>
    </message>
    <message>
        <source>Max Frequency</source>
        <translation>Fréquence max</translation>
    </message>
    <message>
        <source>Output Volume</source>
        <translation>Volume de sortie</translation>
    </message>
    <message>
        <source>Playback Speed</source>
        <translation>Vitesse de lecture</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Séparateur</translation>
    </message>
    <message>
        <source>Spacer</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Set the number of fixed note sliders visible on the screen</source>
        <translation>Définir le nombre de curseurs de notes fixes visibles à l&apos;écran</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Vitesse de lecture</translation>
    </message>
    <message>
        <source>Select Profile</source>
        <translation>Choisir un profil</translation>
    </message>
    <message>
        <source>Displayed Dynamic Range (Contrast): %.1d dB</source>
        <translation>Plage dynamique affichée (contraste) : %.1d dB</translation>
    </message>
    <message>
        <source>Dynamic Range Top (Brightness): %.1d dB</source>
        <translation>Haut de la plage dynamique (luminosité) : %.1d dB</translation>
    </message>
    <message>
        <source>Master Volume for all audio playback: %.0f%%</source>
        <translation>Volume général de toute la lecture audio : %.0f%%</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was applied.</source>
        <translation>Le profil « %1 » a été appliqué.</translation>
    </message>
    <message>
        <source>Video rotation angle</source>
        <translation>Angle de rotation de la vidéo</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Angle :</translation>
    </message>
    <message>
        <source>Video placement</source>
        <translation>Placement de la vidéo</translation>
    </message>
    <message>
        <source>Preparing download…</source>
        <translation>Préparation du téléchargement…</translation>
    </message>
    <message>
        <source>The downloaded video could not be saved to the selected folder.

Please check that the folder exists and that there is enough free space, then try again.</source>
        <translation>La vidéo téléchargée n&apos;a pas pu être enregistrée dans le dossier choisi.

Vérifiez que le dossier existe et qu&apos;il y a assez d&apos;espace libre, puis réessayez.</translation>
    </message>
    <message>
        <source>Updating external component…</source>
        <translation>Mise à jour d&apos;un composant externe…</translation>
    </message>
    <message>
        <source>The component could not be downloaded, so web links cannot be opened.&lt;br/&gt;Check that &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt; is reachable and try again.</source>
        <translation>Le composant n&apos;a pas pu être téléchargé, les liens web ne peuvent donc pas être ouverts.&lt;br/&gt;Vérifiez que &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt; est accessible et réessayez.</translation>
    </message>
    <message>
        <source>Installing a component required for downloading…</source>
        <translation>Installation d&apos;un composant nécessaire au téléchargement…</translation>
    </message>
    <message>
        <source>Failed to create folder:
%1</source>
        <translation>Impossible de créer le dossier :
%1</translation>
    </message>
    <message>
        <source>Folder is not writable:
%1</source>
        <translation>Le dossier n&apos;est pas accessible en écriture :
%1</translation>
    </message>
    <message>
        <source>The file already exists and cannot be removed:
%1</source>
        <translation>Le fichier existe déjà et ne peut pas être supprimé :
%1</translation>
    </message>
</context>
<context>
    <name>MainWindowBase</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>T&amp;races</source>
        <translation>T&amp;racés</translation>
    </message>
    <message>
        <source>F&amp;ilters</source>
        <translation>F&amp;iltres</translation>
    </message>
    <message>
        <source>&amp;Markers</source>
        <translation>&amp;Marqueurs</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation>&amp;Notes</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Fenê&amp;tre</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>Short-Term View</source>
        <translation>Vue à court terme</translation>
    </message>
    <message>
        <source>Long-Term View</source>
        <translation>Vue à long terme</translation>
    </message>
    <message>
        <source>Staff View</source>
        <translation>Portée</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>Spectrum Intensity Scale</source>
        <translation>Échelle d&apos;intensité du spectre</translation>
    </message>
    <message>
        <source>Spectrogram Time Scale</source>
        <translation>Échelle temporelle du spectrogramme</translation>
    </message>
    <message>
        <source>Timeline Time Scale</source>
        <translation>Échelle temporelle de la ligne temporelle</translation>
    </message>
    <message>
        <source>Secondary Time Scale</source>
        <translation>Échelle temporelle secondaire</translation>
    </message>
    <message>
        <source>Frequency Scale</source>
        <translation>Échelle des fréquences</translation>
    </message>
    <message>
        <source>Vowel Chart</source>
        <translation>Diagramme vocalique</translation>
    </message>
    <message>
        <source>File / Marker List</source>
        <translation>Liste des fichiers / marqueurs</translation>
    </message>
    <message>
        <source>Amplitude Scale</source>
        <translation>Échelle d&apos;amplitude</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Forme d&apos;onde</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Ligne temporelle</translation>
    </message>
    <message>
        <source>Short-Term Audio / EGG</source>
        <translation>Audio / EGG à court terme</translation>
    </message>
    <message>
        <source>Mini Short-Term EGG</source>
        <translation>Mini EGG à court terme</translation>
    </message>
    <message>
        <source>EGG History</source>
        <translation>Historique EGG</translation>
    </message>
    <message>
        <source>Vibrato View</source>
        <translation>Vue du vibrato</translation>
    </message>
    <message>
        <source>Color Legend</source>
        <translation>Légende des couleurs</translation>
    </message>
    <message>
        <source>Spectrogram Markers</source>
        <translation>Marqueurs du spectrogramme</translation>
    </message>
    <message>
        <source>Timeline Markers</source>
        <translation>Marqueurs de la ligne temporelle</translation>
    </message>
    <message>
        <source>Video Filmstrip</source>
        <translation>Pellicule vidéo</translation>
    </message>
    <message>
        <source>Video View</source>
        <translation>Vue vidéo</translation>
    </message>
    <message>
        <source>Playback Speed</source>
        <translation>Vitesse de lecture</translation>
    </message>
    <message>
        <source>Copy Special</source>
        <translation>Copie spéciale</translation>
    </message>
</context>
<context>
    <name>MainWindowBase_macOS</name>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Services</translation>
    </message>
    <message>
        <source>Hide %1</source>
        <translation>Masquer %1</translation>
    </message>
    <message>
        <source>Hide Others</source>
        <translation>Masquer les autres</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Tout afficher</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>Quitter %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Fenê&amp;tre</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
</context>
<context>
    <name>MainWindow_Actions</name>
    <message>
        <source>Reset Zoom</source>
        <translation>Réinitialiser le zoom</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open Local File…</source>
        <translation>&amp;Ouvrir un fichier local…</translation>
    </message>
    <message>
        <source>Open &amp;Web Link…</source>
        <translation>Ouvrir un lien &amp;web…</translation>
    </message>
    <message>
        <source>Open &amp;Project…</source>
        <translation>Ouvrir un pro&amp;jet…</translation>
    </message>
    <message>
        <source>Add Second Audio &amp;Track…</source>
        <translation>Ajouter une seconde &amp;piste audio…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Enregistrer &amp;sous…</translation>
    </message>
    <message>
        <source>Save A&amp;ll</source>
        <translation>Enregistrer &amp;tout</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Export A&amp;udio…</source>
        <translation>Exporter l&apos;a&amp;udio…</translation>
    </message>
    <message>
        <source>Export &amp;Video…</source>
        <translation>Exporter la &amp;vidéo…</translation>
    </message>
    <message>
        <source>Export &amp;Image…</source>
        <translation>Exporter une &amp;image…</translation>
    </message>
    <message>
        <source>&amp;Export View as Video…</source>
        <translation>Exporter la vue en vi&amp;déo…</translation>
    </message>
    <message>
        <source>Export &amp;Data…</source>
        <translation>E&amp;xporter les données…</translation>
    </message>
    <message>
        <source>Project &amp;Media…</source>
        <translation>&amp;Médias du projet…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>&amp;Delete Selection</source>
        <translation>&amp;Supprimer la sélection</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>Crop to Selection</source>
        <translation>Rogner à la sélection</translation>
    </message>
    <message>
        <source>Select A&amp;ll</source>
        <translation>Tout sé&amp;lectionner</translation>
    </message>
    <message>
        <source>Select &amp;Visible Range</source>
        <translation>Sélectionner la plage &amp;visible</translation>
    </message>
    <message>
        <source>&amp;Set Selection…</source>
        <translation>&amp;Définir la sélection…</translation>
    </message>
    <message>
        <source>Reset Select&amp;ion</source>
        <translation>Réinitialiser la sél&amp;ection</translation>
    </message>
    <message>
        <source>Dr&amp;ag Selects</source>
        <translation>&amp;Glisser pour sélectionner</translation>
    </message>
    <message>
        <source>&amp;Normalize Volume…</source>
        <translation>&amp;Normaliser le volume…</translation>
    </message>
    <message>
        <source>Replace &amp;with Silence</source>
        <translation>Rem&amp;placer par du silence</translation>
    </message>
    <message>
        <source>Ins&amp;ert Silence…</source>
        <translation>&amp;Insérer du silence…</translation>
    </message>
    <message>
        <source>&amp;Fade In</source>
        <translation>&amp;Fondu d&apos;entrée</translation>
    </message>
    <message>
        <source>Fade &amp;Out</source>
        <translation>Fondu de sor&amp;tie</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Inverser</translation>
    </message>
    <message>
        <source>Com&amp;bine Mono to Stereo</source>
        <translation>Com&amp;biner mono en stéréo</translation>
    </message>
    <message>
        <source>Split Stereo to Mono</source>
        <translation>Séparer la stéréo en mono</translation>
    </message>
    <message>
        <source>Convert For&amp;mat…</source>
        <translation>Convertir le for&amp;mat…</translation>
    </message>
    <message>
        <source>Open Sound &amp;Generator…</source>
        <translation>Ouvrir le g&amp;énérateur de sons…</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Z&amp;oom arrière</translation>
    </message>
    <message>
        <source>&amp;Zoom to Fit Selection</source>
        <translation>&amp;Zoom sur la sélection</translation>
    </message>
    <message>
        <source>Zoom Out Full&amp;y</source>
        <translation>Zoom arrière comple&amp;t</translation>
    </message>
    <message>
        <source>Time&amp;line</source>
        <translation>&amp;Ligne temporelle</translation>
    </message>
    <message>
        <source>&amp;Waveform</source>
        <translation>&amp;Forme d&apos;onde</translation>
    </message>
    <message>
        <source>&amp;Video</source>
        <translation>&amp;Vidéo</translation>
    </message>
    <message>
        <source>&amp;Piano</source>
        <translation>Clav&amp;ier</translation>
    </message>
    <message>
        <source>S&amp;taff View</source>
        <translation>&amp;Portée</translation>
    </message>
    <message>
        <source>Status &amp;Bar</source>
        <translation>&amp;Barre d&apos;état</translation>
    </message>
    <message>
        <source>Vib&amp;rato</source>
        <translation>Vib&amp;rato</translation>
    </message>
    <message>
        <source>Short-Term Audio / &amp;EGG</source>
        <translation>Audio / &amp;EGG à court terme</translation>
    </message>
    <message>
        <source>EGG &amp;History</source>
        <translation>&amp;Historique EGG</translation>
    </message>
    <message>
        <source>File / &amp;Marker List</source>
        <translation>Liste des fichiers / &amp;marqueurs</translation>
    </message>
    <message>
        <source>Frequency Decay Graph</source>
        <translation>Graphe de décroissance des fréquences</translation>
    </message>
    <message>
        <source>Vowel &amp;Chart</source>
        <translation>&amp;Diagramme vocalique</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Statistiques</translation>
    </message>
    <message>
        <source>Ruler / Filter List</source>
        <translation>Liste des règles / filtres</translation>
    </message>
    <message>
        <source>Pr&amp;actice Panel</source>
        <translation>Panneau d&apos;e&amp;xercice</translation>
    </message>
    <message>
        <source>Sound &amp;Generator</source>
        <translation>&amp;Générateur de sons</translation>
    </message>
    <message>
        <source>Fre&amp;quency Scale</source>
        <translation>Échelle des fré&amp;quences</translation>
    </message>
    <message>
        <source>Spectrum Intensity Scale</source>
        <translation>Échelle d&apos;intensité du spectre</translation>
    </message>
    <message>
        <source>Spectrogram Time Scale</source>
        <translation>Échelle temporelle du spectrogramme</translation>
    </message>
    <message>
        <source>Timeline Time Scale</source>
        <translation>Échelle temporelle de la ligne temporelle</translation>
    </message>
    <message>
        <source>Secondary Time Scales</source>
        <translation>Échelles temporelles secondaires</translation>
    </message>
    <message>
        <source>Color Legen&amp;d</source>
        <translation>Légende des co&amp;uleurs</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>Plein écra&amp;n</translation>
    </message>
    <message>
        <source>&amp;Set Peak Distances</source>
        <translation>&amp;Définir les distances des pics</translation>
    </message>
    <message>
        <source>&amp;Cut Traces</source>
        <translation>&amp;Couper les tracés</translation>
    </message>
    <message>
        <source>Add &amp;New Frequency Filter</source>
        <translation>Ajouter un &amp;nouveau filtre de fréquence</translation>
    </message>
    <message>
        <source>De&amp;lete All Frequency Filters</source>
        <translation>Supprimer &amp;tous les filtres de fréquence</translation>
    </message>
    <message>
        <source>&amp;Enable All Filters</source>
        <translation>&amp;Activer tous les filtres</translation>
    </message>
    <message>
        <source>D&amp;isable All Filters</source>
        <translation>Désact&amp;iver tous les filtres</translation>
    </message>
    <message>
        <source>Enable Real Time Filter &amp;Preview</source>
        <translation>Activer l&apos;a&amp;perçu des filtres en temps réel</translation>
    </message>
    <message>
        <source>&amp;Apply Filters Permanently</source>
        <translation>Appliquer les filtres dé&amp;finitivement</translation>
    </message>
    <message>
        <source>&amp;Keep Only Filtered Frequencies (+)</source>
        <translation>&amp;Garder seulement les fréquences filtrées (+)</translation>
    </message>
    <message>
        <source>&amp;Mute Filtered Frequencies (-)</source>
        <translation>&amp;Rendre muettes les fréquences filtrées (-)</translation>
    </message>
    <message>
        <source>C&amp;reate Filters from Average Spectrum</source>
        <translation>Cré&amp;er des filtres à partir du spectre moyen</translation>
    </message>
    <message>
        <source>&amp;Use Rectangular Filters</source>
        <translation>&amp;Utiliser des filtres rectangulaires</translation>
    </message>
    <message>
        <source>Use &amp;Formant Filters</source>
        <translation>Utiliser des filtres de f&amp;ormants</translation>
    </message>
    <message>
        <source>Show Filter Response &amp;Curve on Spectrum</source>
        <translation>Affic&amp;her la courbe de réponse des filtres sur le spectre</translation>
    </message>
    <message>
        <source>S&amp;ync Rulers Across All Windows</source>
        <translation>S&amp;ynchroniser les règles dans toutes les fenêtres</translation>
    </message>
    <message>
        <source>&amp;Delete All Rulers</source>
        <translation>&amp;Supprimer toutes les règles</translation>
    </message>
    <message>
        <source>&amp;Show Ruler / Filter List</source>
        <translation>Afficher &amp;la liste des règles / filtres</translation>
    </message>
    <message>
        <source>&amp;Add Marker</source>
        <translation>&amp;Ajouter un marqueur</translation>
    </message>
    <message>
        <source>Add and Edit Mar&amp;ker</source>
        <translation>Ajouter et modifier un mar&amp;queur</translation>
    </message>
    <message>
        <source>Add Thumb &amp;Up Marker</source>
        <translation>Ajouter un marqueur &amp;pouce levé</translation>
    </message>
    <message>
        <source>Add Thumb &amp;Down Marker</source>
        <translation>Ajouter un marqueur pouce &amp;baissé</translation>
    </message>
    <message>
        <source>&amp;Set Average Spectrum to Selection</source>
        <translation>&amp;Définir le spectre moyen sur la sélection</translation>
    </message>
    <message>
        <source>Reset A&amp;verage Spectrum</source>
        <translation>Réinitialiser le spect&amp;re moyen</translation>
    </message>
    <message>
        <source>S&amp;ync Average Spectrum with Selection</source>
        <translation>S&amp;ynchroniser le spectre moyen avec la sélection</translation>
    </message>
    <message>
        <source>Jump to &amp;Previous Marker</source>
        <translation>Aller au marqueur pré&amp;cédent</translation>
    </message>
    <message>
        <source>Jump to &amp;Next Marker</source>
        <translation>Aller au marqueur &amp;suivant</translation>
    </message>
    <message>
        <source>&amp;Zoom to Current Marker</source>
        <translation>&amp;Zoom sur le marqueur courant</translation>
    </message>
    <message>
        <source>Show Au&amp;to Markers</source>
        <translation>Afficher les marqueurs au&amp;tomatiques</translation>
    </message>
    <message>
        <source>Show P&amp;oint Markers</source>
        <translation>Afficher les marqueurs p&amp;onctuels</translation>
    </message>
    <message>
        <source>Show &amp;Range Markers</source>
        <translation>Afficher les marqueurs de p&amp;lage</translation>
    </message>
    <message>
        <source>Show Markers on Spectro&amp;gram</source>
        <translation>Afficher les marqueurs sur le spectro&amp;gramme</translation>
    </message>
    <message>
        <source>S&amp;how Markers on Timeline</source>
        <translation>Afficher les marqueurs sur la lig&amp;ne temporelle</translation>
    </message>
    <message>
        <source>&amp;Merge Selected Markers</source>
        <translation>&amp;Fusionner les marqueurs sélectionnés</translation>
    </message>
    <message>
        <source>D&amp;elete Marker</source>
        <translation>Suppri&amp;mer le marqueur</translation>
    </message>
    <message>
        <source>Un&amp;check All Markers</source>
        <translation>To&amp;ut décocher</translation>
    </message>
    <message>
        <source>&amp;Import Markers from Folder Structure</source>
        <translation>&amp;Importer des marqueurs depuis l&apos;arborescence</translation>
    </message>
    <message>
        <source>E&amp;xport Markers</source>
        <translation>E&amp;xporter les marqueurs</translation>
    </message>
    <message>
        <source>Show &amp;File / Marker List</source>
        <translation>Afficher la liste des fic&amp;hiers / marqueurs</translation>
    </message>
    <message>
        <source>&amp;Play Selected Notes</source>
        <translation>&amp;Jouer les notes sélectionnées</translation>
    </message>
    <message>
        <source>St&amp;op Playing Notes</source>
        <translation>Arrêter de jo&amp;uer les notes</translation>
    </message>
    <message>
        <source>&amp;Deselect All Notes</source>
        <translation>&amp;Désélectionner toutes les notes</translation>
    </message>
    <message>
        <source>S&amp;how Note Sliders</source>
        <translation>A&amp;fficher les curseurs de notes</translation>
    </message>
    <message>
        <source>&amp;Select All Note Sliders</source>
        <translation>&amp;Sélectionner tous les curseurs de notes</translation>
    </message>
    <message>
        <source>P&amp;in Note Sliders to Screen</source>
        <translation>É&amp;pingler les curseurs de notes à l&apos;écran</translation>
    </message>
    <message>
        <source>Use Note &amp;Transcription Tool</source>
        <translation>Utiliser l&apos;outil de &amp;transcription de notes</translation>
    </message>
    <message>
        <source>Insert &amp;Note Slider at Selection</source>
        <translation>Insérer un curseur de &amp;note à la sélection</translation>
    </message>
    <message>
        <source>D&amp;elete Selected Note Sliders</source>
        <translation>Suppri&amp;mer les curseurs de notes sélectionnés</translation>
    </message>
    <message>
        <source>Space Note Sliders E&amp;venly Across Selection</source>
        <translation>Répartir les curseurs de notes &amp;régulièrement sur la sélection</translation>
    </message>
    <message>
        <source>So&amp;rt Note Sliders by Pitch</source>
        <translation>Tri&amp;er les curseurs de notes par hauteur</translation>
    </message>
    <message>
        <source>Swap &amp;Undertone with Fundamental</source>
        <translation>Échanger le s&amp;ous-harmonique et la fondamentale</translation>
    </message>
    <message>
        <source>&amp;Load Note Slider Layout</source>
        <translation>&amp;Charger une disposition de curseurs de notes</translation>
    </message>
    <message>
        <source>S&amp;ave Note Slider Layout</source>
        <translation>Enre&amp;gistrer la disposition des curseurs de notes</translation>
    </message>
    <message>
        <source>I&amp;mport Note Sliders from MIDI</source>
        <translation>&amp;Importer des curseurs de notes depuis MIDI</translation>
    </message>
    <message>
        <source>E&amp;xport Note Sliders as MIDI</source>
        <translation>E&amp;xporter les curseurs de notes en MIDI</translation>
    </message>
    <message>
        <source>Re&amp;wind to Start</source>
        <translation>Reto&amp;ur au début</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Lecture</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Arrêt</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Enregistrement</translation>
    </message>
    <message>
        <source>&amp;Forward to End</source>
        <translation>Aller à la &amp;fin</translation>
    </message>
    <message>
        <source>Record &amp;Video</source>
        <translation>Enregistrer une &amp;vidéo</translation>
    </message>
    <message>
        <source>&amp;Loop Playback</source>
        <translation>Lecture en &amp;boucle</translation>
    </message>
    <message>
        <source>Repla&amp;y Last Take</source>
        <translation>Réécouter la &amp;dernière prise</translation>
    </message>
    <message>
        <source>S&amp;ave Profile…</source>
        <translation>Enregistrer le pro&amp;fil…</translation>
    </message>
    <message>
        <source>&amp;Manage Profiles…</source>
        <translation>&amp;Gérer les profils…</translation>
    </message>
    <message>
        <source>&amp;Customize Toolbars…</source>
        <translation>&amp;Personnaliser les barres d&apos;outils…</translation>
    </message>
    <message>
        <source>&amp;Settings…</source>
        <translation>&amp;Réglages…</translation>
    </message>
    <message>
        <source>Tile &amp;Stacked</source>
        <translation>Mosaïque &amp;empilée</translation>
    </message>
    <message>
        <source>Tile S&amp;ide by Side</source>
        <translation>Mosaïque &amp;côte à côte</translation>
    </message>
    <message>
        <source>&amp;Maximize Current Window</source>
        <translation>&amp;Agrandir la fenêtre courante</translation>
    </message>
    <message>
        <source>M&amp;ove Tab to Other Pane</source>
        <translation>Dé&amp;placer l&apos;onglet vers l&apos;autre volet</translation>
    </message>
    <message>
        <source>&amp;Duplicate to Second Window</source>
        <translation>&amp;Dupliquer dans une seconde fenêtre</translation>
    </message>
    <message>
        <source>&amp;Close All</source>
        <translation>&amp;Tout fermer</translation>
    </message>
    <message>
        <source>Close A&amp;ll but Active</source>
        <translation>Fermer tout sauf l&apos;acti&amp;ve</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Rubriques d&apos;aide</translation>
    </message>
    <message>
        <source>Show &amp;Quickstart Tutorial</source>
        <translation>Afficher le &amp;tutoriel de démarrage</translation>
    </message>
    <message>
        <source>Select &amp;Window Layout</source>
        <translation>Choisir la &amp;disposition des fenêtres</translation>
    </message>
    <message>
        <source>Show &amp;Trackpad Gesture Help</source>
        <translation>Afficher l&apos;aide des &amp;gestes du pavé tactile</translation>
    </message>
    <message>
        <source>&amp;Open Sample File…</source>
        <translation>&amp;Ouvrir un fichier d&apos;exemple…</translation>
    </message>
    <message>
        <source>Send Support &amp;Request…</source>
        <translation>Envoyer une demande d&apos;assistan&amp;ce…</translation>
    </message>
    <message>
        <source>Technical &amp;Support Website</source>
        <translation>Site d&apos;&amp;assistance technique</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>Rechercher des &amp;mises à jour</translation>
    </message>
    <message>
        <source>Snap to Piano Notes</source>
        <translation>Aimanter aux notes du piano</translation>
    </message>
    <message>
        <source>Snap to Spectral Peaks</source>
        <translation>Aimanter aux pics spectraux</translation>
    </message>
    <message>
        <source>Piano Sets Active Note Slider</source>
        <translation>Le clavier règle le curseur de note actif</translation>
    </message>
    <message>
        <source>Linear Frequency Scale</source>
        <translation>Échelle de fréquences linéaire</translation>
    </message>
    <message>
        <source>Log Frequency Scale</source>
        <translation>Échelle de fréquences logarithmique</translation>
    </message>
    <message>
        <source>Vertical Spectrum</source>
        <translation>Spectre vertical</translation>
    </message>
    <message>
        <source>Horizontal Spectrum</source>
        <translation>Spectre horizontal</translation>
    </message>
    <message>
        <source>Vertical Spectrogram</source>
        <translation>Spectrogramme vertical</translation>
    </message>
    <message>
        <source>Horizontal Spectrogram</source>
        <translation>Spectrogramme horizontal</translation>
    </message>
    <message>
        <source>Show Note Name</source>
        <translation>Afficher le nom de note</translation>
    </message>
    <message>
        <source>Show Frequency</source>
        <translation>Afficher la fréquence</translation>
    </message>
    <message>
        <source>Use Sharp Accidental</source>
        <translation>Utiliser les dièses</translation>
    </message>
    <message>
        <source>Draw Transparent</source>
        <translation>Dessiner en transparence</translation>
    </message>
    <message>
        <source>Draw Background Lines</source>
        <translation>Dessiner les lignes de fond</translation>
    </message>
    <message>
        <source>Toggle Short-Term View</source>
        <translation>Basculer la vue à court terme</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Monochrome Area</source>
        <translation>Surface monochrome</translation>
    </message>
    <message>
        <source>Colored Area</source>
        <translation>Surface colorée</translation>
    </message>
    <message>
        <source>Stacked Colors</source>
        <translation>Couleurs empilées</translation>
    </message>
    <message>
        <source>Toggle Cursor and Slider Snapping</source>
        <translation>Basculer l&apos;aimantation du curseur et des curseurs de notes</translation>
    </message>
    <message>
        <source>Toggle Long-Term View</source>
        <translation>Basculer la vue à long terme</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Zoom In Current View</source>
        <translation>Zoom avant sur la vue courante</translation>
    </message>
    <message>
        <source>Zoom Out Current View</source>
        <translation>Zoom arrière sur la vue courante</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Réglages audio</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Réglages des périphériques</translation>
    </message>
    <message>
        <source>Analyzer Settings</source>
        <translation>Réglages de l&apos;analyseur</translation>
    </message>
    <message>
        <source>Analyzer View Settings</source>
        <translation>Réglages de la vue de l&apos;analyseur</translation>
    </message>
    <message>
        <source>Colormap Settings</source>
        <translation>Réglages des palettes</translation>
    </message>
    <message>
        <source>Scale Settings</source>
        <translation>Réglages des échelles</translation>
    </message>
    <message>
        <source>Slider Settings</source>
        <translation>Réglages des curseurs</translation>
    </message>
    <message>
        <source>Reinsert Silence</source>
        <translation>Réinsérer le silence</translation>
    </message>
    <message>
        <source>Center on Reticule</source>
        <translation>Centrer sur le réticule</translation>
    </message>
    <message>
        <source>Toggle Language</source>
        <translation>Changer de langue</translation>
    </message>
    <message>
        <source>Export Data Keyboard Shortcut</source>
        <translation>Raccourci clavier d&apos;export de données</translation>
    </message>
    <message>
        <source>Insert Range Marker</source>
        <translation>Insérer un marqueur de plage</translation>
    </message>
    <message>
        <source>Marker Search</source>
        <translation>Recherche de marqueurs</translation>
    </message>
    <message>
        <source>Edit Current Marker</source>
        <translation>Modifier le marqueur courant</translation>
    </message>
    <message>
        <source>Edit Marker File Description</source>
        <translation>Modifier la description du fichier de marqueurs</translation>
    </message>
    <message>
        <source>Zoom to Previous Marker</source>
        <translation>Zoom sur le marqueur précédent</translation>
    </message>
    <message>
        <source>Zoom to Next Marker</source>
        <translation>Zoom sur le marqueur suivant</translation>
    </message>
    <message>
        <source>Rewind Page</source>
        <translation>Reculer d&apos;une page</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>Reculer</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avancer</translation>
    </message>
    <message>
        <source>Forward Page</source>
        <translation>Avancer d&apos;une page</translation>
    </message>
    <message>
        <source>Go to Start of File</source>
        <translation>Aller au début du fichier</translation>
    </message>
    <message>
        <source>Go to End of File</source>
        <translation>Aller à la fin du fichier</translation>
    </message>
    <message>
        <source>Volume Increase Input</source>
        <translation>Augmenter le volume d&apos;entrée</translation>
    </message>
    <message>
        <source>Volume Decrease Input</source>
        <translation>Diminuer le volume d&apos;entrée</translation>
    </message>
    <message>
        <source>Volume Increase Output</source>
        <translation>Augmenter le volume de sortie</translation>
    </message>
    <message>
        <source>Volume Decrease Output</source>
        <translation>Diminuer le volume de sortie</translation>
    </message>
    <message>
        <source>Toggle Normalize Spectrum</source>
        <translation>Basculer la normalisation du spectre</translation>
    </message>
    <message>
        <source>Display Analyzer Off</source>
        <translation>Désactiver l&apos;affichage de l&apos;analyseur</translation>
    </message>
    <message>
        <source>Show Only Spectrogram</source>
        <translation>Spectrogramme seul</translation>
    </message>
    <message>
        <source>Show Only Spectrum</source>
        <translation>Spectre seul</translation>
    </message>
    <message>
        <source>Show Spectrogram and Spectrum</source>
        <translation>Spectrogramme et spectre</translation>
    </message>
    <message>
        <source>Play Sound Generator</source>
        <translation>Jouer le générateur de sons</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Record Sound Generator</source>
        <translation>Enregistrer le générateur de sons</translation>
    </message>
    <message>
        <source>Add Resonance Path Nodes</source>
        <translation>Ajouter des nœuds au chemin de résonance</translation>
    </message>
    <message>
        <source>Delete Resonance Path Node</source>
        <translation>Supprimer le nœud du chemin de résonance</translation>
    </message>
    <message>
        <source>Reset Window Layout</source>
        <translation>Réinitialiser la disposition des fenêtres</translation>
    </message>
    <message>
        <source>Next Window</source>
        <translation>Fenêtre suivante</translation>
    </message>
    <message>
        <source>Previous Window</source>
        <translation>Fenêtre précédente</translation>
    </message>
    <message>
        <source>Short-Term Spectrum</source>
        <translation>Spectre à court terme</translation>
    </message>
    <message>
        <source>Smoothed Short-Term Spectrum</source>
        <translation>Spectre à court terme lissé</translation>
    </message>
    <message>
        <source>Long-Term Average Spectra</source>
        <translation>Spectres moyens à long terme</translation>
    </message>
    <message>
        <source>Smoothed Average Spectra</source>
        <translation>Spectres moyens lissés</translation>
    </message>
    <message>
        <source>Fundamental Pitch</source>
        <translation>Hauteur fondamentale</translation>
    </message>
    <message>
        <source>Unfiltered Spectrum</source>
        <translation>Spectre non filtré</translation>
    </message>
    <message>
        <source>Generator Resonances</source>
        <translation>Résonances du générateur</translation>
    </message>
    <message>
        <source>Insert New Ruler Here</source>
        <translation>Insérer une nouvelle règle ici</translation>
    </message>
    <message>
        <source>Insert Frequency Filter</source>
        <translation>Insérer un filtre de fréquence</translation>
    </message>
    <message>
        <source>Normalize Spectrum</source>
        <translation>Normaliser le spectre</translation>
    </message>
    <message>
        <source>Label Harmonics</source>
        <translation>Numéroter les harmoniques</translation>
    </message>
    <message>
        <source>Show Text Display</source>
        <translation>Afficher le texte</translation>
    </message>
    <message>
        <source>Below Spectrogram</source>
        <translation>Sous le spectrogramme</translation>
    </message>
    <message>
        <source>Hide Short-Term View</source>
        <translation>Masquer la vue à court terme</translation>
    </message>
    <message>
        <source>Spectrogram</source>
        <translation>Spectrogramme</translation>
    </message>
    <message>
        <source>Mean Pitch</source>
        <translation>Hauteur moyenne</translation>
    </message>
    <message>
        <source>Spectral Peaks</source>
        <translation>Pics spectraux</translation>
    </message>
    <message>
        <source>Hide Long-Term View</source>
        <translation>Masquer la vue à long terme</translation>
    </message>
    <message>
        <source>Repeat All Octaves</source>
        <translation>Répéter toutes les octaves</translation>
    </message>
    <message>
        <source>Show Staff Lines and Clef</source>
        <translation>Afficher la portée et la clé</translation>
    </message>
    <message>
        <source>Track Current Note</source>
        <translation>Suivre la note courante</translation>
    </message>
    <message>
        <source>Edit Fundamental Ranges</source>
        <translation>Modifier les étendues de la fondamentale</translation>
    </message>
    <message>
        <source>Hide Staff View</source>
        <translation>Masquer la portée</translation>
    </message>
    <message>
        <source>Hide Piano</source>
        <translation>Masquer le clavier</translation>
    </message>
    <message>
        <source>Use Vertical Scale Labels</source>
        <translation>Étiquettes d&apos;échelle verticales</translation>
    </message>
    <message>
        <source>Hide Intensity Scale</source>
        <translation>Masquer l&apos;échelle d&apos;intensité</translation>
    </message>
    <message>
        <source>Hide Spectrogram Time Scale</source>
        <translation>Masquer l&apos;échelle temporelle du spectrogramme</translation>
    </message>
    <message>
        <source>Hide Timeline Time Scale</source>
        <translation>Masquer l&apos;échelle temporelle de la ligne temporelle</translation>
    </message>
    <message>
        <source>Hide Secondary Time Scale</source>
        <translation>Masquer l&apos;échelle temporelle secondaire</translation>
    </message>
    <message>
        <source>Set Frequency</source>
        <translation>Définir la fréquence</translation>
    </message>
    <message>
        <source>&amp;Select Time Range of This Slider</source>
        <translation>&amp;Sélectionner la plage temporelle de ce curseur</translation>
    </message>
    <message>
        <source>&amp;Delete This Note Slider</source>
        <translation>Su&amp;pprimer ce curseur de note</translation>
    </message>
    <message>
        <source>&amp;Lock Label Format</source>
        <translation>&amp;Verrouiller le format d&apos;étiquette</translation>
    </message>
    <message>
        <source>Delete This Ruler</source>
        <translation>Supprimer cette règle</translation>
    </message>
    <message>
        <source>Hide Frequency Scale</source>
        <translation>Masquer l&apos;échelle des fréquences</translation>
    </message>
    <message>
        <source>Show Generator Resonances</source>
        <translation>Afficher les résonances du générateur</translation>
    </message>
    <message>
        <source>Reset Resonances to Default</source>
        <translation>Rétablir les résonances par défaut</translation>
    </message>
    <message>
        <source>Delete All Resonance Path Nodes</source>
        <translation>Supprimer tous les nœuds du chemin de résonance</translation>
    </message>
    <message>
        <source>Show Harmonic Matrix</source>
        <translation>Afficher la matrice harmonique</translation>
    </message>
    <message>
        <source>Show Harmonic Vowels</source>
        <translation>Afficher les voyelles harmoniques</translation>
    </message>
    <message>
        <source>Logarithmic Scale</source>
        <translation>Échelle logarithmique</translation>
    </message>
    <message>
        <source>Lock Aspect Ratio</source>
        <translation>Conserver les proportions</translation>
    </message>
    <message>
        <source>Edit Vowel Positions</source>
        <translation>Modifier les positions des voyelles</translation>
    </message>
    <message>
        <source>Open Vowel Chart Options…</source>
        <translation>Ouvrir les options du diagramme vocalique…</translation>
    </message>
    <message>
        <source>Hide Vowel Chart</source>
        <translation>Masquer le diagramme vocalique</translation>
    </message>
    <message>
        <source>Check All Markers</source>
        <translation>Cocher tous les marqueurs</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Ouvrir le dossier contenant</translation>
    </message>
    <message>
        <source>Delete This Marker</source>
        <translation>Supprimer ce marqueur</translation>
    </message>
    <message>
        <source>Remove Entries for Missing Files</source>
        <translation>Retirer les entrées des fichiers manquants</translation>
    </message>
    <message>
        <source>Hide File / Marker List</source>
        <translation>Masquer la liste des fichiers / marqueurs</translation>
    </message>
    <message>
        <source>Symmetric Layout + Linear Amplitude</source>
        <translation>Disposition symétrique + amplitude linéaire</translation>
    </message>
    <message>
        <source>Symmetric Layout + Decibel Amplitude</source>
        <translation>Disposition symétrique + amplitude en décibels</translation>
    </message>
    <message>
        <source>Skyline Layout + Linear Amplitude</source>
        <translation>Disposition en silhouette + amplitude linéaire</translation>
    </message>
    <message>
        <source>Skyline Layout + Decibel Amplitude</source>
        <translation>Disposition en silhouette + amplitude en décibels</translation>
    </message>
    <message>
        <source>Reset Amplitude Zoom</source>
        <translation>Réinitialiser le zoom d&apos;amplitude</translation>
    </message>
    <message>
        <source>Hide Amplitude Scale</source>
        <translation>Masquer l&apos;échelle d&apos;amplitude</translation>
    </message>
    <message>
        <source>Show Stereo Channels as Separate Tracks</source>
        <translation>Afficher les canaux stéréo comme pistes séparées</translation>
    </message>
    <message>
        <source>This Channel Is Audio</source>
        <translation>Ce canal est de l&apos;audio</translation>
    </message>
    <message>
        <source>This Channel Is EGG</source>
        <translation>Ce canal est l&apos;EGG</translation>
    </message>
    <message>
        <source>Hide This Track</source>
        <translation>Masquer cette piste</translation>
    </message>
    <message>
        <source>Adjust Track Offsets</source>
        <translation>Ajuster les décalages des pistes</translation>
    </message>
    <message>
        <source>Show All Hidden Tracks</source>
        <translation>Afficher toutes les pistes masquées</translation>
    </message>
    <message>
        <source>Remove Added Audio Track</source>
        <translation>Retirer la piste audio ajoutée</translation>
    </message>
    <message>
        <source>Video Filmstrip</source>
        <translation>Pellicule vidéo</translation>
    </message>
    <message>
        <source>Hide Waveform</source>
        <translation>Masquer la forme d&apos;onde</translation>
    </message>
    <message>
        <source>Timeline Amplitude Scale</source>
        <translation>Échelle d&apos;amplitude de la ligne temporelle</translation>
    </message>
    <message>
        <source>Hide Timeline</source>
        <translation>Masquer la ligne temporelle</translation>
    </message>
    <message>
        <source>Show Audio</source>
        <translation>Afficher l&apos;audio</translation>
    </message>
    <message>
        <source>Show Audio Derivative</source>
        <translation>Afficher la dérivée audio</translation>
    </message>
    <message>
        <source>Show EGG</source>
        <translation>Afficher l&apos;EGG</translation>
    </message>
    <message>
        <source>Show EGG Derivative</source>
        <translation>Afficher la dérivée de l&apos;EGG</translation>
    </message>
    <message>
        <source>Show EGG Tangent at dEGG Max</source>
        <translation>Afficher la tangente EGG au max dEGG</translation>
    </message>
    <message>
        <source>CQ Method: Use dEGG Peaks</source>
        <translation>Méthode QC : pics dEGG</translation>
    </message>
    <message>
        <source>Show Mini Short-Term EGG</source>
        <translation>Afficher le mini EGG à court terme</translation>
    </message>
    <message>
        <source>Hide Short-Term Audio / EGG</source>
        <translation>Masquer l&apos;audio / EGG à court terme</translation>
    </message>
    <message>
        <source>Restart Morph Animation</source>
        <translation>Relancer l&apos;animation de morphing</translation>
    </message>
    <message>
        <source>Hide Mini Short-Term EGG</source>
        <translation>Masquer le mini EGG à court terme</translation>
    </message>
    <message>
        <source>Show EGG Wavegram</source>
        <translation>Afficher le wavegramme EGG</translation>
    </message>
    <message>
        <source>Show dEGG Wavegram</source>
        <translation>Afficher le wavegramme dEGG</translation>
    </message>
    <message>
        <source>Show Contact Quotient</source>
        <translation>Afficher le quotient de contact</translation>
    </message>
    <message>
        <source>Show Closing / dEGG Max</source>
        <translation>Afficher fermeture / max dEGG</translation>
    </message>
    <message>
        <source>Show Opening / dEGG Min</source>
        <translation>Afficher ouverture / min dEGG</translation>
    </message>
    <message>
        <source>Hide EGG History</source>
        <translation>Masquer l&apos;historique EGG</translation>
    </message>
    <message>
        <source>Show Rate</source>
        <translation>Afficher le taux</translation>
    </message>
    <message>
        <source>Show Extent</source>
        <translation>Afficher l&apos;amplitude</translation>
    </message>
    <message>
        <source>Show Individual Cycles</source>
        <translation>Afficher les cycles individuels</translation>
    </message>
    <message>
        <source>Hide Vibrato View</source>
        <translation>Masquer la vue du vibrato</translation>
    </message>
    <message>
        <source>Hide Color Legend</source>
        <translation>Masquer la légende des couleurs</translation>
    </message>
    <message>
        <source>Hide Spectrogram Markers</source>
        <translation>Masquer les marqueurs du spectrogramme</translation>
    </message>
    <message>
        <source>Hide Timeline Markers</source>
        <translation>Masquer les marqueurs de la ligne temporelle</translation>
    </message>
    <message>
        <source>Hide Video Filmstrip</source>
        <translation>Masquer la pellicule vidéo</translation>
    </message>
    <message>
        <source>Live Preview</source>
        <translation>Aperçu en direct</translation>
    </message>
    <message>
        <source>Maximize Video</source>
        <translation>Agrandir la vidéo</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Pivoter à gauche</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Pivoter à droite</translation>
    </message>
    <message>
        <source>Mirror Image</source>
        <translation>Image miroir</translation>
    </message>
    <message>
        <source>Reset Orientation</source>
        <translation>Réinitialiser l&apos;orientation</translation>
    </message>
    <message>
        <source>Fit Frame to Video</source>
        <translation>Ajuster le cadre à la vidéo</translation>
    </message>
    <message>
        <source>Step Backward</source>
        <translation>Image précédente</translation>
    </message>
    <message>
        <source>Step Forward</source>
        <translation>Image suivante</translation>
    </message>
    <message>
        <source>Skip Backward 10 Seconds</source>
        <translation>Reculer de 10 secondes</translation>
    </message>
    <message>
        <source>Skip Forward 10 Seconds</source>
        <translation>Avancer de 10 secondes</translation>
    </message>
    <message>
        <source>Video Filmstrips</source>
        <translation>Pellicules vidéo</translation>
    </message>
    <message>
        <source>Hide Video View</source>
        <translation>Masquer la vue vidéo</translation>
    </message>
    <message>
        <source>Copy Rulers</source>
        <translation>Copier les règles</translation>
    </message>
    <message>
        <source>Copy Filters</source>
        <translation>Copier les filtres</translation>
    </message>
    <message>
        <source>Copy Sliders</source>
        <translation>Copier les curseurs</translation>
    </message>
    <message>
        <source>Copy All Frequency Items</source>
        <translation>Copier tous les éléments de fréquence</translation>
    </message>
    <message>
        <source>Copy Markers</source>
        <translation>Copier les marqueurs</translation>
    </message>
    <message>
        <source>Copy All Overlay Items</source>
        <translation>Copier tous les éléments superposés</translation>
    </message>
    <message>
        <source>Copy Audio Only</source>
        <translation>Copier l&apos;audio seul</translation>
    </message>
</context>
<context>
    <name>MainWindow_Actions_macOS</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Enregistrer &amp;sous…</translation>
    </message>
    <message>
        <source>Save A&amp;ll</source>
        <translation>Enregistrer &amp;tout</translation>
    </message>
    <message>
        <source>Export A&amp;udio…</source>
        <translation>Exporter l&apos;a&amp;udio…</translation>
    </message>
    <message>
        <source>Export &amp;Video…</source>
        <translation>Exporter la &amp;vidéo…</translation>
    </message>
    <message>
        <source>Export &amp;Image…</source>
        <translation>Exporter une &amp;image…</translation>
    </message>
    <message>
        <source>&amp;Export View as Video…</source>
        <translation>Exporter la vue en vi&amp;déo…</translation>
    </message>
    <message>
        <source>Export &amp;Data…</source>
        <translation>E&amp;xporter les données…</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>&amp;Delete Selection</source>
        <translation>&amp;Supprimer la sélection</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>Crop to Selection</source>
        <translation>Rogner à la sélection</translation>
    </message>
    <message>
        <source>Select A&amp;ll</source>
        <translation>Tout sé&amp;lectionner</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom arr&amp;ière</translation>
    </message>
    <message>
        <source>Status &amp;Bar</source>
        <translation>&amp;Barre d&apos;état</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>Plein écra&amp;n</translation>
    </message>
    <message>
        <source>&amp;Import Markers from Folder Structure</source>
        <translation>&amp;Importer des marqueurs depuis l&apos;arborescence</translation>
    </message>
    <message>
        <source>E&amp;xport Markers</source>
        <translation>E&amp;xporter les marqueurs</translation>
    </message>
    <message>
        <source>I&amp;mport Note Sliders from MIDI</source>
        <translation>&amp;Importer des curseurs de notes depuis MIDI</translation>
    </message>
    <message>
        <source>E&amp;xport Note Sliders as MIDI</source>
        <translation>E&amp;xporter les curseurs de notes en MIDI</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Lecture</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>A&amp;rrêt</translation>
    </message>
    <message>
        <source>&amp;Customize Toolbars…</source>
        <translation>&amp;Personnaliser les barres d&apos;outils…</translation>
    </message>
    <message>
        <source>&amp;Settings…</source>
        <translation>&amp;Réglages…</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>Rechercher des &amp;mises à jour</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>Afficher dans le Finder</translation>
    </message>
</context>
<context>
    <name>MainWindow_StatusTips</name>
    <message>
        <source>Create a new recording.</source>
        <translation>Créer un nouvel enregistrement.</translation>
    </message>
    <message>
        <source>Open an existing audio file.</source>
        <translation>Ouvrir un fichier audio existant.</translation>
    </message>
    <message>
        <source>Open a media file from a web link.</source>
        <translation>Ouvrir un fichier multimédia depuis un lien web.</translation>
    </message>
    <message>
        <source>Open a saved project.</source>
        <translation>Ouvrir un projet enregistré.</translation>
    </message>
    <message>
        <source>Load a second recording of the same take and align it to this one. Replaces the second track if there already is one.</source>
        <translation>Charger un second enregistrement de la même prise et l&apos;aligner sur celui-ci. Remplace la seconde piste s&apos;il y en a déjà une.</translation>
    </message>
    <message>
        <source>Save the current recording.</source>
        <translation>Enregistrer l&apos;enregistrement courant.</translation>
    </message>
    <message>
        <source>Save the current recording with a new name.</source>
        <translation>Enregistrer l&apos;enregistrement courant sous un nouveau nom.</translation>
    </message>
    <message>
        <source>Save all modified recordings.</source>
        <translation>Enregistrer tous les enregistrements modifiés.</translation>
    </message>
    <message>
        <source>Close the current file.</source>
        <translation>Fermer le fichier courant.</translation>
    </message>
    <message>
        <source>Export the audio of the recording or the selection to a file.</source>
        <translation>Exporter l&apos;audio de l&apos;enregistrement ou de la sélection dans un fichier.</translation>
    </message>
    <message>
        <source>Export the video with the edited audio to a file.</source>
        <translation>Exporter la vidéo avec l&apos;audio modifié dans un fichier.</translation>
    </message>
    <message>
        <source>Save the current view as an image file.</source>
        <translation>Enregistrer la vue courante comme fichier image.</translation>
    </message>
    <message>
        <source>Export the view as a video file.</source>
        <translation>Exporter la vue comme fichier vidéo.</translation>
    </message>
    <message>
        <source>Export selected analysis data to a spreadsheet.</source>
        <translation>Exporter les données d&apos;analyse choisies vers un tableur.</translation>
    </message>
    <message>
        <source>Show the media files this session uses and where they are stored.</source>
        <translation>Afficher les fichiers multimédias utilisés par cette session et leur emplacement.</translation>
    </message>
    <message>
        <source>Exit the application (prompts to save unsaved files).</source>
        <translation>Quitter l&apos;application (propose d&apos;enregistrer les fichiers non enregistrés).</translation>
    </message>
    <message>
        <source>Undo the last action.</source>
        <translation>Annuler la dernière action.</translation>
    </message>
    <message>
        <source>Redo the previously undone action.</source>
        <translation>Rétablir l&apos;action précédemment annulée.</translation>
    </message>
    <message>
        <source>Cut the selection and copy it to the clipboard.</source>
        <translation>Couper la sélection et la copier dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Copy the selection to the clipboard.</source>
        <translation>Copier la sélection dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Insert clipboard contents at the current position.</source>
        <translation>Insérer le contenu du presse-papiers à la position courante.</translation>
    </message>
    <message>
        <source>Delete the current selection.</source>
        <translation>Supprimer la sélection courante.</translation>
    </message>
    <message>
        <source>Delete all content from the recording.</source>
        <translation>Supprimer tout le contenu de l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Keep only the selected portion of the recording.</source>
        <translation>Ne garder que la partie sélectionnée de l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Select the entire recording.</source>
        <translation>Sélectionner tout l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Select the time range currently visible on screen.</source>
        <translation>Sélectionner la plage temporelle visible à l&apos;écran.</translation>
    </message>
    <message>
        <source>Specify exact start and end times for the selection.</source>
        <translation>Indiquer les temps exacts de début et de fin de la sélection.</translation>
    </message>
    <message>
        <source>Clear the current selection.</source>
        <translation>Effacer la sélection courante.</translation>
    </message>
    <message>
        <source>When checked, dragging sets the selection instead of moving the cursor.</source>
        <translation>Si coché, glisser définit la sélection au lieu de déplacer le curseur.</translation>
    </message>
    <message>
        <source>Adjust volume levels to optimize the dynamic range.</source>
        <translation>Ajuster les niveaux de volume pour optimiser la plage dynamique.</translation>
    </message>
    <message>
        <source>Replace the selected audio with silence.</source>
        <translation>Remplacer l&apos;audio sélectionné par du silence.</translation>
    </message>
    <message>
        <source>Insert a period of silence at the cursor position.</source>
        <translation>Insérer une période de silence à la position du curseur.</translation>
    </message>
    <message>
        <source>Gradually increase volume across the selection.</source>
        <translation>Augmenter progressivement le volume sur la sélection.</translation>
    </message>
    <message>
        <source>Gradually decrease volume across the selection.</source>
        <translation>Diminuer progressivement le volume sur la sélection.</translation>
    </message>
    <message>
        <source>Reverse the selected audio content so that it plays backwards.</source>
        <translation>Inverser le contenu audio sélectionné pour qu&apos;il soit lu à l&apos;envers.</translation>
    </message>
    <message>
        <source>Combine two mono files into a stereo file.</source>
        <translation>Combiner deux fichiers mono en un fichier stéréo.</translation>
    </message>
    <message>
        <source>Create separate files for left and right channels.</source>
        <translation>Créer des fichiers séparés pour les canaux gauche et droit.</translation>
    </message>
    <message>
        <source>Convert the audio to a different sampling rate, bit depth or channel count, as a new document.</source>
        <translation>Convertir l&apos;audio vers une autre fréquence d&apos;échantillonnage, résolution ou nombre de canaux, dans un nouveau document.</translation>
    </message>
    <message>
        <source>Open the Sound Generator.</source>
        <translation>Ouvrir le générateur de sons.</translation>
    </message>
    <message>
        <source>Increase magnification centered on the cursor position.</source>
        <translation>Augmenter le grossissement autour de la position du curseur.</translation>
    </message>
    <message>
        <source>Decrease magnification centered on the cursor position.</source>
        <translation>Diminuer le grossissement autour de la position du curseur.</translation>
    </message>
    <message>
        <source>Adjust view to show the entire selection.</source>
        <translation>Ajuster la vue pour montrer toute la sélection.</translation>
    </message>
    <message>
        <source>Zoom out to show the entire recording.</source>
        <translation>Dézoomer pour montrer tout l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Show or hide the Timeline.</source>
        <translation>Afficher ou masquer la ligne temporelle.</translation>
    </message>
    <message>
        <source>Show or hide the Waveform.</source>
        <translation>Afficher ou masquer la forme d&apos;onde.</translation>
    </message>
    <message>
        <source>Show or hide the Video view.</source>
        <translation>Afficher ou masquer la vue vidéo.</translation>
    </message>
    <message>
        <source>Show or hide the Piano.</source>
        <translation>Afficher ou masquer le clavier.</translation>
    </message>
    <message>
        <source>Show or hide the Staff View.</source>
        <translation>Afficher ou masquer la portée.</translation>
    </message>
    <message>
        <source>Show or hide the Status Bar.</source>
        <translation>Afficher ou masquer la barre d&apos;état.</translation>
    </message>
    <message>
        <source>Show or hide the Vibrato view.</source>
        <translation>Afficher ou masquer la vue du vibrato.</translation>
    </message>
    <message>
        <source>Show or hide the Short-Term Audio / EGG view.</source>
        <translation>Afficher ou masquer la vue audio / EGG à court terme.</translation>
    </message>
    <message>
        <source>Show or hide the EGG History.</source>
        <translation>Afficher ou masquer l&apos;historique EGG.</translation>
    </message>
    <message>
        <source>Show or hide the File / Marker List.</source>
        <translation>Afficher ou masquer la liste des fichiers / marqueurs.</translation>
    </message>
    <message>
        <source>Show or hide the Frequency Decay Graph.</source>
        <translation>Afficher ou masquer le graphe de décroissance des fréquences.</translation>
    </message>
    <message>
        <source>Show or hide the Vowel Chart.</source>
        <translation>Afficher ou masquer le diagramme vocalique.</translation>
    </message>
    <message>
        <source>Show or hide the Statistics panel.</source>
        <translation>Afficher ou masquer le panneau de statistiques.</translation>
    </message>
    <message>
        <source>Show or hide the Ruler / Filter List.</source>
        <translation>Afficher ou masquer la liste des règles / filtres.</translation>
    </message>
    <message>
        <source>Show or hide the Practice Panel.</source>
        <translation>Afficher ou masquer le panneau d&apos;exercice.</translation>
    </message>
    <message>
        <source>Show or hide the Sound Generator.</source>
        <translation>Afficher ou masquer le générateur de sons.</translation>
    </message>
    <message>
        <source>Show or hide the Frequency Scale.</source>
        <translation>Afficher ou masquer l&apos;échelle des fréquences.</translation>
    </message>
    <message>
        <source>Show or hide the Spectrum Intensity Scale.</source>
        <translation>Afficher ou masquer l&apos;échelle d&apos;intensité du spectre.</translation>
    </message>
    <message>
        <source>Show or hide the Spectrogram Time Scale.</source>
        <translation>Afficher ou masquer l&apos;échelle temporelle du spectrogramme.</translation>
    </message>
    <message>
        <source>Show or hide the Timeline Time Scale.</source>
        <translation>Afficher ou masquer l&apos;échelle temporelle de la ligne temporelle.</translation>
    </message>
    <message>
        <source>Show or hide the time scales of the Waveform, the EGG History and the Vibrato view.</source>
        <translation>Afficher ou masquer les échelles temporelles de la forme d&apos;onde, de l&apos;historique EGG et de la vue du vibrato.</translation>
    </message>
    <message>
        <source>Show or hide the Color Legend of the Spectrogram.</source>
        <translation>Afficher ou masquer la légende des couleurs du spectrogramme.</translation>
    </message>
    <message>
        <source>Switch full screen on or off.</source>
        <translation>Activer ou désactiver le plein écran.</translation>
    </message>
    <message>
        <source>Set the distances between the peaks of the traces.</source>
        <translation>Définir les distances entre les pics des tracés.</translation>
    </message>
    <message>
        <source>Cut the traces at the current selection.</source>
        <translation>Couper les tracés à la sélection courante.</translation>
    </message>
    <message>
        <source>Add a new frequency filter.</source>
        <translation>Ajouter un nouveau filtre de fréquence.</translation>
    </message>
    <message>
        <source>Remove all frequency filters.</source>
        <translation>Retirer tous les filtres de fréquence.</translation>
    </message>
    <message>
        <source>Enable all frequency filters.</source>
        <translation>Activer tous les filtres de fréquence.</translation>
    </message>
    <message>
        <source>Disable all frequency filters.</source>
        <translation>Désactiver tous les filtres de fréquence.</translation>
    </message>
    <message>
        <source>Preview the effect of the filters in real time during playback.</source>
        <translation>Écouter l&apos;effet des filtres en temps réel pendant la lecture.</translation>
    </message>
    <message>
        <source>Apply the filters permanently to the audio.</source>
        <translation>Appliquer définitivement les filtres à l&apos;audio.</translation>
    </message>
    <message>
        <source>Keep only the frequencies in the filtered ranges and mute everything else.</source>
        <translation>Ne garder que les fréquences des plages filtrées et rendre muet tout le reste.</translation>
    </message>
    <message>
        <source>Mute the frequencies in the filtered ranges and keep everything else.</source>
        <translation>Rendre muettes les fréquences des plages filtrées et garder tout le reste.</translation>
    </message>
    <message>
        <source>Create frequency filters from the average spectrum.</source>
        <translation>Créer des filtres de fréquence à partir du spectre moyen.</translation>
    </message>
    <message>
        <source>Use sharp-edged, rectangular filter shapes.</source>
        <translation>Utiliser des filtres rectangulaires à bords francs.</translation>
    </message>
    <message>
        <source>Use smooth-edged, formant-like filter shapes.</source>
        <translation>Utiliser des filtres à bords doux, semblables à des formants.</translation>
    </message>
    <message>
        <source>Show the frequency response of the current filters on the Spectrum.</source>
        <translation>Afficher la réponse en fréquence des filtres courants sur le spectre.</translation>
    </message>
    <message>
        <source>Synchronize the ruler positions across all windows.</source>
        <translation>Synchroniser la position des règles dans toutes les fenêtres.</translation>
    </message>
    <message>
        <source>Remove all rulers.</source>
        <translation>Retirer toutes les règles.</translation>
    </message>
    <message>
        <source>Add a marker at the current position.</source>
        <translation>Ajouter un marqueur à la position courante.</translation>
    </message>
    <message>
        <source>Add a marker and open it for editing.</source>
        <translation>Ajouter un marqueur et l&apos;ouvrir pour le modifier.</translation>
    </message>
    <message>
        <source>Add a thumbs-up marker.</source>
        <translation>Ajouter un marqueur pouce levé.</translation>
    </message>
    <message>
        <source>Add a thumbs-down marker.</source>
        <translation>Ajouter un marqueur pouce baissé.</translation>
    </message>
    <message>
        <source>Use the current selection as the reference for the average spectrum.</source>
        <translation>Utiliser la sélection courante comme référence du spectre moyen.</translation>
    </message>
    <message>
        <source>Reset the reference of the average spectrum.</source>
        <translation>Réinitialiser la référence du spectre moyen.</translation>
    </message>
    <message>
        <source>Keep the average spectrum in sync with the current selection.</source>
        <translation>Garder le spectre moyen synchronisé avec la sélection courante.</translation>
    </message>
    <message>
        <source>Move to the previous marker.</source>
        <translation>Aller au marqueur précédent.</translation>
    </message>
    <message>
        <source>Move to the next marker.</source>
        <translation>Aller au marqueur suivant.</translation>
    </message>
    <message>
        <source>Zoom to the current marker.</source>
        <translation>Zoomer sur le marqueur courant.</translation>
    </message>
    <message>
        <source>Show or hide the auto markers created for each recorded segment.</source>
        <translation>Afficher ou masquer les marqueurs automatiques créés pour chaque segment enregistré.</translation>
    </message>
    <message>
        <source>Show or hide the point markers.</source>
        <translation>Afficher ou masquer les marqueurs ponctuels.</translation>
    </message>
    <message>
        <source>Show or hide the range markers.</source>
        <translation>Afficher ou masquer les marqueurs de plage.</translation>
    </message>
    <message>
        <source>Show the markers of all types.</source>
        <translation>Afficher les marqueurs de tous types.</translation>
    </message>
    <message>
        <source>Show the markers on the Spectrogram.</source>
        <translation>Afficher les marqueurs sur le spectrogramme.</translation>
    </message>
    <message>
        <source>Show the markers on the Timeline.</source>
        <translation>Afficher les marqueurs sur la ligne temporelle.</translation>
    </message>
    <message>
        <source>Combine the selected markers into one.</source>
        <translation>Réunir les marqueurs sélectionnés en un seul.</translation>
    </message>
    <message>
        <source>Delete the selected markers.</source>
        <translation>Supprimer les marqueurs sélectionnés.</translation>
    </message>
    <message>
        <source>Uncheck all markers and remove their overlays from the Spectrum.</source>
        <translation>Décocher tous les marqueurs et retirer leurs superpositions du spectre.</translation>
    </message>
    <message>
        <source>Import the media files of a folder and its subfolders.</source>
        <translation>Importer les fichiers multimédias d&apos;un dossier et de ses sous-dossiers.</translation>
    </message>
    <message>
        <source>Save the markers to a text file.</source>
        <translation>Enregistrer les marqueurs dans un fichier texte.</translation>
    </message>
    <message>
        <source>Play all selected note sliders and piano keys.</source>
        <translation>Jouer tous les curseurs de notes et touches de piano sélectionnés.</translation>
    </message>
    <message>
        <source>Stop playing the selected notes.</source>
        <translation>Arrêter de jouer les notes sélectionnées.</translation>
    </message>
    <message>
        <source>Deselect all notes on the Piano and all note sliders.</source>
        <translation>Désélectionner toutes les notes du clavier et tous les curseurs de notes.</translation>
    </message>
    <message>
        <source>Show or hide the note sliders.</source>
        <translation>Afficher ou masquer les curseurs de notes.</translation>
    </message>
    <message>
        <source>Select all note sliders.</source>
        <translation>Sélectionner tous les curseurs de notes.</translation>
    </message>
    <message>
        <source>Pin the note sliders to the screen instead of placing them on the Timeline.</source>
        <translation>Épingler les curseurs de notes à l&apos;écran au lieu de les placer sur la ligne temporelle.</translation>
    </message>
    <message>
        <source>Enable the Note Transcription tool.</source>
        <translation>Activer l&apos;outil de transcription de notes.</translation>
    </message>
    <message>
        <source>Create a note slider at the cursor position or across the selection.</source>
        <translation>Créer un curseur de note à la position du curseur ou sur la sélection.</translation>
    </message>
    <message>
        <source>Delete the selected note sliders.</source>
        <translation>Supprimer les curseurs de notes sélectionnés.</translation>
    </message>
    <message>
        <source>Give the selected note sliders the same width across the selection.</source>
        <translation>Donner la même largeur aux curseurs de notes sélectionnés sur la sélection.</translation>
    </message>
    <message>
        <source>Sort the selected note sliders by pitch.</source>
        <translation>Trier les curseurs de notes sélectionnés par hauteur.</translation>
    </message>
    <message>
        <source>Make the lowest undertone the new fundamental.</source>
        <translation>Faire du sous-harmonique le plus grave la nouvelle fondamentale.</translation>
    </message>
    <message>
        <source>Load a saved note slider layout.</source>
        <translation>Charger une disposition de curseurs de notes enregistrée.</translation>
    </message>
    <message>
        <source>Save the current note slider layout.</source>
        <translation>Enregistrer la disposition courante des curseurs de notes.</translation>
    </message>
    <message>
        <source>Import the notes of a MIDI file as a note slider layout.</source>
        <translation>Importer les notes d&apos;un fichier MIDI comme disposition de curseurs de notes.</translation>
    </message>
    <message>
        <source>Export the note slider layout as MIDI notes.</source>
        <translation>Exporter la disposition des curseurs de notes en notes MIDI.</translation>
    </message>
    <message>
        <source>Jump to the beginning of the selection or the recording.</source>
        <translation>Aller au début de la sélection ou de l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Start playback of the current recording.</source>
        <translation>Démarrer la lecture de l&apos;enregistrement courant.</translation>
    </message>
    <message>
        <source>Stop recording and playback.</source>
        <translation>Arrêter l&apos;enregistrement et la lecture.</translation>
    </message>
    <message>
        <source>Start recording and analyzing.</source>
        <translation>Démarrer l&apos;enregistrement et l&apos;analyse.</translation>
    </message>
    <message>
        <source>Jump to the end of the selection or the recording.</source>
        <translation>Aller à la fin de la sélection ou de l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Record video from the camera together with the audio.</source>
        <translation>Enregistrer la vidéo de la caméra avec l&apos;audio.</translation>
    </message>
    <message>
        <source>Repeat the playback of the selection continuously.</source>
        <translation>Répéter la lecture de la sélection en continu.</translation>
    </message>
    <message>
        <source>Replay the last recorded segment.</source>
        <translation>Réécouter le dernier segment enregistré.</translation>
    </message>
    <message>
        <source>Save the current settings as a named profile.</source>
        <translation>Enregistrer les réglages courants comme profil nommé.</translation>
    </message>
    <message>
        <source>Organize and edit the saved profiles.</source>
        <translation>Organiser et modifier les profils enregistrés.</translation>
    </message>
    <message>
        <source>Choose which buttons appear on the toolbars.</source>
        <translation>Choisir les boutons qui apparaissent dans les barres d&apos;outils.</translation>
    </message>
    <message>
        <source>Open the Settings.</source>
        <translation>Ouvrir les réglages.</translation>
    </message>
    <message>
        <source>Arrange windows in horizontal rows.</source>
        <translation>Disposer les fenêtres en rangées horizontales.</translation>
    </message>
    <message>
        <source>Arrange windows in vertical columns.</source>
        <translation>Disposer les fenêtres en colonnes verticales.</translation>
    </message>
    <message>
        <source>Maximize the active window.</source>
        <translation>Agrandir la fenêtre active.</translation>
    </message>
    <message>
        <source>Move the current tab to the other window pane.</source>
        <translation>Déplacer l&apos;onglet courant vers l&apos;autre volet.</translation>
    </message>
    <message>
        <source>Open the selection in a new window for comparison.</source>
        <translation>Ouvrir la sélection dans une nouvelle fenêtre pour comparer.</translation>
    </message>
    <message>
        <source>Close all open files.</source>
        <translation>Fermer tous les fichiers ouverts.</translation>
    </message>
    <message>
        <source>Close all files except the current one.</source>
        <translation>Fermer tous les fichiers sauf le fichier courant.</translation>
    </message>
    <message>
        <source>Open the help topics.</source>
        <translation>Ouvrir les rubriques d&apos;aide.</translation>
    </message>
    <message>
        <source>Show the Quick Start guide.</source>
        <translation>Afficher le guide de démarrage rapide.</translation>
    </message>
    <message>
        <source>Choose between interface layouts.</source>
        <translation>Choisir entre les dispositions de l&apos;interface.</translation>
    </message>
    <message>
        <source>Show an on-screen guide while pinching or swiping on the trackpad.</source>
        <translation>Afficher un guide à l&apos;écran pendant le pincement ou le balayage sur le pavé tactile.</translation>
    </message>
    <message>
        <source>Edit the user interface translation.</source>
        <translation>Modifier la traduction de l&apos;interface utilisateur.</translation>
    </message>
    <message>
        <source>Reload the current language translation.</source>
        <translation>Recharger la traduction de la langue courante.</translation>
    </message>
    <message>
        <source>Open an example recording.</source>
        <translation>Ouvrir un enregistrement d&apos;exemple.</translation>
    </message>
    <message>
        <source>Send a support request with diagnostic data.</source>
        <translation>Envoyer une demande d&apos;assistance avec des données de diagnostic.</translation>
    </message>
    <message>
        <source>Visit the Technical Support website.</source>
        <translation>Visiter le site d&apos;assistance technique.</translation>
    </message>
    <message>
        <source>Check for software updates.</source>
        <translation>Rechercher des mises à jour du logiciel.</translation>
    </message>
    <message>
        <source>Show the program version and license information.</source>
        <translation>Afficher la version du programme et les informations de licence.</translation>
    </message>
    <message>
        <source>Snap the cursor and the note sliders to tempered notes.</source>
        <translation>Aimanter le curseur et les curseurs de notes aux notes tempérées.</translation>
    </message>
    <message>
        <source>Snap the cursor and the note sliders to spectral peaks.</source>
        <translation>Aimanter le curseur et les curseurs de notes aux pics spectraux.</translation>
    </message>
    <message>
        <source>Pressing a piano key sets the frequency of the active note slider.</source>
        <translation>Appuyer sur une touche du clavier règle la fréquence du curseur de note actif.</translation>
    </message>
    <message>
        <source>Use a linear frequency scale.</source>
        <translation>Utiliser une échelle de fréquences linéaire.</translation>
    </message>
    <message>
        <source>Use a logarithmic frequency scale.</source>
        <translation>Utiliser une échelle de fréquences logarithmique.</translation>
    </message>
    <message>
        <source>Show the Spectrum with a vertical frequency axis.</source>
        <translation>Afficher le spectre avec un axe des fréquences vertical.</translation>
    </message>
    <message>
        <source>Show the Spectrum with a horizontal frequency axis.</source>
        <translation>Afficher le spectre avec un axe des fréquences horizontal.</translation>
    </message>
    <message>
        <source>Show the Spectrogram with a vertical frequency axis.</source>
        <translation>Afficher le spectrogramme avec un axe des fréquences vertical.</translation>
    </message>
    <message>
        <source>Show the Spectrogram with a horizontal frequency axis.</source>
        <translation>Afficher le spectrogramme avec un axe des fréquences horizontal.</translation>
    </message>
    <message>
        <source>Label the note sliders with their note name.</source>
        <translation>Étiqueter les curseurs de notes avec leur nom de note.</translation>
    </message>
    <message>
        <source>Label the note sliders with their frequency.</source>
        <translation>Étiqueter les curseurs de notes avec leur fréquence.</translation>
    </message>
    <message>
        <source>Use sharp (♯) instead of flat (♭) notation.</source>
        <translation>Utiliser la notation avec dièse (♯) au lieu de bémol (♭).</translation>
    </message>
    <message>
        <source>Draw the note sliders transparently.</source>
        <translation>Dessiner les curseurs de notes en transparence.</translation>
    </message>
    <message>
        <source>Draw the lines of the tempered notes in the background.</source>
        <translation>Dessiner en fond les lignes des notes tempérées.</translation>
    </message>
    <message>
        <source>Show or hide the Short-Term View.</source>
        <translation>Afficher ou masquer la vue à court terme.</translation>
    </message>
    <message>
        <source>Draw the spectrum as points.</source>
        <translation>Dessiner le spectre en points.</translation>
    </message>
    <message>
        <source>Draw the spectrum as a line.</source>
        <translation>Dessiner le spectre en ligne.</translation>
    </message>
    <message>
        <source>Draw the spectrum as a single-colored area.</source>
        <translation>Dessiner le spectre comme une surface d&apos;une seule couleur.</translation>
    </message>
    <message>
        <source>Draw the spectrum as a colored area.</source>
        <translation>Dessiner le spectre comme une surface colorée.</translation>
    </message>
    <message>
        <source>Draw the spectrum as stacked colors.</source>
        <translation>Dessiner le spectre en couleurs empilées.</translation>
    </message>
    <message>
        <source>Switch the snapping of the cursor and the note sliders on or off.</source>
        <translation>Activer ou désactiver l&apos;aimantation du curseur et des curseurs de notes.</translation>
    </message>
    <message>
        <source>Show or hide the Long-Term View.</source>
        <translation>Afficher ou masquer la vue à long terme.</translation>
    </message>
    <message>
        <source>Search the markers and files.</source>
        <translation>Rechercher dans les marqueurs et les fichiers.</translation>
    </message>
    <message>
        <source>Zoom in on the view or scale under the pointer.</source>
        <translation>Zoomer sur la vue ou l&apos;échelle sous le pointeur.</translation>
    </message>
    <message>
        <source>Zoom out of the view or scale under the pointer.</source>
        <translation>Dézoomer la vue ou l&apos;échelle sous le pointeur.</translation>
    </message>
    <message>
        <source>Open the Audio Settings.</source>
        <translation>Ouvrir les réglages audio.</translation>
    </message>
    <message>
        <source>Open the Device Settings.</source>
        <translation>Ouvrir les réglages des périphériques.</translation>
    </message>
    <message>
        <source>Open the Analyzer Settings.</source>
        <translation>Ouvrir les réglages de l&apos;analyseur.</translation>
    </message>
    <message>
        <source>Open the Analyzer View Settings.</source>
        <translation>Ouvrir les réglages de la vue de l&apos;analyseur.</translation>
    </message>
    <message>
        <source>Open the Colormap Settings.</source>
        <translation>Ouvrir les réglages des palettes.</translation>
    </message>
    <message>
        <source>Open the Scale Settings.</source>
        <translation>Ouvrir les réglages des échelles.</translation>
    </message>
    <message>
        <source>Open the Slider Settings.</source>
        <translation>Ouvrir les réglages des curseurs.</translation>
    </message>
    <message>
        <source>Insert silence of the default length at the cursor position.</source>
        <translation>Insérer un silence de durée par défaut à la position du curseur.</translation>
    </message>
    <message>
        <source>Scroll the view so that the cursor is centered.</source>
        <translation>Faire défiler la vue pour centrer le curseur.</translation>
    </message>
    <message>
        <source>Switch between English and the selected language.</source>
        <translation>Basculer entre l&apos;anglais et la langue choisie.</translation>
    </message>
    <message>
        <source>Export the analysis data with the settings of the last data export.</source>
        <translation>Exporter les données d&apos;analyse avec les réglages du dernier export de données.</translation>
    </message>
    <message>
        <source>Add a range marker for the current selection.</source>
        <translation>Ajouter un marqueur de plage pour la sélection courante.</translation>
    </message>
    <message>
        <source>Edit the text of the current marker.</source>
        <translation>Modifier le texte du marqueur courant.</translation>
    </message>
    <message>
        <source>Edit the File Description of the recording.</source>
        <translation>Modifier la description du fichier de l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Zoom to the previous marker.</source>
        <translation>Zoomer sur le marqueur précédent.</translation>
    </message>
    <message>
        <source>Zoom to the next marker.</source>
        <translation>Zoomer sur le marqueur suivant.</translation>
    </message>
    <message>
        <source>Move one screen backward.</source>
        <translation>Reculer d&apos;un écran.</translation>
    </message>
    <message>
        <source>Move the cursor backward.</source>
        <translation>Reculer le curseur.</translation>
    </message>
    <message>
        <source>Move the cursor forward.</source>
        <translation>Avancer le curseur.</translation>
    </message>
    <message>
        <source>Move one screen forward.</source>
        <translation>Avancer d&apos;un écran.</translation>
    </message>
    <message>
        <source>Move the cursor to the start of the recording.</source>
        <translation>Placer le curseur au début de l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Move the cursor to the end of the recording.</source>
        <translation>Placer le curseur à la fin de l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Increase the input volume.</source>
        <translation>Augmenter le volume d&apos;entrée.</translation>
    </message>
    <message>
        <source>Decrease the input volume.</source>
        <translation>Diminuer le volume d&apos;entrée.</translation>
    </message>
    <message>
        <source>Increase the output volume.</source>
        <translation>Augmenter le volume de sortie.</translation>
    </message>
    <message>
        <source>Decrease the output volume.</source>
        <translation>Diminuer le volume de sortie.</translation>
    </message>
    <message>
        <source>Scale the Spectrum so that its loudest point reaches the top.</source>
        <translation>Mettre le spectre à l&apos;échelle pour que son point le plus fort atteigne le haut.</translation>
    </message>
    <message>
        <source>Hide the Spectrogram and the Spectrum.</source>
        <translation>Masquer le spectrogramme et le spectre.</translation>
    </message>
    <message>
        <source>Show only the Spectrogram.</source>
        <translation>Afficher seulement le spectrogramme.</translation>
    </message>
    <message>
        <source>Show only the Spectrum.</source>
        <translation>Afficher seulement le spectre.</translation>
    </message>
    <message>
        <source>Show the Spectrogram and the Spectrum side by side.</source>
        <translation>Afficher le spectrogramme et le spectre côte à côte.</translation>
    </message>
    <message>
        <source>Load this settings profile.</source>
        <translation>Charger ce profil de réglages.</translation>
    </message>
    <message>
        <source>Play the Sound Generator.</source>
        <translation>Jouer le générateur de sons.</translation>
    </message>
    <message>
        <source>Stop the Sound Generator.</source>
        <translation>Arrêter le générateur de sons.</translation>
    </message>
    <message>
        <source>Record the output of the Sound Generator, including the Piano, the note sliders and the Vowel Chart.</source>
        <translation>Enregistrer la sortie du générateur de sons, y compris le clavier, les curseurs de notes et le diagramme vocalique.</translation>
    </message>
    <message>
        <source>Add nodes to the resonance path.</source>
        <translation>Ajouter des nœuds au chemin de résonance.</translation>
    </message>
    <message>
        <source>Delete the selected node of the resonance path.</source>
        <translation>Supprimer le nœud sélectionné du chemin de résonance.</translation>
    </message>
    <message>
        <source>Restore the default window layout.</source>
        <translation>Rétablir la disposition des fenêtres par défaut.</translation>
    </message>
    <message>
        <source>Switch to the next window.</source>
        <translation>Passer à la fenêtre suivante.</translation>
    </message>
    <message>
        <source>Switch to the previous window.</source>
        <translation>Passer à la fenêtre précédente.</translation>
    </message>
    <message>
        <source>Show the spectrum at the cursor position.</source>
        <translation>Afficher le spectre à la position du curseur.</translation>
    </message>
    <message>
        <source>Show a smoothed version of the spectrum at the cursor position.</source>
        <translation>Afficher une version lissée du spectre à la position du curseur.</translation>
    </message>
    <message>
        <source>Show the average spectrum of the selection and of the checked markers.</source>
        <translation>Afficher le spectre moyen de la sélection et des marqueurs cochés.</translation>
    </message>
    <message>
        <source>Show smoothed versions of the average spectra.</source>
        <translation>Afficher des versions lissées des spectres moyens.</translation>
    </message>
    <message>
        <source>Show the fundamental pitch on the Spectrum.</source>
        <translation>Afficher la hauteur fondamentale sur le spectre.</translation>
    </message>
    <message>
        <source>Show the unfiltered spectrum behind the filtered one.</source>
        <translation>Afficher le spectre non filtré derrière le spectre filtré.</translation>
    </message>
    <message>
        <source>Show the resonance curve of the Sound Generator on the Spectrum.</source>
        <translation>Afficher la courbe de résonance du générateur de sons sur le spectre.</translation>
    </message>
    <message>
        <source>Insert a frequency ruler at this position.</source>
        <translation>Insérer une règle de fréquence à cette position.</translation>
    </message>
    <message>
        <source>Insert a frequency filter at this position.</source>
        <translation>Insérer un filtre de fréquence à cette position.</translation>
    </message>
    <message>
        <source>Label the harmonics in the Spectrum.</source>
        <translation>Numéroter les harmoniques sur le spectre.</translation>
    </message>
    <message>
        <source>Show the numerical values at the cursor position.</source>
        <translation>Afficher les valeurs numériques à la position du curseur.</translation>
    </message>
    <message>
        <source>Show the Piano next to the Spectrum.</source>
        <translation>Afficher le clavier à côté du spectre.</translation>
    </message>
    <message>
        <source>Show the Staff View next to the Spectrum.</source>
        <translation>Afficher la portée à côté du spectre.</translation>
    </message>
    <message>
        <source>Show the Spectrum with a horizontal frequency axis below the Spectrogram instead of next to it.</source>
        <translation>Afficher le spectre avec un axe des fréquences horizontal sous le spectrogramme plutôt qu&apos;à côté.</translation>
    </message>
    <message>
        <source>Hide the Short-Term View.</source>
        <translation>Masquer la vue à court terme.</translation>
    </message>
    <message>
        <source>Show the Spectrogram.</source>
        <translation>Afficher le spectrogramme.</translation>
    </message>
    <message>
        <source>Show the detected fundamental frequency on the Spectrogram.</source>
        <translation>Afficher la fréquence fondamentale détectée sur le spectrogramme.</translation>
    </message>
    <message>
        <source>Show the mean fundamental frequency over time.</source>
        <translation>Afficher la fréquence fondamentale moyenne dans le temps.</translation>
    </message>
    <message>
        <source>Show the spectral peaks on the Spectrogram.</source>
        <translation>Afficher les pics spectraux sur le spectrogramme.</translation>
    </message>
    <message>
        <source>Show the resonances of the Sound Generator on the Spectrogram.</source>
        <translation>Afficher les résonances du générateur de sons sur le spectrogramme.</translation>
    </message>
    <message>
        <source>Hide the Long-Term View.</source>
        <translation>Masquer la vue à long terme.</translation>
    </message>
    <message>
        <source>Show the note ranges in all octaves.</source>
        <translation>Afficher les étendues de notes dans toutes les octaves.</translation>
    </message>
    <message>
        <source>Show the staff lines and the clef.</source>
        <translation>Afficher les lignes de la portée et la clé.</translation>
    </message>
    <message>
        <source>Highlight the note of the detected fundamental pitch.</source>
        <translation>Mettre en évidence la note de la hauteur fondamentale détectée.</translation>
    </message>
    <message>
        <source>Edit the fundamental frequency ranges.</source>
        <translation>Modifier les étendues de fréquence fondamentale.</translation>
    </message>
    <message>
        <source>Hide the Staff View.</source>
        <translation>Masquer la portée.</translation>
    </message>
    <message>
        <source>Hide the Piano.</source>
        <translation>Masquer le clavier.</translation>
    </message>
    <message>
        <source>Rotate the scale labels vertically.</source>
        <translation>Tourner les étiquettes d&apos;échelle à la verticale.</translation>
    </message>
    <message>
        <source>Hide the Spectrum Intensity Scale.</source>
        <translation>Masquer l&apos;échelle d&apos;intensité du spectre.</translation>
    </message>
    <message>
        <source>Hide the Spectrogram Time Scale.</source>
        <translation>Masquer l&apos;échelle temporelle du spectrogramme.</translation>
    </message>
    <message>
        <source>Hide the Timeline Time Scale.</source>
        <translation>Masquer l&apos;échelle temporelle de la ligne temporelle.</translation>
    </message>
    <message>
        <source>Hide the secondary time scales.</source>
        <translation>Masquer les échelles temporelles secondaires.</translation>
    </message>
    <message>
        <source>Set the frequency of this note slider.</source>
        <translation>Définir la fréquence de ce curseur de note.</translation>
    </message>
    <message>
        <source>Select the time range of this note slider.</source>
        <translation>Sélectionner la plage temporelle de ce curseur de note.</translation>
    </message>
    <message>
        <source>Delete this note slider.</source>
        <translation>Supprimer ce curseur de note.</translation>
    </message>
    <message>
        <source>Keep the current label format for this note slider.</source>
        <translation>Garder le format d&apos;étiquette actuel pour ce curseur de note.</translation>
    </message>
    <message>
        <source>Delete this ruler.</source>
        <translation>Supprimer cette règle.</translation>
    </message>
    <message>
        <source>Hide the Frequency Scale.</source>
        <translation>Masquer l&apos;échelle des fréquences.</translation>
    </message>
    <message>
        <source>Show the resonance curve of the Sound Generator.</source>
        <translation>Afficher la courbe de résonance du générateur de sons.</translation>
    </message>
    <message>
        <source>Reset the resonances to their defaults.</source>
        <translation>Rétablir les résonances par défaut.</translation>
    </message>
    <message>
        <source>Delete all nodes of the resonance path.</source>
        <translation>Supprimer tous les nœuds du chemin de résonance.</translation>
    </message>
    <message>
        <source>Show or hide the harmonic matrix.</source>
        <translation>Afficher ou masquer la matrice harmonique.</translation>
    </message>
    <message>
        <source>Show or hide the harmonic vowels.</source>
        <translation>Afficher ou masquer les voyelles harmoniques.</translation>
    </message>
    <message>
        <source>Use a logarithmic frequency scale in the Vowel Chart.</source>
        <translation>Utiliser une échelle de fréquences logarithmique dans le diagramme vocalique.</translation>
    </message>
    <message>
        <source>Keep the aspect ratio of the Vowel Chart when the window is resized.</source>
        <translation>Conserver les proportions du diagramme vocalique quand la fenêtre est redimensionnée.</translation>
    </message>
    <message>
        <source>Reset the zoom of the Vowel Chart.</source>
        <translation>Réinitialiser le zoom du diagramme vocalique.</translation>
    </message>
    <message>
        <source>Edit the positions of the vowels in the chart.</source>
        <translation>Modifier la position des voyelles dans le diagramme.</translation>
    </message>
    <message>
        <source>Edit the frequency ranges and the other settings of the Vowel Chart.</source>
        <translation>Modifier les plages de fréquences et les autres réglages du diagramme vocalique.</translation>
    </message>
    <message>
        <source>Hide the Vowel Chart.</source>
        <translation>Masquer le diagramme vocalique.</translation>
    </message>
    <message>
        <source>Check all markers for comparison.</source>
        <translation>Cocher tous les marqueurs pour les comparer.</translation>
    </message>
    <message>
        <source>Open the folder that contains this file.</source>
        <translation>Ouvrir le dossier qui contient ce fichier.</translation>
    </message>
    <message>
        <source>Delete this marker.</source>
        <translation>Supprimer ce marqueur.</translation>
    </message>
    <message>
        <source>Remove the list entries whose files no longer exist.</source>
        <translation>Retirer les entrées de la liste dont les fichiers n&apos;existent plus.</translation>
    </message>
    <message>
        <source>Hide the File / Marker List.</source>
        <translation>Masquer la liste des fichiers / marqueurs.</translation>
    </message>
    <message>
        <source>Insert an amplitude ruler at this position.</source>
        <translation>Insérer une règle d&apos;amplitude à cette position.</translation>
    </message>
    <message>
        <source>Draw the waveform symmetrically with a linear amplitude scale.</source>
        <translation>Dessiner la forme d&apos;onde de façon symétrique avec une échelle d&apos;amplitude linéaire.</translation>
    </message>
    <message>
        <source>Draw the waveform symmetrically with a decibel amplitude scale.</source>
        <translation>Dessiner la forme d&apos;onde de façon symétrique avec une échelle d&apos;amplitude en décibels.</translation>
    </message>
    <message>
        <source>Draw the waveform as a skyline with a linear amplitude scale.</source>
        <translation>Dessiner la forme d&apos;onde en silhouette avec une échelle d&apos;amplitude linéaire.</translation>
    </message>
    <message>
        <source>Draw the waveform as a skyline with a decibel amplitude scale.</source>
        <translation>Dessiner la forme d&apos;onde en silhouette avec une échelle d&apos;amplitude en décibels.</translation>
    </message>
    <message>
        <source>Reset the amplitude zoom.</source>
        <translation>Réinitialiser le zoom d&apos;amplitude.</translation>
    </message>
    <message>
        <source>Hide the Amplitude Scale.</source>
        <translation>Masquer l&apos;échelle d&apos;amplitude.</translation>
    </message>
    <message>
        <source>Show the left and the right channel as separate tracks.</source>
        <translation>Afficher les canaux gauche et droit comme pistes séparées.</translation>
    </message>
    <message>
        <source>Mark the channel of this lane as the audio signal. Saved with the file.</source>
        <translation>Marquer le canal de cette piste comme signal audio. Enregistré avec le fichier.</translation>
    </message>
    <message>
        <source>Mark the channel of this lane as the EGG signal. Saved with the file.</source>
        <translation>Marquer le canal de cette piste comme signal EGG. Enregistré avec le fichier.</translation>
    </message>
    <message>
        <source>Hide this track.</source>
        <translation>Masquer cette piste.</translation>
    </message>
    <message>
        <source>Move the tracks against each other in time.</source>
        <translation>Décaler les pistes les unes par rapport aux autres dans le temps.</translation>
    </message>
    <message>
        <source>Show all hidden tracks.</source>
        <translation>Afficher toutes les pistes masquées.</translation>
    </message>
    <message>
        <source>Remove the added audio track from the session.</source>
        <translation>Retirer de la session la piste audio ajoutée.</translation>
    </message>
    <message>
        <source>Show the frames of the video as small pictures under the Waveform.</source>
        <translation>Afficher les images de la vidéo en vignettes sous la forme d&apos;onde.</translation>
    </message>
    <message>
        <source>Hide the Waveform.</source>
        <translation>Masquer la forme d&apos;onde.</translation>
    </message>
    <message>
        <source>Show or hide the amplitude scale of the Timeline.</source>
        <translation>Afficher ou masquer l&apos;échelle d&apos;amplitude de la ligne temporelle.</translation>
    </message>
    <message>
        <source>Show the frames of the video as small pictures under the Timeline.</source>
        <translation>Afficher les images de la vidéo en vignettes sous la ligne temporelle.</translation>
    </message>
    <message>
        <source>Hide the Timeline.</source>
        <translation>Masquer la ligne temporelle.</translation>
    </message>
    <message>
        <source>Show the audio waveform.</source>
        <translation>Afficher la forme d&apos;onde audio.</translation>
    </message>
    <message>
        <source>Show the derivative of the audio waveform.</source>
        <translation>Afficher la dérivée de la forme d&apos;onde audio.</translation>
    </message>
    <message>
        <source>Show the EGG signal.</source>
        <translation>Afficher le signal EGG.</translation>
    </message>
    <message>
        <source>Show the derivative of the EGG signal (dEGG).</source>
        <translation>Afficher la dérivée du signal EGG (dEGG).</translation>
    </message>
    <message>
        <source>Show the tangent to the EGG signal at the dEGG maximum.</source>
        <translation>Afficher la tangente au signal EGG au maximum du dEGG.</translation>
    </message>
    <message>
        <source>Calculate the Contact Quotient from the dEGG peaks.</source>
        <translation>Calculer le quotient de contact à partir des pics dEGG.</translation>
    </message>
    <message>
        <source>Show or hide the Mini Short-Term EGG.</source>
        <translation>Afficher ou masquer le mini EGG à court terme.</translation>
    </message>
    <message>
        <source>Hide the Short-Term Audio / EGG view.</source>
        <translation>Masquer la vue audio / EGG à court terme.</translation>
    </message>
    <message>
        <source>Restart the morph animation.</source>
        <translation>Relancer l&apos;animation de morphing.</translation>
    </message>
    <message>
        <source>Hide the Mini Short-Term EGG.</source>
        <translation>Masquer le mini EGG à court terme.</translation>
    </message>
    <message>
        <source>Show the EGG signal as a Wavegram.</source>
        <translation>Afficher le signal EGG sous forme de wavegramme.</translation>
    </message>
    <message>
        <source>Show the dEGG signal as a Wavegram.</source>
        <translation>Afficher le signal dEGG sous forme de wavegramme.</translation>
    </message>
    <message>
        <source>Show the Contact Quotient over time.</source>
        <translation>Afficher le quotient de contact dans le temps.</translation>
    </message>
    <message>
        <source>Show the peak closing velocities over time.</source>
        <translation>Afficher les vitesses de fermeture maximales dans le temps.</translation>
    </message>
    <message>
        <source>Show the peak opening velocities over time.</source>
        <translation>Afficher les vitesses d&apos;ouverture maximales dans le temps.</translation>
    </message>
    <message>
        <source>Hide the EGG History.</source>
        <translation>Masquer l&apos;historique EGG.</translation>
    </message>
    <message>
        <source>Show the vibrato rate.</source>
        <translation>Afficher le taux de vibrato.</translation>
    </message>
    <message>
        <source>Show the vibrato extent.</source>
        <translation>Afficher l&apos;amplitude du vibrato.</translation>
    </message>
    <message>
        <source>Show the individual vibrato cycles.</source>
        <translation>Afficher les cycles de vibrato individuels.</translation>
    </message>
    <message>
        <source>Hide the Vibrato view.</source>
        <translation>Masquer la vue du vibrato.</translation>
    </message>
    <message>
        <source>Hide the Color Legend.</source>
        <translation>Masquer la légende des couleurs.</translation>
    </message>
    <message>
        <source>Hide the markers on the Spectrogram.</source>
        <translation>Masquer les marqueurs sur le spectrogramme.</translation>
    </message>
    <message>
        <source>Hide the markers on the Timeline.</source>
        <translation>Masquer les marqueurs sur la ligne temporelle.</translation>
    </message>
    <message>
        <source>Hide the video filmstrip under the Waveform.</source>
        <translation>Masquer la pellicule vidéo sous la forme d&apos;onde.</translation>
    </message>
    <message>
        <source>Hide the video filmstrip under the Timeline.</source>
        <translation>Masquer la pellicule vidéo sous la ligne temporelle.</translation>
    </message>
    <message>
        <source>Show the live camera picture in the Video view without recording.</source>
        <translation>Afficher l&apos;image en direct de la caméra dans la vue vidéo sans enregistrer.</translation>
    </message>
    <message>
        <source>Show the video on its own, filling the whole analysis area.</source>
        <translation>Afficher la vidéo seule, occupant toute la zone d&apos;analyse.</translation>
    </message>
    <message>
        <source>Rotate the video 90 degrees counterclockwise.</source>
        <translation>Pivoter la vidéo de 90 degrés dans le sens antihoraire.</translation>
    </message>
    <message>
        <source>Rotate the video 90 degrees clockwise.</source>
        <translation>Pivoter la vidéo de 90 degrés dans le sens horaire.</translation>
    </message>
    <message>
        <source>Flip the video horizontally, like a mirror. The recorded file is not changed.</source>
        <translation>Retourner la vidéo horizontalement, comme un miroir. Le fichier enregistré n&apos;est pas modifié.</translation>
    </message>
    <message>
        <source>Undo the rotation and mirroring of the video.</source>
        <translation>Annuler la rotation et le miroir de la vidéo.</translation>
    </message>
    <message>
        <source>Reset the zoom of the video.</source>
        <translation>Réinitialiser le zoom de la vidéo.</translation>
    </message>
    <message>
        <source>Resize the frame to the size of the video.</source>
        <translation>Redimensionner le cadre à la taille de la vidéo.</translation>
    </message>
    <message>
        <source>Step one frame backward.</source>
        <translation>Reculer d&apos;une image.</translation>
    </message>
    <message>
        <source>Step one frame forward.</source>
        <translation>Avancer d&apos;une image.</translation>
    </message>
    <message>
        <source>Skip 10 seconds backward.</source>
        <translation>Reculer de 10 secondes.</translation>
    </message>
    <message>
        <source>Skip 10 seconds forward.</source>
        <translation>Avancer de 10 secondes.</translation>
    </message>
    <message>
        <source>Show the frames of the video as small pictures under the Waveform and the Timeline.</source>
        <translation>Afficher les images de la vidéo en vignettes sous la forme d&apos;onde et la ligne temporelle.</translation>
    </message>
    <message>
        <source>Hide the Video view.</source>
        <translation>Masquer la vue vidéo.</translation>
    </message>
    <message>
        <source>Copy the rulers to the clipboard.</source>
        <translation>Copier les règles dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Copy the frequency filters to the clipboard.</source>
        <translation>Copier les filtres de fréquence dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Copy the note sliders to the clipboard.</source>
        <translation>Copier les curseurs de notes dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Copy all rulers, frequency filters and note sliders to the clipboard.</source>
        <translation>Copier toutes les règles, filtres de fréquence et curseurs de notes dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Copy the markers to the clipboard.</source>
        <translation>Copier les marqueurs dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Copy all overlay items to the clipboard.</source>
        <translation>Copier tous les éléments superposés dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Copy only the audio of the selection, without markers, sliders or video.</source>
        <translation>Copier seulement l&apos;audio de la sélection, sans marqueurs, curseurs ni vidéo.</translation>
    </message>
</context>
<context>
    <name>MarkerDbCleanupDialog</name>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Entries for files that no longer exist on disk</source>
        <translation>Entrées des fichiers qui n&apos;existent plus sur le disque</translation>
    </message>
    <message>
        <source>Entries not opened in over</source>
        <translation>Entrées non ouvertes depuis plus de</translation>
    </message>
    <message>
        <source>Keep entries that have markers or notes</source>
        <translation>Garder les entrées qui ont des marqueurs ou des notes</translation>
    </message>
    <message>
        <source>Clean Up Marker History</source>
        <translation>Nettoyer l&apos;historique des marqueurs</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 jours</translation>
    </message>
    <message>
        <source>90 days</source>
        <translation>90 jours</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6 mois</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 an</translation>
    </message>
    <message>
        <source>2 years</source>
        <translation>2 ans</translation>
    </message>
    <message>
        <source>3 years</source>
        <translation>3 ans</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Clean Up</source>
        <translation>Nettoyer</translation>
    </message>
    <message>
        <source>The marker history holds &lt;b&gt;%1&lt;/b&gt; files (%2 with markers or notes) and uses &lt;b&gt;%3&lt;/b&gt; on disk.</source>
        <translation>L&apos;historique des marqueurs contient &lt;b&gt;%1&lt;/b&gt; fichiers (%2 avec marqueurs ou notes) et occupe &lt;b&gt;%3&lt;/b&gt; sur le disque.</translation>
    </message>
    <message>
        <source>Choose what to remove, then click &lt;b&gt;Calculate&lt;/b&gt;.</source>
        <translation>Choisissez ce qu&apos;il faut retirer, puis cliquez sur &lt;b&gt;Calculer&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>No entries match, so there is nothing to remove.</source>
        <translation>Aucune entrée ne correspond, il n&apos;y a donc rien à retirer.</translation>
    </message>
    <message>
        <source>Will remove &lt;b&gt;%1&lt;/b&gt; of %2 entries.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; entrées sur %2 seront retirées.</translation>
    </message>
    <message>
        <source>Remove %1 entries from the marker history?

Their markers and notes will be permanently deleted. This cannot be undone.</source>
        <translation>Retirer %1 entrées de l&apos;historique des marqueurs ?

Leurs marqueurs et notes seront définitivement supprimés. Cette opération est irréversible.</translation>
    </message>
    <message>
        <source>Removed %1 entries.</source>
        <translation>%1 entrées retirées.</translation>
    </message>
    <message>
        <source>Freed %1.</source>
        <translation>%1 libérés.</translation>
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
        <translation>Piano à queue acoustique</translation>
    </message>
    <message>
        <source>Bright Acoustic Piano</source>
        <translation>Piano acoustique brillant</translation>
    </message>
    <message>
        <source>Electric Grand Piano</source>
        <translation>Piano à queue électrique</translation>
    </message>
    <message>
        <source>Honky-Tonk Piano</source>
        <translation>Piano bastringue</translation>
    </message>
    <message>
        <source>Electric Piano 1</source>
        <translation>Piano électrique 1</translation>
    </message>
    <message>
        <source>Electric Piano 2</source>
        <translation>Piano électrique 2</translation>
    </message>
    <message>
        <source>Harpsichord</source>
        <translation>Clavecin</translation>
    </message>
    <message>
        <source>Clavi</source>
        <translation>Clavinet</translation>
    </message>
    <message>
        <source>Chromatic Percussion</source>
        <translation>Percussions chromatiques</translation>
    </message>
    <message>
        <source>Celesta</source>
        <translation>Célesta</translation>
    </message>
    <message>
        <source>Glockenspiel</source>
        <translation>Glockenspiel</translation>
    </message>
    <message>
        <source>Music Box</source>
        <translation>Boîte à musique</translation>
    </message>
    <message>
        <source>Vibraphone</source>
        <translation>Vibraphone</translation>
    </message>
    <message>
        <source>Marimba</source>
        <translation>Marimba</translation>
    </message>
    <message>
        <source>Xylophone</source>
        <translation>Xylophone</translation>
    </message>
    <message>
        <source>Tubular Bells</source>
        <translation>Cloches tubulaires</translation>
    </message>
    <message>
        <source>Dulcimer</source>
        <translation>Tympanon</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>Orgues</translation>
    </message>
    <message>
        <source>Drawbar Organ</source>
        <translation>Orgue à tirettes</translation>
    </message>
    <message>
        <source>Percussive Organ</source>
        <translation>Orgue percussif</translation>
    </message>
    <message>
        <source>Rock Organ</source>
        <translation>Orgue rock</translation>
    </message>
    <message>
        <source>Church Organ</source>
        <translation>Orgue d&apos;église</translation>
    </message>
    <message>
        <source>Reed Organ</source>
        <translation>Harmonium</translation>
    </message>
    <message>
        <source>Accordion</source>
        <translation>Accordéon</translation>
    </message>
    <message>
        <source>Harmonica</source>
        <translation>Harmonica</translation>
    </message>
    <message>
        <source>Tango Accordion</source>
        <translation>Bandonéon</translation>
    </message>
    <message>
        <source>Guitars</source>
        <translation>Guitares</translation>
    </message>
    <message>
        <source>Acoustic Guitar (nylon)</source>
        <translation>Guitare acoustique (nylon)</translation>
    </message>
    <message>
        <source>Acoustic Guitar (steel)</source>
        <translation>Guitare acoustique (acier)</translation>
    </message>
    <message>
        <source>Electric Guitar (jazz)</source>
        <translation>Guitare électrique (jazz)</translation>
    </message>
    <message>
        <source>Electric Guitar (clean)</source>
        <translation>Guitare électrique (son clair)</translation>
    </message>
    <message>
        <source>Electric Guitar (muted)</source>
        <translation>Guitare électrique (étouffée)</translation>
    </message>
    <message>
        <source>Overdriven Guitar</source>
        <translation>Guitare saturée</translation>
    </message>
    <message>
        <source>Distortion Guitar</source>
        <translation>Guitare avec distorsion</translation>
    </message>
    <message>
        <source>Guitar Harmonics</source>
        <translation>Harmoniques de guitare</translation>
    </message>
    <message>
        <source>Basses</source>
        <translation>Basses</translation>
    </message>
    <message>
        <source>Acoustic Bass</source>
        <translation>Basse acoustique</translation>
    </message>
    <message>
        <source>Electric Bass (finger)</source>
        <translation>Basse électrique (doigts)</translation>
    </message>
    <message>
        <source>Electric Bass (pick)</source>
        <translation>Basse électrique (médiator)</translation>
    </message>
    <message>
        <source>Fretless Bass</source>
        <translation>Basse fretless</translation>
    </message>
    <message>
        <source>Slap Bass 1</source>
        <translation>Basse slap 1</translation>
    </message>
    <message>
        <source>Slap Bass 2</source>
        <translation>Basse slap 2</translation>
    </message>
    <message>
        <source>Synth Bass 1</source>
        <translation>Basse synthé 1</translation>
    </message>
    <message>
        <source>Synth Bass 2</source>
        <translation>Basse synthé 2</translation>
    </message>
    <message>
        <source>Strings</source>
        <translation>Cordes</translation>
    </message>
    <message>
        <source>Violin</source>
        <translation>Violon</translation>
    </message>
    <message>
        <source>Viola</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Cello</source>
        <translation>Violoncelle</translation>
    </message>
    <message>
        <source>Contrabass</source>
        <translation>Contrebasse</translation>
    </message>
    <message>
        <source>Tremolo Strings</source>
        <translation>Cordes en trémolo</translation>
    </message>
    <message>
        <source>Pizzicato Strings</source>
        <translation>Cordes en pizzicato</translation>
    </message>
    <message>
        <source>Orchestral Harp</source>
        <translation>Harpe d&apos;orchestre</translation>
    </message>
    <message>
        <source>Timpani</source>
        <translation>Timbales</translation>
    </message>
    <message>
        <source>Ensemble</source>
        <translation>Ensemble</translation>
    </message>
    <message>
        <source>String Ensemble 1</source>
        <translation>Ensemble de cordes 1</translation>
    </message>
    <message>
        <source>String Ensemble 2</source>
        <translation>Ensemble de cordes 2</translation>
    </message>
    <message>
        <source>SynthStrings 1</source>
        <translation>Cordes synthé 1</translation>
    </message>
    <message>
        <source>SynthStrings 2</source>
        <translation>Cordes synthé 2</translation>
    </message>
    <message>
        <source>Choir Aahs</source>
        <translation>Chœur « Aah »</translation>
    </message>
    <message>
        <source>Voice Oohs</source>
        <translation>Voix « Ooh »</translation>
    </message>
    <message>
        <source>Synth Voice</source>
        <translation>Voix synthé</translation>
    </message>
    <message>
        <source>Orchestra Hit</source>
        <translation>Coup d&apos;orchestre</translation>
    </message>
    <message>
        <source>Brass</source>
        <translation>Cuivres</translation>
    </message>
    <message>
        <source>Trumpet</source>
        <translation>Trompette</translation>
    </message>
    <message>
        <source>Trombone</source>
        <translation>Trombone</translation>
    </message>
    <message>
        <source>Tuba</source>
        <translation>Tuba</translation>
    </message>
    <message>
        <source>Muted Trumpet</source>
        <translation>Trompette en sourdine</translation>
    </message>
    <message>
        <source>French Horn</source>
        <translation>Cor d&apos;harmonie</translation>
    </message>
    <message>
        <source>Brass Section</source>
        <translation>Section de cuivres</translation>
    </message>
    <message>
        <source>SynthBrass 1</source>
        <translation>Cuivres synthé 1</translation>
    </message>
    <message>
        <source>SynthBrass 2</source>
        <translation>Cuivres synthé 2</translation>
    </message>
    <message>
        <source>Reed</source>
        <translation>Anches</translation>
    </message>
    <message>
        <source>Soprano Sax</source>
        <translation>Saxophone soprano</translation>
    </message>
    <message>
        <source>Alto Sax</source>
        <translation>Saxophone alto</translation>
    </message>
    <message>
        <source>Tenor Sax</source>
        <translation>Saxophone ténor</translation>
    </message>
    <message>
        <source>Baritone Sax</source>
        <translation>Saxophone baryton</translation>
    </message>
    <message>
        <source>Oboe</source>
        <translation>Hautbois</translation>
    </message>
    <message>
        <source>English Horn</source>
        <translation>Cor anglais</translation>
    </message>
    <message>
        <source>Bassoon</source>
        <translation>Basson</translation>
    </message>
    <message>
        <source>Clarinet</source>
        <translation>Clarinette</translation>
    </message>
    <message>
        <source>Pipe</source>
        <translation>Flûtes</translation>
    </message>
    <message>
        <source>Piccolo</source>
        <translation>Piccolo</translation>
    </message>
    <message>
        <source>Flute</source>
        <translation>Flûte</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>Flûte à bec</translation>
    </message>
    <message>
        <source>Pan Flute</source>
        <translation>Flûte de Pan</translation>
    </message>
    <message>
        <source>Blown Bottle</source>
        <translation>Bouteille soufflée</translation>
    </message>
    <message>
        <source>Shakuhachi</source>
        <translation>Shakuhachi</translation>
    </message>
    <message>
        <source>Whistle</source>
        <translation>Sifflet</translation>
    </message>
    <message>
        <source>Ocarina</source>
        <translation>Ocarina</translation>
    </message>
    <message>
        <source>Synth Lead</source>
        <translation>Synthé lead</translation>
    </message>
    <message>
        <source>Lead 1 (square)</source>
        <translation>Lead 1 (carré)</translation>
    </message>
    <message>
        <source>Lead 2 (sawtooth)</source>
        <translation>Lead 2 (dent de scie)</translation>
    </message>
    <message>
        <source>Lead 3 (calliope)</source>
        <translation>Lead 3 (calliope)</translation>
    </message>
    <message>
        <source>Lead 4 (chiff)</source>
        <translation>Lead 4 (chiff)</translation>
    </message>
    <message>
        <source>Lead 5 (charang)</source>
        <translation>Lead 5 (charang)</translation>
    </message>
    <message>
        <source>Lead 6 (voice)</source>
        <translation>Lead 6 (voix)</translation>
    </message>
    <message>
        <source>Lead 7 (fifths)</source>
        <translation>Lead 7 (quintes)</translation>
    </message>
    <message>
        <source>Lead 8 (bass+lead)</source>
        <translation>Lead 8 (basse+lead)</translation>
    </message>
    <message>
        <source>Synth Pad</source>
        <translation>Nappe synthé</translation>
    </message>
    <message>
        <source>Pad 1 (new age)</source>
        <translation>Nappe 1 (new age)</translation>
    </message>
    <message>
        <source>Pad 2 (warm)</source>
        <translation>Nappe 2 (chaude)</translation>
    </message>
    <message>
        <source>Pad 3 (polysynth)</source>
        <translation>Nappe 3 (polysynth)</translation>
    </message>
    <message>
        <source>Pad 4 (choir)</source>
        <translation>Nappe 4 (chœur)</translation>
    </message>
    <message>
        <source>Pad 5 (bowed)</source>
        <translation>Nappe 5 (archet)</translation>
    </message>
    <message>
        <source>Pad 6 (metallic)</source>
        <translation>Nappe 6 (métallique)</translation>
    </message>
    <message>
        <source>Pad 7 (halo)</source>
        <translation>Nappe 7 (halo)</translation>
    </message>
    <message>
        <source>Pad 8 (sweep)</source>
        <translation>Nappe 8 (balayage)</translation>
    </message>
    <message>
        <source>Synth Effects</source>
        <translation>Effets synthé</translation>
    </message>
    <message>
        <source>FX 1 (rain)</source>
        <translation>FX 1 (pluie)</translation>
    </message>
    <message>
        <source>FX 2 (soundtrack)</source>
        <translation>FX 2 (bande-son)</translation>
    </message>
    <message>
        <source>FX 3 (crystal)</source>
        <translation>FX 3 (cristal)</translation>
    </message>
    <message>
        <source>FX 4 (atmosphere)</source>
        <translation>FX 4 (atmosphère)</translation>
    </message>
    <message>
        <source>FX 5 (brightness)</source>
        <translation>FX 5 (brillance)</translation>
    </message>
    <message>
        <source>FX 6 (goblins)</source>
        <translation>FX 6 (gobelins)</translation>
    </message>
    <message>
        <source>FX 7 (echoes)</source>
        <translation>FX 7 (échos)</translation>
    </message>
    <message>
        <source>FX 8 (sci-fi)</source>
        <translation>FX 8 (science-fiction)</translation>
    </message>
    <message>
        <source>Ethnic</source>
        <translation>Ethnique</translation>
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
        <translation>Cornemuse</translation>
    </message>
    <message>
        <source>Fiddle</source>
        <translation>Violon folk</translation>
    </message>
    <message>
        <source>Shanai</source>
        <translation>Shehnai</translation>
    </message>
    <message>
        <source>Percussive</source>
        <translation>Percussions</translation>
    </message>
    <message>
        <source>Tinkle Bell</source>
        <translation>Clochette</translation>
    </message>
    <message>
        <source>Agogo</source>
        <translation>Agogo</translation>
    </message>
    <message>
        <source>Steel Drums</source>
        <translation>Steel drums</translation>
    </message>
    <message>
        <source>Woodblock</source>
        <translation>Wood-block</translation>
    </message>
    <message>
        <source>Taiko Drum</source>
        <translation>Taiko</translation>
    </message>
    <message>
        <source>Melodic Tom</source>
        <translation>Tom mélodique</translation>
    </message>
    <message>
        <source>Synth Drum</source>
        <translation>Batterie synthé</translation>
    </message>
    <message>
        <source>Reverse Cymbal</source>
        <translation>Cymbale inversée</translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <translation>Effets sonores</translation>
    </message>
    <message>
        <source>Guitar Fret Noise</source>
        <translation>Bruit de frettes</translation>
    </message>
    <message>
        <source>Breath Noise</source>
        <translation>Bruit de souffle</translation>
    </message>
    <message>
        <source>Seashore</source>
        <translation>Bord de mer</translation>
    </message>
    <message>
        <source>Bird Tweet</source>
        <translation>Chant d&apos;oiseau</translation>
    </message>
    <message>
        <source>Telephone Ring</source>
        <translation>Sonnerie de téléphone</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Hélicoptère</translation>
    </message>
    <message>
        <source>Applause</source>
        <translation>Applaudissements</translation>
    </message>
    <message>
        <source>Gunshot</source>
        <translation>Coup de feu</translation>
    </message>
</context>
<context>
    <name>MobileWindowFrame</name>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>NavigationOptionsDialog</name>
    <message>
        <source>Command</source>
        <translation>Commande</translation>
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
        <translation>Glisser définit la sélection. Décoché : glisser déplace le curseur, et vous maintenez %1 pour sélectionner.</translation>
    </message>
    <message>
        <source>Show the crosshair on every view under the mouse. Unchecked: only on the Short-Term View and the scales.</source>
        <translation>Afficher le réticule sur chaque vue sous la souris. Décoché : seulement sur la vue à court terme et les échelles.</translation>
    </message>
    <message>
        <source>Show a vertical line through the cursor&apos;s time position when the crosshair is visible.</source>
        <translation>Afficher une ligne verticale à la position temporelle du curseur quand le réticule est visible.</translation>
    </message>
    <message>
        <source>Show a horizontal line through the cursor&apos;s frequency when the crosshair is visible.</source>
        <translation>Afficher une ligne horizontale à la fréquence du curseur quand le réticule est visible.</translation>
    </message>
    <message>
        <source>Show a horizontal line through the cursor&apos;s intensity value on intensity axes such as the spectrum.</source>
        <translation>Afficher une ligne horizontale à la valeur d&apos;intensité du curseur sur les axes d&apos;intensité comme le spectre.</translation>
    </message>
    <message>
        <source>Mark the time range of the spectrum and pitch windows around the time cursor.</source>
        <translation>Marquer la plage temporelle des fenêtres de spectre et de hauteur autour du curseur temporel.</translation>
    </message>
    <message>
        <source>Show the spectrum at the mouse position while hovering over the spectrogram.</source>
        <translation>Afficher le spectre à la position de la souris pendant le survol du spectrogramme.</translation>
    </message>
    <message>
        <source>Keep the average spectrum in sync with the current selection.</source>
        <translation>Garder le spectre moyen synchronisé avec la sélection courante.</translation>
    </message>
</context>
<context>
    <name>NavigationOptionsForm</name>
    <message>
        <source>Pointer &amp; Selection</source>
        <translation>Pointeur et sélection</translation>
    </message>
    <message>
        <source>Pointer Mode</source>
        <translation>Mode du pointeur</translation>
    </message>
    <message>
        <source>Drag selects</source>
        <translation>Glisser pour sélectionner</translation>
    </message>
    <message>
        <source>Always show crosshair</source>
        <translation>Toujours afficher le réticule</translation>
    </message>
    <message>
        <source>(show cursor crosshair when pointing)</source>
        <translation>(afficher le réticule du curseur au survol)</translation>
    </message>
    <message>
        <source>Time Cursor Line</source>
        <translation>Ligne du curseur temporel</translation>
    </message>
    <message>
        <source>Frequency Cursor Line</source>
        <translation>Ligne du curseur de fréquence</translation>
    </message>
    <message>
        <source>Intensity Cursor Line</source>
        <translation>Ligne du curseur d&apos;intensité</translation>
    </message>
    <message>
        <source>Time range on crosshair</source>
        <translation>Plage temporelle sur le réticule</translation>
    </message>
    <message>
        <source>Enable Hover Spectrum</source>
        <translation>Activer le spectre au survol</translation>
    </message>
    <message>
        <source>(show Spectrum at mouse position)</source>
        <translation>(afficher le spectre à la position de la souris)</translation>
    </message>
    <message>
        <source>Long Term Average Spectrum</source>
        <translation>Spectre moyen à long terme</translation>
    </message>
    <message>
        <source>Sync Average Spectrum with Selection</source>
        <translation>Synchroniser le spectre moyen avec la sélection</translation>
    </message>
    <message>
        <source>Keyboard Modifiers</source>
        <translation>Touches de modification</translation>
    </message>
    <message>
        <source>Click + drag</source>
        <translation>Clic + glisser</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Molette</translation>
    </message>
    <message>
        <source>(no modifier)</source>
        <translation>(sans modificateur)</translation>
    </message>
    <message>
        <source>Zoom primary axis</source>
        <translation>Zoomer l&apos;axe principal</translation>
    </message>
    <message>
        <source>Zoom Timeline</source>
        <translation>Zoomer la ligne temporelle</translation>
    </message>
    <message>
        <source>Slow pointer for more precision</source>
        <translation>Ralentir le pointeur pour plus de précision</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Défiler</translation>
    </message>
    <message>
        <source>Reverse snapping</source>
        <translation>Inverser l&apos;aimantation</translation>
    </message>
    <message>
        <source>Zoom frequency axis</source>
        <translation>Zoomer l&apos;axe des fréquences</translation>
    </message>
    <message>
        <source>learn more</source>
        <translation>en savoir plus</translation>
    </message>
    <message>
        <source>(when off, hold %1 to select)</source>
        <translation>(si désactivé, maintenez %1 pour sélectionner)</translation>
    </message>
    <message>
        <source>Set selection</source>
        <translation>Définir la sélection</translation>
    </message>
    <message>
        <source>Set playback position</source>
        <translation>Définir la position de lecture</translation>
    </message>
    <message>
        <source>Set selection (always)</source>
        <translation>Définir la sélection (toujours)</translation>
    </message>
</context>
<context>
    <name>NavigationOptionsParent</name>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Navigation Settings</source>
        <translation>Réglages de navigation</translation>
    </message>
    <message>
        <source>Pointer &amp; Selection</source>
        <translation>Pointeur et sélection</translation>
    </message>
    <message>
        <source>Trackpad</source>
        <translation>Pavé tactile</translation>
    </message>
</context>
<context>
    <name>NewVersionDialog</name>
    <message>
        <source>Check for New Version</source>
        <translation>Rechercher une nouvelle version</translation>
    </message>
    <message>
        <source>Checking if a new version is available,&lt;br/&gt;please wait…</source>
        <translation>Recherche d&apos;une nouvelle version,&lt;br/&gt;veuillez patienter…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>You already have the latest version (%1).</source>
        <translation>Vous avez déjà la dernière version (%1).</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Visit %1 to check for a new version manually.</source>
        <translation>Visitez %1 pour rechercher manuellement une nouvelle version.</translation>
    </message>
    <message>
        <source>There was a problem while checking for a new version.
Check your internet connection and try again.</source>
        <translation>Un problème est survenu lors de la recherche d&apos;une nouvelle version.
Vérifiez votre connexion Internet et réessayez.</translation>
    </message>
</context>
<context>
    <name>NormalizeDialog</name>
    <message>
        <source>Normalizing time range %1 to %2.</source>
        <translation>Normalisation de la plage temporelle %1 à %2.</translation>
    </message>
    <message>
        <source>(loudest)</source>
        <translation>(le plus fort)</translation>
    </message>
    <message>
        <source>(quietest)</source>
        <translation>(le plus faible)</translation>
    </message>
    <message>
        <source>Normalize</source>
        <translation>Normaliser</translation>
    </message>
    <message>
        <source>Normalizing time range</source>
        <translation>Normalisation de la plage temporelle</translation>
    </message>
    <message>
        <source>Current Maximum:</source>
        <translation>Maximum actuel :</translation>
    </message>
    <message>
        <source>Normalize Maximum Amplitude To:</source>
        <translation>Normaliser l&apos;amplitude maximale à :</translation>
    </message>
    <message>
        <source>Normalize stereo channels independently</source>
        <translation>Normaliser les canaux stéréo séparément</translation>
    </message>
    <message>
        <source>Left: %1 dB, Right: %2 dB</source>
        <translation>Gauche : %1 dB, droite : %2 dB</translation>
    </message>
    <message>
        <source>The EGG channel is always normalized on its own.</source>
        <translation>Le canal EGG est toujours normalisé séparément.</translation>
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
        <translation>min</translation>
    </message>
    <message>
        <source>steps/s</source>
        <translation>pas/s</translation>
    </message>
</context>
<context>
    <name>OSXHelpButton</name>
    <message>
        <source>Open the online manual for this dialog.</source>
        <translation>Ouvrir le manuel en ligne de ce dialogue.</translation>
    </message>
</context>
<context>
    <name>OpenVideolinkDialog</name>
    <message>
        <source>Paste the link of a web page with audio or video.</source>
        <translation>Collez le lien d&apos;une page web contenant de l&apos;audio ou de la vidéo.</translation>
    </message>
    <message>
        <source>Checking URL…</source>
        <translation>Vérification de l&apos;URL…</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Durée :</translation>
    </message>
    <message>
        <source>Could not open URL</source>
        <translation>Impossible d&apos;ouvrir l&apos;URL</translation>
    </message>
    <message>
        <source>Sign in to this website in Firefox or Safari, then paste the link again.</source>
        <translation>Connectez-vous à ce site dans Firefox ou Safari, puis collez à nouveau le lien.</translation>
    </message>
    <message>
        <source>This website requires you to sign in.

Sign in to it in Firefox or Safari, then try again.</source>
        <translation>Ce site demande une connexion.

Connectez-vous dans Firefox ou Safari, puis réessayez.</translation>
    </message>
    <message>
        <source>The website refused the request. Try again, or sign in to it in Firefox or Safari.</source>
        <translation>Le site a refusé la requête. Réessayez, ou connectez-vous dans Firefox ou Safari.</translation>
    </message>
    <message>
        <source>The website refused to hand over the media.

Try the same link again. If it keeps failing, sign in to the website in Firefox or Safari, then paste the link again.</source>
        <translation>Le site a refusé de fournir le média.

Réessayez le même lien. Si l&apos;échec persiste, connectez-vous au site dans Firefox ou Safari, puis collez à nouveau le lien.</translation>
    </message>
    <message>
        <source>The website could not be reached. Please check your internet connection.</source>
        <translation>Le site est injoignable. Veuillez vérifier votre connexion Internet.</translation>
    </message>
    <message>
        <source>The website could not be reached.

Please check that your computer is connected to the internet, then try again.</source>
        <translation>Le site est injoignable.

Veuillez vérifier que votre ordinateur est connecté à Internet, puis réessayez.</translation>
    </message>
    <message>
        <source>This video is not available in your country.</source>
        <translation>Cette vidéo n&apos;est pas disponible dans votre pays.</translation>
    </message>
    <message>
        <source>The provider does not make this video available in your country.</source>
        <translation>Le fournisseur ne rend pas cette vidéo disponible dans votre pays.</translation>
    </message>
    <message>
        <source>This video is unavailable. It may be private, removed, or restricted.</source>
        <translation>Cette vidéo est indisponible. Elle est peut-être privée, supprimée ou restreinte.</translation>
    </message>
    <message>
        <source>This video is unavailable.

It may be private, it may have been removed, or it may be restricted to certain viewers.</source>
        <translation>Cette vidéo est indisponible.

Elle est peut-être privée, a peut-être été supprimée, ou est réservée à certains spectateurs.</translation>
    </message>
    <message>
        <source>The selected format is no longer offered. Please paste the link again.</source>
        <translation>Le format choisi n&apos;est plus proposé. Veuillez coller à nouveau le lien.</translation>
    </message>
    <message>
        <source>The selected format is no longer offered by the website.

Please paste the link again to reload the list of available formats.</source>
        <translation>Le format choisi n&apos;est plus proposé par le site.

Veuillez coller à nouveau le lien pour recharger la liste des formats disponibles.</translation>
    </message>
    <message>
        <source>This website could not be read. Please try again later.</source>
        <translation>Ce site n&apos;a pas pu être lu. Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>This website uses a protection that could not be handled.

This usually resolves itself within a few days, when the download component is updated. Details were written to the log file.</source>
        <translation>Ce site utilise une protection qui n&apos;a pas pu être contournée.

Cela se règle généralement de soi-même en quelques jours, quand le composant de téléchargement est mis à jour. Les détails ont été écrits dans le fichier journal.</translation>
    </message>
    <message>
        <source>This link is not supported.</source>
        <translation>Ce lien n&apos;est pas pris en charge.</translation>
    </message>
    <message>
        <source>This link is not supported.

Please check that it points directly at a page containing audio or video content.</source>
        <translation>Ce lien n&apos;est pas pris en charge.

Veuillez vérifier qu&apos;il pointe directement vers une page contenant de l&apos;audio ou de la vidéo.</translation>
    </message>
    <message>
        <source>This link is a playlist or channel. Please use a link to a single video.</source>
        <translation>Ce lien est une playlist ou une chaîne. Veuillez utiliser le lien d&apos;une seule vidéo.</translation>
    </message>
    <message>
        <source>This link points to a playlist or channel, not a single video.

Open the video in your browser and use its own link.</source>
        <translation>Ce lien pointe vers une playlist ou une chaîne, pas vers une seule vidéo.

Ouvrez la vidéo dans votre navigateur et utilisez son propre lien.</translation>
    </message>
    <message>
        <source>This link took too long to read. Please try again.</source>
        <translation>La lecture de ce lien a pris trop de temps. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Reading this link took too long.

Check your internet connection and try again.</source>
        <translation>La lecture de ce lien a pris trop de temps.

Vérifiez votre connexion Internet et réessayez.</translation>
    </message>
    <message>
        <source>The selected video could not be downloaded.

Please try a different format or link. Technical details have been written to the log file.</source>
        <translation>La vidéo choisie n&apos;a pas pu être téléchargée.

Veuillez essayer un autre format ou lien. Les détails techniques ont été écrits dans le fichier journal.</translation>
    </message>
    <message>
        <source>none - download audio only</source>
        <translation>aucune - télécharger l&apos;audio seul</translation>
    </message>
    <message>
        <source>The clipboard does not contain a web link.</source>
        <translation>Le presse-papiers ne contient pas de lien web.</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Files cannot be saved in this folder:
%1

Please choose a different folder.</source>
        <translation>Impossible d&apos;enregistrer des fichiers dans ce dossier :
%1

Veuillez choisir un autre dossier.</translation>
    </message>
    <message>
        <source>Open Web Link</source>
        <translation>Ouvrir un lien web</translation>
    </message>
    <message>
        <source>Video Link (URL):</source>
        <translation>Lien vidéo (URL) :</translation>
    </message>
    <message>
        <source>Paste Link</source>
        <translation>Coller le lien</translation>
    </message>
    <message>
        <source>Save into Local Folder:</source>
        <translation>Enregistrer dans le dossier local :</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nom du fichier :</translation>
    </message>
    <message>
        <source>Audio:</source>
        <translation>Audio :</translation>
    </message>
    <message>
        <source>Video:</source>
        <translation>Vidéo :</translation>
    </message>
    <message>
        <source>I have read the &lt;a href=&quot;#disclaimer&quot;&gt;disclaimer&lt;/a&gt; about opening video links.</source>
        <translation>J&apos;ai lu l&apos;&lt;a href=&quot;#disclaimer&quot;&gt;avertissement&lt;/a&gt; concernant l&apos;ouverture de liens vidéo.</translation>
    </message>
    <message>
        <source>%1 kbps</source>
        <translation>%1 kbit/s</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>audio quality</comment>
        <translation>Basse</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>audio quality</comment>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>High</source>
        <comment>audio quality</comment>
        <translation>Haute</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Extension</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Fréquence d&apos;échantillonnage</translation>
    </message>
    <message>
        <source>Audio Codec</source>
        <translation>Codec audio</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Débit</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>i/s</translation>
    </message>
    <message>
        <source>Video Codec</source>
        <translation>Codec vidéo</translation>
    </message>
    <message>
        <source>%1 kHz</source>
        <translation>%1 kHz</translation>
    </message>
    <message>
        <source>%1 (with audio)</source>
        <comment>combined video+audio extension marker</comment>
        <translation>%1 (avec audio)</translation>
    </message>
</context>
<context>
    <name>OutputVolumeSlider</name>
    <message>
        <source>Output Device</source>
        <translation>Périphérique de sortie</translation>
    </message>
</context>
<context>
    <name>PlaybackSettingsDialog</name>
    <message>
        <source>Instrument for the piano and note slider fundamentals: a MIDI instrument or the Sine Wave Generator (first entry).</source>
        <translation>Instrument pour les fondamentales du clavier et des curseurs de notes : un instrument MIDI ou le générateur sinusoïdal (première entrée).</translation>
    </message>
    <message>
        <source>Instrument for the harmonics and subharmonics of note sliders: a MIDI instrument or the Sine Wave Generator (first entry).</source>
        <translation>Instrument pour les harmoniques et sous-harmoniques des curseurs de notes : un instrument MIDI ou le générateur sinusoïdal (première entrée).</translation>
    </message>
    <message>
        <source>During playback, repeat the current selection or file in a loop.</source>
        <translation>Pendant la lecture, répéter la sélection ou le fichier courant en boucle.</translation>
    </message>
    <message>
        <source>Set playback speed</source>
        <translation>Définir la vitesse de lecture</translation>
    </message>
    <message>
        <source>Reset playback speed</source>
        <translation>Réinitialiser la vitesse de lecture</translation>
    </message>
    <message>
        <source>Keep the pitch when the playback speed changes.</source>
        <translation>Garder la hauteur quand la vitesse de lecture change.</translation>
    </message>
    <message>
        <source>Output device for playback and the Sine Wave Generator.</source>
        <translation>Périphérique de sortie pour la lecture et le générateur sinusoïdal.</translation>
    </message>
    <message>
        <source>Test Wave Playback</source>
        <translation>Tester la lecture audio</translation>
    </message>
    <message>
        <source>MIDI device that plays the instrument of the piano.</source>
        <translation>Périphérique MIDI qui joue l&apos;instrument du clavier.</translation>
    </message>
    <message>
        <source>Test MIDI Playback</source>
        <translation>Tester la lecture MIDI</translation>
    </message>
    <message>
        <source>Select an external MIDI keyboard for driving the piano keys.</source>
        <translation>Choisir un clavier MIDI externe pour piloter les touches du clavier.</translation>
    </message>
    <message>
        <source>Volume for Vowel Chart and Sound Generator live playback: %1%</source>
        <translation>Volume de la lecture en direct du diagramme vocalique et du générateur de sons : %1%</translation>
    </message>
    <message>
        <source>Master Volume for all audio playback: %1%</source>
        <translation>Volume général de toute la lecture audio : %1%</translation>
    </message>
    <message>
        <source>Volume for piano and note slider fundamentals: %1%</source>
        <translation>Volume des fondamentales du clavier et des curseurs de notes : %1%</translation>
    </message>
    <message>
        <source>Volume for harmonics and subharmonics: %1%</source>
        <translation>Volume des harmoniques et sous-harmoniques : %1%</translation>
    </message>
    <message>
        <source>Volume for playing recorded audio content: %1%</source>
        <translation>Volume de la lecture du contenu audio enregistré : %1%</translation>
    </message>
</context>
<context>
    <name>PlaybackSettingsForm</name>
    <message>
        <source>Playback</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Playback Settings</source>
        <translation>Réglages de lecture</translation>
    </message>
    <message>
        <source>Piano Instrument:</source>
        <translation>Instrument du clavier :</translation>
    </message>
    <message>
        <source>Harmonic Instrument:</source>
        <translation>Instrument des harmoniques :</translation>
    </message>
    <message>
        <source>Recording:</source>
        <translation>Enregistrement :</translation>
    </message>
    <message>
        <source>Vowel Chart / Generator:</source>
        <translation>Diagramme vocalique / générateur :</translation>
    </message>
    <message>
        <source>Master Volume:</source>
        <translation>Volume général :</translation>
    </message>
    <message>
        <source>Loop playback</source>
        <translation>Lecture en boucle</translation>
    </message>
    <message>
        <source>Playback Speed:</source>
        <translation>Vitesse de lecture :</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Use pitch compensation</source>
        <translation>Compensation de hauteur</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Périphériques</translation>
    </message>
    <message>
        <source>Wave Output Device:</source>
        <translation>Sortie audio :</translation>
    </message>
    <message>
        <source>MIDI Output Device:</source>
        <translation>Sortie MIDI :</translation>
    </message>
    <message>
        <source>MIDI Input Device:</source>
        <translation>Entrée MIDI :</translation>
    </message>
</context>
<context>
    <name>PlaybackSpeedMenu</name>
    <message>
        <source>Speed 2× (fast)</source>
        <translation>Vitesse 2× (rapide)</translation>
    </message>
    <message>
        <source>Normal speed (1×)</source>
        <translation>Vitesse normale (1×)</translation>
    </message>
    <message>
        <source>Speed 0.5× (slow)</source>
        <translation>Vitesse 0,5× (lente)</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Vitesse :</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Vitesse de lecture</translation>
    </message>
    <message>
        <source>Use pitch compensation</source>
        <translation>Compensation de hauteur</translation>
    </message>
    <message>
        <source>Last custom speed (%1×)</source>
        <translation>Dernière vitesse personnalisée (%1×)</translation>
    </message>
</context>
<context>
    <name>ProfileDialogBase</name>
    <message>
        <source>Enter a new profile name, or select an existing profile to overwrite it.</source>
        <translation>Saisissez un nouveau nom de profil, ou choisissez un profil existant pour le remplacer.</translation>
    </message>
    <message>
        <source>Check the settings to store in this profile.</source>
        <translation>Cochez les réglages à enregistrer dans ce profil.</translation>
    </message>
</context>
<context>
    <name>ProfileManagerDlg</name>
    <message>
        <source>Profile Settings</source>
        <translation>Réglages du profil</translation>
    </message>
    <message>
        <source>Select profile from a list of existing ones.</source>
        <translation>Choisir un profil dans la liste des profils existants.</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Lecture seule</translation>
    </message>
    <message>
        <source>Make the current profile read-only to prevent it from being modified.</source>
        <translation>Mettre le profil courant en lecture seule pour empêcher sa modification.</translation>
    </message>
    <message>
        <source>Name of the currently selected profile.</source>
        <translation>Nom du profil sélectionné.</translation>
    </message>
    <message>
        <source>Enter a category, or keep the default for this profile&apos;s settings.</source>
        <translation>Saisissez une catégorie, ou gardez celle par défaut pour les réglages de ce profil.</translation>
    </message>
    <message>
        <source>Enter a description for this profile.</source>
        <translation>Saisissez une description pour ce profil.</translation>
    </message>
    <message>
        <source>Enter a keyboard shortcut to activate this profile.</source>
        <translation>Saisissez un raccourci clavier pour activer ce profil.</translation>
    </message>
    <message>
        <source>all</source>
        <translation>tout</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>The settings from the profile &quot;%1&quot; were applied.</source>
        <translation>Les réglages du profil « %1 » ont été appliqués.</translation>
    </message>
    <message>
        <source>Profile Applied</source>
        <translation>Profil appliqué</translation>
    </message>
    <message>
        <source>Profile Saved</source>
        <translation>Profil enregistré</translation>
    </message>
    <message>
        <source>The current settings were saved into the profile
&quot;%1&quot;.</source>
        <translation>Les réglages courants ont été enregistrés dans le profil
« %1 ».</translation>
    </message>
    <message>
        <source>New profile</source>
        <translation>Nouveau profil</translation>
    </message>
    <message>
        <source>Import File</source>
        <translation>Importer un fichier</translation>
    </message>
    <message>
        <source>Profile Imported</source>
        <translation>Profil importé</translation>
    </message>
    <message>
        <source>Successfully imported the profile
&quot;%1&quot;.</source>
        <translation>Le profil a bien été importé :
« %1 ».</translation>
    </message>
    <message>
        <source>Import Profile</source>
        <translation>Importer un profil</translation>
    </message>
    <message>
        <source>The file %1 could not be loaded.</source>
        <translation>Le fichier %1 n&apos;a pas pu être chargé.</translation>
    </message>
    <message>
        <source>Export File</source>
        <translation>Exporter un fichier</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was written to the file
&quot;%2&quot;.</source>
        <translation>Le profil « %1 » a été écrit dans le fichier
« %2 ».</translation>
    </message>
    <message>
        <source>Profile Exported</source>
        <translation>Profil exporté</translation>
    </message>
    <message>
        <source>Export Profile</source>
        <translation>Profil d&apos;export</translation>
    </message>
    <message>
        <source>Profiles:</source>
        <translation>Profils :</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Apply the selected profile, as selecting it on the toolbar does.</source>
        <translation>Appliquer le profil sélectionné, comme le fait sa sélection dans la barre d&apos;outils.</translation>
    </message>
    <message>
        <source>Create New</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Create new profile.</source>
        <translation>Créer un nouveau profil.</translation>
    </message>
    <message>
        <source>Rename / Copy</source>
        <translation>Renommer / copier</translation>
    </message>
    <message>
        <source>Rename the current profile, or save a copy under a new name.</source>
        <translation>Renommer le profil courant, ou en enregistrer une copie sous un nouveau nom.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete the current profile.</source>
        <translation>Supprimer le profil courant.</translation>
    </message>
    <message>
        <source>New Profile Name:</source>
        <translation>Nom du nouveau profil :</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Catégorie :</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>Shortcut:</source>
        <translation>Raccourci :</translation>
    </message>
    <message>
        <source>Clear Key</source>
        <translation>Effacer la touche</translation>
    </message>
    <message>
        <source>Remove the associated keyboard shortcut.</source>
        <translation>Retirer le raccourci clavier associé.</translation>
    </message>
    <message>
        <source>Content to store:</source>
        <translation>Contenu à enregistrer :</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Import a profile from a file.</source>
        <translation>Importer un profil depuis un fichier.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Export the current profile to a file.</source>
        <translation>Exporter le profil courant dans un fichier.</translation>
    </message>
    <message>
        <source>Check:</source>
        <translation>Cocher :</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>Enregistrer le profil</translation>
    </message>
    <message>
        <source>Save the selected application settings into the current profile.</source>
        <translation>Enregistrer les réglages choisis de l&apos;application dans le profil courant.</translation>
    </message>
</context>
<context>
    <name>ProjectMediaBrowser</name>
    <message>
        <source>Project Media</source>
        <translation>Médias du projet</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Session</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Emplacement :</translation>
    </message>
    <message>
        <source>Storage:</source>
        <translation>Stockage :</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format :</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Durée :</translation>
    </message>
    <message>
        <source>Media files</source>
        <translation>Fichiers multimédias</translation>
    </message>
    <message>
        <source>Media Information</source>
        <translation>Informations sur le média</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Copier le chemin</translation>
    </message>
    <message>
        <source>Adjust Track Offsets…</source>
        <translation>Ajuster les décalages des pistes…</translation>
    </message>
    <message>
        <source>Opens the offset editor with the selected file&apos;s stream checked.</source>
        <translation>Ouvre l&apos;éditeur de décalage avec le flux du fichier choisi coché.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 Ko</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 Go</translation>
    </message>
    <message>
        <source>mono</source>
        <translation>mono</translation>
    </message>
    <message>
        <source>stereo</source>
        <translation>stéréo</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>%1 canaux</translation>
    </message>
    <message>
        <source>32 bit</source>
        <translation>32 bits</translation>
    </message>
    <message>
        <source>32 bit float</source>
        <translation>32 bits flottant</translation>
    </message>
    <message>
        <source>64 bit float</source>
        <translation>64 bits flottant</translation>
    </message>
    <message>
        <source>%1 bit</source>
        <translation>%1 bits</translation>
    </message>
    <message>
        <source>External files</source>
        <translation>Fichiers externes</translation>
    </message>
    <message>
        <source>Files in the project</source>
        <translation>Fichiers du projet</translation>
    </message>
    <message>
        <source>Temporary session files</source>
        <translation>Fichiers temporaires de la session</translation>
    </message>
    <message>
        <source>Working copies</source>
        <translation>Copies de travail</translation>
    </message>
    <message>
        <source>Missing files</source>
        <translation>Fichiers manquants</translation>
    </message>
    <message>
        <source>Used where they are. Moving or deleting one breaks this session.</source>
        <translation>Utilisés là où ils se trouvent. En déplacer ou en supprimer un casse cette session.</translation>
    </message>
    <message>
        <source>Stored inside the project and copied with it.</source>
        <translation>Stockés dans le projet et copiés avec lui.</translation>
    </message>
    <message>
        <source>Stored inside %1 and copied with it.</source>
        <translation>Stockés dans %1 et copiés avec lui.</translation>
    </message>
    <message>
        <source>Created by this session and removed when it is closed. Saving as a project keeps their content.</source>
        <translation>Créés par cette session et supprimés à sa fermeture. Enregistrer en tant que projet conserve leur contenu.</translation>
    </message>
    <message>
        <source>Converted audio the analyzer reads. Managed under Settings &gt; Advanced Settings &gt; Cache Folder.</source>
        <translation>Audio converti lu par l&apos;analyseur. Géré sous Réglages &gt; Réglages avancés &gt; Dossier de cache.</translation>
    </message>
    <message>
        <source>This session still refers to them, but they are no longer at that path.</source>
        <translation>Cette session y fait encore référence, mais ils ne sont plus à cet emplacement.</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>not saved yet</source>
        <translation>pas encore enregistré</translation>
    </message>
    <message>
        <source>project bundle</source>
        <translation>paquet de projet</translation>
    </message>
    <message>
        <source>media file</source>
        <translation>fichier multimédia</translation>
    </message>
    <message>
        <source>modified</source>
        <translation>modifié</translation>
    </message>
    <message>
        <source>unmodified</source>
        <translation>non modifié</translation>
    </message>
    <message>
        <source>will be saved as a project</source>
        <translation>sera enregistré comme projet</translation>
    </message>
    <message>
        <source>track reads %1 Hz</source>
        <translation>la piste lit %1 Hz</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>%1 samples</source>
        <translation>%1 échantillons</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Starts at</source>
        <translation>Début à</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>The analyzer reads this file through a decoded copy in the conversion cache.</source>
        <translation>L&apos;analyseur lit ce fichier au travers d&apos;une copie décodée dans le cache de conversion.</translation>
    </message>
    <message>
        <source>The file this session was opened from.</source>
        <translation>Le fichier à partir duquel cette session a été ouverte.</translation>
    </message>
    <message>
        <source>Where this stream starts on the timeline. Negative values cut off its beginning.</source>
        <translation>Où ce flux commence sur la ligne temporelle. Les valeurs négatives coupent son début.</translation>
    </message>
    <message>
        <source>%1 fps</source>
        <translation>%1 i/s</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>Le fichier %1 existe déjà
Voulez-vous l&apos;écraser ?</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Converting audio format…</source>
        <translation>Conversion du format audio…</translation>
    </message>
    <message>
        <source>Converting audio file</source>
        <translation>Conversion du fichier audio</translation>
    </message>
    <message>
        <source>Adding audio track</source>
        <translation>Ajout de la piste audio</translation>
    </message>
    <message>
        <source>Container</source>
        <translation>Conteneur</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Taille du fichier</translation>
    </message>
    <message>
        <source>Overall bitrate</source>
        <translation>Débit global</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Fréquence d&apos;images</translation>
    </message>
    <message>
        <source>Pixel format</source>
        <translation>Format de pixel</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Débit</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Fréquence d&apos;échantillonnage</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canaux</translation>
    </message>
    <message>
        <source>Generating the test file</source>
        <translation>Génération du fichier de test</translation>
    </message>
    <message>
        <source>Loading the test file</source>
        <translation>Chargement du fichier de test</translation>
    </message>
    <message>
        <source>Saving the sound file</source>
        <translation>Enregistrement du fichier son</translation>
    </message>
    <message>
        <source>Timing single-precision FFTs</source>
        <translation>Chronométrage des FFT en simple précision</translation>
    </message>
    <message>
        <source>Timing double-precision FFTs</source>
        <translation>Chronométrage des FFT en double précision</translation>
    </message>
    <message>
        <source>Recalculating the pitch track from memory, %1 of %2 threads</source>
        <translation>Recalcul de la courbe de hauteur depuis la mémoire, %1 threads sur %2</translation>
    </message>
    <message>
        <source>Recalculating the pitch track from the file, %1 of %2 threads</source>
        <translation>Recalcul de la courbe de hauteur depuis le fichier, %1 threads sur %2</translation>
    </message>
    <message>
        <source>Timing vector operations</source>
        <translation>Chronométrage des opérations vectorielles</translation>
    </message>
    <message>
        <source>Timing random number generators</source>
        <translation>Chronométrage des générateurs de nombres aléatoires</translation>
    </message>
    <message>
        <source>Settings Profiles</source>
        <translation>Profils de réglages</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>Confirmer la suppression</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>Supprimer « %1 » ?</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>Enregistrer le profil</translation>
    </message>
    <message>
        <source>Open the online manual for this dialog.</source>
        <translation>Ouvrir le manuel en ligne de ce dialogue.</translation>
    </message>
    <message>
        <source>Edit Vowel Chart</source>
        <translation>Modifier le diagramme vocalique</translation>
    </message>
    <message>
        <source>The website refused the request - trying again…</source>
        <translation>Le site a refusé la requête - nouvel essai…</translation>
    </message>
    <message>
        <source>uncategorized</source>
        <translation>sans catégorie</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <translation>Temps (s)</translation>
    </message>
    <message>
        <source>Time (m:s)</source>
        <translation>Temps (m:s)</translation>
    </message>
    <message>
        <source>Time (h:m:s)</source>
        <translation>Temps (h:m:s)</translation>
    </message>
    <message>
        <source>Frequency (Hz)</source>
        <translation>Fréquence (Hz)</translation>
    </message>
    <message>
        <source>Intensity (dB)</source>
        <translation>Intensité (dB)</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>First Resonance Frequency</source>
        <translation>Première fréquence de résonance</translation>
    </message>
    <message>
        <source>Second Resonance Frequency</source>
        <translation>Deuxième fréquence de résonance</translation>
    </message>
    <message>
        <source>Time (ms)</source>
        <translation>Temps (ms)</translation>
    </message>
    <message>
        <source>Contact Quotient</source>
        <translation>Quotient de contact</translation>
    </message>
    <message>
        <source>EGG cycle_time</source>
        <translation>Durée de cycle EGG</translation>
    </message>
    <message>
        <source>dEGG cycle_time</source>
        <translation>Durée de cycle dEGG</translation>
    </message>
    <message>
        <source>Vibrato Rate (Hz)</source>
        <translation>Taux de vibrato (Hz)</translation>
    </message>
    <message>
        <source>Vibrato Extent (ct)</source>
        <translation>Amplitude du vibrato (ct)</translation>
    </message>
    <message>
        <source>Distance (m)</source>
        <translation>Distance (m)</translation>
    </message>
</context>
<context>
    <name>QtBoolPropertyManager</name>
    <message>
        <source>True</source>
        <translation>Vrai</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Faux</translation>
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
        <translation>Alpha</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
</context>
<context>
    <name>QtFontPropertyManager</name>
    <message>
        <source>Family</source>
        <translation>Famille</translation>
    </message>
    <message>
        <source>Point Size</source>
        <translation>Taille en points</translation>
    </message>
    <message>
        <source>Bold</source>
        <comment>Bold toggle</comment>
        <translation>Gras</translation>
    </message>
</context>
<context>
    <name>QtTreePropertyBrowser</name>
    <message>
        <source>Property</source>
        <translation>Propriété</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
</context>
<context>
    <name>Recording</name>
    <message>
        <source>Recording stopped: the disk is full</source>
        <translation>L&apos;enregistrement s&apos;est arrêté : le disque est plein</translation>
    </message>
    <message>
        <source>Recording stopped: the input device or its sound server stopped working</source>
        <translation>L&apos;enregistrement s&apos;est arrêté : le périphérique d&apos;entrée ou son serveur de son a cessé de fonctionner</translation>
    </message>
    <message>
        <source>no camera is available</source>
        <translation>aucune caméra n&apos;est disponible</translation>
    </message>
    <message>
        <source>the camera could not be started</source>
        <translation>la caméra n&apos;a pas pu être démarrée</translation>
    </message>
    <message>
        <source>The camera take could not be saved, so no video was added. Your audio recording was saved.

Check that the camera is available and not used by another application, then try again. Details were written to the log.</source>
        <translation>La prise de la caméra n&apos;a pas pu être enregistrée, aucune vidéo n&apos;a donc été ajoutée. Votre enregistrement audio a été sauvegardé.

Vérifiez que la caméra est disponible et n&apos;est pas utilisée par une autre application, puis réessayez. Les détails ont été écrits dans le journal.</translation>
    </message>
    <message>
        <source>The video recording could not be started: %1. Your audio recording was saved.

Check that the camera is connected, allowed for this application and not used by another one, or switch video recording off. Details were written to the log.</source>
        <translation>L&apos;enregistrement vidéo n&apos;a pas pu démarrer : %1. Votre enregistrement audio a été sauvegardé.

Vérifiez que la caméra est branchée, autorisée pour cette application et non utilisée par une autre, ou désactivez l&apos;enregistrement vidéo. Les détails ont été écrits dans le journal.</translation>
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
        <translation>stéréo</translation>
    </message>
    <message>
        <source>left stereo channel</source>
        <translation>canal stéréo gauche</translation>
    </message>
    <message>
        <source>right stereo channel</source>
        <translation>canal stéréo droit</translation>
    </message>
    <message>
        <source>Audio left; EGG right</source>
        <translation>Audio à gauche ; EGG à droite</translation>
    </message>
    <message>
        <source>EGG left; Audio right</source>
        <translation>EGG à gauche ; audio à droite</translation>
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
        <translation>32 bits flottant</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stéréo</translation>
    </message>
    <message>
        <source>Display %1</source>
        <translation>Afficher %1</translation>
    </message>
    <message>
        <source>mixed stereo</source>
        <translation>stéréo mixée</translation>
    </message>
</context>
<context>
    <name>RecordingSettingsDialog</name>
    <message>
        <source>%1 hours and %2 minutes</source>
        <translation>%1 heures et %2 minutes</translation>
    </message>
    <message>
        <source>1 hour and %1 minutes</source>
        <translation>1 heure et %1 minutes</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minutes</translation>
    </message>
    <message>
        <source>%1 %2 remaining (%3)</source>
        <translation>%1 %2 restants (%3)</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>Go</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Select the audio line from which to record the analyzer input.</source>
        <translation>Choisir la ligne audio d&apos;où enregistrer l&apos;entrée de l&apos;analyseur.</translation>
    </message>
    <message>
        <source>The device input that becomes the first channel of the recording.</source>
        <translation>L&apos;entrée du périphérique qui devient le premier canal de l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Input sensitivity. Set it so the level meter peaks high but never clips.</source>
        <translation>Sensibilité d&apos;entrée. Réglez-la pour que l&apos;indicateur de niveau monte haut sans jamais saturer.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sampling Rate = Measurable Frequency Range&lt;/b&gt;&lt;br/&gt;Samples per second taken from the recording source. A digital recording cannot measure frequencies above half the sampling rate.</source>
        <translation>&lt;b&gt;Fréquence d&apos;échantillonnage = plage de fréquences mesurable&lt;/b&gt;&lt;br/&gt;Échantillons par seconde prélevés sur la source d&apos;enregistrement. Un enregistrement numérique ne peut pas mesurer les fréquences au-dessus de la moitié de la fréquence d&apos;échantillonnage.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Channel Recording Format&lt;/b&gt;&lt;br/&gt;Record in mono or stereo, or in mono from the left or right channel.</source>
        <translation>&lt;b&gt;Format d&apos;enregistrement des canaux&lt;/b&gt;&lt;br/&gt;Enregistrer en mono ou en stéréo, ou en mono depuis le canal gauche ou droit.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Number of bits per sample&lt;/b&gt;&lt;br/&gt;16 bit is standard CD quality and fine for analysis. 24 or 32 bit for editing, amplifying or a very high dynamic range.</source>
        <translation>&lt;b&gt;Nombre de bits par échantillon&lt;/b&gt;&lt;br/&gt;16 bits est la qualité CD standard et suffit pour l&apos;analyse. 24 ou 32 bits pour l&apos;édition, l&apos;amplification ou une très grande plage dynamique.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Displayed Channel Format&lt;/b&gt;&lt;br/&gt;How the recording is displayed: one channel, both channels mixed, or audio and EGG.</source>
        <translation>&lt;b&gt;Format d&apos;affichage des canaux&lt;/b&gt;&lt;br/&gt;Comment l&apos;enregistrement est affiché : un canal, les deux canaux mixés, ou audio et EGG.</translation>
    </message>
    <message>
        <source>Folder for new recordings. Make sure it has enough free space.</source>
        <translation>Dossier des nouveaux enregistrements. Assurez-vous qu&apos;il a assez d&apos;espace libre.</translation>
    </message>
    <message>
        <source>Click to select the temp folder.</source>
        <translation>Cliquer pour choisir le dossier temporaire.</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>Canal %1</translation>
    </message>
    <message>
        <source>Channels %1-%2</source>
        <translation>Canaux %1-%2</translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation>Enregistrer %1</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Recording input volume: %1%</source>
        <translation>Volume d&apos;entrée de l&apos;enregistrement : %1%</translation>
    </message>
    <message>
        <source>Select temp folder</source>
        <translation>Choisir le dossier temporaire</translation>
    </message>
    <message>
        <source>The selected temp folder &apos;%1&apos; does not exist.
Would you like to create it?</source>
        <translation>Le dossier temporaire choisi « %1 » n&apos;existe pas.
Voulez-vous le créer ?</translation>
    </message>
    <message>
        <source>Recording Settings</source>
        <translation>Réglages d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Could not create the folder &apos;%1&apos;. Please select another folder.</source>
        <translation>Impossible de créer le dossier « %1 ». Veuillez choisir un autre dossier.</translation>
    </message>
</context>
<context>
    <name>RecordingSettingsForm</name>
    <message>
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Input Device:</source>
        <translation>Périphérique d&apos;entrée :</translation>
    </message>
    <message>
        <source>First Channel:</source>
        <translation>Premier canal :</translation>
    </message>
    <message>
        <source>Recording Volume:</source>
        <translation>Volume d&apos;enregistrement :</translation>
    </message>
    <message>
        <source>Enable ASIO</source>
        <translation>Activer ASIO</translation>
    </message>
    <message>
        <source>Play back input while recording</source>
        <translation>Écouter l&apos;entrée pendant l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Default Settings for New Recordings</source>
        <translation>Réglages par défaut des nouveaux enregistrements</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Fréquence d&apos;échantillonnage :</translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation>Canaux :</translation>
    </message>
    <message>
        <source>Sample Size:</source>
        <translation>Taille d&apos;échantillon :</translation>
    </message>
    <message>
        <source>Settings Currently in Use</source>
        <translation>Réglages en cours d&apos;utilisation</translation>
    </message>
    <message>
        <source>Temp Folder:</source>
        <translation>Dossier temporaire :</translation>
    </message>
</context>
<context>
    <name>RecordingSettingsParent</name>
    <message>
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Recording Settings</source>
        <translation>Réglages d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
</context>
<context>
    <name>RemoteControlHost</name>
    <message>
        <source>Allow an unidentified program to control %1?</source>
        <translation>Autoriser un programme non identifié à contrôler %1 ?</translation>
    </message>
    <message>
        <source>Allow &quot;%1&quot;, started by &quot;%2&quot;, to control %3?</source>
        <translation>Autoriser « %1 », lancé par « %2 », à contrôler %3 ?</translation>
    </message>
    <message>
        <source>Allow &quot;%1&quot; to control %2?</source>
        <translation>Autoriser « %1 » à contrôler %2 ?</translation>
    </message>
    <message>
        <source>It could then do everything you can do in %1, including recording from the microphone and opening and saving files. Allow only programs you trust, such as your AI assistant.</source>
        <translation>Il pourrait alors faire tout ce que vous pouvez faire dans %1, y compris enregistrer depuis le microphone et ouvrir et enregistrer des fichiers. N&apos;autorisez que les programmes de confiance, comme votre assistant IA.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Autoriser</translation>
    </message>
    <message>
        <source>Don&apos;t Allow</source>
        <translation>Ne pas autoriser</translation>
    </message>
</context>
<context>
    <name>RemoveMarkerDialog</name>
    <message>
        <source>Remove File / Marker List Entry</source>
        <translation>Retirer l&apos;entrée de la liste des fichiers / marqueurs</translation>
    </message>
    <message>
        <source>What would you like to do with this file?</source>
        <translation>Que voulez-vous faire de ce fichier ?</translation>
    </message>
</context>
<context>
    <name>RemoveMarkerFileDialog</name>
    <message>
        <source>Remove list entry only</source>
        <translation>Retirer seulement l&apos;entrée de la liste</translation>
    </message>
    <message>
        <source>Delete file on disk</source>
        <translation>Supprimer le fichier du disque</translation>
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
        <translation>Enregistrements audio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Video clips, some with audio tracks</source>
        <translation>Clips vidéo, certains avec pistes audio</translation>
    </message>
    <message>
        <source>EGG</source>
        <translation>EGG</translation>
    </message>
    <message>
        <source>Recordings with an electroglottograph (EGG) channel, most with an audio channel too</source>
        <translation>Enregistrements avec un canal d&apos;électroglottographe (EGG), la plupart aussi avec un canal audio</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profils</translation>
    </message>
    <message>
        <source>Settings profiles that match the setup a tutorial uses</source>
        <translation>Profils de réglages correspondant à la configuration utilisée par un tutoriel</translation>
    </message>
    <message>
        <source>Sonvara</source>
        <translation>Sonvara</translation>
    </message>
    <message>
        <source>The recordings behind the figures of the book Sonvara</source>
        <translation>Les enregistrements derrière les figures du livre Sonvara</translation>
    </message>
    <message>
        <source>Generated</source>
        <translation>Générés</translation>
    </message>
    <message>
        <source>Generated on this computer - no download</source>
        <translation>Générés sur cet ordinateur - sans téléchargement</translation>
    </message>
    <message>
        <source>Clock drift reference video…</source>
        <translation>Vidéo de référence de dérive d&apos;horloge…</translation>
    </message>
    <message>
        <source>Generate a timing reference for measuring drift between recording devices</source>
        <translation>Générer une référence temporelle pour mesurer la dérive entre appareils d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Sample Library</source>
        <translation>Bibliothèque d&apos;exemples</translation>
    </message>
    <message>
        <source>Restore Original</source>
        <translation>Restaurer l&apos;original</translation>
    </message>
    <message>
        <source>Puts the library&apos;s version back. Your changed copy goes to the %1.</source>
        <translation>Remet la version de la bibliothèque. Votre copie modifiée va dans la %1.</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>Corbeille</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Modifié</translation>
    </message>
    <message>
        <source>Changed since it was downloaded. Restore Original puts the library&apos;s version back.</source>
        <translation>Modifié depuis le téléchargement. Restaurer l&apos;original remet la version de la bibliothèque.</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Téléchargé</translation>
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
            <numerusform>%n exemple</numerusform>
            <numerusform>%n exemples</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open. Close it first, then restore the original.</source>
        <translation>« %1 » est ouvert. Fermez-le d&apos;abord, puis restaurez l&apos;original.</translation>
    </message>
    <message>
        <source>Your copy of &quot;%1&quot; could not be moved to the %2, so it was left as it is.</source>
        <translation>Votre copie de « %1 » n&apos;a pas pu être déplacée dans la %2, elle a donc été laissée telle quelle.</translation>
    </message>
    <message>
        <source>Downloading sample &quot;%1&quot;…</source>
        <translation>Téléchargement de l&apos;exemple « %1 »…</translation>
    </message>
    <message>
        <source>The sample &quot;%1&quot; could not be downloaded.&lt;br/&gt;Please check your internet connection and try again.</source>
        <translation>L&apos;exemple « %1 » n&apos;a pas pu être téléchargé.&lt;br/&gt;Veuillez vérifier votre connexion Internet et réessayer.</translation>
    </message>
</context>
<context>
    <name>SaveProfileDialog</name>
    <message>
        <source>Write application settings to profile</source>
        <translation>Écrire les réglages de l&apos;application dans le profil</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>Enregistrer le profil</translation>
    </message>
    <message>
        <source>Profile Name:</source>
        <translation>Nom du profil :</translation>
    </message>
    <message>
        <source>Profile Settings</source>
        <translation>Réglages du profil</translation>
    </message>
    <message>
        <source>Types of settings to store in this profile:</source>
        <translation>Types de réglages à enregistrer dans ce profil :</translation>
    </message>
    <message>
        <source>Advanced Profile Settings…</source>
        <translation>Réglages avancés du profil…</translation>
    </message>
    <message>
        <source>Edit and save a profile with a more advanced interface.</source>
        <translation>Modifier et enregistrer un profil avec une interface plus avancée.</translation>
    </message>
    <message>
        <source>User Profile</source>
        <translation>Profil utilisateur</translation>
    </message>
    <message>
        <source>Profile Name Conflict</source>
        <translation>Conflit de nom de profil</translation>
    </message>
    <message>
        <source>A read-only profile named &quot;%1&quot; already exists. Your profile will be saved as &quot;%2&quot;.</source>
        <translation>Un profil en lecture seule nommé « %1 » existe déjà. Votre profil sera enregistré sous « %2 ».</translation>
    </message>
    <message>
        <source>Profile Saved</source>
        <translation>Profil enregistré</translation>
    </message>
    <message>
        <source>The current application settings were saved into the profile
&quot;%1&quot;.</source>
        <translation>Les réglages courants de l&apos;application ont été enregistrés dans le profil
« %1 ».</translation>
    </message>
</context>
<context>
    <name>SaveProjectAsDialog</name>
    <message>
        <source>Tonaspect Project (*.tqproj)</source>
        <translation>Projet Tonaspect (*.tqproj)</translation>
    </message>
    <message>
        <source>project</source>
        <translation>projet</translation>
    </message>
    <message>
        <source>Copy the source media, such as video clips, into the project, so it still works if the originals move. The edited audio is always included.</source>
        <translation>Copier les médias source, comme les clips vidéo, dans le projet, pour qu&apos;il fonctionne encore si les originaux sont déplacés. L&apos;audio modifié est toujours inclus.</translation>
    </message>
    <message>
        <source>Save Project As</source>
        <translation>Enregistrer le projet sous</translation>
    </message>
    <message>
        <source>Project File</source>
        <translation>Fichier de projet</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>Dossier de sortie :</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nom du fichier :</translation>
    </message>
    <message>
        <source>Source Media</source>
        <translation>Médias source</translation>
    </message>
    <message>
        <source>Include source media (self-contained project)</source>
        <translation>Inclure les médias source (projet autonome)</translation>
    </message>
    <message>
        <source>Please specify a folder for saving the project.</source>
        <translation>Veuillez indiquer un dossier où enregistrer le projet.</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>Le projet « %1 » existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
</context>
<context>
    <name>SaveSchemaDialog</name>
    <message>
        <source>Create New Profile</source>
        <translation>Créer un nouveau profil</translation>
    </message>
    <message>
        <source>Rename / Copy Profile</source>
        <translation>Renommer / copier le profil</translation>
    </message>
    <message>
        <source>%1 Settings (*.tqxp);;All Files (*.*)</source>
        <translation>Réglages %1 (*.tqxp);;Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>Enregistrer le profil</translation>
    </message>
    <message>
        <source>Please select a Save Action before trying to save the new profile.</source>
        <translation>Veuillez choisir une action d&apos;enregistrement avant d&apos;enregistrer le nouveau profil.</translation>
    </message>
    <message>
        <source>Export File</source>
        <translation>Exporter un fichier</translation>
    </message>
    <message>
        <source>The profile was written to the file
&quot;%1&quot;.</source>
        <translation>Le profil a été écrit dans le fichier
« %1 ».</translation>
    </message>
</context>
<context>
    <name>SaveSchemaDialogForm</name>
    <message>
        <source>Save Profile</source>
        <translation>Enregistrer le profil</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Catégorie :</translation>
    </message>
    <message>
        <source>Overwrite existing</source>
        <translation>Remplacer l&apos;existant</translation>
    </message>
    <message>
        <source>Set as new Vowel Chart Profile</source>
        <translation>Définir comme nouveau profil de diagramme vocalique</translation>
    </message>
    <message>
        <source>Save Action</source>
        <translation>Action d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Export to File</source>
        <translation>Exporter dans un fichier</translation>
    </message>
</context>
<context>
    <name>ScaleOptionsDialog</name>
    <message>
        <source>Piano Notes</source>
        <translation>Notes du piano</translation>
    </message>
    <message>
        <source>Frequency Scale Ticks</source>
        <translation>Graduations de l&apos;échelle des fréquences</translation>
    </message>
    <message>
        <source>Fixed increments</source>
        <translation>Pas fixes</translation>
    </message>
    <message>
        <source>Set lowest displayed note.</source>
        <translation>Définir la note affichée la plus basse.</translation>
    </message>
    <message>
        <source>Set highest displayed note.</source>
        <translation>Définir la note affichée la plus haute.</translation>
    </message>
    <message>
        <source>Lowest displayed frequency</source>
        <translation>Fréquence affichée la plus basse</translation>
    </message>
    <message>
        <source>Highest displayed frequency</source>
        <translation>Fréquence affichée la plus haute</translation>
    </message>
    <message>
        <source>Harmonics are evenly spaced.</source>
        <translation>Les harmoniques sont régulièrement espacées.</translation>
    </message>
    <message>
        <source>Piano keys are evenly spaced.</source>
        <translation>Les touches du piano sont régulièrement espacées.</translation>
    </message>
    <message>
        <source>Show the nearest piano note and the difference in cents next to each note slider label.</source>
        <translation>Afficher la note de piano la plus proche et l&apos;écart en cents à côté de chaque étiquette de curseur de note.</translation>
    </message>
    <message>
        <source>Display the frequency of each note slider label in Hertz.</source>
        <translation>Afficher la fréquence de chaque étiquette de curseur de note en hertz.</translation>
    </message>
    <message>
        <source>Use the sharp symbol as accidental.</source>
        <translation>Utiliser le dièse comme altération.</translation>
    </message>
    <message>
        <source>Use the flat symbol as accidental.</source>
        <translation>Utiliser le bémol comme altération.</translation>
    </message>
    <message>
        <source>Set the concert pitch that is used to calculate all note frequencies.</source>
        <translation>Définir le diapason utilisé pour calculer toutes les fréquences des notes.</translation>
    </message>
    <message>
        <source>Reset the concert pitch to the standard 440 Hz.</source>
        <translation>Rétablir le diapason standard de 440 Hz.</translation>
    </message>
    <message>
        <source>Select the notation system for the piano keys and note names.</source>
        <translation>Choisir le système de notation des touches du piano et des noms de notes.</translation>
    </message>
    <message>
        <source>Display background lines of the selected type.</source>
        <translation>Afficher des lignes de fond du type choisi.</translation>
    </message>
    <message>
        <source>Choose what the background lines on the frequency scale represent: piano notes, frequency-scale ticks, or fixed-Hz increments.</source>
        <translation>Choisir ce que représentent les lignes de fond de l&apos;échelle des fréquences : notes du piano, graduations de l&apos;échelle ou pas fixes en Hz.</translation>
    </message>
    <message>
        <source>Set spacing between background lines in Hz.</source>
        <translation>Définir l&apos;espacement des lignes de fond en Hz.</translation>
    </message>
    <message>
        <source>Color the pitch line by frequency, with the colormap below.</source>
        <translation>Colorer la ligne de hauteur selon la fréquence, avec la palette ci-dessous.</translation>
    </message>
</context>
<context>
    <name>ScaleOptionsForm</name>
    <message>
        <source>Frequency Scale</source>
        <translation>Échelle des fréquences</translation>
    </message>
    <message>
        <source>Scale Range</source>
        <translation>Étendue de l&apos;échelle</translation>
    </message>
    <message>
        <source>from:</source>
        <translation>de :</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>à :</translation>
    </message>
    <message>
        <source>Frequency Display</source>
        <translation>Affichage des fréquences</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linéaire</translation>
    </message>
    <message>
        <source>Logarithmic</source>
        <translation>Logarithmique</translation>
    </message>
    <message>
        <source>Musical Notes</source>
        <translation>Notes de musique</translation>
    </message>
    <message>
        <source>Show note name</source>
        <translation>Afficher le nom de note</translation>
    </message>
    <message>
        <source>Show frequency</source>
        <translation>Afficher la fréquence</translation>
    </message>
    <message>
        <source>Accidental:</source>
        <translation>Altération :</translation>
    </message>
    <message>
        <source>Reset to 440 Hz</source>
        <translation>Rétablir 440 Hz</translation>
    </message>
    <message>
        <source>Concert Pitch A:</source>
        <translation>Diapason La :</translation>
    </message>
    <message>
        <source>Notation System:</source>
        <translation>Système de notation :</translation>
    </message>
    <message>
        <source>Background Lines</source>
        <translation>Lignes de fond</translation>
    </message>
    <message>
        <source>Draw background lines:</source>
        <translation>Dessiner des lignes de fond :</translation>
    </message>
    <message>
        <source>Color by Frequency</source>
        <translation>Colorer selon la fréquence</translation>
    </message>
    <message>
        <source>Pitch Line</source>
        <translation>Ligne de hauteur</translation>
    </message>
    <message>
        <source>Piano Keys</source>
        <translation>Touches du piano</translation>
    </message>
    <message>
        <source>Staff View Notes</source>
        <translation>Notes de la portée</translation>
    </message>
    <message>
        <source>Sliders</source>
        <translation>Curseurs</translation>
    </message>
    <message>
        <source>Frequency Colormap:</source>
        <translation>Palette des fréquences :</translation>
    </message>
</context>
<context>
    <name>SchemaEditorTexts</name>
    <message>
        <source>Profile:</source>
        <translation>Profil :</translation>
    </message>
    <message>
        <source>Rename / Copy</source>
        <translation>Renommer / copier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Lecture seule</translation>
    </message>
    <message>
        <source>Rename the current profile, or save a copy under a new name.</source>
        <translation>Renommer le profil courant, ou en enregistrer une copie sous un nouveau nom.</translation>
    </message>
    <message>
        <source>Delete the current profile.</source>
        <translation>Supprimer le profil courant.</translation>
    </message>
    <message>
        <source>Make the current profile read-only to prevent it from being modified.</source>
        <translation>Mettre le profil courant en lecture seule pour empêcher sa modification.</translation>
    </message>
</context>
<context>
    <name>SchemaTreeLoader</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>SearchBoxEdit</name>
    <message>
        <source>&lt;search Markers&gt;</source>
        <translation>&lt;rechercher des marqueurs&gt;</translation>
    </message>
</context>
<context>
    <name>SearchListBox</name>
    <message>
        <source>Marker texts</source>
        <translation>Textes des marqueurs</translation>
    </message>
    <message>
        <source>File names</source>
        <translation>Noms de fichiers</translation>
    </message>
    <message>
        <source>Search marker texts</source>
        <translation>Rechercher dans les textes des marqueurs</translation>
    </message>
    <message>
        <source>Search file names and paths</source>
        <translation>Rechercher dans les noms et chemins de fichiers</translation>
    </message>
</context>
<context>
    <name>SendSupportRequestDialog</name>
    <message>
        <source>&lt;p&gt;Send a message to &lt;b&gt;Wendo Software&lt;/b&gt; with your &lt;a href=&quot;#settings&quot;&gt;settings&lt;/a&gt; and the &lt;a href=&quot;#logfile&quot;&gt;log file&lt;/a&gt; of %1. You can first run a &lt;a href=&quot;#systemCheck&quot;&gt;system check&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Enter your name, your email address and a description of your problem, suggestion or question.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Envoyez un message à &lt;b&gt;Wendo Software&lt;/b&gt; avec vos &lt;a href=&quot;#settings&quot;&gt;réglages&lt;/a&gt; et le &lt;a href=&quot;#logfile&quot;&gt;fichier journal&lt;/a&gt; de %1. Vous pouvez d&apos;abord lancer une &lt;a href=&quot;#systemCheck&quot;&gt;vérification du système&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Saisissez votre nom, votre adresse e-mail et une description de votre problème, suggestion ou question.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;%1 quit unexpectedly&lt;/h3&gt;&lt;p&gt;Please send a report to &lt;b&gt;Wendo Software&lt;/b&gt; to help us fix this problem.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;%1 s&apos;est arrêté de façon inattendue&lt;/h3&gt;&lt;p&gt;Veuillez envoyer un rapport à &lt;b&gt;Wendo Software&lt;/b&gt; pour nous aider à corriger ce problème.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;%1 quit unexpectedly on %2&lt;/h3&gt;&lt;p&gt;Please send a report to &lt;b&gt;Wendo Software&lt;/b&gt; to help us fix this problem.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;%1 s&apos;est arrêté de façon inattendue le %2&lt;/h3&gt;&lt;p&gt;Veuillez envoyer un rapport à &lt;b&gt;Wendo Software&lt;/b&gt; pour nous aider à corriger ce problème.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail :</translation>
    </message>
    <message>
        <source>Your Message (Optional):</source>
        <translation>Votre message (facultatif) :</translation>
    </message>
    <message>
        <source>Attach screenshot</source>
        <translation>Joindre une capture d&apos;écran</translation>
    </message>
    <message>
        <source>Attach a screenshot of the app&apos;s current state.</source>
        <translation>Joindre une capture d&apos;écran de l&apos;état actuel de l&apos;application.</translation>
    </message>
    <message>
        <source>Attach visible audio (max 10s)</source>
        <translation>Joindre l&apos;audio visible (10 s max.)</translation>
    </message>
    <message>
        <source>Attaches the visible audio range of the current recording (up to 10 seconds).</source>
        <translation>Joint la plage audio visible de l&apos;enregistrement courant (jusqu&apos;à 10 secondes).</translation>
    </message>
    <message>
        <source>Attach project file</source>
        <translation>Joindre le fichier de projet</translation>
    </message>
    <message>
        <source>Attach the current project file (project.xml) describing your edit session.</source>
        <translation>Joindre le fichier de projet courant (project.xml) qui décrit votre session de travail.</translation>
    </message>
    <message>
        <source>Restart app</source>
        <translation>Redémarrer l&apos;application</translation>
    </message>
    <message>
        <source>Restart the app when this window closes.</source>
        <translation>Redémarrer l&apos;application à la fermeture de cette fenêtre.</translation>
    </message>
    <message>
        <source>Start in safe mode (reset settings)</source>
        <translation>Démarrer en mode sans échec (réinitialiser les réglages)</translation>
    </message>
    <message>
        <source>For when the app no longer starts: resets most settings and does not reopen the last session&apos;s files.</source>
        <translation>Quand l&apos;application ne démarre plus : réinitialise la plupart des réglages et ne rouvre pas les fichiers de la dernière session.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Send crash report</source>
        <translation>Envoyer le rapport de plantage</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>What were you doing when the crash happened?
Optional, but it helps us find the problem faster.</source>
        <translation>Que faisiez-vous quand le plantage s&apos;est produit ?
Facultatif, mais cela nous aide à trouver le problème plus vite.</translation>
    </message>
    <message>
        <source>Send Support Request</source>
        <translation>Envoyer une demande d&apos;assistance</translation>
    </message>
    <message>
        <source>The %1 log file was not found. Run %2, reproduce the problem, then send the request again.</source>
        <translation>Le fichier journal de %1 est introuvable. Lancez %2, reproduisez le problème, puis renvoyez la demande.</translation>
    </message>
    <message>
        <source>The %1 field is empty. Please enter your %2.</source>
        <translation>Le champ %1 est vide. Veuillez saisir votre %2.</translation>
    </message>
    <message>
        <source>Invalid Input</source>
        <translation>Saisie invalide</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nom</translation>
    </message>
    <message>
        <source>email</source>
        <translation>e-mail</translation>
    </message>
    <message>
        <source>email address</source>
        <translation>adresse e-mail</translation>
    </message>
    <message>
        <source>The email address you entered is invalid. Please enter a valid email address.</source>
        <translation>L&apos;adresse e-mail saisie est invalide. Veuillez saisir une adresse e-mail valide.</translation>
    </message>
    <message>
        <source>Support Request Sent</source>
        <translation>Demande d&apos;assistance envoyée</translation>
    </message>
    <message>
        <source>Your support request was successfully sent, thank you.</source>
        <translation>Votre demande d&apos;assistance a bien été envoyée, merci.</translation>
    </message>
    <message>
        <source>Send Error</source>
        <translation>Erreur d&apos;envoi</translation>
    </message>
    <message>
        <source>The support request could not be sent. Check your internet connection and try again, or email </source>
        <translation>La demande d&apos;assistance n&apos;a pas pu être envoyée. Vérifiez votre connexion Internet et réessayez, ou écrivez à </translation>
    </message>
    <message>
        <source>system check</source>
        <translation>vérification du système</translation>
    </message>
</context>
<context>
    <name>SetSelectionDialog</name>
    <message>
        <source>Set Selection</source>
        <translation>Définir la sélection</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Début :</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Fin :</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Durée :</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Fréquence :</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>Période :</translation>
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
        <translation>Fondamentale :</translation>
    </message>
    <message>
        <source>Set Slider Frequency</source>
        <translation>Définir la fréquence du curseur</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Note :</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Fréquence :</translation>
    </message>
</context>
<context>
    <name>SetWindowSizeDialog</name>
    <message>
        <source>Set Window Size</source>
        <translation>Définir la taille de la fenêtre</translation>
    </message>
    <message>
        <source>Size in pixels of the area that will be exported, as it is now.</source>
        <translation>Taille en pixels de la zone qui sera exportée, telle qu&apos;elle est maintenant.</translation>
    </message>
    <message>
        <source>HD: 1280x720</source>
        <translation>HD : 1280x720</translation>
    </message>
    <message>
        <source>Full HD: 1920x1080</source>
        <translation>Full HD : 1920x1080</translation>
    </message>
    <message>
        <source>4K: 3840x2160</source>
        <translation>4K : 3840x2160</translation>
    </message>
    <message>
        <source>Custom:</source>
        <translation>Personnalisé :</translation>
    </message>
    <message>
        <source>Resize to the width and height below.</source>
        <translation>Redimensionner à la largeur et à la hauteur ci-dessous.</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largeur :</translation>
    </message>
    <message>
        <source>Swap width and height</source>
        <translation>Permuter largeur et hauteur</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Hauteur :</translation>
    </message>
    <message>
        <source>Aspect Ratio:</source>
        <translation>Proportions :</translation>
    </message>
    <message>
        <source>Width divided by height, such as 1.7778 for 16:9.</source>
        <translation>Largeur divisée par hauteur, par exemple 1,7778 pour 16:9.</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Garder</translation>
    </message>
    <message>
        <source>Keep the aspect ratio when the width or height changes: the other one follows.
Entering an aspect ratio ticks this.</source>
        <translation>Garder les proportions quand la largeur ou la hauteur change : l&apos;autre suit.
Saisir des proportions coche cette case.</translation>
    </message>
    <message>
        <source>Use Current Size</source>
        <translation>Taille actuelle</translation>
    </message>
    <message>
        <source>Fill in the current size and its aspect ratio.</source>
        <translation>Remplir avec la taille actuelle et ses proportions.</translation>
    </message>
    <message>
        <source>Fit to Current Size</source>
        <translation>Ajuster à la taille actuelle</translation>
    </message>
    <message>
        <source>The largest size with this aspect ratio that fits in the current size:
one side stays as it is, the other gets shorter.</source>
        <translation>La plus grande taille avec ces proportions qui tient dans la taille actuelle :
un côté reste tel quel, l&apos;autre raccourcit.</translation>
    </message>
    <message>
        <source>Current size: %1 x %2 (aspect ratio %3)</source>
        <translation>Taille actuelle : %1 x %2 (proportions %3)</translation>
    </message>
    <message>
        <source>Current size: empty</source>
        <translation>Taille actuelle : vide</translation>
    </message>
</context>
<context>
    <name>SettingsSaveFailure</name>
    <message>
        <source>Unhandled Exception</source>
        <translation>Exception non gérée</translation>
    </message>
    <message>
        <source>Could not save the settings to &quot;%1&quot;: %2</source>
        <translation>Impossible d’enregistrer les réglages dans « %1 » : %2</translation>
    </message>
</context>
<context>
    <name>SliderFileCommands</name>
    <message>
        <source>Export MIDI File</source>
        <translation>Exporter un fichier MIDI</translation>
    </message>
    <message>
        <source>Note Slider Layout Files (*.tsy);;All Files (*.*)</source>
        <translation>Fichiers de disposition de curseurs de notes (*.tsy);;Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>MIDI Files (*.mid *.midi);;All Files (*.*)</source>
        <translation>Fichiers MIDI (*.mid *.midi);;Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Load Settings</source>
        <translation>Charger des réglages</translation>
    </message>
    <message>
        <source>The file %1 could not be loaded</source>
        <translation>Le fichier %1 n&apos;a pas pu être chargé</translation>
    </message>
    <message>
        <source>layout</source>
        <translation>disposition</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save Note Slider Layout</source>
        <translation>Enregistrer la disposition des curseurs de notes</translation>
    </message>
    <message>
        <source>Open MIDI File</source>
        <translation>Ouvrir un fichier MIDI</translation>
    </message>
</context>
<context>
    <name>SliderOptionsDialog</name>
    <message>
        <source>Note sliders move in piano-note steps. Hold %1 while dragging to move freely.</source>
        <translation>Les curseurs de notes se déplacent par pas de notes de piano. Maintenez %1 en glissant pour les déplacer librement.</translation>
    </message>
    <message>
        <source>Show the sliders on the spectrogram and spectrum. Hidden sliders are kept.</source>
        <translation>Afficher les curseurs sur le spectrogramme et le spectre. Les curseurs masqués sont conservés.</translation>
    </message>
    <message>
        <source>Keep the sliders in place on the screen while the recording scrolls, instead of at times in the recording.</source>
        <translation>Garder les curseurs en place à l&apos;écran pendant le défilement de l&apos;enregistrement, au lieu de les fixer à des instants de l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Number of note sliders</source>
        <translation>Nombre de curseurs de notes</translation>
    </message>
    <message>
        <source>Show the nearest piano note and the difference in cents next to each note slider label.</source>
        <translation>Afficher la note de piano la plus proche et l&apos;écart en cents à côté de chaque étiquette de curseur de note.</translation>
    </message>
    <message>
        <source>Show the note name and frequency only on the fundamental and the highest harmonic; the others show their number.</source>
        <translation>N&apos;afficher le nom de note et la fréquence que sur la fondamentale et l&apos;harmonique la plus haute ; les autres affichent leur numéro.</translation>
    </message>
    <message>
        <source>Make the sliders in the Analyzer View transparent so the spectrogram shows through.</source>
        <translation>Rendre les curseurs de la vue de l&apos;analyseur transparents pour que le spectrogramme apparaisse au travers.</translation>
    </message>
    <message>
        <source>Display the frequency of a note slider in Hertz.</source>
        <translation>Afficher la fréquence d&apos;un curseur de note en hertz.</translation>
    </message>
    <message>
        <source>Show only the undertones that are octaves of the fundamental.</source>
        <translation>N&apos;afficher que les sous-harmoniques qui sont des octaves de la fondamentale.</translation>
    </message>
    <message>
        <source>Disable all snapping when moving sliders.</source>
        <translation>Désactiver toute aimantation lors du déplacement des curseurs.</translation>
    </message>
    <message>
        <source>Snap moving sliders to the nearest spectral peak at the cursor position.</source>
        <translation>Aimanter les curseurs déplacés au pic spectral le plus proche à la position du curseur.</translation>
    </message>
    <message>
        <source>Draw the borders between notes in a brighter color.</source>
        <translation>Dessiner les limites entre les notes dans une couleur plus claire.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Slider Playback&lt;/b&gt;&lt;br/&gt;Play sliders during playback of the recording. Only for sliders placed on the recording, not for sliders pinned to the screen. The checkboxes below choose which labels play.</source>
        <translation>&lt;b&gt;Lecture des curseurs&lt;/b&gt;&lt;br/&gt;Jouer les curseurs pendant la lecture de l&apos;enregistrement. Seulement pour les curseurs placés sur l&apos;enregistrement, pas pour ceux épinglés à l&apos;écran. Les cases ci-dessous choisissent quelles étiquettes jouent.</translation>
    </message>
    <message>
        <source>Clicking the fundamental of a note slider also plays its highest note.</source>
        <translation>Cliquer sur la fondamentale d&apos;un curseur de note joue aussi sa note la plus haute.</translation>
    </message>
    <message>
        <source>Play the fundamental during slider playback.</source>
        <translation>Jouer la fondamentale pendant la lecture des curseurs.</translation>
    </message>
    <message>
        <source>Play the left half of the sliders on the left channel and the right half on the right.</source>
        <translation>Jouer la moitié gauche des curseurs sur le canal gauche et la moitié droite sur le canal droit.</translation>
    </message>
    <message>
        <source>When one of two views has a single slider, clicking a slider in the other view or a piano key sets its fundamental.</source>
        <translation>Quand l&apos;une des deux vues a un seul curseur, cliquer sur un curseur de l&apos;autre vue ou sur une touche du piano règle sa fondamentale.</translation>
    </message>
    <message>
        <source>Pressing a piano key sets the frequency of the active note slider.</source>
        <translation>Appuyer sur une touche du clavier règle la fréquence du curseur de note actif.</translation>
    </message>
</context>
<context>
    <name>SliderOptionsForm</name>
    <message>
        <source>Note Sliders</source>
        <translation>Curseurs de notes</translation>
    </message>
    <message>
        <source>Show sliders</source>
        <translation>Afficher les curseurs</translation>
    </message>
    <message>
        <source>Fixate sliders on screen</source>
        <translation>Fixer les curseurs à l&apos;écran</translation>
    </message>
    <message>
        <source>Number of Note Sliders:</source>
        <translation>Nombre de curseurs de notes :</translation>
    </message>
    <message>
        <source>Note Slider Labels</source>
        <translation>Étiquettes des curseurs de notes</translation>
    </message>
    <message>
        <source>Note name</source>
        <translation>Nom de note</translation>
    </message>
    <message>
        <source>Hide middle labels</source>
        <translation>Masquer les étiquettes du milieu</translation>
    </message>
    <message>
        <source>Transparency:</source>
        <translation>Transparence :</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Undertone octaves only</source>
        <translation>Octaves des sous-harmoniques seulement</translation>
    </message>
    <message>
        <source>Snapping</source>
        <translation>Aimantation</translation>
    </message>
    <message>
        <source>No snapping</source>
        <translation>Sans aimantation</translation>
    </message>
    <message>
        <source>Snap to nearest piano note</source>
        <translation>Aimanter à la note de piano la plus proche</translation>
    </message>
    <message>
        <source>Snap to nearest peak in spectrum</source>
        <translation>Aimanter au pic du spectre le plus proche</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Highlight note borders</source>
        <translation>Mettre en évidence les limites des notes</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Play sliders during playback</source>
        <translation>Jouer les curseurs pendant la lecture</translation>
    </message>
    <message>
        <source>Play top labels</source>
        <translation>Jouer les étiquettes du haut</translation>
    </message>
    <message>
        <source>Play bottom labels</source>
        <translation>Jouer les étiquettes du bas</translation>
    </message>
    <message>
        <source>Play multiple sliders in stereo</source>
        <translation>Jouer plusieurs curseurs en stéréo</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Exercice</translation>
    </message>
    <message>
        <source>Set single slider when playing tones in other view</source>
        <translation>Un seul curseur quand on joue des sons dans l&apos;autre vue</translation>
    </message>
    <message>
        <source>Piano sets active note slider</source>
        <translation>Le clavier règle le curseur de note actif</translation>
    </message>
</context>
<context>
    <name>SpectrogramPeaksSettings</name>
    <message>
        <source>Peaks</source>
        <translation>Pics</translation>
    </message>
    <message>
        <source>Display peaks on Spectrogram</source>
        <translation>Afficher les pics sur le spectrogramme</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Couleur :</translation>
    </message>
    <message>
        <source>Frequency Range:</source>
        <translation>Plage de fréquences :</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>à :</translation>
    </message>
    <message>
        <source>Use smoothed curves</source>
        <translation>Utiliser les courbes lissées</translation>
    </message>
    <message>
        <source>Number of Peaks:</source>
        <translation>Nombre de pics :</translation>
    </message>
    <message>
        <source>Min Intensity:</source>
        <translation>Intensité min :</translation>
    </message>
    <message>
        <source>Mark the strongest spectral peaks of each analysis frame on the Spectrogram.</source>
        <translation>Marquer les pics spectraux les plus forts de chaque trame d&apos;analyse sur le spectrogramme.</translation>
    </message>
    <message>
        <source>Number of strongest spectral peaks to detect per analysis frame.</source>
        <translation>Nombre de pics spectraux les plus forts à détecter par trame d&apos;analyse.</translation>
    </message>
    <message>
        <source>Minimum peak intensity in dB. Spectral peaks below this level are ignored.</source>
        <translation>Intensité minimale des pics en dB. Les pics spectraux sous ce niveau sont ignorés.</translation>
    </message>
    <message>
        <source>Lowest frequency to consider when detecting peaks.</source>
        <translation>Fréquence la plus basse prise en compte pour la détection des pics.</translation>
    </message>
    <message>
        <source>Highest frequency to consider when detecting peaks.</source>
        <translation>Fréquence la plus haute prise en compte pour la détection des pics.</translation>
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
        <translation>Stéréo</translation>
    </message>
    <message>
        <source>%i channels</source>
        <translation>%i canaux</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondes</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Heures</translation>
    </message>
    <message>
        <source>%.1f %s remaining (%s)</source>
        <translation>%.1f %s restants (%s)</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>Go</translation>
    </message>
    <message>
        <source>%d hours and %d minutes</source>
        <translation>%d heures et %d minutes</translation>
    </message>
    <message>
        <source>1 hour and %d minutes</source>
        <translation>1 heure et %d minutes</translation>
    </message>
    <message>
        <source>%d minutes</source>
        <translation>%d minutes</translation>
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
        <translation>Entier 32 bits</translation>
    </message>
    <message>
        <source>32 bit float</source>
        <translation>32 bits flottant</translation>
    </message>
    <message>
        <source>Delete %s - %s</source>
        <translation>Supprimer %s - %s</translation>
    </message>
    <message>
        <source>Crop to %s - %s</source>
        <translation>Rogner à %s - %s</translation>
    </message>
    <message>
        <source>Crop segments to initial %s</source>
        <translation>Rogner les segments au %s initial</translation>
    </message>
    <message>
        <source>Cut %s - %s</source>
        <translation>Couper %s - %s</translation>
    </message>
    <message>
        <source>Copy %s - %s</source>
        <translation>Copier %s - %s</translation>
    </message>
    <message>
        <source>Paste at %s</source>
        <translation>Coller à %s</translation>
    </message>
    <message>
        <source>Paste over %s - %s</source>
        <translation>Coller par-dessus %s - %s</translation>
    </message>
    <message>
        <source>Paste overlay items</source>
        <translation>Coller les éléments superposés</translation>
    </message>
    <message>
        <source>Record %s - %s</source>
        <translation>Enregistrer %s - %s</translation>
    </message>
    <message>
        <source>take %d</source>
        <translation>prise %d</translation>
    </message>
    <message>
        <source>Silence %s - %s</source>
        <translation>Silence %s - %s</translation>
    </message>
    <message>
        <source>Reverse %s - %s</source>
        <translation>Inverser %s - %s</translation>
    </message>
    <message>
        <source>Normalize %s - %s</source>
        <translation>Normaliser %s - %s</translation>
    </message>
    <message>
        <source>Apply spectral filter %s - %s</source>
        <translation>Appliquer le filtre spectral %s - %s</translation>
    </message>
    <message>
        <source>Fade in %s - %s</source>
        <translation>Fondu d&apos;entrée %s - %s</translation>
    </message>
    <message>
        <source>Fade out %s - %s</source>
        <translation>Fondu de sortie %s - %s</translation>
    </message>
    <message>
        <source>Insert silence at %s</source>
        <translation>Insérer du silence à %s</translation>
    </message>
    <message>
        <source>Insert generated sound at %s</source>
        <translation>Insérer un son généré à %s</translation>
    </message>
    <message>
        <source>Inserting generated sound</source>
        <translation>Insertion du son généré</translation>
    </message>
    <message>
        <source>Sound %d</source>
        <translation>Son %d</translation>
    </message>
    <message>
        <source>Add second audio track</source>
        <translation>Ajouter une seconde piste audio</translation>
    </message>
    <message>
        <source>Remove added audio track</source>
        <translation>Retirer la piste audio ajoutée</translation>
    </message>
    <message>
        <source>Adjust track offset</source>
        <translation>Ajuster le décalage de piste</translation>
    </message>
    <message>
        <source>Normalizing sound</source>
        <translation>Normalisation du son</translation>
    </message>
    <message>
        <source>Change marker text</source>
        <translation>Modifier le texte du marqueur</translation>
    </message>
    <message>
        <source>Add new marker</source>
        <translation>Ajouter un nouveau marqueur</translation>
    </message>
    <message>
        <source>Delete selected marker(s)</source>
        <translation>Supprimer les marqueurs sélectionnés</translation>
    </message>
    <message>
        <source>Merge selected markers</source>
        <translation>Fusionner les marqueurs sélectionnés</translation>
    </message>
    <message>
        <source>Add markers from selected sliders</source>
        <translation>Ajouter des marqueurs depuis les curseurs sélectionnés</translation>
    </message>
    <message>
        <source>Insert note slider</source>
        <translation>Insérer un curseur de note</translation>
    </message>
    <message>
        <source>Delete note slider</source>
        <translation>Supprimer le curseur de note</translation>
    </message>
    <message>
        <source>Delete selected note sliders</source>
        <translation>Supprimer les curseurs de notes sélectionnés</translation>
    </message>
    <message>
        <source>Change note slider frequency</source>
        <translation>Modifier la fréquence du curseur de note</translation>
    </message>
    <message>
        <source>Move note slider</source>
        <translation>Déplacer le curseur de note</translation>
    </message>
    <message>
        <source>Resize note slider</source>
        <translation>Redimensionner le curseur de note</translation>
    </message>
    <message>
        <source>Space note sliders evenly</source>
        <translation>Répartir régulièrement les curseurs de notes</translation>
    </message>
    <message>
        <source>Change number of overtones</source>
        <translation>Modifier le nombre d&apos;harmoniques</translation>
    </message>
    <message>
        <source>Change number of undertones</source>
        <translation>Modifier le nombre de sous-harmoniques</translation>
    </message>
    <message>
        <source>Create Note Sliders from Analysis</source>
        <translation>Créer des curseurs de notes depuis l&apos;analyse</translation>
    </message>
    <message>
        <source>Load note slider layout</source>
        <translation>Charger une disposition de curseurs de notes</translation>
    </message>
    <message>
        <source>Import MIDI file as notes</source>
        <translation>Importer un fichier MIDI comme notes</translation>
    </message>
    <message>
        <source>Cannot paste between files with different channel counts or sampling rates.</source>
        <translation>Impossible de coller entre des fichiers de nombres de canaux ou de fréquences d&apos;échantillonnage différents.</translation>
    </message>
    <message>
        <source>There is not enough display memory for a window of this size.
Close other applications or lower the screen resolution.</source>
        <translation>Il n&apos;y a pas assez de mémoire d&apos;affichage pour une fenêtre de cette taille.
Fermez d&apos;autres applications ou diminuez la résolution de l&apos;écran.</translation>
    </message>
    <message>
        <source>The target file &quot;%1&quot; could not be created.</source>
        <translation>Le fichier cible « %1 » n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <source>Access to microphone denied.</source>
        <translation>Accès au microphone refusé.</translation>
    </message>
    <message>
        <source>Cannot open file because it is too large.</source>
        <translation>Impossible d&apos;ouvrir le fichier car il est trop volumineux.</translation>
    </message>
    <message>
        <source>Files with more than two channels cannot be opened. Only mono and stereo are supported.</source>
        <translation>Les fichiers de plus de deux canaux ne peuvent pas être ouverts. Seuls le mono et la stéréo sont pris en charge.</translation>
    </message>
    <message>
        <source>The file tsyMetaData.db is from an old version of this software and is incompatible with this version.</source>
        <translation>Le fichier tsyMetaData.db provient d&apos;une ancienne version de ce logiciel et est incompatible avec cette version.</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>Le fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Loading file into memory</source>
        <translation>Chargement du fichier en mémoire</translation>
    </message>
    <message>
        <source>Encoding compressed file</source>
        <translation>Encodage du fichier compressé</translation>
    </message>
    <message>
        <source>Cannot start playback because there is no playback device.</source>
        <translation>Impossible de démarrer la lecture car il n&apos;y a pas de périphérique de lecture.</translation>
    </message>
    <message>
        <source>Cannot record because there are no recording devices present.</source>
        <translation>Impossible d&apos;enregistrer car aucun périphérique d&apos;enregistrement n&apos;est présent.</translation>
    </message>
    <message>
        <source>Downloading video</source>
        <translation>Téléchargement de la vidéo</translation>
    </message>
    <message>
        <source>Writing file contents to disk</source>
        <translation>Écriture du contenu du fichier sur le disque</translation>
    </message>
    <message>
        <source>Decoding compressed file</source>
        <translation>Décodage du fichier compressé</translation>
    </message>
    <message>
        <source>Loading peak data</source>
        <translation>Chargement des données de pics</translation>
    </message>
    <message>
        <source>Build pitch cache</source>
        <translation>Construction du cache de hauteur</translation>
    </message>
    <message>
        <source>%s-%s / %i-%i Hz; %s</source>
        <translation>%s-%s / %i-%i Hz ; %s</translation>
    </message>
    <message>
        <source>Imported Profile</source>
        <translation>Profil importé</translation>
    </message>
    <message>
        <source>many components</source>
        <translation>de nombreux composants</translation>
    </message>
    <message>
        <source>Frequency Scale</source>
        <translation>Échelle des fréquences</translation>
    </message>
    <message>
        <source>Time Zoom</source>
        <translation>Zoom temporel</translation>
    </message>
    <message>
        <source>Analyzer View</source>
        <translation>Vue de l&apos;analyseur</translation>
    </message>
    <message>
        <source>Inner Window Layout</source>
        <translation>Disposition intérieure des fenêtres</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Barres d&apos;outils</translation>
    </message>
    <message>
        <source>All user settings</source>
        <translation>Tous les réglages utilisateur</translation>
    </message>
    <message>
        <source>Spectrum Colormap</source>
        <translation>Palette du spectre</translation>
    </message>
    <message>
        <source>Fonts and Colors</source>
        <translation>Polices et couleurs</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Slider Settings</source>
        <translation>Réglages des curseurs</translation>
    </message>
    <message>
        <source>Slider Layout</source>
        <translation>Disposition des curseurs</translation>
    </message>
    <message>
        <source>Rulers and Filters</source>
        <translation>Règles et filtres</translation>
    </message>
    <message>
        <source>Analyzer Settings</source>
        <translation>Réglages de l&apos;analyseur</translation>
    </message>
    <message>
        <source>Fundamental Ranges</source>
        <translation>Étendues de la fondamentale</translation>
    </message>
    <message>
        <source>Statistics Panel</source>
        <translation>Panneau de statistiques</translation>
    </message>
    <message>
        <source>Outer Window Layout</source>
        <translation>Disposition extérieure des fenêtres</translation>
    </message>
    <message>
        <source>Pointer &amp; Selection</source>
        <translation>Pointeur et sélection</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>no MIDI input</source>
        <translation>pas d&apos;entrée MIDI</translation>
    </message>
    <message>
        <source>no MIDI output</source>
        <translation>pas de sortie MIDI</translation>
    </message>
    <message>
        <source>Pitch:</source>
        <translation>Hauteur :</translation>
    </message>
    <message>
        <source>Cursor:</source>
        <translation>Curseur :</translation>
    </message>
    <message>
        <source>Spectrum:</source>
        <translation>Spectre :</translation>
    </message>
    <message>
        <source>Spectrogram:</source>
        <translation>Spectrogramme :</translation>
    </message>
    <message>
        <source>Spectrum (smoothed):</source>
        <translation>Spectre (lissé) :</translation>
    </message>
    <message>
        <source>LTAS:</source>
        <translation>LTAS :</translation>
    </message>
    <message>
        <source>LTAS (smoothed):</source>
        <translation>LTAS (lissé) :</translation>
    </message>
    <message>
        <source>Marker &quot;%1&quot;:</source>
        <translation>Marqueur « %1 » :</translation>
    </message>
    <message>
        <source>Marker &quot;%1&quot; (smoothed):</source>
        <translation>Marqueur « %1 » (lissé) :</translation>
    </message>
    <message>
        <source>Spectral Peaks</source>
        <translation>Pics spectraux</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>Harmoniques</translation>
    </message>
    <message>
        <source>Marked Frequencies</source>
        <translation>Fréquences marquées</translation>
    </message>
    <message>
        <source>Time Position:</source>
        <translation>Position temporelle :</translation>
    </message>
    <message>
        <source>&lt;strong&gt;Selection:&lt;/strong&gt;</source>
        <translation>&lt;strong&gt;Sélection :&lt;/strong&gt;</translation>
    </message>
    <message>
        <source>&lt;strong&gt;Length:&lt;/strong&gt; %.3fs</source>
        <translation>&lt;strong&gt;Durée :&lt;/strong&gt; %.3fs</translation>
    </message>
    <message>
        <source>&lt;strong&gt;Period:&lt;/strong&gt; %.3fs (&lt;strong&gt;Frequency:&lt;/strong&gt; %.2f Hz)</source>
        <translation>&lt;strong&gt;Période :&lt;/strong&gt; %.3fs (&lt;strong&gt;Fréquence :&lt;/strong&gt; %.2f Hz)</translation>
    </message>
    <message>
        <source>Long-Term Average Spectrum of&lt;br/&gt;&lt;strong&gt;Marker&lt;/strong&gt;</source>
        <translation>Spectre moyen à long terme du&lt;br/&gt;&lt;strong&gt;marqueur&lt;/strong&gt;</translation>
    </message>
    <message>
        <source>Planetary Tone</source>
        <translation>Son planétaire</translation>
    </message>
    <message>
        <source>mono</source>
        <translation>mono</translation>
    </message>
    <message>
        <source>stereo</source>
        <translation>stéréo</translation>
    </message>
    <message>
        <source>mixed stereo</source>
        <translation>stéréo mixée</translation>
    </message>
    <message>
        <source>left stereo channel</source>
        <translation>canal stéréo gauche</translation>
    </message>
    <message>
        <source>right stereo channel</source>
        <translation>canal stéréo droit</translation>
    </message>
    <message>
        <source>Audio left; EGG right</source>
        <translation>Audio à gauche ; EGG à droite</translation>
    </message>
    <message>
        <source>EGG left; Audio right</source>
        <translation>EGG à gauche ; audio à droite</translation>
    </message>
    <message>
        <source>Display %1</source>
        <translation>Afficher %1</translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation>Enregistrer %1</translation>
    </message>
    <message>
        <source>Select temp folder</source>
        <translation>Choisir le dossier temporaire</translation>
    </message>
    <message>
        <source>The selected temp folder &apos;%s&apos; does not exist.
Would you like to create it?</source>
        <translation>Le dossier temporaire choisi « %s » n&apos;existe pas.
Voulez-vous le créer ?</translation>
    </message>
    <message>
        <source>Could not create the folder &apos;%s&apos;. Please select another folder.</source>
        <translation>Impossible de créer le dossier « %s ». Veuillez choisir un autre dossier.</translation>
    </message>
    <message>
        <source>The selected recording format is not supported by your soundcard.
Please select a different format.</source>
        <translation>Le format d&apos;enregistrement choisi n&apos;est pas pris en charge par votre carte son.
Veuillez choisir un autre format.</translation>
    </message>
    <message>
        <source>Pure Sine Wave</source>
        <translation>Sinusoïde pure</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangulaire</translation>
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
        <translation>Dolph-Tchebychev</translation>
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
        <translation>Gaussienne</translation>
    </message>
    <message>
        <source>(%i points per transform)</source>
        <translation>(%i points par transformée)</translation>
    </message>
    <message>
        <source>%1 ms, %2 samples</source>
        <translation>%1 ms, %2 échantillons</translation>
    </message>
    <message>
        <source>Helmholtz (C2-C,c-c5, Concert A = a1)</source>
        <translation>Helmholtz (C2-C,c-c5, La du diapason = a1)</translation>
    </message>
    <message>
        <source>Scientific (C0-C7, Concert A = A4)</source>
        <translation>Scientifique (C0-C7, La du diapason = A4)</translation>
    </message>
    <message>
        <source>Piano with 88 Keys (A1-C88, Concert A = A49)</source>
        <translation>Piano à 88 touches (A1-C88, La du diapason = A49)</translation>
    </message>
    <message>
        <source>Solfège - do re mi fa sol la si</source>
        <translation>Solfège - do ré mi fa sol la si</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Forme d&apos;onde</translation>
    </message>
    <message>
        <source>Waveform uses Decibel</source>
        <translation>Forme d&apos;onde en décibels</translation>
    </message>
    <message>
        <source>Use symmetric waveform</source>
        <translation>Forme d&apos;onde symétrique</translation>
    </message>
    <message>
        <source>Scales</source>
        <translation>Échelles</translation>
    </message>
    <message>
        <source>Use vertical scale labels</source>
        <translation>Étiquettes d&apos;échelle verticales</translation>
    </message>
    <message>
        <source>Show only scale units (such as Hz or dB)</source>
        <translation>N&apos;afficher que les unités d&apos;échelle (comme Hz ou dB)</translation>
    </message>
    <message>
        <source>Markers</source>
        <translation>Marqueurs</translation>
    </message>
    <message>
        <source>Draw marker heads on timeline</source>
        <translation>Dessiner les têtes de marqueurs sur la ligne temporelle</translation>
    </message>
    <message>
        <source>Show markers above spectrogram.</source>
        <translation>Afficher les marqueurs au-dessus du spectrogramme.</translation>
    </message>
    <message>
        <source>Initial Time Range (in seconds)</source>
        <translation>Plage temporelle initiale (en secondes)</translation>
    </message>
    <message>
        <source>Fixed Timeline Range (in minutes)</source>
        <translation>Plage fixe de la ligne temporelle (en minutes)</translation>
    </message>
    <message>
        <source>Initial number of note sliders</source>
        <translation>Nombre initial de curseurs de notes</translation>
    </message>
    <message>
        <source>Show Timeline on top</source>
        <translation>Ligne temporelle en haut</translation>
    </message>
    <message>
        <source>Decibel distance for background lines on spectrum</source>
        <translation>Écart en décibels des lignes de fond du spectre</translation>
    </message>
    <message>
        <source>Decibel range of normalized spectrum</source>
        <translation>Plage en décibels du spectre normalisé</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Insert silence after each take (in seconds)</source>
        <translation>Insérer du silence après chaque prise (en secondes)</translation>
    </message>
    <message>
        <source>Automatically start recording when program starts</source>
        <translation>Démarrer l&apos;enregistrement au lancement du programme</translation>
    </message>
    <message>
        <source>Clear recording after this many minutes and start over</source>
        <translation>Effacer l&apos;enregistrement après ce nombre de minutes et recommencer</translation>
    </message>
    <message>
        <source>Signal Generator</source>
        <translation>Générateur de signal</translation>
    </message>
    <message>
        <source>Play signal while recording</source>
        <translation>Jouer le signal pendant l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Wave Output Device</source>
        <translation>Périphérique de sortie audio</translation>
    </message>
    <message>
        <source>Frequency (Hz)</source>
        <translation>Fréquence (Hz)</translation>
    </message>
    <message>
        <source>Signal Phase Ratio</source>
        <translation>Rapport de phase du signal</translation>
    </message>
    <message>
        <source>Cursor Lines</source>
        <translation>Lignes du curseur</translation>
    </message>
    <message>
        <source>Show Time Cursor Line</source>
        <translation>Afficher la ligne du curseur temporel</translation>
    </message>
    <message>
        <source>Show Playback Cursor Line</source>
        <translation>Afficher la ligne du curseur de lecture</translation>
    </message>
    <message>
        <source>Show Frequency Cursor Line</source>
        <translation>Afficher la ligne du curseur de fréquence</translation>
    </message>
    <message>
        <source>Show Intensity Cursor Line</source>
        <translation>Afficher la ligne du curseur d&apos;intensité</translation>
    </message>
    <message>
        <source>Show time range on crosshair</source>
        <translation>Afficher la plage temporelle sur le réticule</translation>
    </message>
    <message>
        <source>Vowel Chart</source>
        <translation>Diagramme vocalique</translation>
    </message>
    <message>
        <source>fR1 Min (Hz)</source>
        <translation>fR1 min (Hz)</translation>
    </message>
    <message>
        <source>fR1 Max (Hz)</source>
        <translation>fR1 max (Hz)</translation>
    </message>
    <message>
        <source>fR2 Min (Hz)</source>
        <translation>fR2 min (Hz)</translation>
    </message>
    <message>
        <source>fR2 Max (Hz)</source>
        <translation>fR2 max (Hz)</translation>
    </message>
    <message>
        <source>Show harmonic vowels</source>
        <translation>Afficher les voyelles harmoniques</translation>
    </message>
    <message>
        <source>Audio Performance</source>
        <translation>Performances audio</translation>
    </message>
    <message>
        <source>Enable WASAPI Audio API</source>
        <translation>Activer l&apos;API audio WASAPI</translation>
    </message>
    <message>
        <source>Recording Latency (ms)</source>
        <translation>Latence d&apos;enregistrement (ms)</translation>
    </message>
    <message>
        <source>File Playback Latency (ms)</source>
        <translation>Latence de lecture des fichiers (ms)</translation>
    </message>
    <message>
        <source>Fade-In/Out Duration (ms)</source>
        <translation>Durée des fondus (ms)</translation>
    </message>
    <message>
        <source>Sound Generator</source>
        <translation>Générateur de sons</translation>
    </message>
    <message>
        <source>Playback Latency (ms)</source>
        <translation>Latence de lecture (ms)</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Reopen last session at startup</source>
        <translation>Rouvrir la dernière session au démarrage</translation>
    </message>
    <message>
        <source>Number of uncompressed files to cache</source>
        <translation>Nombre de fichiers décompressés en cache</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Rechercher automatiquement les mises à jour</translation>
    </message>
    <message>
        <source>Input Level Meter</source>
        <translation>Indicateur de niveau d&apos;entrée</translation>
    </message>
    <message>
        <source>Enable monitoring</source>
        <translation>Activer la surveillance</translation>
    </message>
    <message>
        <source>Displayed range (in dB)</source>
        <translation>Plage affichée (en dB)</translation>
    </message>
    <message>
        <source>Max. updates per second</source>
        <translation>Mises à jour max. par seconde</translation>
    </message>
    <message>
        <source>Peak History (seconds)</source>
        <translation>Historique des crêtes (secondes)</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Polices</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Display Singing Voice Ranges</source>
        <translation>Afficher les tessitures vocales</translation>
    </message>
    <message>
        <source>Display staff lines and clef</source>
        <translation>Afficher la portée et la clé</translation>
    </message>
    <message>
        <source>Cent Radius</source>
        <translation>Rayon en cents</translation>
    </message>
    <message>
        <source>Repeat all octaves</source>
        <translation>Répéter toutes les octaves</translation>
    </message>
    <message>
        <source>Show cent distance on Slider labels</source>
        <translation>Afficher l&apos;écart en cents sur les étiquettes des curseurs</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Period plus octave</source>
        <translation>Période plus octave</translation>
    </message>
    <message>
        <source>Octave</source>
        <translation>Octave</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>The keyboard shortcut &quot;%1&quot; is already used by &quot;%2&quot;.
Assign it to &quot;%3&quot; instead?</source>
        <translation>Le raccourci clavier « %1 » est déjà utilisé par « %2 ».
L&apos;attribuer plutôt à « %3 » ?</translation>
    </message>
    <message>
        <source>Saving file</source>
        <translation>Enregistrement du fichier</translation>
    </message>
    <message>
        <source>Opening file</source>
        <translation>Ouverture du fichier</translation>
    </message>
    <message>
        <source>No Spectral Peaks found.</source>
        <translation>Aucun pic spectral trouvé.</translation>
    </message>
    <message>
        <source>%1 updates / second (%2 ms, %3 samples)</source>
        <translation>%1 mises à jour / seconde (%2 ms, %3 échantillons)</translation>
    </message>
    <message>
        <source>Internal software synthesizer</source>
        <translation>Synthétiseur logiciel interne</translation>
    </message>
    <message>
        <source>File is empty.</source>
        <translation>Le fichier est vide.</translation>
    </message>
    <message>
        <source>Please change the channel display to &quot;L:Audio R:EGG&quot; or &quot;L:EGG R:Audio&quot; to view EGG content.</source>
        <translation>Veuillez régler l&apos;affichage des canaux sur « L:Audio R:EGG » ou « L:EGG R:Audio » pour voir le contenu EGG.</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>n/d</translation>
    </message>
    <message>
        <source>Mean Pitch:</source>
        <translation>Hauteur moyenne :</translation>
    </message>
    <message>
        <source>Mean Pitch at pos:</source>
        <translation>Hauteur moyenne à la pos. :</translation>
    </message>
    <message>
        <source>Mean Vibrato Rate:</source>
        <translation>Taux de vibrato moyen :</translation>
    </message>
    <message>
        <source>Mean Vibrato Extent:</source>
        <translation>Amplitude de vibrato moyenne :</translation>
    </message>
    <message>
        <source>Vibrato Rate:</source>
        <translation>Taux de vibrato :</translation>
    </message>
    <message>
        <source>Vibrato Extent:</source>
        <translation>Amplitude du vibrato :</translation>
    </message>
    <message>
        <source>Vibrato Jitter:</source>
        <translation>Jitter du vibrato :</translation>
    </message>
    <message>
        <source>Vibrato Shimmer</source>
        <translation>Shimmer du vibrato</translation>
    </message>
</context>
<context>
    <name>SystemCheckDialog</name>
    <message>
        <source>Checking the devices</source>
        <translation>Vérification des périphériques</translation>
    </message>
    <message>
        <source>Recording test %1 of %2</source>
        <translation>Test d&apos;enregistrement %1 sur %2</translation>
    </message>
    <message>
        <source>System Check</source>
        <translation>Vérification du système</translation>
    </message>
    <message>
        <source>&lt;p&gt;Tools that measure how well this computer handles real-time audio and video.&lt;/p&gt;&lt;p&gt;Only needed when technical support asks for it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Outils qui mesurent la capacité de cet ordinateur à traiter l&apos;audio et la vidéo en temps réel.&lt;/p&gt;&lt;p&gt;Nécessaire seulement si l&apos;assistance technique le demande.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Intro</source>
        <translation>Introduction</translation>
    </message>
    <message>
        <source>Benchmarks:</source>
        <translation>Tests de performance :</translation>
    </message>
    <message>
        <source>CPU Benchmark</source>
        <translation>Test de performance du processeur</translation>
    </message>
    <message>
        <source>Input Devices:</source>
        <translation>Périphériques d&apos;entrée :</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Durée :</translation>
    </message>
    <message>
        <source>Recording Timing</source>
        <translation>Synchronisation de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Run Tests</source>
        <translation>Lancer les tests</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>mono</source>
        <translation>mono</translation>
    </message>
    <message>
        <source>stereo</source>
        <translation>stéréo</translation>
    </message>
</context>
<context>
    <name>TextViewer</name>
    <message>
        <source>Text Viewer</source>
        <translation>Visionneuse de texte</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorDialogBase</name>
    <message>
        <source>Fundamental &amp;&amp; Overtones</source>
        <translation>Fondamentale &amp;&amp; harmoniques</translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation>Modulation</translation>
    </message>
    <message>
        <source>Resonances</source>
        <translation>Résonances</translation>
    </message>
    <message>
        <source>Generate Sound</source>
        <translation>Générer le son</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Profil :</translation>
    </message>
    <message>
        <source>Load a predefined or saved settings profile.</source>
        <translation>Charger un profil de réglages prédéfini ou enregistré.</translation>
    </message>
    <message>
        <source>Saved Profiles</source>
        <translation>Profils enregistrés</translation>
    </message>
    <message>
        <source>Manage Profile</source>
        <translation>Gérer le profil</translation>
    </message>
    <message>
        <source>Reload the last selected profile.</source>
        <translation>Recharger le dernier profil choisi.</translation>
    </message>
    <message>
        <source>Transparency:</source>
        <translation>Transparence :</translation>
    </message>
    <message>
        <source>Make the Sound Generator transparent.</source>
        <translation>Rendre le générateur de sons transparent.</translation>
    </message>
    <message>
        <source>Set the amount of transparency for the Sound Generator.</source>
        <translation>Régler le degré de transparence du générateur de sons.</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Durée :</translation>
    </message>
    <message>
        <source>Specify the duration of the generated sound.</source>
        <translation>Indiquer la durée du son généré.</translation>
    </message>
    <message>
        <source>Live playback</source>
        <translation>Lecture en direct</translation>
    </message>
    <message>
        <source>Play the sound as soon as it is generated.</source>
        <translation>Jouer le son dès qu&apos;il est généré.</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Générer</translation>
    </message>
    <message>
        <source>Generate the sound and append it to the recording.</source>
        <translation>Générer le son et l&apos;ajouter à l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Is read-only</source>
        <translation>En lecture seule</translation>
    </message>
    <message>
        <source>Import / Export…</source>
        <translation>Importer / exporter…</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Reload &quot;%1&quot;</source>
        <translation>Recharger « %1 »</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; contains resonances that will overwrite your current ones.</source>
        <translation>Le profil « %1 » contient des résonances qui remplaceront vos résonances actuelles.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Que voulez-vous faire ?</translation>
    </message>
    <message>
        <source>Keep current</source>
        <translation>Garder les actuelles</translation>
    </message>
    <message>
        <source>Load from profile</source>
        <translation>Charger depuis le profil</translation>
    </message>
    <message>
        <source>Save current settings into a profile</source>
        <translation>Enregistrer les réglages actuels dans un profil</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorFundamental</name>
    <message>
        <source>Constant Pitch</source>
        <translation>Hauteur constante</translation>
    </message>
    <message>
        <source>Single Step</source>
        <translation>Un seul pas</translation>
    </message>
    <message>
        <source>Use note sliders</source>
        <translation>Utiliser les curseurs de notes</translation>
    </message>
    <message>
        <source>Major triad</source>
        <translation>Accord parfait majeur</translation>
    </message>
    <message>
        <source>Major scale</source>
        <translation>Gamme majeure</translation>
    </message>
    <message>
        <source>Minor triad</source>
        <translation>Accord parfait mineur</translation>
    </message>
    <message>
        <source>Minor scale</source>
        <translation>Gamme mineure</translation>
    </message>
    <message>
        <source>Fifth + Fourth</source>
        <translation>Quinte + quarte</translation>
    </message>
    <message>
        <source>Intervals</source>
        <translation>Intervalles</translation>
    </message>
    <message>
        <source>Sweep (linear)</source>
        <translation>Glissando (linéaire)</translation>
    </message>
    <message>
        <source>Sweep (log)</source>
        <translation>Glissando (log)</translation>
    </message>
    <message>
        <source>Semitone steps</source>
        <translation>Pas de demi-ton</translation>
    </message>
    <message>
        <source>Click Track</source>
        <translation>Piste de clics</translation>
    </message>
    <message>
        <source>Match harmonics of current spectrum</source>
        <translation>Reproduire les harmoniques du spectre courant</translation>
    </message>
    <message>
        <source>Resonances are applied</source>
        <translation>Les résonances sont appliquées</translation>
    </message>
    <message>
        <source>Read the notes from your note sliders into the list below, and use them as the pitch sequence for playback.</source>
        <translation>Lire les notes de vos curseurs de notes dans la liste ci-dessous et les utiliser comme suite de hauteurs pour la lecture.</translation>
    </message>
    <message>
        <source>Fundamental &amp; Overtones</source>
        <translation>Fondamentale et harmoniques</translation>
    </message>
    <message>
        <source>The waveform the sound is built from.</source>
        <translation>La forme d&apos;onde à partir de laquelle le son est construit.</translation>
    </message>
    <message>
        <source>White Noise (Breathiness):</source>
        <translation>Bruit blanc (souffle) :</translation>
    </message>
    <message>
        <source>Amount of white noise, for example to simulate a breathy voice.</source>
        <translation>Quantité de bruit blanc, par exemple pour simuler une voix soufflée.</translation>
    </message>
    <message>
        <source>Fundamental:</source>
        <translation>Fondamentale :</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Select the movement of the pitch between the &lt;b&gt;from&lt;/b&gt; and the &lt;b&gt;to&lt;/b&gt; note.</source>
        <translation>Choisir le mouvement de la hauteur entre la note &lt;b&gt;de&lt;/b&gt; et la note &lt;b&gt;à&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Smoothness:</source>
        <translation>Douceur :</translation>
    </message>
    <message>
        <source>How gradually the pitch moves from one note to the next.</source>
        <translation>Progressivité du passage de la hauteur d&apos;une note à la suivante.</translation>
    </message>
    <message>
        <source>Load from Note Sliders</source>
        <translation>Charger depuis les curseurs de notes</translation>
    </message>
    <message>
        <source>Return to start</source>
        <translation>Retour au départ</translation>
    </message>
    <message>
        <source>Move back to the &lt;b&gt;from&lt;/b&gt; note after reaching the &lt;b&gt;to&lt;/b&gt; note.</source>
        <translation>Revenir à la note &lt;b&gt;de&lt;/b&gt; après avoir atteint la note &lt;b&gt;à&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>from:</source>
        <translation>de :</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>à :</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Note :</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Fréquence :</translation>
    </message>
    <message>
        <source>Set note from which the pitch movement starts.</source>
        <translation>Définir la note où commence le mouvement de hauteur.</translation>
    </message>
    <message>
        <source>Set the note where the pitch movement ends.</source>
        <translation>Définir la note où finit le mouvement de hauteur.</translation>
    </message>
    <message>
        <source>Set the frequency where the pitch movement starts.</source>
        <translation>Définir la fréquence où commence le mouvement de hauteur.</translation>
    </message>
    <message>
        <source>Set the frequency where the pitch movement ends.</source>
        <translation>Définir la fréquence où finit le mouvement de hauteur.</translation>
    </message>
    <message>
        <source>Swap from and to</source>
        <translation>Permuter de et à</translation>
    </message>
    <message>
        <source>One octave</source>
        <translation>Une octave</translation>
    </message>
    <message>
        <source>The pitch movement spans exactly one octave.</source>
        <translation>Le mouvement de hauteur couvre exactement une octave.</translation>
    </message>
    <message>
        <source>Add slider for each note</source>
        <translation>Ajouter un curseur par note</translation>
    </message>
    <message>
        <source>Insert a note slider for each generated note.</source>
        <translation>Insérer un curseur de note pour chaque note générée.</translation>
    </message>
    <message>
        <source>Tempo (Beats per Minute):</source>
        <translation>Tempo (battements par minute) :</translation>
    </message>
    <message>
        <source>Beats per Measure:</source>
        <translation>Temps par mesure :</translation>
    </message>
    <message>
        <source>Minimum Click Duration:</source>
        <translation>Durée minimale du clic :</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>Harmoniques</translation>
    </message>
    <message>
        <source>Number of overtones: from 1 (the fundamental only) to all below the maximum frequency.</source>
        <translation>Nombre d&apos;harmoniques : de 1 (la fondamentale seule) à toutes celles sous la fréquence maximale.</translation>
    </message>
    <message>
        <source>Distance or ratio between successive overtones.</source>
        <translation>Distance ou rapport entre harmoniques successives.</translation>
    </message>
    <message>
        <source>Intensity change between successive overtones, in dB. 0: all equally loud; negative: higher overtones are quieter.</source>
        <translation>Variation d&apos;intensité entre harmoniques successives, en dB. 0 : toutes aussi fortes ; négatif : les harmoniques aiguës sont plus faibles.</translation>
    </message>
    <message>
        <source>Specify the change of intensity (in dB) of successive overtones.</source>
        <translation>Indiquer la variation d&apos;intensité (en dB) des harmoniques successives.</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>Nombre :</translation>
    </message>
    <message>
        <source>Spacing:</source>
        <translation>Espacement :</translation>
    </message>
    <message>
        <source>Amplitude:</source>
        <translation>Amplitude :</translation>
    </message>
    <message>
        <source>Sine Wave</source>
        <translation>Sinusoïde</translation>
    </message>
    <message>
        <source>White Noise</source>
        <translation>Bruit blanc</translation>
    </message>
    <message>
        <source>Specify max amount:</source>
        <translation>Indiquer la quantité max :</translation>
    </message>
    <message>
        <source>Up to maximum</source>
        <translation>Jusqu&apos;au maximum</translation>
    </message>
    <message>
        <source>Up to frequency:</source>
        <translation>Jusqu&apos;à la fréquence :</translation>
    </message>
    <message>
        <source>Harmonic Series</source>
        <translation>Série harmonique</translation>
    </message>
    <message>
        <source>Octaves</source>
        <translation>Octaves</translation>
    </message>
    <message>
        <source>Multiply by:</source>
        <translation>Multiplier par :</translation>
    </message>
    <message>
        <source>Fundamental factor:</source>
        <translation>Facteur de la fondamentale :</translation>
    </message>
    <message>
        <source>Tilt (dB/Octave):</source>
        <translation>Pente (dB/octave) :</translation>
    </message>
    <message>
        <source>dB/Overtone:</source>
        <translation>dB/harmonique :</translation>
    </message>
    <message>
        <source>Half intensity/Octave</source>
        <translation>Moitié d&apos;intensité/octave</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Plat</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Strong click:</source>
        <translation>Clic fort :</translation>
    </message>
    <message>
        <source>Weak click:</source>
        <translation>Clic faible :</translation>
    </message>
    <message>
        <source>Add overtones up to this frequency (or half the sampling rate, whichever is lower).</source>
        <translation>Ajouter des harmoniques jusqu&apos;à cette fréquence (ou jusqu&apos;à la moitié de la fréquence d&apos;échantillonnage si elle est plus basse).</translation>
    </message>
    <message>
        <source>&lt;p&gt;A factor of 2.0 gives octaves.&lt;/p&gt;&lt;p&gt;&lt;code&gt;frequency(n)&amp;nbsp;=&amp;nbsp;factor*frequency(n-1)&lt;/code&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Un facteur de 2,0 donne des octaves.&lt;/p&gt;&lt;p&gt;&lt;code&gt;frequency(n)&amp;nbsp;=&amp;nbsp;factor*frequency(n-1)&lt;/code&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A factor of 1.0 gives the harmonic series.&lt;/p&gt;&lt;p&gt;&lt;code&gt;frequency(n)&amp;nbsp;=&amp;nbsp;n*factor*fundamental&lt;/code&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Un facteur de 1,0 donne la série harmonique.&lt;/p&gt;&lt;p&gt;&lt;code&gt;frequency(n)&amp;nbsp;=&amp;nbsp;n*factor*fundamental&lt;/code&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Create some note sliders, then click &quot;Load from note sliders&quot; to import them.</source>
        <translation>Créez quelques curseurs de notes, puis cliquez sur « Charger depuis les curseurs de notes » pour les importer.</translation>
    </message>
    <message>
        <source>Match harmonics</source>
        <translation>Reproduire les harmoniques</translation>
    </message>
    <message>
        <source>To match the harmonics, show the spectrum and place the cursor on a pitch.</source>
        <translation>Pour reproduire les harmoniques, affichez le spectre et placez le curseur sur une hauteur.</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorModulation</name>
    <message>
        <source>Apply modifiers to the pitch of the generated sound.</source>
        <translation>Appliquer des modificateurs à la hauteur du son généré.</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Appliquer une &lt;b&gt;irrégularité&lt;/b&gt; à la &lt;b&gt;hauteur&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Appliquer une &lt;b&gt;sinusoïde&lt;/b&gt; à la &lt;b&gt;hauteur&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply modifiers to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Appliquer des modificateurs à la &lt;b&gt;fréquence&lt;/b&gt; de&lt;br/&gt;la &lt;b&gt;sinusoïde&lt;/b&gt; appliquée à la &lt;b&gt;hauteur&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Appliquer une &lt;b&gt;rampe&lt;/b&gt; à la &lt;b&gt;fréquence&lt;/b&gt; de&lt;br/&gt;la &lt;b&gt;sinusoïde&lt;/b&gt; appliquée à la &lt;b&gt;hauteur&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Appliquer une &lt;b&gt;irrégularité&lt;/b&gt; à la &lt;b&gt;fréquence&lt;/b&gt; de&lt;br/&gt;la &lt;b&gt;sinusoïde&lt;/b&gt; appliquée à la &lt;b&gt;hauteur&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Appliquer une &lt;b&gt;sinusoïde&lt;/b&gt; à la &lt;b&gt;fréquence&lt;/b&gt; de&lt;br/&gt;la &lt;b&gt;sinusoïde&lt;/b&gt; appliquée à la &lt;b&gt;hauteur&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply modifiers to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Appliquer des modificateurs à l&apos;&lt;b&gt;amplitude&lt;/b&gt; de&lt;br/&gt;la &lt;b&gt;sinusoïde&lt;/b&gt; appliquée à la &lt;b&gt;hauteur&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Appliquer une &lt;b&gt;rampe&lt;/b&gt; à l&apos;&lt;b&gt;amplitude&lt;/b&gt; de&lt;br/&gt;la &lt;b&gt;sinusoïde&lt;/b&gt; appliquée à la &lt;b&gt;hauteur&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Appliquer une &lt;b&gt;irrégularité&lt;/b&gt; à l&apos;&lt;b&gt;amplitude&lt;/b&gt; de&lt;br/&gt;la &lt;b&gt;sinusoïde&lt;/b&gt; appliquée à la &lt;b&gt;hauteur&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Appliquer une &lt;b&gt;sinusoïde&lt;/b&gt; à l&apos;&lt;b&gt;amplitude&lt;/b&gt; de&lt;br/&gt;la &lt;b&gt;sinusoïde&lt;/b&gt; appliquée à la &lt;b&gt;hauteur&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>How the volume of the generated sound is normalized.</source>
        <translation>Comment le volume du son généré est normalisé.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Appliquer une &lt;b&gt;rampe&lt;/b&gt; au &lt;b&gt;volume&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Appliquer une &lt;b&gt;irrégularité&lt;/b&gt; au &lt;b&gt;volume&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Appliquer une &lt;b&gt;sinusoïde&lt;/b&gt; au &lt;b&gt;volume&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply modifiers to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Appliquer des modificateurs à la &lt;b&gt;fréquence&lt;/b&gt; de&lt;br/&gt;la &lt;b&gt;sinusoïde&lt;/b&gt; appliquée au &lt;b&gt;volume&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Appliquer une &lt;b&gt;rampe&lt;/b&gt; à la &lt;b&gt;fréquence&lt;/b&gt; de&lt;br/&gt;la &lt;b&gt;sinusoïde&lt;/b&gt; appliquée au &lt;b&gt;volume&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Appliquer une &lt;b&gt;irrégularité&lt;/b&gt; à la &lt;b&gt;fréquence&lt;/b&gt; de&lt;br/&gt;la &lt;b&gt;sinusoïde&lt;/b&gt; appliquée au &lt;b&gt;volume&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Appliquer une &lt;b&gt;sinusoïde&lt;/b&gt; à la &lt;b&gt;fréquence&lt;/b&gt; de&lt;br/&gt;la &lt;b&gt;sinusoïde&lt;/b&gt; appliquée au &lt;b&gt;volume&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply modifiers to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Appliquer des modificateurs à l&apos;&lt;b&gt;amplitude&lt;/b&gt; de&lt;br/&gt;la &lt;b&gt;sinusoïde&lt;/b&gt; appliquée au &lt;b&gt;volume&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Appliquer une &lt;b&gt;rampe&lt;/b&gt; à l&apos;&lt;b&gt;amplitude&lt;/b&gt; de&lt;br/&gt;la &lt;b&gt;sinusoïde&lt;/b&gt; appliquée au &lt;b&gt;volume&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Appliquer une &lt;b&gt;irrégularité&lt;/b&gt; à l&apos;&lt;b&gt;amplitude&lt;/b&gt; de&lt;br/&gt;la &lt;b&gt;sinusoïde&lt;/b&gt; appliquée au &lt;b&gt;volume&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Appliquer une &lt;b&gt;sinusoïde&lt;/b&gt; à l&apos;&lt;b&gt;amplitude&lt;/b&gt; de&lt;br/&gt;la &lt;b&gt;sinusoïde&lt;/b&gt; appliquée au &lt;b&gt;volume&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Straight line</source>
        <translation>Ligne droite</translation>
    </message>
    <message>
        <source>Bell curve</source>
        <translation>Courbe en cloche</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Paliers</translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation>Modulation</translation>
    </message>
    <message>
        <source>Modifiers:</source>
        <translation>Modificateurs :</translation>
    </message>
    <message>
        <source>uncheck all</source>
        <translation>tout décocher</translation>
    </message>
    <message>
        <source>Check a modifier to apply it to the generated sound, and select it to change its settings.</source>
        <translation>Cochez un modificateur pour l&apos;appliquer au son généré, et sélectionnez-le pour modifier ses réglages.</translation>
    </message>
    <message>
        <source>Frequency of the generated coherent noise.</source>
        <translation>Fréquence du bruit cohérent généré.</translation>
    </message>
    <message>
        <source>Maximum change caused by the noise: in cents for a frequency (1 octave = 1200 cents), in percent for an amplitude.</source>
        <translation>Variation maximale causée par le bruit : en cents pour une fréquence (1 octave = 1200 cents), en pourcentage pour une amplitude.</translation>
    </message>
    <message>
        <source>Number of overtones of the noise, for example to combine low and high frequency noise.</source>
        <translation>Nombre d&apos;harmoniques du bruit, par exemple pour combiner un bruit grave et un bruit aigu.</translation>
    </message>
    <message>
        <source>Frequency ratio of successive overtones, like &lt;b&gt;multiply by&lt;/b&gt; for the fundamental.</source>
        <translation>Rapport de fréquence entre harmoniques successives, comme &lt;b&gt;multiplier par&lt;/b&gt; pour la fondamentale.</translation>
    </message>
    <message>
        <source>Intensity change from one noise overtone to the next, in dB, like &lt;b&gt;dB / Overtone&lt;/b&gt; for the fundamental.</source>
        <translation>Variation d&apos;intensité d&apos;une harmonique du bruit à la suivante, en dB, comme &lt;b&gt;dB / harmonique&lt;/b&gt; pour la fondamentale.</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Fréquence :</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Étendue :</translation>
    </message>
    <message>
        <source>Overtones:</source>
        <translation>Harmoniques :</translation>
    </message>
    <message>
        <source>Lacunarity:</source>
        <translation>Lacunarité :</translation>
    </message>
    <message>
        <source>dB Delta:</source>
        <translation>Delta dB :</translation>
    </message>
    <message>
        <source>Frequency of the generated sine wave.</source>
        <translation>Fréquence de la sinusoïde générée.</translation>
    </message>
    <message>
        <source>Amplitude:</source>
        <translation>Amplitude :</translation>
    </message>
    <message>
        <source>Select the movement of the gradient curve between the &lt;b&gt;from&lt;/b&gt; and the &lt;b&gt;to&lt;/b&gt; values.</source>
        <translation>Choisir le mouvement de la courbe de rampe entre les valeurs &lt;b&gt;de&lt;/b&gt; et &lt;b&gt;à&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Return to start</source>
        <translation>Retour au départ</translation>
    </message>
    <message>
        <source>Move back to the &lt;b&gt;from&lt;/b&gt; value after reaching the &lt;b&gt;to&lt;/b&gt; value.</source>
        <translation>Revenir à la valeur &lt;b&gt;de&lt;/b&gt; après avoir atteint la valeur &lt;b&gt;à&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Lin (%)</source>
        <translation>Lin (%)</translation>
    </message>
    <message>
        <source>Linear: percent of the value; 100% leaves it unchanged.</source>
        <translation>Linéaire : pourcentage de la valeur ; 100 % la laisse inchangée.</translation>
    </message>
    <message>
        <source>Logarithmic: dB for the volume, cents for a frequency.</source>
        <translation>Logarithmique : dB pour le volume, cents pour une fréquence.</translation>
    </message>
    <message>
        <source>Set the value where the gradient curve starts.</source>
        <translation>Définir la valeur où commence la courbe de rampe.</translation>
    </message>
    <message>
        <source>Set the value where the gradient curve ends.</source>
        <translation>Définir la valeur où finit la courbe de rampe.</translation>
    </message>
    <message>
        <source>Swap from and to</source>
        <translation>Permuter de et à</translation>
    </message>
    <message>
        <source>Steps:</source>
        <translation>Paliers :</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <source>The size of each step, in the unit of &lt;b&gt;from&lt;/b&gt; and &lt;b&gt;to&lt;/b&gt;.</source>
        <translation>La taille de chaque palier, dans l&apos;unité de &lt;b&gt;de&lt;/b&gt; et &lt;b&gt;à&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Échelle :</translation>
    </message>
    <message>
        <source>from:</source>
        <translation>de :</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>à :</translation>
    </message>
    <message>
        <source>Effective Range:</source>
        <translation>Plage effective :</translation>
    </message>
    <message>
        <source>Normalize before resonance filters</source>
        <translation>Normaliser avant les filtres de résonance</translation>
    </message>
    <message>
        <source>Compare resonance settings by their relative strength. Start with a low level, such as -40 dB, to avoid clipping.</source>
        <translation>Comparer les réglages de résonance par leur force relative. Commencez avec un niveau bas, comme -40 dB, pour éviter la saturation.</translation>
    </message>
    <message>
        <source>Normalize after resonance filters</source>
        <translation>Normaliser après les filtres de résonance</translation>
    </message>
    <message>
        <source>Don&apos;t normalize</source>
        <translation>Ne pas normaliser</translation>
    </message>
    <message>
        <source>Target level of the normalization, in dB.</source>
        <translation>Niveau cible de la normalisation, en dB.</translation>
    </message>
    <message>
        <source>Compress dynamic range</source>
        <translation>Compresser la plage dynamique</translation>
    </message>
    <message>
        <source>Normalize the volume over the interval below.</source>
        <translation>Normaliser le volume sur l&apos;intervalle ci-dessous.</translation>
    </message>
    <message>
        <source>Time over which the volume is normalized: short flattens the volume, long keeps the dynamics.</source>
        <translation>Durée sur laquelle le volume est normalisé : courte, elle aplatit le volume ; longue, elle garde la dynamique.</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Niveau :</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>Intervalle :</translation>
    </message>
    <message>
        <source>Frequency (Pitch)</source>
        <translation>Fréquence (hauteur)</translation>
    </message>
    <message>
        <source>Amplitude (Volume)</source>
        <translation>Amplitude (volume)</translation>
    </message>
    <message>
        <source>Irregularity</source>
        <translation>Irrégularité</translation>
    </message>
    <message>
        <source>Sine Wave</source>
        <translation>Sinusoïde</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Rampe</translation>
    </message>
    <message>
        <source>How far the frequency goes up and down, in cents (1 octave = 1200 cents).</source>
        <translation>Jusqu&apos;où la fréquence monte et descend, en cents (1 octave = 1200 cents).</translation>
    </message>
    <message>
        <source>How far the volume goes up and down, in dB.</source>
        <translation>Jusqu&apos;où le volume monte et descend, en dB.</translation>
    </message>
    <message>
        <source>How far the amplitude goes up and down, in percent.</source>
        <translation>Jusqu&apos;où l&apos;amplitude monte et descend, en pourcentage.</translation>
    </message>
    <message>
        <source>Steps (from pitch):</source>
        <translation>Paliers (selon la hauteur) :</translation>
    </message>
    <message>
        <source>Number of steps is determined by the Fundamental Pitch Type.</source>
        <translation>Le nombre de paliers est déterminé par le type de hauteur fondamentale.</translation>
    </message>
    <message>
        <source>Number of discrete steps in the gradient.</source>
        <translation>Nombre de paliers discrets de la rampe.</translation>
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
        <translation>%1 dB à %2 dB</translation>
    </message>
    <message>
        <source>%1 cent to %2 cent</source>
        <translation>%1 cent à %2 cent</translation>
    </message>
    <message>
        <source>(%1 Hz to %2 Hz)</source>
        <translation>(%1 Hz à %2 Hz)</translation>
    </message>
    <message>
        <source>%1% to %2%</source>
        <translation>%1% à %2%</translation>
    </message>
    <message>
        <source>(%1 to %2 dB)</source>
        <translation>(%1 à %2 dB)</translation>
    </message>
    <message>
        <source>(%1 cent to %2 cent)</source>
        <translation>(%1 cent à %2 cent)</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorProfiles</name>
    <message>
        <source>Imported the profile &quot;%1&quot;.</source>
        <translation>Profil « %1 » importé.</translation>
    </message>
    <message>
        <source>Imported %1 profiles.</source>
        <translation>%1 profils importés.</translation>
    </message>
    <message>
        <source>%1 items were skipped because they already exist.</source>
        <translation>%1 éléments ont été ignorés car ils existent déjà.</translation>
    </message>
    <message>
        <source>Errors:</source>
        <translation>Erreurs :</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Generator Profiles</source>
        <translation>Profils du générateur</translation>
    </message>
    <message>
        <source>Import profiles from a file.</source>
        <translation>Importer des profils depuis un fichier.</translation>
    </message>
    <message>
        <source>Export selected profiles to a file.</source>
        <translation>Exporter les profils sélectionnés dans un fichier.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Open the online manual for this dialog.</source>
        <translation>Ouvrir le manuel en ligne de ce dialogue.</translation>
    </message>
    <message>
        <source>Selected: &quot;%1&quot;</source>
        <translation>Sélection : « %1 »</translation>
    </message>
    <message>
        <source>%1 items selected</source>
        <translation>%1 éléments sélectionnés</translation>
    </message>
    <message>
        <source>No items selected</source>
        <translation>Aucun élément sélectionné</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>Confirmer la suppression</translation>
    </message>
    <message>
        <source>Delete selected %1 profiles?</source>
        <translation>Supprimer les %1 profils sélectionnés ?</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>Supprimer « %1 » ?</translation>
    </message>
    <message>
        <source>Export File</source>
        <translation>Exporter un fichier</translation>
    </message>
    <message>
        <source>Export Profiles</source>
        <translation>Exporter des profils</translation>
    </message>
    <message>
        <source>Import File</source>
        <translation>Importer un fichier</translation>
    </message>
    <message>
        <source>Profile Import</source>
        <translation>Import de profils</translation>
    </message>
    <message>
        <source>No profiles were imported. The file may have been invalid or empty.</source>
        <translation>Aucun profil n&apos;a été importé. Le fichier était peut-être invalide ou vide.</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorResonances</name>
    <message>
        <source>&lt;p&gt;To create resonance path nodes, click the %1 icon, then the &lt;b&gt;Vowel Chart&lt;/b&gt;. Click a node to set its resonances.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pour créer des nœuds du chemin de résonance, cliquez sur l&apos;icône %1, puis sur le &lt;b&gt;diagramme vocalique&lt;/b&gt;. Cliquez sur un nœud pour définir ses résonances.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Match smoothed spectrum</source>
        <translation>Reproduire le spectre lissé</translation>
    </message>
    <message>
        <source>Load default resonances</source>
        <translation>Charger les résonances par défaut</translation>
    </message>
    <message>
        <source>Reset Bandwidths</source>
        <translation>Réinitialiser les largeurs de bande</translation>
    </message>
    <message>
        <source>Reset Gains</source>
        <translation>Réinitialiser les gains</translation>
    </message>
    <message>
        <source>Resonances</source>
        <translation>Résonances</translation>
    </message>
    <message>
        <source>Apply resonances</source>
        <translation>Appliquer les résonances</translation>
    </message>
    <message>
        <source>Filter the generated sound through these resonances.</source>
        <translation>Filtrer le son généré à travers ces résonances.</translation>
    </message>
    <message>
        <source>Show Vowel Chart</source>
        <translation>Afficher le diagramme vocalique</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Ligne temporelle</translation>
    </message>
    <message>
        <source>Selected:</source>
        <translation>Sélection :</translation>
    </message>
    <message>
        <source>(5.0 s)</source>
        <translation>(5,0 s)</translation>
    </message>
    <message>
        <source>Transition Smoothness:</source>
        <translation>Douceur de transition :</translation>
    </message>
    <message>
        <source>How gradually the resonances change from this node to the next.</source>
        <translation>Progressivité du changement des résonances de ce nœud au suivant.</translation>
    </message>
    <message>
        <source>Load Pitch Steps</source>
        <translation>Charger les pas de hauteur</translation>
    </message>
    <message>
        <source>Show resonance curve</source>
        <translation>Afficher la courbe de résonance</translation>
    </message>
    <message>
        <source>Show rulers for the resonances on the Frequency Scale; drag them to change the resonances.</source>
        <translation>Afficher des règles pour les résonances sur l&apos;échelle des fréquences ; faites-les glisser pour modifier les résonances.</translation>
    </message>
    <message>
        <source>Manage Resonances</source>
        <translation>Gérer les résonances</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1s</translation>
    </message>
    <message>
        <source>To use this button, select a stepwise fundamental pitch type.</source>
        <translation>Pour utiliser ce bouton, choisissez un type de hauteur fondamentale par paliers.</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorSettings</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Fréquence d&apos;échantillonnage :</translation>
    </message>
    <message>
        <source>Resonance Intensity Scale</source>
        <translation>Échelle d&apos;intensité des résonances</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Haut :</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Étendue :</translation>
    </message>
</context>
<context>
    <name>TrackpadDialog</name>
    <message>
        <source>Zoom the axis you pinch along: horizontal for time, vertical for frequency, diagonal for both.</source>
        <translation>Zoomer l&apos;axe le long duquel vous pincez : horizontal pour le temps, vertical pour la fréquence, diagonal pour les deux.</translation>
    </message>
    <message>
        <source>Ignore the pinch direction and zoom the primary axis, like the mouse wheel.</source>
        <translation>Ignorer la direction du pincement et zoomer l&apos;axe principal, comme la molette de la souris.</translation>
    </message>
    <message>
        <source>While pinching or scrolling, show an arrow over the view that names what the gesture changes.</source>
        <translation>Pendant le pincement ou le défilement, afficher sur la vue une flèche qui indique ce que le geste modifie.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Pinch sensitivity: %1%</source>
        <translation>Sensibilité du pincement : %1%</translation>
    </message>
    <message>
        <source>Zoom the axis you pinch along</source>
        <translation>Zoomer l&apos;axe le long duquel vous pincez</translation>
    </message>
    <message>
        <source>Hold %1 while pinching to zoom the other axis: a horizontal pinch then zooms the vertical axis, and a vertical pinch the horizontal one.</source>
        <translation>Maintenez %1 en pinçant pour zoomer l&apos;autre axe : un pincement horizontal zoome alors l&apos;axe vertical, et un pincement vertical l&apos;axe horizontal.</translation>
    </message>
    <message>
        <source>Zoom primary axis</source>
        <translation>Zoomer l&apos;axe principal</translation>
    </message>
    <message>
        <source>Hold %1 while pinching to zoom the other axis: frequency on the spectrogram, intensity on the spectrum.</source>
        <translation>Maintenez %1 en pinçant pour zoomer l&apos;autre axe : la fréquence sur le spectrogramme, l&apos;intensité sur le spectre.</translation>
    </message>
</context>
<context>
    <name>TrackpadForm</name>
    <message>
        <source>Trackpad</source>
        <translation>Pavé tactile</translation>
    </message>
    <message>
        <source>Pinch to Zoom</source>
        <translation>Pincer pour zoomer</translation>
    </message>
    <message>
        <source>Pinch to zoom is turned off in System Settings › Trackpad › Scroll &amp; Zoom, so pinching has no effect here.</source>
        <translation>Le pincement pour zoomer est désactivé dans Réglages Système › Trackpad › Défilement et zoom, le pincement n&apos;a donc aucun effet ici.</translation>
    </message>
    <message>
        <source>Directional pinch</source>
        <translation>Pincement directionnel</translation>
    </message>
    <message>
        <source>distinguish vertical, horizontal, and diagonal pinch</source>
        <translation>distinguer les pincements vertical, horizontal et diagonal</translation>
    </message>
    <message>
        <source>Simple pinch</source>
        <translation>Pincement simple</translation>
    </message>
    <message>
        <source>any pinch zooms the primary axis</source>
        <translation>tout pincement zoome l&apos;axe principal</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Sensibilité</translation>
    </message>
    <message>
        <source>100 %</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>Keyboard Modifiers</source>
        <translation>Touches de modification</translation>
    </message>
    <message>
        <source>Pinch</source>
        <translation>Pincement</translation>
    </message>
    <message>
        <source>(no modifier)</source>
        <translation>(sans modificateur)</translation>
    </message>
    <message>
        <source>Zoom the other axis</source>
        <translation>Zoomer l&apos;autre axe</translation>
    </message>
    <message>
        <source>Gesture Help</source>
        <translation>Aide des gestes</translation>
    </message>
    <message>
        <source>Show help overlay</source>
        <translation>Afficher l&apos;aide en surimpression</translation>
    </message>
    <message>
        <source>(also on the Help menu)</source>
        <translation>(aussi dans le menu Aide)</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
</context>
<context>
    <name>TrevalonGraphView</name>
    <message>
        <source>The selected file is read-only and cannot be modified.
Please pick a different name.</source>
        <translation>Le fichier choisi est en lecture seule et ne peut pas être modifié.
Veuillez choisir un autre nom.</translation>
    </message>
    <message>
        <source>Saving as a Project</source>
        <translation>Enregistrement en tant que projet</translation>
    </message>
    <message>
        <source>Your edits are kept in a project, so your original file stays untouched and you can keep editing.</source>
        <translation>Vos modifications sont conservées dans un projet : votre fichier d&apos;origine reste intact et vous pouvez continuer à modifier.</translation>
    </message>
    <message>
        <source>To create a finished video file you can share, use the Export Video command.</source>
        <translation>Pour créer un fichier vidéo fini à partager, utilisez la commande Exporter la vidéo.</translation>
    </message>
    <message>
        <source>To create a finished audio file you can share, use the Export Audio command.</source>
        <translation>Pour créer un fichier audio fini à partager, utilisez la commande Exporter l&apos;audio.</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Ne plus afficher</translation>
    </message>
    <message>
        <source>Wav - uncompressed (*.wav)</source>
        <translation>Wav - non compressé (*.wav)</translation>
    </message>
    <message>
        <source>Flac - lossless compression (*.flac)</source>
        <translation>Flac - compression sans perte (*.flac)</translation>
    </message>
    <message>
        <source>MP3 - lossy compression (*.mp3)</source>
        <translation>MP3 - compression avec perte (*.mp3)</translation>
    </message>
    <message>
        <source>Ogg - lossy compression (*.ogg *.oga)</source>
        <translation>Ogg - compression avec perte (*.ogg *.oga)</translation>
    </message>
</context>
<context>
    <name>UndoRedoMenu</name>
    <message numerus="yes">
        <source>Redo %n action(s)</source>
        <translation>
            <numerusform>Rétablir %n action</numerusform>
            <numerusform>Rétablir %n actions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undo %n action(s)</source>
        <translation>
            <numerusform>Annuler %n action</numerusform>
            <numerusform>Annuler %n actions</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>You are up to date: no newer version is available.</source>
        <translation>Vous êtes à jour : aucune version plus récente n&apos;est disponible.</translation>
    </message>
    <message>
        <source>Version %1 is available. Download it now?</source>
        <translation>La version %1 est disponible. La télécharger maintenant ?</translation>
    </message>
</context>
<context>
    <name>UserContentTranslator</name>
    <message>
        <source>01 Sine Wave</source>
        <translation>01 Sinusoïde</translation>
    </message>
    <message>
        <source>02a Sawtooth Wave</source>
        <translation>02a Dent de scie</translation>
    </message>
    <message>
        <source>02b Smooth Sawtooth Wave</source>
        <translation>02b Dent de scie adoucie</translation>
    </message>
    <message>
        <source>03 Impulse Train</source>
        <translation>03 Train d&apos;impulsions</translation>
    </message>
    <message>
        <source>04 Square Wave</source>
        <translation>04 Onde carrée</translation>
    </message>
    <message>
        <source>05 Stepped Intensity Scale</source>
        <translation>05 Échelle d&apos;intensité par paliers</translation>
    </message>
    <message>
        <source>1 Minimal Toolbar</source>
        <translation>1 Barre d&apos;outils minimale</translation>
    </message>
    <message>
        <source>1.Resonance Frequency</source>
        <translation>1re fréquence de résonance</translation>
    </message>
    <message>
        <source>2 Single Row Toolbar</source>
        <translation>2 Barre d&apos;outils sur une rangée</translation>
    </message>
    <message>
        <source>2.Resonance Frequency</source>
        <translation>2e fréquence de résonance</translation>
    </message>
    <message>
        <source>3 Standard Toolbar</source>
        <translation>3 Barre d&apos;outils standard</translation>
    </message>
    <message>
        <source>3.Resonance Frequency</source>
        <translation>3e fréquence de résonance</translation>
    </message>
    <message>
        <source>4 Full Toolbar</source>
        <translation>4 Barre d&apos;outils complète</translation>
    </message>
    <message>
        <source>All Planetary Tones</source>
        <translation>Tous les sons planétaires</translation>
    </message>
    <message>
        <source>All harmonics have same intensity, to simulate Vocal Fry</source>
        <translation>Toutes les harmoniques ont la même intensité, pour simuler le vocal fry</translation>
    </message>
    <message>
        <source>All toolbars and buttons shown</source>
        <translation>Toutes les barres d&apos;outils et tous les boutons affichés</translation>
    </message>
    <message>
        <source>Alpha Waves</source>
        <translation>Ondes alpha</translation>
    </message>
    <message>
        <source>Alto</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>American vowels</source>
        <translation>Voyelles américaines</translation>
    </message>
    <message>
        <source>Analyze non-harmonic sounds with highest frequency accuracy (Ultra-Narrowband)</source>
        <translation>Analyser les sons non harmoniques avec la plus grande précision fréquentielle (ultra-bande étroite)</translation>
    </message>
    <message>
        <source>Analyze the singing voice with a narrowband spectrum to show the harmonics</source>
        <translation>Analyser la voix chantée avec un spectre à bande étroite pour montrer les harmoniques</translation>
    </message>
    <message>
        <source>Apsides Rotation</source>
        <translation>Rotation des apsides</translation>
    </message>
    <message>
        <source>Basic Waveforms</source>
        <translation>Formes d&apos;onde de base</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Basse</translation>
    </message>
    <message>
        <source>Bio-Rhythm Body</source>
        <translation>Biorythme du corps</translation>
    </message>
    <message>
        <source>Bio-Rhythm Soul</source>
        <translation>Biorythme de l&apos;âme</translation>
    </message>
    <message>
        <source>Black and White</source>
        <translation>Noir et blanc</translation>
    </message>
    <message>
        <source>Black on White Background</source>
        <translation>Noir sur fond blanc</translation>
    </message>
    <message>
        <source>Black on White Background 2</source>
        <translation>Noir sur fond blanc 2</translation>
    </message>
    <message>
        <source>Blue-Dark Orange</source>
        <translation>Bleu-orange foncé</translation>
    </message>
    <message>
        <source>Blue-Green</source>
        <translation>Bleu-vert</translation>
    </message>
    <message>
        <source>Blue-Orange</source>
        <translation>Bleu-orange</translation>
    </message>
    <message>
        <source>Broadband spectrum with very high temporal resolution that emphasizes glottal cycles and formants</source>
        <translation>Spectre à large bande avec une très haute résolution temporelle, qui fait ressortir les cycles glottiques et les formants</translation>
    </message>
    <message>
        <source>Brown-Blue</source>
        <translation>Brun-bleu</translation>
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
        <translation>Cerise</translation>
    </message>
    <message>
        <source>Chiron</source>
        <translation>Chiron</translation>
    </message>
    <message>
        <source>Continuous tone with slight vibrato</source>
        <translation>Son continu avec léger vibrato</translation>
    </message>
    <message>
        <source>Culmination Period</source>
        <translation>Période de culmination</translation>
    </message>
    <message>
        <source>Dark Orange</source>
        <translation>Orange foncé</translation>
    </message>
    <message>
        <source>Default Settings</source>
        <translation>Réglages par défaut</translation>
    </message>
    <message>
        <source>Dolphin</source>
        <translation>Dauphin</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Terre</translation>
    </message>
    <message>
        <source>Earth (OM)</source>
        <translation>Terre (OM)</translation>
    </message>
    <message>
        <source>Earth Tones</source>
        <translation>Sons de la Terre</translation>
    </message>
    <message>
        <source>Earth: Platonic Year</source>
        <translation>Terre : année platonicienne</translation>
    </message>
    <message>
        <source>Earth: Sideric Day</source>
        <translation>Terre : jour sidéral</translation>
    </message>
    <message>
        <source>Earth: Sideric Year (OM)</source>
        <translation>Terre : année sidérale (OM)</translation>
    </message>
    <message>
        <source>Earth: Synodic Day</source>
        <translation>Terre : jour synodique</translation>
    </message>
    <message>
        <source>Earth: Tropical Year</source>
        <translation>Terre : année tropique</translation>
    </message>
    <message>
        <source>Empty vowel chart</source>
        <translation>Diagramme vocalique vide</translation>
    </message>
    <message>
        <source>Eros</source>
        <translation>Éros</translation>
    </message>
    <message>
        <source>Factory Settings</source>
        <translation>Réglages d&apos;usine</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Femme</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Feu</translation>
    </message>
    <message>
        <source>French vowels</source>
        <translation>Voyelles françaises</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Complet</translation>
    </message>
    <message>
        <source>Geomagnetic Field</source>
        <translation>Champ géomagnétique</translation>
    </message>
    <message>
        <source>German vowels</source>
        <translation>Voyelles allemandes</translation>
    </message>
    <message>
        <source>Gongs / Singing Bowls</source>
        <translation>Gongs / bols chantants</translation>
    </message>
    <message>
        <source>Grey-Blue</source>
        <translation>Gris-bleu</translation>
    </message>
    <message>
        <source>High clarity threshold for analyzing speech</source>
        <translation>Seuil de clarté élevé pour l&apos;analyse de la parole</translation>
    </message>
    <message>
        <source>Hopi Heart Tone</source>
        <translation>Son du cœur hopi</translation>
    </message>
    <message>
        <source>Hydrogen Gamma</source>
        <translation>Hydrogène gamma</translation>
    </message>
    <message>
        <source>Inferno</source>
        <translation>Inferno</translation>
    </message>
    <message>
        <source>Infinite harmonics with -6 dB per overtone</source>
        <translation>Harmoniques infinies à -6 dB par harmonique</translation>
    </message>
    <message>
        <source>Infinite harmonics with half intensity per octave</source>
        <translation>Harmoniques infinies à intensité divisée par deux par octave</translation>
    </message>
    <message>
        <source>Italian vowels</source>
        <translation>Voyelles italiennes</translation>
    </message>
    <message>
        <source>Japanese vowels</source>
        <translation>Voyelles japonaises</translation>
    </message>
    <message>
        <source>Jet</source>
        <translation>Jet</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Jupiter</translation>
    </message>
    <message>
        <source>Just the earth tones</source>
        <translation>Seulement les sons de la Terre</translation>
    </message>
    <message>
        <source>Just the moon tones</source>
        <translation>Seulement les sons de la Lune</translation>
    </message>
    <message>
        <source>L/R/J-Technique</source>
        <translation>Technique L/R/J</translation>
    </message>
    <message>
        <source>Lilith</source>
        <translation>Lilith</translation>
    </message>
    <message>
        <source>Linear frequency scale and horizontal spectrum</source>
        <translation>Échelle de fréquences linéaire et spectre horizontal</translation>
    </message>
    <message>
        <source>Logarithmic frequency scale and vertical spectrum</source>
        <translation>Échelle de fréquences logarithmique et spectre vertical</translation>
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
        <translation>Accord parfait majeur</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Homme</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Mercure</translation>
    </message>
    <message>
        <source>Metonic Cycle</source>
        <translation>Cycle de Méton</translation>
    </message>
    <message>
        <source>Minimal</source>
        <translation>Minimal</translation>
    </message>
    <message>
        <source>Minimalistic toolbar with very few buttons</source>
        <translation>Barre d&apos;outils minimaliste avec très peu de boutons</translation>
    </message>
    <message>
        <source>Minor triad (female)</source>
        <translation>Accord parfait mineur (femme)</translation>
    </message>
    <message>
        <source>Minor triad (male)</source>
        <translation>Accord parfait mineur (homme)</translation>
    </message>
    <message>
        <source>Moon Knot</source>
        <translation>Nœud lunaire</translation>
    </message>
    <message>
        <source>Moon Tones</source>
        <translation>Sons de la Lune</translation>
    </message>
    <message>
        <source>Moon: Apsides Rotation</source>
        <translation>Lune : rotation des apsides</translation>
    </message>
    <message>
        <source>Moon: Culmination Period</source>
        <translation>Lune : période de culmination</translation>
    </message>
    <message>
        <source>Moon: Metonic Cycle</source>
        <translation>Lune : cycle de Méton</translation>
    </message>
    <message>
        <source>Moon: Saros Period</source>
        <translation>Lune : cycle de Saros</translation>
    </message>
    <message>
        <source>Moon: Sideric Month</source>
        <translation>Lune : mois sidéral</translation>
    </message>
    <message>
        <source>Moon: Synodic Month</source>
        <translation>Lune : mois synodique</translation>
    </message>
    <message>
        <source>Moving second resonance across harmonic scale</source>
        <translation>Deuxième résonance parcourant la série harmonique</translation>
    </message>
    <message>
        <source>NG-Techn.</source>
        <translation>Techn. NG</translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation>Neptune</translation>
    </message>
    <message>
        <source>OneLine</source>
        <translation>Une ligne</translation>
    </message>
    <message>
        <source>Overtones</source>
        <translation>Harmoniques</translation>
    </message>
    <message>
        <source>Planetary Tones</source>
        <translation>Sons planétaires</translation>
    </message>
    <message>
        <source>Planetary Tones (extended)</source>
        <translation>Sons planétaires (étendu)</translation>
    </message>
    <message>
        <source>Plasma</source>
        <translation>Plasma</translation>
    </message>
    <message>
        <source>Platonic Year</source>
        <translation>Année platonicienne</translation>
    </message>
    <message>
        <source>Pluto</source>
        <translation>Pluton</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>Quickstart</source>
        <translation>Démarrage rapide</translation>
    </message>
    <message>
        <source>Quickstart Toolbar</source>
        <translation>Barre d&apos;outils de démarrage rapide</translation>
    </message>
    <message>
        <source>Rainbow</source>
        <translation>Arc-en-ciel</translation>
    </message>
    <message>
        <source>Rainbow2</source>
        <translation>Arc-en-ciel2</translation>
    </message>
    <message>
        <source>Reduced toolbar that fits in one row of buttons</source>
        <translation>Barre d&apos;outils réduite qui tient sur une rangée de boutons</translation>
    </message>
    <message>
        <source>Reset everything to standard settings</source>
        <translation>Tout remettre aux réglages standard</translation>
    </message>
    <message>
        <source>SATB</source>
        <translation>SATB</translation>
    </message>
    <message>
        <source>SATB vocal ranges</source>
        <translation>Tessitures SATB</translation>
    </message>
    <message>
        <source>SATB vocal ranges and singable overtones</source>
        <translation>Tessitures SATB et harmoniques chantables</translation>
    </message>
    <message>
        <source>SATB vocal ranges and singable overtones by technique</source>
        <translation>Tessitures SATB et harmoniques chantables par technique</translation>
    </message>
    <message>
        <source>SATB vocal ranges, resonance frequencies and singable overtones</source>
        <translation>Tessitures SATB, fréquences de résonance et harmoniques chantables</translation>
    </message>
    <message>
        <source>SATB vocal ranges, resonance frequencies and singer&apos;s formant</source>
        <translation>Tessitures SATB, fréquences de résonance et formant du chanteur</translation>
    </message>
    <message>
        <source>SATB+Overtones by Technique</source>
        <translation>SATB + harmoniques par technique</translation>
    </message>
    <message>
        <source>SATB+Resonances</source>
        <translation>SATB + résonances</translation>
    </message>
    <message>
        <source>SATB+Resonances+Overtones</source>
        <translation>SATB + résonances + harmoniques</translation>
    </message>
    <message>
        <source>Saros Period</source>
        <translation>Cycle de Saros</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Saturne</translation>
    </message>
    <message>
        <source>Scale with 6 dB of intensity increase per step</source>
        <translation>Échelle avec 6 dB d&apos;augmentation d&apos;intensité par palier</translation>
    </message>
    <message>
        <source>Schumann Resonance</source>
        <translation>Résonance de Schumann</translation>
    </message>
    <message>
        <source>Settings for the Quickstart Tutorial</source>
        <translation>Réglages du tutoriel de démarrage rapide</translation>
    </message>
    <message>
        <source>Sideric Day</source>
        <translation>Jour sidéral</translation>
    </message>
    <message>
        <source>Sideric Month</source>
        <translation>Mois sidéral</translation>
    </message>
    <message>
        <source>Sideric Year</source>
        <translation>Année sidérale</translation>
    </message>
    <message>
        <source>Sinebow</source>
        <translation>Sinebow</translation>
    </message>
    <message>
        <source>Singable Overtones</source>
        <translation>Harmoniques chantables</translation>
    </message>
    <message>
        <source>Singer&apos;s Formant</source>
        <translation>Formant du chanteur</translation>
    </message>
    <message>
        <source>Singing</source>
        <translation>Chant</translation>
    </message>
    <message>
        <source>Singing - Narrowband</source>
        <translation>Chant - bande étroite</translation>
    </message>
    <message>
        <source>Singing Voice Ranges</source>
        <translation>Tessitures de la voix chantée</translation>
    </message>
    <message>
        <source>Single sine wave with no harmonics</source>
        <translation>Sinusoïde seule sans harmoniques</translation>
    </message>
    <message>
        <source>Slow ascending pitch</source>
        <translation>Hauteur montant lentement</translation>
    </message>
    <message>
        <source>Soprano</source>
        <translation>Soprano</translation>
    </message>
    <message>
        <source>Speaking Voice Ranges</source>
        <translation>Étendues de la voix parlée</translation>
    </message>
    <message>
        <source>Special</source>
        <translation>Spécial</translation>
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
        <translation>Parole</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Standard Frequency Range</source>
        <translation>Plage de fréquences standard</translation>
    </message>
    <message>
        <source>Standard Time Zoom</source>
        <translation>Zoom temporel standard</translation>
    </message>
    <message>
        <source>Standard Toolbar, Window Layout, and Analyzer Settings</source>
        <translation>Barre d&apos;outils, disposition des fenêtres et réglages de l&apos;analyseur standard</translation>
    </message>
    <message>
        <source>Steady tone</source>
        <translation>Son tenu</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Soleil</translation>
    </message>
    <message>
        <source>Swedish vowels</source>
        <translation>Voyelles suédoises</translation>
    </message>
    <message>
        <source>Synodic Day</source>
        <translation>Jour synodique</translation>
    </message>
    <message>
        <source>Synodic Month</source>
        <translation>Mois synodique</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Temperature2</source>
        <translation>Température2</translation>
    </message>
    <message>
        <source>Temperature3</source>
        <translation>Température3</translation>
    </message>
    <message>
        <source>Temperature4</source>
        <translation>Température4</translation>
    </message>
    <message>
        <source>Tenor</source>
        <translation>Ténor</translation>
    </message>
    <message>
        <source>Theta Waves</source>
        <translation>Ondes thêta</translation>
    </message>
    <message>
        <source>Toolbar with most common buttons. Uses two rows.</source>
        <translation>Barre d&apos;outils avec les boutons les plus courants. Utilise deux rangées.</translation>
    </message>
    <message>
        <source>Tropical Year</source>
        <translation>Année tropique</translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation>Uranus</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Vénus</translation>
    </message>
    <message>
        <source>Viridis</source>
        <translation>Viridis</translation>
    </message>
    <message>
        <source>Visible time range of 10.0 seconds</source>
        <translation>Plage temporelle visible de 10,0 secondes</translation>
    </message>
    <message>
        <source>Tonaspect</source>
        <translation>Tonaspect</translation>
    </message>
    <message>
        <source>Tonaspect Lin Layout</source>
        <translation>Tonaspect disposition lin</translation>
    </message>
    <message>
        <source>Tonaspect Log Layout</source>
        <translation>Tonaspect disposition log</translation>
    </message>
    <message>
        <source>Tonaspect Video</source>
        <translation>Tonaspect Video</translation>
    </message>
    <message>
        <source>Voice - Broadband</source>
        <translation>Voix - large bande</translation>
    </message>
    <message>
        <source>Vowel Sequence</source>
        <translation>Suite de voyelles</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Eau</translation>
    </message>
    <message>
        <source>White Background</source>
        <translation>Fond blanc</translation>
    </message>
    <message>
        <source>Window Layouts</source>
        <translation>Dispositions des fenêtres</translation>
    </message>
    <message>
        <source>You - Oui</source>
        <translation>You - Oui</translation>
    </message>
    <message>
        <source>ascending scale with continuous pitch</source>
        <translation>gamme ascendante à hauteur continue</translation>
    </message>
    <message>
        <source>de - female</source>
        <translation>de - femme</translation>
    </message>
    <message>
        <source>de - male</source>
        <translation>de - homme</translation>
    </message>
    <message>
        <source>evenly spaced articulatory IPA symbols</source>
        <translation>symboles API articulatoires régulièrement espacés</translation>
    </message>
    <message>
        <source>ja - female</source>
        <translation>ja - femme</translation>
    </message>
    <message>
        <source>no vowels</source>
        <translation>aucune voyelle</translation>
    </message>
    <message>
        <source>singing major triad</source>
        <translation>accord parfait majeur chanté</translation>
    </message>
    <message>
        <source>singing minor triad with a female voice</source>
        <translation>accord parfait mineur chanté par une voix de femme</translation>
    </message>
    <message>
        <source>singing minor triad with a male voice</source>
        <translation>accord parfait mineur chanté par une voix d&apos;homme</translation>
    </message>
    <message>
        <source>singing vowels with vibrato</source>
        <translation>voyelles chantées avec vibrato</translation>
    </message>
    <message>
        <source>us - children</source>
        <translation>us - enfants</translation>
    </message>
    <message>
        <source>us - female</source>
        <translation>us - femme</translation>
    </message>
    <message>
        <source>us - male</source>
        <translation>us - homme</translation>
    </message>
    <message>
        <source>after Bellaune-Tormis</source>
        <translation>d&apos;après Bellaune-Tormis</translation>
    </message>
    <message>
        <source>after Brenkel</source>
        <translation>d&apos;après Brenkel</translation>
    </message>
    <message>
        <source>after Carvey</source>
        <translation>d&apos;après Carvey</translation>
    </message>
    <message>
        <source>after Duclerc</source>
        <translation>d&apos;après Duclerc</translation>
    </message>
    <message>
        <source>after Ekvall</source>
        <translation>d&apos;après Ekvall</translation>
    </message>
    <message>
        <source>after Lam Quoc Vien</source>
        <translation>d&apos;après Lam Quoc Vien</translation>
    </message>
    <message>
        <source>after Ludmoss</source>
        <translation>d&apos;après Ludmoss</translation>
    </message>
    <message>
        <source>after Olvando Vardello</source>
        <translation>d&apos;après Olvando Vardello</translation>
    </message>
    <message>
        <source>after Prestbury</source>
        <translation>d&apos;après Prestbury</translation>
    </message>
    <message>
        <source>after Quennford 1995</source>
        <translation>d&apos;après Quennford 1995</translation>
    </message>
    <message>
        <source>after Sayuna Morikane</source>
        <translation>d&apos;après Sayuna Morikane</translation>
    </message>
    <message>
        <source>after Wardelhof/Kranstedt</source>
        <translation>d&apos;après Wardelhof/Kranstedt</translation>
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
        <translation>expérimental – Tovin</translation>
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
        <translation>Sons des périodes orbitales des planètes transposés d&apos;octaves dans le domaine audible, d&apos;après les tables publiées des sons planétaires</translation>
    </message>
    <message>
        <source>All planetary, earth and moon tones, after the published tables of planetary tones</source>
        <translation>Tous les sons planétaires, terrestres et lunaires, d&apos;après les tables publiées des sons planétaires</translation>
    </message>
    <message>
        <source>All planetary tones, some of them taken from other sources</source>
        <translation>Tous les sons planétaires, certains tirés d&apos;autres sources</translation>
    </message>
    <message>
        <source>Mean speaking voice ranges of adult men and women, as given in the published phonetics literature</source>
        <translation>Étendues moyennes de la voix parlée des hommes et des femmes adultes, selon la littérature phonétique publiée</translation>
    </message>
</context>
<context>
    <name>VibratoSettingsDialog</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Vibrato view</source>
        <translation>Vue du vibrato</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Taux</translation>
    </message>
    <message>
        <source>Extent</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>from:</source>
        <translation>de :</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>à :</translation>
    </message>
    <message>
        <source>Show mean pitch</source>
        <translation>Afficher la hauteur moyenne</translation>
    </message>
    <message>
        <source>Show individual cycles</source>
        <translation>Afficher les cycles individuels</translation>
    </message>
    <message>
        <source>Highlight current cycle</source>
        <translation>Mettre en évidence le cycle courant</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>&lt;b&gt;Vibrato view&lt;/b&gt;&lt;br/&gt;Show the Vibrato view: vibrato rate and extent.</source>
        <translation>&lt;b&gt;Vue du vibrato&lt;/b&gt;&lt;br/&gt;Afficher la vue du vibrato : taux et amplitude du vibrato.</translation>
    </message>
    <message>
        <source>Show the vibrato rate.</source>
        <translation>Afficher le taux de vibrato.</translation>
    </message>
    <message>
        <source>Show the vibrato extent.</source>
        <translation>Afficher l&apos;amplitude du vibrato.</translation>
    </message>
    <message>
        <source>Show the mean fundamental frequency over time.</source>
        <translation>Afficher la fréquence fondamentale moyenne dans le temps.</translation>
    </message>
    <message>
        <source>Mark each vibrato cycle with a line on the Spectrogram and the Vibrato view.</source>
        <translation>Marquer chaque cycle de vibrato d&apos;une ligne sur le spectrogramme et la vue du vibrato.</translation>
    </message>
    <message>
        <source>Highlight the cycle shown in the Statistics panel when it lists individual cycles.</source>
        <translation>Mettre en évidence le cycle affiché dans le panneau de statistiques quand il liste les cycles individuels.</translation>
    </message>
    <message>
        <source>Lower bound of the vibrato-rate axis on the Vibrato view, in Hz.</source>
        <translation>Borne inférieure de l&apos;axe du taux de vibrato dans la vue du vibrato, en Hz.</translation>
    </message>
    <message>
        <source>Upper bound of the vibrato-rate axis on the Vibrato view, in Hz.</source>
        <translation>Borne supérieure de l&apos;axe du taux de vibrato dans la vue du vibrato, en Hz.</translation>
    </message>
    <message>
        <source>Lower bound of the vibrato-extent axis on the Vibrato view, in cents.</source>
        <translation>Borne inférieure de l&apos;axe de l&apos;amplitude du vibrato dans la vue du vibrato, en cents.</translation>
    </message>
    <message>
        <source>Upper bound of the vibrato-extent axis on the Vibrato view, in cents.</source>
        <translation>Borne supérieure de l&apos;axe de l&apos;amplitude du vibrato dans la vue du vibrato, en cents.</translation>
    </message>
    <message>
        <source>Sliding time window used to estimate the mean pitch around each vibrato cycle.</source>
        <translation>Fenêtre temporelle glissante utilisée pour estimer la hauteur moyenne autour de chaque cycle de vibrato.</translation>
    </message>
    <message>
        <source>Shortest cycle duration considered a vibrato cycle. Faster oscillations are ignored.</source>
        <translation>Durée de cycle la plus courte considérée comme un cycle de vibrato. Les oscillations plus rapides sont ignorées.</translation>
    </message>
    <message>
        <source>Minimum vibrato extent (in cents) required for a cycle to be detected.</source>
        <translation>Amplitude de vibrato minimale (en cents) requise pour qu&apos;un cycle soit détecté.</translation>
    </message>
    <message>
        <source>Maximum allowed change in mean pitch between consecutive cycles. Larger jumps break the vibrato into separate segments.</source>
        <translation>Variation maximale permise de la hauteur moyenne entre cycles consécutifs. Des sauts plus grands coupent le vibrato en segments séparés.</translation>
    </message>
    <message>
        <source>Vibrato analysis steps per second. Higher is finer but needs more processing.</source>
        <translation>Pas d&apos;analyse du vibrato par seconde. Plus il y en a, plus c&apos;est fin, mais plus le calcul est lourd.</translation>
    </message>
    <message>
        <source>Mean Interval:</source>
        <translation>Intervalle moyen :</translation>
    </message>
    <message>
        <source>Min. Period:</source>
        <translation>Période min. :</translation>
    </message>
    <message>
        <source>Min. Extent:</source>
        <translation>Amplitude min. :</translation>
    </message>
    <message>
        <source>Max. Mean Step:</source>
        <translation>Pas moyen max. :</translation>
    </message>
    <message>
        <source>Time Resolution:</source>
        <translation>Résolution temporelle :</translation>
    </message>
</context>
<context>
    <name>VideoControlBar</name>
    <message>
        <source>starts at %1</source>
        <translation>commence à %1</translation>
    </message>
</context>
<context>
    <name>VideoControlsModel</name>
    <message>
        <source>Video options</source>
        <translation>Options vidéo</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Vitesse de lecture</translation>
    </message>
</context>
<context>
    <name>VideoExporter</name>
    <message>
        <source>Exporting video</source>
        <translation>Export de la vidéo</translation>
    </message>
</context>
<context>
    <name>VideoPlacement</name>
    <message>
        <source>Floating overlay (top-right)</source>
        <translation>Incrustation flottante (en haut à droite)</translation>
    </message>
    <message>
        <source>Right column</source>
        <translation>Colonne de droite</translation>
    </message>
    <message>
        <source>Full-width band on top</source>
        <translation>Bande pleine largeur en haut</translation>
    </message>
    <message>
        <source>Above spectrum, right of waveform</source>
        <translation>Au-dessus du spectre, à droite de la forme d&apos;onde</translation>
    </message>
    <message>
        <source>Right of the timeline</source>
        <translation>À droite de la ligne temporelle</translation>
    </message>
    <message>
        <source>Maximized (video only)</source>
        <translation>Agrandie (vidéo seule)</translation>
    </message>
</context>
<context>
    <name>VideoSettingsPage</name>
    <message>
        <source>%1 fps</source>
        <translation>%1 i/s</translation>
    </message>
    <message>
        <source>Live preview of the selected camera.</source>
        <translation>Aperçu en direct de la caméra choisie.</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Recording:</source>
        <translation>Enregistrement :</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Enregistrer la vidéo</translation>
    </message>
    <message>
        <source>Record video from the camera together with the audio.</source>
        <translation>Enregistrer la vidéo de la caméra avec l&apos;audio.</translation>
    </message>
    <message>
        <source>Video Input Device:</source>
        <translation>Périphérique d&apos;entrée vidéo :</translation>
    </message>
    <message>
        <source>Camera for recording and the live preview.</source>
        <translation>Caméra pour l&apos;enregistrement et l&apos;aperçu en direct.</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Réglages…</translation>
    </message>
    <message>
        <source>Adjust the camera&apos;s exposure, focus and white balance.</source>
        <translation>Ajuster l&apos;exposition, la mise au point et la balance des blancs de la caméra.</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Résolution :</translation>
    </message>
    <message>
        <source>Resolution and frame rate of the camera.</source>
        <translation>Résolution et fréquence d&apos;images de la caméra.</translation>
    </message>
    <message>
        <source>Defaults for New Recordings</source>
        <translation>Valeurs par défaut des nouveaux enregistrements</translation>
    </message>
    <message>
        <source>Camera orientation for new takes. To change the open video, use its context menu.</source>
        <translation>Orientation de la caméra pour les nouvelles prises. Pour modifier la vidéo ouverte, utilisez son menu contextuel.</translation>
    </message>
    <message>
        <source>Rotation:</source>
        <translation>Rotation :</translation>
    </message>
    <message>
        <source>Mirror camera image</source>
        <translation>Image de caméra en miroir</translation>
    </message>
    <message>
        <source>Show the camera picture mirrored, so you can watch yourself as in a mirror. The recorded file keeps the true image.</source>
        <translation>Afficher l&apos;image de la caméra en miroir, pour vous voir comme dans un miroir. Le fichier enregistré garde l&apos;image réelle.</translation>
    </message>
    <message>
        <source>View Placement:</source>
        <translation>Placement de la vue :</translation>
    </message>
    <message>
        <source>Where the video view appears relative to the analysis views.</source>
        <translation>Où la vue vidéo apparaît par rapport aux vues d&apos;analyse.</translation>
    </message>
    <message>
        <source>No camera is selected.</source>
        <translation>Aucune caméra n&apos;est choisie.</translation>
    </message>
    <message>
        <source>The selected camera does not expose any adjustable settings through the system.</source>
        <translation>La caméra choisie ne propose aucun réglage ajustable via le système.</translation>
    </message>
    <message>
        <source>Access to the camera was denied. To use the video features, allow camera access for this application in your system&apos;s privacy settings.</source>
        <translation>L&apos;accès à la caméra a été refusé. Pour utiliser les fonctions vidéo, autorisez l&apos;accès à la caméra pour cette application dans les réglages de confidentialité du système.</translation>
    </message>
</context>
<context>
    <name>VideoViewRhi</name>
    <message>
        <source>Video View

Open a video file or record a new video to show video content here.</source>
        <translation>Vue vidéo

Ouvrez un fichier vidéo ou enregistrez une nouvelle vidéo pour afficher du contenu vidéo ici.</translation>
    </message>
</context>
<context>
    <name>ViewVideoExporter</name>
    <message>
        <source>Exporting view as video</source>
        <translation>Export de la vue en vidéo</translation>
    </message>
</context>
<context>
    <name>VowelChartPanel</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Rename / Copy</source>
        <translation>Renommer / copier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Lecture seule</translation>
    </message>
</context>
<context>
    <name>WaveViewBase</name>
    <message>
        <source>Listen to and analyze this channel</source>
        <translation>Écouter et analyser ce canal</translation>
    </message>
    <message>
        <source>Listen to and analyze this track</source>
        <translation>Écouter et analyser cette piste</translation>
    </message>
    <message>
        <source>Listen to this channel alone</source>
        <translation>Écouter ce canal seul</translation>
    </message>
    <message>
        <source>Listen to this track alone</source>
        <translation>Écouter cette piste seule</translation>
    </message>
    <message>
        <source>Hide this track</source>
        <translation>Masquer cette piste</translation>
    </message>
    <message>
        <source>Show all hidden tracks</source>
        <translation>Afficher toutes les pistes masquées</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Plus d&apos;options</translation>
    </message>
</context>
<context>
    <name>WaveformSettingsPage</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Forme d&apos;onde</translation>
    </message>
    <message>
        <source>Time Scale</source>
        <translation>Échelle temporelle</translation>
    </message>
    <message>
        <source>Video Filmstrip</source>
        <translation>Pellicule vidéo</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Ligne temporelle</translation>
    </message>
    <message>
        <source>Amplitude Scale</source>
        <translation>Échelle d&apos;amplitude</translation>
    </message>
    <message>
        <source>Symmetric</source>
        <translation>Symétrique</translation>
    </message>
    <message>
        <source>Skyline</source>
        <translation>Silhouette</translation>
    </message>
    <message>
        <source>&lt;b&gt;Waveform&lt;/b&gt;&lt;br/&gt;Show the Waveform for the time range of the spectrogram.</source>
        <translation>&lt;b&gt;Forme d&apos;onde&lt;/b&gt;&lt;br/&gt;Afficher la forme d&apos;onde pour la plage temporelle du spectrogramme.</translation>
    </message>
    <message>
        <source>Show the time scale below the Waveform (View &gt; Secondary Time Scales, shared with the EGG and Vibrato views).</source>
        <translation>Afficher l&apos;échelle temporelle sous la forme d&apos;onde (Affichage &gt; Échelles temporelles secondaires, partagée avec les vues EGG et vibrato).</translation>
    </message>
    <message>
        <source>Show the frames of the video as small pictures between the Waveform and its time scale.</source>
        <translation>Afficher les images de la vidéo en vignettes entre la forme d&apos;onde et son échelle temporelle.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Timeline&lt;/b&gt;&lt;br/&gt;Show the Timeline, an overview of the whole recording.</source>
        <translation>&lt;b&gt;Ligne temporelle&lt;/b&gt;&lt;br/&gt;Afficher la ligne temporelle, une vue d&apos;ensemble de tout l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Show the amplitude scale to the left of the Timeline.</source>
        <translation>Afficher l&apos;échelle d&apos;amplitude à gauche de la ligne temporelle.</translation>
    </message>
    <message>
        <source>Show the time scale of the Timeline (View &gt; Timeline Time Scale).</source>
        <translation>Afficher l&apos;échelle temporelle de la ligne temporelle (Affichage &gt; Échelle temporelle de la ligne temporelle).</translation>
    </message>
    <message>
        <source>Show the frames of the video as small pictures between the Timeline and its time scale.</source>
        <translation>Afficher les images de la vidéo en vignettes entre la ligne temporelle et son échelle temporelle.</translation>
    </message>
    <message>
        <source>Amplitude on a linear scale. Quiet passages stay visible.</source>
        <translation>Amplitude sur une échelle linéaire. Les passages faibles restent visibles.</translation>
    </message>
    <message>
        <source>Intensity in decibels, closer to how loud it sounds.</source>
        <translation>Intensité en décibels, plus proche de la sonie perçue.</translation>
    </message>
    <message>
        <source>Draws the waveform above and below a center line.</source>
        <translation>Dessine la forme d&apos;onde au-dessus et au-dessous d&apos;une ligne centrale.</translation>
    </message>
    <message>
        <source>Draw the waveform upward from the bottom edge, using the full height.</source>
        <translation>Dessiner la forme d&apos;onde vers le haut depuis le bord inférieur, sur toute la hauteur.</translation>
    </message>
    <message>
        <source>Show both channels of a stereo file together, in one lane.</source>
        <translation>Afficher ensemble les deux canaux d&apos;un fichier stéréo, sur une seule piste.</translation>
    </message>
    <message>
        <source>Show the left and the right channel in separate lanes.</source>
        <translation>Afficher les canaux gauche et droit sur des pistes séparées.</translation>
    </message>
    <message>
        <source>Symmetric Layout + Linear Amplitude</source>
        <translation>Disposition symétrique + amplitude linéaire</translation>
    </message>
    <message>
        <source>Symmetric Layout + Decibel Amplitude</source>
        <translation>Disposition symétrique + amplitude en décibels</translation>
    </message>
    <message>
        <source>Skyline Layout + Linear Amplitude</source>
        <translation>Disposition en silhouette + amplitude linéaire</translation>
    </message>
    <message>
        <source>Skyline Layout + Decibel Amplitude</source>
        <translation>Disposition en silhouette + amplitude en décibels</translation>
    </message>
    <message>
        <source>Waveform Layout</source>
        <translation>Disposition de la forme d&apos;onde</translation>
    </message>
    <message>
        <source>Applies to the Waveform and the Timeline.</source>
        <translation>S&apos;applique à la forme d&apos;onde et à la ligne temporelle.</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linéaire</translation>
    </message>
    <message>
        <source>Decibel</source>
        <translation>Décibel</translation>
    </message>
    <message>
        <source>Stereo Channels</source>
        <translation>Canaux stéréo</translation>
    </message>
    <message>
        <source>Applies to files with two channels.</source>
        <translation>S&apos;applique aux fichiers à deux canaux.</translation>
    </message>
    <message>
        <source>Combined</source>
        <translation>Combinés</translation>
    </message>
    <message>
        <source>Separate</source>
        <translation>Séparés</translation>
    </message>
</context>
<context>
    <name>WelcomeDialogTQX</name>
    <message>
        <source>Welcome to &lt;b&gt;APPNAME&lt;/b&gt;</source>
        <translation>Bienvenue dans &lt;b&gt;APPNAME&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Choose a window layout. You can change it later under &lt;b&gt;Help &gt; Select Window Layout&lt;/b&gt;.</source>
        <translation>Choisissez une disposition des fenêtres. Vous pourrez la changer plus tard sous &lt;b&gt;Aide &gt; Choisir la disposition des fenêtres&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Log Layout&lt;/b&gt;&lt;br/&gt;• Logarithmic Frequency Scale&lt;br/&gt;• Spectrogram and Spectrum have same orientation&lt;br/&gt;• Show musical staff, piano, and fundamental pitch line</source>
        <translation>&lt;b&gt;Disposition log&lt;/b&gt;&lt;br/&gt;• Échelle de fréquences logarithmique&lt;br/&gt;• Le spectrogramme et le spectre ont la même orientation&lt;br/&gt;• Afficher la portée, le clavier et la ligne de hauteur fondamentale</translation>
    </message>
    <message>
        <source>&lt;b&gt;Lin Layout&lt;/b&gt;&lt;br/&gt;• Linear Frequency Scale&lt;br/&gt;• Spectrogram and Spectrum have different orientations&lt;br/&gt;• Hide staff, piano, and fundamental pitch</source>
        <translation>&lt;b&gt;Disposition lin&lt;/b&gt;&lt;br/&gt;• Échelle de fréquences linéaire&lt;br/&gt;• Le spectrogramme et le spectre ont des orientations différentes&lt;br/&gt;• Masquer la portée, le clavier et la hauteur fondamentale</translation>
    </message>
</context>
<context>
    <name>WindowCapture</name>
    <message>
        <source>Failed to create target directory.</source>
        <translation>Échec de la création du dossier cible.</translation>
    </message>
    <message>
        <source>Error creating: %1</source>
        <translation>Erreur lors de la création : %1</translation>
    </message>
</context>
<context>
    <name>WindowTable</name>
    <message>
        <source>Piano</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>Staff View</source>
        <translation>Portée</translation>
    </message>
    <message>
        <source>Time Scale</source>
        <translation>Échelle temporelle</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Ligne temporelle</translation>
    </message>
    <message>
        <source>WaveViewScale</source>
        <translation>WaveViewScale</translation>
    </message>
    <message>
        <source>Intensity Scale</source>
        <translation>Échelle d&apos;intensité</translation>
    </message>
    <message>
        <source>Frequency Scale</source>
        <translation>Échelle des fréquences</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Forme d&apos;onde</translation>
    </message>
    <message>
        <source>Entire Analyzer Area</source>
        <translation>Zone d&apos;analyse entière</translation>
    </message>
    <message>
        <source>ToolBar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>Barre d&apos;état</translation>
    </message>
    <message>
        <source>Amplitude Scale</source>
        <translation>Échelle d&apos;amplitude</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Spectrogram</source>
        <translation>Spectrogramme</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spectre</translation>
    </message>
    <message>
        <source>EGG</source>
        <translation>EGG</translation>
    </message>
    <message>
        <source>EGG History</source>
        <translation>Historique EGG</translation>
    </message>
    <message>
        <source>Scales</source>
        <translation>Échelles</translation>
    </message>
    <message>
        <source>Vibrato</source>
        <translation>Vibrato</translation>
    </message>
    <message>
        <source>Vowel Chart</source>
        <translation>Diagramme vocalique</translation>
    </message>
    <message>
        <source>Color Legend</source>
        <translation>Légende des couleurs</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Edit target</source>
        <translation>Modifier la cible</translation>
    </message>
    <message>
        <source>starts at %1</source>
        <translation>commence à %1</translation>
    </message>
    <message>
        <source>Graphics initialization failed.

Click on Help &gt; Send Support Request to contact us.</source>
        <translation>L&apos;initialisation graphique a échoué.

Cliquez sur Aide &gt; Envoyer une demande d&apos;assistance pour nous contacter.</translation>
    </message>
    <message>
        <source>Left Channel</source>
        <translation>Canal gauche</translation>
    </message>
    <message>
        <source>Right Channel</source>
        <translation>Canal droit</translation>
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
