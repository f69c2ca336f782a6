<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About %1</source>
        <translation>Sobre o %1</translation>
    </message>
    <message>
        <source>Developed by</source>
        <translation>Desenvolvido por</translation>
    </message>
    <message>
        <source>Conception and Design</source>
        <translation>Concepção e design</translation>
    </message>
    <message>
        <source>Translations</source>
        <translation>Traduções</translation>
    </message>
    <message>
        <source>Software Development &amp;amp; Testing</source>
        <translation>Desenvolvimento de software &amp;amp; testes</translation>
    </message>
    <message>
        <source>Libraries and Modules</source>
        <translation>Bibliotecas e módulos</translation>
    </message>
    <message>
        <source>License terms</source>
        <translation>Termos de licença</translation>
    </message>
    <message>
        <source>View our license terms</source>
        <translation>Ver nossos termos de licença</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Notas da versão</translation>
    </message>
    <message>
        <source>Third-party licenses</source>
        <translation>Licenças de terceiros</translation>
    </message>
    <message>
        <source>Open the license texts of the third-party software</source>
        <translation>Abrir os textos de licença do software de terceiros</translation>
    </message>
</context>
<context>
    <name>AmbitusViewSchemaController</name>
    <message>
        <source>Transparency: %1%</source>
        <translation>Transparência: %1%</translation>
    </message>
</context>
<context>
    <name>AnalyzerInputOptionsDialog</name>
    <message>
        <source>&lt;b&gt;Frequency Resolution = Analyzer Accuracy&lt;/b&gt;&lt;br/&gt;Smallest difference in Hz the analyzer can distinguish.&lt;br/&gt;&lt;b&gt;Caution:&lt;/b&gt; A finer resolution needs more processing power.</source>
        <translation>&lt;b&gt;Resolução de frequência = precisão do analisador&lt;/b&gt;&lt;br/&gt;A menor diferença em Hz que o analisador consegue distinguir.&lt;br/&gt;&lt;b&gt;Atenção:&lt;/b&gt; uma resolução mais fina exige mais poder de processamento.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Spectrum Frequency Resolution&lt;/b&gt;&lt;br/&gt;The spectrum can use a finer frequency resolution than the spectrogram, for precise measurements at little extra cost.</source>
        <translation>&lt;b&gt;Resolução de frequência do espectro&lt;/b&gt;&lt;br/&gt;O espectro pode usar uma resolução de frequência mais fina que o espectrograma, para medições precisas com pouco custo adicional.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Time Window Format&lt;/b&gt;&lt;br/&gt;How the spectrum time window is entered: as updates per second, milliseconds, or the maximum duration for the selected frequency resolution.</source>
        <translation>&lt;b&gt;Formato da janela de tempo&lt;/b&gt;&lt;br/&gt;Como a janela de tempo do espectro é informada: como atualizações por segundo, milissegundos ou a duração máxima para a resolução de frequência escolhida.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Spectrum Time Window Value&lt;/b&gt;&lt;br/&gt;The time window each spectrum is calculated from. More updates per second give finer time resolution but coarser frequency resolution.</source>
        <translation>&lt;b&gt;Valor da janela de tempo do espectro&lt;/b&gt;&lt;br/&gt;A janela de tempo a partir da qual cada espectro é calculado. Mais atualizações por segundo dão resolução temporal mais fina, mas resolução de frequência mais grossa.</translation>
    </message>
    <message>
        <source>Use the same time window for the spectrogram and the spectrum. Uncheck to set the spectrum window separately.</source>
        <translation>Usar a mesma janela de tempo para o espectrograma e o espectro. Desmarque para definir a janela do espectro separadamente.</translation>
    </message>
    <message>
        <source>Applied to each buffer to reduce frequency leakage.</source>
        <translation>Aplicada a cada buffer para reduzir o vazamento espectral.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Spectrum Averaging Duration&lt;/b&gt;&lt;br/&gt;The spectrum is averaged over this sliding time window during recording and playback to reduce flickering. Shorter durations react faster, longer ones are more stable.</source>
        <translation>&lt;b&gt;Duração da média do espectro&lt;/b&gt;&lt;br/&gt;Durante a gravação e a reprodução, o espectro é calculado como média sobre esta janela de tempo deslizante para reduzir a cintilação. Durações curtas reagem mais rápido; as longas são mais estáveis.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Long-Term Average Spectrum Overlap&lt;/b&gt;&lt;br/&gt;Spectra per second from which the average spectrum of the selected time range is calculated.</source>
        <translation>&lt;b&gt;Sobreposição do espectro médio de longo prazo&lt;/b&gt;&lt;br/&gt;Espectros por segundo a partir dos quais o espectro médio do intervalo de tempo selecionado é calculado.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Pitch Detection Time Window&lt;/b&gt;&lt;br/&gt;The window length in samples, with the lowest detectable pitch. Longer windows detect lower pitches but react more slowly.</source>
        <translation>&lt;b&gt;Janela de tempo da detecção de altura&lt;/b&gt;&lt;br/&gt;O comprimento da janela em amostras, com a altura mais grave detectável. Janelas mais longas detectam alturas mais graves, mas reagem mais devagar.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Lowest Frequency&lt;/b&gt;&lt;br/&gt;Pitch detection ignores frequencies below this value.</source>
        <translation>&lt;b&gt;Frequência mínima&lt;/b&gt;&lt;br/&gt;A detecção de altura ignora as frequências abaixo deste valor.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Highest Frequency&lt;/b&gt;&lt;br/&gt;Pitch detection ignores frequencies above this value.</source>
        <translation>&lt;b&gt;Frequência máxima&lt;/b&gt;&lt;br/&gt;A detecção de altura ignora as frequências acima deste valor.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Minimum Clarity Threshold&lt;/b&gt;&lt;br/&gt;Accept a detected pitch only above this clarity. Higher values give fewer but more reliable results.</source>
        <translation>&lt;b&gt;Limiar mínimo de clareza&lt;/b&gt;&lt;br/&gt;Aceitar uma altura detectada somente acima desta clareza. Valores mais altos dão menos resultados, porém mais confiáveis.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Minimum Intensity Threshold&lt;/b&gt;&lt;br/&gt;Detect a pitch only above this level, in dB, to ignore weak signals and background noise.</source>
        <translation>&lt;b&gt;Limiar mínimo de intensidade&lt;/b&gt;&lt;br/&gt;Detectar uma altura somente acima deste nível, em dB, para ignorar sinais fracos e ruído de fundo.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Prefer Harmonic Fundamental&lt;/b&gt;&lt;br/&gt;Detect the fundamental of harmonic sounds rather than their loudest harmonic.</source>
        <translation>&lt;b&gt;Preferir a fundamental harmônica&lt;/b&gt;&lt;br/&gt;Detectar a fundamental dos sons harmônicos em vez do seu harmônico mais forte.</translation>
    </message>
    <message>
        <source>Manage Profile</source>
        <translation>Gerenciar perfil</translation>
    </message>
    <message>
        <source>&lt;b&gt;Profile Selection&lt;/b&gt;&lt;br/&gt;Predefined or user-defined profiles with settings for a purpose, such as singing, speech or non-harmonic instruments.</source>
        <translation>&lt;b&gt;Seleção de perfil&lt;/b&gt;&lt;br/&gt;Perfis predefinidos ou definidos pelo usuário com configurações para uma finalidade, como canto, fala ou instrumentos não harmônicos.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Manage Profiles&lt;/b&gt;&lt;br/&gt;Reload, save, rename, or delete user-defined profiles.</source>
        <translation>&lt;b&gt;Gerenciar perfis&lt;/b&gt;&lt;br/&gt;Recarregar, salvar, renomear ou excluir perfis definidos pelo usuário.</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recarregar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Updates per Second</source>
        <translation>Atualizações por segundo</translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>Milissegundos</translation>
    </message>
    <message>
        <source>Maximum Frequency Resolution</source>
        <translation>Resolução de frequência máxima</translation>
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
        <translation>Configurações do analisador</translation>
    </message>
    <message>
        <source>Spectral Analysis</source>
        <translation>Análise espectral</translation>
    </message>
    <message>
        <source>(8192 points per transform)</source>
        <translation>(8192 pontos por transformada)</translation>
    </message>
    <message>
        <source>Spectrogram Resolution:</source>
        <translation>Resolução do espectrograma:</translation>
    </message>
    <message>
        <source>Spectrum Resolution:</source>
        <translation>Resolução do espectro:</translation>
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
        <translation>Janela de tempo FFT:</translation>
    </message>
    <message>
        <source>Link time windows</source>
        <translation>Vincular janelas de tempo</translation>
    </message>
    <message>
        <source>Updates / second (83 ms, 3680 samples)</source>
        <translation>Atualizações / segundo (83 ms, 3680 amostras)</translation>
    </message>
    <message>
        <source>FFT-Window Function:</source>
        <translation>Função de janela FFT:</translation>
    </message>
    <message>
        <source>LTAS Overlap:</source>
        <translation>Sobreposição LTAS:</translation>
    </message>
    <message>
        <source>Spectrum Averaging:</source>
        <translation>Média do espectro:</translation>
    </message>
    <message>
        <source>Pitch Detection</source>
        <translation>Detecção de altura</translation>
    </message>
    <message>
        <source>updates / second</source>
        <translation>atualizações / segundo</translation>
    </message>
    <message>
        <source>Pitch Detection Time Window:</source>
        <translation>Janela de tempo da detecção de altura:</translation>
    </message>
    <message>
        <source>Frequency range to detect:</source>
        <translation>Faixa de frequências a detectar:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Minimum Clarity:</source>
        <translation>Clareza mínima:</translation>
    </message>
    <message>
        <source>Minimum Intensity:</source>
        <translation>Intensidade mínima:</translation>
    </message>
    <message>
        <source>Prefer harmonic fundamental</source>
        <translation>Preferir a fundamental harmônica</translation>
    </message>
</context>
<context>
    <name>AnalyzerOutputOptionsDialog</name>
    <message>
        <source>&lt;b&gt;Long-Term View&lt;/b&gt;&lt;br/&gt;Show the Long-Term View: spectrogram and pitch.</source>
        <translation>&lt;b&gt;Vista de longo prazo&lt;/b&gt;&lt;br/&gt;Mostrar a vista de longo prazo: espectrograma e altura.</translation>
    </message>
    <message>
        <source>The spectrogram shows how the frequency intensities change over time.</source>
        <translation>O espectrograma mostra como as intensidades das frequências mudam ao longo do tempo.</translation>
    </message>
    <message>
        <source>Show the fundamental pitch on the spectrogram.</source>
        <translation>Mostrar a altura fundamental no espectrograma.</translation>
    </message>
    <message>
        <source>Show the mean fundamental frequency over time.</source>
        <translation>Mostrar a frequência fundamental média ao longo do tempo.</translation>
    </message>
    <message>
        <source>Show the spectral peaks on the Spectrogram.</source>
        <translation>Mostrar os picos espectrais no espectrograma.</translation>
    </message>
    <message>
        <source>Show the Piano next to the Spectrogram.</source>
        <translation>Mostrar o piano ao lado do espectrograma.</translation>
    </message>
    <message>
        <source>Show the Staff View next to the Spectrogram.</source>
        <translation>Mostrar a vista da pauta ao lado do espectrograma.</translation>
    </message>
    <message>
        <source>Spectrogram has vertical frequency axis, and horizontal time axis.</source>
        <translation>O espectrograma tem eixo de frequência vertical e eixo de tempo horizontal.</translation>
    </message>
    <message>
        <source>Spectrogram has horizontal frequency axis, and vertical time axis.</source>
        <translation>O espectrograma tem eixo de frequência horizontal e eixo de tempo vertical.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Short-Term View&lt;/b&gt;&lt;br/&gt;Show the Short-Term View: spectrum, average spectrum and pitch.</source>
        <translation>&lt;b&gt;Vista de curto prazo&lt;/b&gt;&lt;br/&gt;Mostrar a vista de curto prazo: espectro, espectro médio e altura.</translation>
    </message>
    <message>
        <source>The spectrum displays the intensities of each frequency at the current time position.</source>
        <translation>O espectro mostra as intensidades de cada frequência na posição de tempo atual.</translation>
    </message>
    <message>
        <source>Show the current fundamental pitch on top of the spectrum.</source>
        <translation>Mostrar a altura fundamental atual acima do espectro.</translation>
    </message>
    <message>
        <source>Show the unfiltered spectrum behind the filtered one.</source>
        <translation>Mostrar o espectro não filtrado atrás do filtrado.</translation>
    </message>
    <message>
        <source>Show the resonance curve of the Sound Generator on the Spectrum.</source>
        <translation>Mostrar a curva de ressonância do gerador de som no espectro.</translation>
    </message>
    <message>
        <source>Show the average spectrum of the selection and of the checked markers.</source>
        <translation>Mostrar o espectro médio da seleção e dos marcadores marcados.</translation>
    </message>
    <message>
        <source>Show the Piano next to the Spectrum.</source>
        <translation>Mostrar o piano ao lado do espectro.</translation>
    </message>
    <message>
        <source>Show the Staff View next to the Spectrum.</source>
        <translation>Mostrar a vista da pauta ao lado do espectro.</translation>
    </message>
    <message>
        <source>Spectrum has vertical frequency axis, and horizontal intensity axis.</source>
        <translation>O espectro tem eixo de frequência vertical e eixo de intensidade horizontal.</translation>
    </message>
    <message>
        <source>Spectrum has horizontal frequency axis, and vertical intensity axis.</source>
        <translation>O espectro tem eixo de frequência horizontal e eixo de intensidade vertical.</translation>
    </message>
    <message>
        <source>Show a horizontal spectrum below the spectrogram instead of next to it.</source>
        <translation>Mostrar um espectro horizontal abaixo do espectrograma em vez de ao lado.</translation>
    </message>
    <message>
        <source>Display the smoothed short-term spectrum.</source>
        <translation>Exibir o espectro de curto prazo suavizado.</translation>
    </message>
    <message>
        <source>Smooth the average spectra of the selection and of the checked markers.</source>
        <translation>Suavizar os espectros médios da seleção e dos marcadores marcados.</translation>
    </message>
    <message>
        <source>Radius over which the curve is averaged for smoothing.</source>
        <translation>Raio sobre o qual a curva é promediada para suavização.</translation>
    </message>
    <message>
        <source>Smoothing radius as a percentage of the fundamental.</source>
        <translation>Raio de suavização como porcentagem da fundamental.</translation>
    </message>
    <message>
        <source>Smoothing radius in Hz, independent of the pitch.</source>
        <translation>Raio de suavização em Hz, independente da altura.</translation>
    </message>
    <message>
        <source>Fill the spectrum with a gradient that fades with intensity.</source>
        <translation>Preencher o espectro com um gradiente que esmaece com a intensidade.</translation>
    </message>
    <message>
        <source>Scale the spectrum so that its loudest point is at 0 dB.</source>
        <translation>Escalar o espectro para que seu ponto mais forte fique em 0 dB.</translation>
    </message>
    <message>
        <source>Show the note name of the current pitch on the Short-Term View.</source>
        <translation>Mostrar o nome da nota da altura atual na vista de curto prazo.</translation>
    </message>
    <message>
        <source>Show the frequency of the current pitch on the Short-Term View.</source>
        <translation>Mostrar a frequência da altura atual na vista de curto prazo.</translation>
    </message>
    <message>
        <source>Show the intensity of the current pitch on the Short-Term View.</source>
        <translation>Mostrar a intensidade da altura atual na vista de curto prazo.</translation>
    </message>
    <message>
        <source>Highlight the note at the cursor on the Piano and the Staff View.</source>
        <translation>Destacar a nota sob o cursor no piano e na vista da pauta.</translation>
    </message>
    <message>
        <source>Label each detected harmonic with its number (H1, H2, etc.) on the spectrum.</source>
        <translation>Rotular cada harmônico detectado com seu número (H1, H2 etc.) no espectro.</translation>
    </message>
</context>
<context>
    <name>AnalyzerOutputOptionsForm</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Long-Term View</source>
        <translation>Vista de longo prazo</translation>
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
        <translation>Altura média</translation>
    </message>
    <message>
        <source>Peaks</source>
        <translation>Picos</translation>
    </message>
    <message>
        <source>Generator Resonances</source>
        <translation>Ressonâncias do gerador</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>Piano</translation>
    </message>
    <message>
        <source>Staff View</source>
        <translation>Vista da pauta</translation>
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
        <translation>espaçador</translation>
    </message>
    <message>
        <source>Short-Term View</source>
        <translation>Vista de curto prazo</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Espectro</translation>
    </message>
    <message>
        <source>Unfiltered Spectrum</source>
        <translation>Espectro não filtrado</translation>
    </message>
    <message>
        <source>Average Spectra</source>
        <translation>Espectros médios</translation>
    </message>
    <message>
        <source>Below Spectrogram</source>
        <translation>Abaixo do espectrograma</translation>
    </message>
    <message>
        <source>Smoothed Curves</source>
        <translation>Curvas suavizadas</translation>
    </message>
    <message>
        <source>Short-Term Spectrum</source>
        <translation>Espectro de curto prazo</translation>
    </message>
    <message>
        <source>Relative (% of pitch)</source>
        <translation>Relativo (% da altura)</translation>
    </message>
    <message>
        <source>Absolute (Hz)</source>
        <translation>Absoluto (Hz)</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Raio:</translation>
    </message>
    <message>
        <source>Spectrum Type</source>
        <translation>Tipo de espectro</translation>
    </message>
    <message>
        <source>Use gradient fill</source>
        <translation>Usar preenchimento em gradiente</translation>
    </message>
    <message>
        <source>Normalize Spectrum</source>
        <translation>Normalizar espectro</translation>
    </message>
    <message>
        <source>Pitch and Cursor Text Display</source>
        <translation>Texto de altura e cursor</translation>
    </message>
    <message>
        <source>Note name</source>
        <translation>Nome da nota</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequência</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensidade</translation>
    </message>
    <message>
        <source>Highlight current note</source>
        <translation>Destacar a nota atual</translation>
    </message>
    <message>
        <source>Label harmonics</source>
        <translation>Rotular harmônicos</translation>
    </message>
    <message>
        <source>Outline only</source>
        <translation>Somente contorno</translation>
    </message>
    <message>
        <source>Outline and Monochrome Fill</source>
        <translation>Contorno e preenchimento monocromático</translation>
    </message>
    <message>
        <source>Stacked Fill</source>
        <translation>Preenchimento empilhado</translation>
    </message>
    <message>
        <source>Peak Fill</source>
        <translation>Preenchimento de picos</translation>
    </message>
</context>
<context>
    <name>AnalyzerViewSettingsParent</name>
    <message>
        <source>Analyzer View</source>
        <translation>Vista do analisador</translation>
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
        <translation>Editar arquivo</translation>
    </message>
</context>
<context>
    <name>AudioCompressionController</name>
    <message>
        <source>WAV - uncompressed</source>
        <translation>WAV - sem compressão</translation>
    </message>
    <message>
        <source>FLAC - lossless</source>
        <translation>FLAC - sem perdas</translation>
    </message>
    <message>
        <source>MP3 - lossy</source>
        <translation>MP3 - com perdas</translation>
    </message>
    <message>
        <source>Ogg Vorbis - lossy</source>
        <translation>Ogg Vorbis - com perdas</translation>
    </message>
    <message>
        <source>AAC (.m4a) - lossy</source>
        <translation>AAC (.m4a) - com perdas</translation>
    </message>
    <message>
        <source>ALAC (.m4a) - lossless</source>
        <translation>ALAC (.m4a) - sem perdas</translation>
    </message>
    <message>
        <source>Opus - lossy</source>
        <translation>Opus - com perdas</translation>
    </message>
    <message>
        <source>Bit depth:</source>
        <translation>Profundidade de bits:</translation>
    </message>
    <message>
        <source>Bit depth of the exported samples. Higher is more precise.</source>
        <translation>Profundidade de bits das amostras exportadas. Quanto maior, mais precisa.</translation>
    </message>
    <message>
        <source>%1-bit</source>
        <translation>%1 bits</translation>
    </message>
    <message>
        <source>32-bit float</source>
        <translation>32 bits float</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualidade:</translation>
    </message>
    <message>
        <source>MP3 encoding quality. A higher bitrate / lower V-number is better quality and a larger file.</source>
        <translation>Qualidade de codificação MP3. Uma taxa de bits maior / um número V menor dá mais qualidade e um arquivo maior.</translation>
    </message>
    <message>
        <source>320 kbit/s (CBR)</source>
        <translation>320 kbit/s (CBR)</translation>
    </message>
    <message>
        <source>V0 (~245 kbit/s, best VBR)</source>
        <translation>V0 (~245 kbit/s, melhor VBR)</translation>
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
        <translation>Taxa de bits:</translation>
    </message>
    <message>
        <source>Target audio bitrate. Higher is better quality and a larger file.</source>
        <translation>Taxa de bits de áudio desejada. Quanto maior, mais qualidade e um arquivo maior.</translation>
    </message>
    <message>
        <source>%1 kbit/s</source>
        <translation>%1 kbit/s</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>Compressão:</translation>
    </message>
    <message>
        <source>FLAC compression level: higher is smaller but slower. Quality is always lossless.</source>
        <translation>Nível de compressão FLAC: mais alto é menor, porém mais lento. A qualidade é sempre sem perdas.</translation>
    </message>
    <message>
        <source>0 - fastest</source>
        <translation>0 - mais rápido</translation>
    </message>
    <message>
        <source>5 - default</source>
        <translation>5 - padrão</translation>
    </message>
    <message>
        <source>8 - smallest</source>
        <translation>8 - menor</translation>
    </message>
</context>
<context>
    <name>CKalventGraphApp</name>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>The online help of %1 is currently unavailable.&lt;br&gt;&lt;br&gt;A PDF of the manual can be downloaded from </source>
        <translation>A ajuda on-line do %1 não está disponível no momento.&lt;br&gt;&lt;br&gt;Um PDF do manual pode ser baixado em </translation>
    </message>
    <message>
        <source>Please drag the old %1 to the Trash.</source>
        <translation>Arraste o %1 antigo para a Lixeira.</translation>
    </message>
</context>
<context>
    <name>CameraSettingsDialog</name>
    <message>
        <source>Exposure</source>
        <translation>Exposição</translation>
    </message>
    <message>
        <source>Focus / Zoom</source>
        <translation>Foco / zoom</translation>
    </message>
    <message>
        <source>White balance</source>
        <translation>Balanço de branco</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Exposure time</source>
        <translation>Tempo de exposição</translation>
    </message>
    <message>
        <source>Auto exposure</source>
        <translation>Exposição automática</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Ganho</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Foco</translation>
    </message>
    <message>
        <source>Auto focus</source>
        <translation>Foco automático</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Auto white balance</source>
        <translation>Balanço de branco automático</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brilho</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturação</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Nitidez</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gama</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Matiz</translation>
    </message>
    <message>
        <source>Backlight compensation</source>
        <translation>Compensação de contraluz</translation>
    </message>
    <message>
        <source>Power line frequency</source>
        <translation>Frequência da rede elétrica</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Configurações da câmera</translation>
    </message>
    <message>
        <source>This camera does not expose any adjustable settings.</source>
        <translation>Esta câmera não oferece nenhuma configuração ajustável.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desativado</translation>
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
        <translation>H.264 (reproduz em qualquer lugar)</translation>
    </message>
    <message>
        <source>H.265 (smaller files)</source>
        <translation>H.265 (arquivos menores)</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Gerar</translation>
    </message>
    <message>
        <source>Generate Clock Drift Reference</source>
        <translation>Gerar referência de deriva de relógio</translation>
    </message>
    <message>
        <source>A reference recording for measuring clock drift between devices that record the same event. Each second has its own audio pitch, and the clock face shows the exact frame.</source>
        <translation>Uma gravação de referência para medir a deriva de relógio entre dispositivos que gravam o mesmo evento. Cada segundo tem sua própria altura de áudio, e o mostrador do relógio exibe o quadro exato.</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Duração:</translation>
    </message>
    <message>
        <source>Length of the recording. Pick a value or type one; fractions are allowed.</source>
        <translation>Duração da gravação. Escolha um valor ou digite um; frações são permitidas.</translation>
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
        <translation>Desmarque para gerar somente a faixa de cliques.</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Resolução:</translation>
    </message>
    <message>
        <source>Frame size; the layout scales with the height.</source>
        <translation>Tamanho do quadro; o layout se ajusta à altura.</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Taxa de quadros:</translation>
    </message>
    <message>
        <source>Frames per second; the dial has one tick per frame. Match the camera you measure. The broadcast rates are in the list.</source>
        <translation>Quadros por segundo; o mostrador tem uma marca por quadro. Corresponda à câmera que você mede. As taxas de transmissão estão na lista.</translation>
    </message>
    <message>
        <source>fps</source>
        <translation>fps</translation>
    </message>
    <message>
        <source>Codec:</source>
        <translation>Codec:</translation>
    </message>
    <message>
        <source>H.264 plays everywhere. H.265 files are about half the size but need the HEVC extensions on Windows; without an H.265 encoder, H.264 is used.</source>
        <translation>H.264 reproduz em qualquer lugar. Os arquivos H.265 têm cerca da metade do tamanho, mas precisam das extensões HEVC no Windows; sem um codificador H.265, usa-se H.264.</translation>
    </message>
    <message>
        <source>Starts at:</source>
        <translation>Começa em:</translation>
    </message>
    <message>
        <source>Where frame 0 starts in the clip; a still card fills the time before it. A/V offset = audio start minus video start.</source>
        <translation>Onde o quadro 0 começa no clipe; uma imagem fixa preenche o tempo anterior. Deslocamento A/V = início do áudio menos início do vídeo.</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
    <message>
        <source>Uncheck for a silent clip.</source>
        <translation>Desmarque para um clipe sem som.</translation>
    </message>
    <message>
        <source>Where the second-0 marker starts in the track; silence fills the time before it. A/V offset = audio start minus video start.</source>
        <translation>Onde o marcador do segundo 0 começa na faixa; o silêncio preenche o tempo anterior. Deslocamento A/V = início do áudio menos início do vídeo.</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Saída</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Pasta:</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Procurar…</translation>
    </message>
    <message>
        <source>Video File:</source>
        <translation>Arquivo de vídeo:</translation>
    </message>
    <message>
        <source>Audio File:</source>
        <translation>Arquivo de áudio:</translation>
    </message>
    <message>
        <source>Estimate</source>
        <translation>Estimativa</translation>
    </message>
    <message>
        <source>Frames:</source>
        <translation>Quadros:</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Tamanho do arquivo:</translation>
    </message>
    <message>
        <source>Generation Time:</source>
        <translation>Tempo de geração:</translation>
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
        <translation>+ %1 de preâmbulo</translation>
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
        <translation>Estimativas aproximadas para uma máquina de referência. O arquivo geralmente é menor do que o estimado.</translation>
    </message>
    <message>
        <source>The click track is saved as a 48 kHz float mono .wav, with a lossless copy in the clip.</source>
        <translation>A faixa de cliques é salva como .wav mono float de 48 kHz, com uma cópia sem perdas no clipe.</translation>
    </message>
    <message>
        <source>The click track is saved as a 48 kHz float mono .wav.</source>
        <translation>A faixa de cliques é salva como .wav mono float de 48 kHz.</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Pasta de saída</translation>
    </message>
    <message>
        <source>Generating this file is estimated to take about %1, and cannot be paused.</source>
        <translation>Estima-se que gerar este arquivo leve cerca de %1, e não é possível pausar.</translation>
    </message>
    <message>
        <source>Start it now?</source>
        <translation>Iniciar agora?</translation>
    </message>
    <message>
        <source>The video generator is not available in this build.</source>
        <translation>O gerador de vídeo não está disponível nesta compilação.</translation>
    </message>
    <message>
        <source>The file could not be generated. See the log file for details.</source>
        <translation>Não foi possível gerar o arquivo. Consulte o arquivo de log para mais detalhes.</translation>
    </message>
</context>
<context>
    <name>ColorGradientEditor</name>
    <message>
        <source>Set Color</source>
        <translation>Definir cor</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
</context>
<context>
    <name>ColorPanelButton2</name>
    <message>
        <source>Click to edit</source>
        <translation>Clique para editar</translation>
    </message>
    <message>
        <source>Current width</source>
        <translation>Espessura atual</translation>
    </message>
    <message>
        <source>Click to edit %1</source>
        <translation>Clique para editar %1</translation>
    </message>
    <message>
        <source>Pick color for %1</source>
        <translation>Escolher cor para %1</translation>
    </message>
</context>
<context>
    <name>ColorSchemeDialog</name>
    <message>
        <source>Colormap Editor</source>
        <translation>Editor de mapas de cores</translation>
    </message>
    <message>
        <source>Selected Colormap</source>
        <translation>Mapa de cores selecionado</translation>
    </message>
    <message>
        <source>Select the current colormap.</source>
        <translation>Selecionar o mapa de cores atual.</translation>
    </message>
    <message>
        <source>Save current colormap under a new name.</source>
        <translation>Salvar o mapa de cores atual com um novo nome.</translation>
    </message>
    <message>
        <source>Delete current colormap.</source>
        <translation>Excluir o mapa de cores atual.</translation>
    </message>
    <message>
        <source>Make current color profile read-only to prevent accidental changes or deletion.</source>
        <translation>Tornar o perfil de cores atual somente leitura para evitar alterações ou exclusões acidentais.</translation>
    </message>
</context>
<context>
    <name>ColorSchemeLinkedColors</name>
    <message>
        <source>Linked UI Colors</source>
        <translation>Cores da interface vinculadas</translation>
    </message>
</context>
<context>
    <name>ColorSchemeSettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Displayed Dynamic Range</source>
        <translation>Faixa dinâmica exibida</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Brilho:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Contraste:</translation>
    </message>
    <message>
        <source>Noise Floor:</source>
        <translation>Piso de ruído:</translation>
    </message>
    <message>
        <source>Height Shading</source>
        <translation>Sombreamento de altura</translation>
    </message>
    <message>
        <source>Use shaded relief</source>
        <translation>Usar relevo sombreado</translation>
    </message>
    <message>
        <source>Control Points</source>
        <translation>Pontos de controle</translation>
    </message>
    <message>
        <source>Space Evenly</source>
        <translation>Espaçar uniformemente</translation>
    </message>
    <message>
        <source>Reverse Order</source>
        <translation>Inverter ordem</translation>
    </message>
    <message>
        <source>Interpolation:</source>
        <translation>Interpolação:</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Gerar</translation>
    </message>
    <message>
        <source>Use function:</source>
        <translation>Usar função:</translation>
    </message>
    <message>
        <source>Gamma:</source>
        <translation>Gama:</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>Deslocamento:</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Faixa:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linear</translation>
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
        <translation>&lt;b&gt;Topo da faixa dinâmica (brilho)&lt;/b&gt;&lt;br/&gt;Intensidades acima deste valor são exibidas com brilho máximo.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Displayed Dynamic Range (Contrast)&lt;/b&gt;&lt;br/&gt;A wide range shows loud and quiet parts together; a narrow range shows only the louder parts, with more contrast.</source>
        <translation>&lt;b&gt;Faixa dinâmica exibida (contraste)&lt;/b&gt;&lt;br/&gt;Uma faixa ampla mostra juntas as partes fortes e as fracas; uma faixa estreita mostra só as partes mais fortes, com mais contraste.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Spectrum Noise Floor&lt;/b&gt;&lt;br/&gt;Extends the spectrum below the dynamic range by this many dB, so its noise floor stays visible. The spectrogram and the normalized spectrum are not affected.</source>
        <translation>&lt;b&gt;Piso de ruído do espectro&lt;/b&gt;&lt;br/&gt;Estende o espectro abaixo da faixa dinâmica por esta quantidade de dB, para que seu piso de ruído continue visível. O espectrograma e o espectro normalizado não são afetados.</translation>
    </message>
    <message>
        <source>Shade the spectrogram like a relief map, with intensity as height.</source>
        <translation>Sombrear o espectrograma como um mapa em relevo, com a intensidade como altura.</translation>
    </message>
    <message>
        <source>Space the control points evenly across the colormap.</source>
        <translation>Espaçar os pontos de controle uniformemente ao longo do mapa de cores.</translation>
    </message>
    <message>
        <source>Click to reverse the order of the control points.</source>
        <translation>Clique para inverter a ordem dos pontos de controle.</translation>
    </message>
    <message>
        <source>How colors blend between control points: None (hard edges), Linear or Smooth (cubic).</source>
        <translation>Como as cores se misturam entre os pontos de controle: Nenhuma (bordas nítidas), Linear ou Suave (cúbica).</translation>
    </message>
    <message>
        <source>Generate the colormap from a function instead of control points.</source>
        <translation>Gerar o mapa de cores a partir de uma função em vez de pontos de controle.</translation>
    </message>
    <message>
        <source>Function that generates the colormap.</source>
        <translation>Função que gera o mapa de cores.</translation>
    </message>
    <message>
        <source>Gamma exponent applied to the generator function. Values below 1 brighten the colormap; values above 1 darken it.</source>
        <translation>Expoente gama aplicado à função geradora. Valores abaixo de 1 clareiam o mapa de cores; valores acima de 1 o escurecem.</translation>
    </message>
    <message>
        <source>Phase offset of the generator function. Shifts the colormap along the hue cycle.</source>
        <translation>Deslocamento de fase da função geradora. Desloca o mapa de cores ao longo do ciclo de matizes.</translation>
    </message>
    <message>
        <source>Range covered by the generator function. Negative values reverse the color order.</source>
        <translation>Faixa coberta pela função geradora. Valores negativos invertem a ordem das cores.</translation>
    </message>
</context>
<context>
    <name>ColorTable</name>
    <message>
        <source>Playback Position Line</source>
        <translation>Linha da posição de reprodução</translation>
    </message>
    <message>
        <source>Time Cursor Line</source>
        <translation>Linha do cursor de tempo</translation>
    </message>
    <message>
        <source>Selection Line</source>
        <translation>Linha de seleção</translation>
    </message>
    <message>
        <source>Empty Background</source>
        <translation>Fundo vazio</translation>
    </message>
    <message>
        <source>Selected Background</source>
        <translation>Fundo selecionado</translation>
    </message>
    <message>
        <source>Background Line</source>
        <translation>Linha de fundo</translation>
    </message>
    <message>
        <source>Spectrum Line</source>
        <translation>Linha do espectro</translation>
    </message>
    <message>
        <source>Spectrum Fill</source>
        <translation>Preenchimento do espectro</translation>
    </message>
    <message>
        <source>Unfiltered Spectrum Line</source>
        <translation>Linha do espectro não filtrado</translation>
    </message>
    <message>
        <source>Average Spectrum Line</source>
        <translation>Linha do espectro médio</translation>
    </message>
    <message>
        <source>Pitch Line</source>
        <translation>Linha de altura</translation>
    </message>
    <message>
        <source>Pitch Text</source>
        <translation>Texto de altura</translation>
    </message>
    <message>
        <source>Reference Pitch Line</source>
        <translation>Linha de altura de referência</translation>
    </message>
    <message>
        <source>Intensity Line</source>
        <translation>Linha de intensidade</translation>
    </message>
    <message>
        <source>Mean Pitch Line</source>
        <translation>Linha de altura média</translation>
    </message>
    <message>
        <source>Peaks Line</source>
        <translation>Linha de picos</translation>
    </message>
    <message>
        <source>Resonance Curve Line</source>
        <translation>Linha da curva de ressonância</translation>
    </message>
    <message>
        <source>Smoothed Curve Line</source>
        <translation>Linha da curva suavizada</translation>
    </message>
    <message>
        <source>Oszillogram Line</source>
        <translation>Linha do oscilograma</translation>
    </message>
    <message>
        <source>Oszillogram Line Muted</source>
        <translation>Linha do oscilograma silenciado</translation>
    </message>
    <message>
        <source>Timeline Min Max</source>
        <translation>Mín/máx da linha do tempo</translation>
    </message>
    <message>
        <source>Timeline RMS</source>
        <translation>RMS da linha do tempo</translation>
    </message>
    <message>
        <source>Waveform Min Max</source>
        <translation>Mín/máx da forma de onda</translation>
    </message>
    <message>
        <source>Waveform RMS</source>
        <translation>RMS da forma de onda</translation>
    </message>
    <message>
        <source>Timeline Background</source>
        <translation>Fundo da linha do tempo</translation>
    </message>
    <message>
        <source>Waveform Background</source>
        <translation>Fundo da forma de onda</translation>
    </message>
    <message>
        <source>Staff View Background</source>
        <translation>Fundo da vista da pauta</translation>
    </message>
    <message>
        <source>Staff View Font</source>
        <translation>Fonte da vista da pauta</translation>
    </message>
    <message>
        <source>Staff View Font2</source>
        <translation>Fonte 2 da vista da pauta</translation>
    </message>
    <message>
        <source>Note Sliders</source>
        <translation>Sliders de nota</translation>
    </message>
    <message>
        <source>Label Background</source>
        <translation>Fundo do rótulo</translation>
    </message>
    <message>
        <source>Fundamental Label Background</source>
        <translation>Fundo do rótulo da fundamental</translation>
    </message>
    <message>
        <source>Label Text</source>
        <translation>Texto do rótulo</translation>
    </message>
    <message>
        <source>Normal Line</source>
        <translation>Linha normal</translation>
    </message>
    <message>
        <source>Octave Line</source>
        <translation>Linha de oitava</translation>
    </message>
    <message>
        <source>Matching Line</source>
        <translation>Linha correspondente</translation>
    </message>
    <message>
        <source>Sizer Handle Fill</source>
        <translation>Preenchimento da alça de redimensionamento</translation>
    </message>
    <message>
        <source>Active Handle Fill</source>
        <translation>Preenchimento da alça ativa</translation>
    </message>
    <message>
        <source>Sizer Handle Frame</source>
        <translation>Moldura da alça de redimensionamento</translation>
    </message>
    <message>
        <source>Note Boundary</source>
        <translation>Limite da nota</translation>
    </message>
    <message>
        <source>Highlighted Note Boundary</source>
        <translation>Limite da nota destacado</translation>
    </message>
    <message>
        <source>Ruler Line</source>
        <translation>Linha da régua</translation>
    </message>
    <message>
        <source>Resonance Line</source>
        <translation>Linha de ressonância</translation>
    </message>
    <message>
        <source>Frequency Filter Frame Line</source>
        <translation>Linha da moldura do filtro de frequência</translation>
    </message>
    <message>
        <source>Disabled Frequency Filter</source>
        <translation>Filtro de frequência desativado</translation>
    </message>
    <message>
        <source>File Marker Text</source>
        <translation>Texto do marcador de arquivo</translation>
    </message>
    <message>
        <source>Auto Marker</source>
        <translation>Marcador automático</translation>
    </message>
    <message>
        <source>Auto Marker Edge Line</source>
        <translation>Linha de borda do marcador automático</translation>
    </message>
    <message>
        <source>Point Marker</source>
        <translation>Marcador de ponto</translation>
    </message>
    <message>
        <source>Point Marker Edge Line</source>
        <translation>Linha de borda do marcador de ponto</translation>
    </message>
    <message>
        <source>Range Marker</source>
        <translation>Marcador de intervalo</translation>
    </message>
    <message>
        <source>Range Marker Edge Line</source>
        <translation>Linha de borda do marcador de intervalo</translation>
    </message>
    <message>
        <source>Selected Marker Edge Line</source>
        <translation>Linha de borda do marcador selecionado</translation>
    </message>
    <message>
        <source>Marker View Group Text</source>
        <translation>Texto de grupo da vista de marcadores</translation>
    </message>
    <message>
        <source>Marker View Group Text (Dark Mode)</source>
        <translation>Texto de grupo da vista de marcadores (modo escuro)</translation>
    </message>
    <message>
        <source>Scale Background</source>
        <translation>Fundo da escala</translation>
    </message>
    <message>
        <source>Selected Scale Background</source>
        <translation>Fundo da escala selecionada</translation>
    </message>
    <message>
        <source>Scale Font</source>
        <translation>Fonte da escala</translation>
    </message>
    <message>
        <source>Scale Ticks</source>
        <translation>Marcas da escala</translation>
    </message>
    <message>
        <source>Scale Center Line</source>
        <translation>Linha central da escala</translation>
    </message>
    <message>
        <source>Time Range Slider</source>
        <translation>Slider do intervalo de tempo</translation>
    </message>
    <message>
        <source>Window Divider</source>
        <translation>Divisor de janela</translation>
    </message>
    <message>
        <source>Vowel Chart Background</source>
        <translation>Fundo do diagrama de vogais</translation>
    </message>
    <message>
        <source>Vowel Chart Invalid Background</source>
        <translation>Fundo inválido do diagrama de vogais</translation>
    </message>
    <message>
        <source>Vowel Background</source>
        <translation>Fundo da vogal</translation>
    </message>
    <message>
        <source>Cursor Line</source>
        <translation>Linha do cursor</translation>
    </message>
    <message>
        <source>White Keys</source>
        <translation>Teclas brancas</translation>
    </message>
    <message>
        <source>Black Keys</source>
        <translation>Teclas pretas</translation>
    </message>
    <message>
        <source>Key Text</source>
        <translation>Texto das teclas</translation>
    </message>
    <message>
        <source>Vibrato Rate Line</source>
        <translation>Linha da taxa do vibrato</translation>
    </message>
    <message>
        <source>Vibrato Extent Line</source>
        <translation>Linha da extensão do vibrato</translation>
    </message>
    <message>
        <source>Short Term Audio EGG Background</source>
        <translation>Fundo de áudio e EGG de curto prazo</translation>
    </message>
    <message>
        <source>EGG and Audio Line</source>
        <translation>Linha de EGG e áudio</translation>
    </message>
    <message>
        <source>Derivative Line</source>
        <translation>Linha da derivada</translation>
    </message>
    <message>
        <source>dEGG Minimum Line</source>
        <translation>Linha do mínimo do dEGG</translation>
    </message>
    <message>
        <source>dEGG Maximum Line</source>
        <translation>Linha do máximo do dEGG</translation>
    </message>
    <message>
        <source>Measurement Line</source>
        <translation>Linha de medição</translation>
    </message>
    <message>
        <source>Criterion Level Line</source>
        <translation>Linha do nível de critério</translation>
    </message>
    <message>
        <source>CQ History Line</source>
        <translation>Linha do histórico do CQ</translation>
    </message>
    <message>
        <source>dEGG Minimum History Line</source>
        <translation>Linha do histórico do mínimo do dEGG</translation>
    </message>
    <message>
        <source>dEGG Maximum History Line</source>
        <translation>Linha do histórico do máximo do dEGG</translation>
    </message>
    <message>
        <source>Analyzer View</source>
        <translation>Vista do analisador</translation>
    </message>
</context>
<context>
    <name>CombineMonoToStereoDialog</name>
    <message>
        <source>Combine Mono to Stereo</source>
        <translation>Combinar mono em estéreo</translation>
    </message>
    <message>
        <source>Select two mono files to be combined into a stereo file:</source>
        <translation>Selecione dois arquivos mono para combiná-los em um arquivo estéreo:</translation>
    </message>
    <message>
        <source>Left Channel:</source>
        <translation>Canal esquerdo:</translation>
    </message>
    <message>
        <source>Right Channel:</source>
        <translation>Canal direito:</translation>
    </message>
    <message>
        <source>Please select files with the same sampling rate.</source>
        <translation>Selecione arquivos com a mesma taxa de amostragem.</translation>
    </message>
</context>
<context>
    <name>CustomizeAmbitusDataCtrl</name>
    <message>
        <source>Inner and outer end</source>
        <translation>Extremidade interna e externa</translation>
    </message>
    <message>
        <source>Single frequency</source>
        <translation>Frequência única</translation>
    </message>
    <message>
        <source>Period plus octave</source>
        <translation>Período mais oitava</translation>
    </message>
    <message>
        <source>Overtone</source>
        <translation>Harmônico</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voz</translation>
    </message>
    <message>
        <source>Custom Color</source>
        <translation>Cor personalizada</translation>
    </message>
    <message>
        <source>Start color to end color</source>
        <translation>Da cor inicial à cor final</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparente</translation>
    </message>
    <message>
        <source>Range type</source>
        <translation>Tipo de faixa</translation>
    </message>
    <message>
        <source>Number of Tracks</source>
        <translation>Número de trilhas</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Trilha</translation>
    </message>
    <message>
        <source>Color Type</source>
        <translation>Tipo de cor</translation>
    </message>
    <message>
        <source>Start Color</source>
        <translation>Cor inicial</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>End Color</source>
        <translation>Cor final</translation>
    </message>
    <message>
        <source>Outer End</source>
        <translation>Extremidade externa</translation>
    </message>
    <message>
        <source>Inner End</source>
        <translation>Extremidade interna</translation>
    </message>
    <message>
        <source>Inner Start</source>
        <translation>Início interno</translation>
    </message>
    <message>
        <source>Outer Start</source>
        <translation>Início externo</translation>
    </message>
</context>
<context>
    <name>CustomizeAmbitusViewDialog</name>
    <message>
        <source>Fundamental Ranges</source>
        <translation>Extensões da fundamental</translation>
    </message>
    <message>
        <source>Uncheck &quot;Show in list&quot; to hide this category from the list on the Staff View.</source>
        <translation>Desmarque &quot;Mostrar na lista&quot; para ocultar esta categoria da lista na vista da pauta.</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Perfil:</translation>
    </message>
    <message>
        <source>Rename / Copy</source>
        <translation>Renomear / copiar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Somente leitura</translation>
    </message>
    <message>
        <source>Show in list</source>
        <translation>Mostrar na lista</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Faixa</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Mover para cima</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Mover para baixo</translation>
    </message>
</context>
<context>
    <name>CustomizeFontsAndColorsCtrl</name>
    <message>
        <source>Thickness</source>
        <translation>Espessura</translation>
    </message>
</context>
<context>
    <name>CustomizeFontsAndColorsCtrlForm</name>
    <message>
        <source>Fonts and Colors</source>
        <translation>Fontes e cores</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Perfil:</translation>
    </message>
    <message>
        <source>Rename / Copy</source>
        <translation>Renomear / copiar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Somente leitura</translation>
    </message>
</context>
<context>
    <name>CustomizeFontsAndColorsDialog</name>
    <message>
        <source>Fonts and Colors</source>
        <translation>Fontes e cores</translation>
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
        <translation>Atalho</translation>
    </message>
</context>
<context>
    <name>CustomizeHotkeysDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atalhos de teclado</translation>
    </message>
    <message>
        <source>Keyboard Shortcut</source>
        <translation>Atalho de teclado</translation>
    </message>
    <message>
        <source>Add Key</source>
        <translation>Adicionar tecla</translation>
    </message>
    <message>
        <source>Clear Key</source>
        <translation>Limpar tecla</translation>
    </message>
</context>
<context>
    <name>CustomizeOtherDialog</name>
    <message>
        <source>Advanced Settings</source>
        <translation>Configurações avançadas</translation>
    </message>
</context>
<context>
    <name>CustomizeOtherOptionsCtrl</name>
    <message>
        <source>Extra Small</source>
        <translation>Muito pequeno</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Pequeno</translation>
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
        <translation>Muito grande</translation>
    </message>
    <message>
        <source>User Interface</source>
        <translation>Interface do usuário</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aparência</translation>
    </message>
    <message>
        <source>Follow System</source>
        <translation>Seguir o sistema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Escuro</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Reopen files at their last time range</source>
        <translation>Reabrir os arquivos no último intervalo de tempo</translation>
    </message>
    <message>
        <source>Unchecked: files open at the initial time range. Video zoom and pan are always remembered.</source>
        <translation>Desmarcado: os arquivos abrem no intervalo de tempo inicial. O zoom e o enquadramento do vídeo são sempre lembrados.</translation>
    </message>
    <message>
        <source>Cache Folder</source>
        <translation>Pasta de cache</translation>
    </message>
    <message>
        <source>Select command</source>
        <translation>Selecionar comando</translation>
    </message>
    <message>
        <source>Clear Cache Folder</source>
        <translation>Limpar a pasta de cache</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>Mostrar no Finder</translation>
    </message>
    <message>
        <source>Logging Level</source>
        <translation>Nível de log</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Erros</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Avisos</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Mensagens</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Depuração</translation>
    </message>
    <message>
        <source>Debug + Graphics</source>
        <translation>Depuração + gráficos</translation>
    </message>
    <message>
        <source>Debug + Audio</source>
        <translation>Depuração + áudio</translation>
    </message>
    <message>
        <source>Debug + Gestures</source>
        <translation>Depuração + gestos</translation>
    </message>
    <message>
        <source>Debug + Everything</source>
        <translation>Depuração + tudo</translation>
    </message>
    <message>
        <source>Encoders</source>
        <translation>Codificadores</translation>
    </message>
    <message>
        <source>Default File Type</source>
        <translation>Tipo de arquivo padrão</translation>
    </message>
    <message>
        <source>MP3 Compression Quality</source>
        <translation>Qualidade de compressão MP3</translation>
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
        <translation>Mostrar todas as escalas de tempo secundárias (forma de onda, EGG, vibrato)</translation>
    </message>
    <message>
        <source>Spectrogram Scroll Mode</source>
        <translation>Modo de rolagem do espectrograma</translation>
    </message>
    <message>
        <source>Scrolling</source>
        <translation>Rolagem contínua</translation>
    </message>
    <message>
        <source>Paging</source>
        <translation>Por páginas</translation>
    </message>
    <message>
        <source>Show Spectrogram Orientation Buttons</source>
        <translation>Mostrar os botões de orientação do espectrograma</translation>
    </message>
    <message>
        <source>Toolbars are floatable</source>
        <translation>As barras de ferramentas podem flutuar</translation>
    </message>
    <message>
        <source>Toolbar Icon Size</source>
        <translation>Tamanho dos ícones da barra de ferramentas</translation>
    </message>
    <message>
        <source>Show context menu titles</source>
        <translation>Mostrar títulos nos menus de contexto</translation>
    </message>
    <message>
        <source>Cache folder was emptied (some files that are in use may remain).</source>
        <translation>A pasta de cache foi esvaziada (alguns arquivos em uso podem permanecer).</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vazia</translation>
    </message>
    <message>
        <source>Cache Folder (%1)</source>
        <translation>Pasta de cache (%1)</translation>
    </message>
    <message>
        <source>Clear recording after this many seconds</source>
        <translation>Limpar a gravação após estes segundos</translation>
    </message>
    <message>
        <source>Close unsaved files without confirmation</source>
        <translation>Fechar arquivos não salvos sem confirmação</translation>
    </message>
    <message>
        <source>Open Web Links</source>
        <translation>Abrir links da web</translation>
    </message>
    <message>
        <source>Auto paste weblinks when opening web link dialog</source>
        <translation>Colar links da web automaticamente ao abrir a caixa de diálogo de link</translation>
    </message>
    <message>
        <source>File Export</source>
        <translation>Exportação de arquivos</translation>
    </message>
    <message>
        <source>Show exported files in Finder</source>
        <translation>Mostrar os arquivos exportados no Finder</translation>
    </message>
    <message>
        <source>Save an export profile (.tqshot) next to exported images, videos and data (experimental)</source>
        <translation>Salvar um perfil de exportação (.tqshot) junto a imagens, vídeos e dados exportados (experimental)</translation>
    </message>
    <message>
        <source>Show Vowel Chart Toolbar</source>
        <translation>Mostrar a barra de ferramentas do diagrama de vogais</translation>
    </message>
    <message>
        <source>Show Harmonic Matrix</source>
        <translation>Mostrar a matriz de harmônicos</translation>
    </message>
    <message>
        <source>Show Harmonic Vowels</source>
        <translation>Mostrar as vogais harmônicas</translation>
    </message>
    <message>
        <source>Show note names for f1/f2</source>
        <translation>Mostrar nomes de notas para f1/f2</translation>
    </message>
    <message>
        <source>Scale Mode</source>
        <translation>Modo de escala</translation>
    </message>
    <message>
        <source>linear</source>
        <translation>linear</translation>
    </message>
    <message>
        <source>logarithmic</source>
        <translation>logarítmica</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>Bloquear proporção</translation>
    </message>
    <message>
        <source>Play Vowels</source>
        <translation>Reproduzir vogais</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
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
        <translation>Backend de áudio</translation>
    </message>
    <message>
        <source>List per-app audio sources</source>
        <translation>Listar fontes de áudio por aplicativo</translation>
    </message>
    <message>
        <source>Disable sleep for recording and playback</source>
        <translation>Impedir a suspensão durante gravação e reprodução</translation>
    </message>
    <message>
        <source>Frequency Filters</source>
        <translation>Filtros de frequência</translation>
    </message>
    <message>
        <source>Filter Size</source>
        <translation>Tamanho do filtro</translation>
    </message>
    <message>
        <source>Sampling Rate</source>
        <translation>Taxa de amostragem</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Show video view when recording</source>
        <translation>Mostrar a vista de vídeo ao gravar</translation>
    </message>
    <message>
        <source>Use hardware video decoding</source>
        <translation>Usar decodificação de vídeo por hardware</translation>
    </message>
    <message>
        <source>Highlight cached frames in filmstrips</source>
        <translation>Destacar os quadros em cache nas tiras de quadros</translation>
    </message>
    <message>
        <source>Frames the video decoder keeps in memory for stepping are drawn in green on the video filmstrips.</source>
        <translation>Os quadros que o decodificador de vídeo mantém na memória para avançar passo a passo são desenhados em verde nas tiras de quadros do vídeo.</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Restaurar padrões</translation>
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
        <translation>Exibição</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Exibir</translation>
    </message>
    <message>
        <source>Filters / Rulers</source>
        <translation>Filtros / réguas</translation>
    </message>
    <message>
        <source>Sliders</source>
        <translation>Sliders</translation>
    </message>
    <message>
        <source>Vowel Chart</source>
        <translation>Diagrama de vogais</translation>
    </message>
    <message>
        <source>Customize Toolbars</source>
        <translation>Personalizar barras de ferramentas</translation>
    </message>
    <message>
        <source>Available Elements:</source>
        <translation>Elementos disponíveis:</translation>
    </message>
    <message>
        <source>Current Toolbar:</source>
        <translation>Barra de ferramentas atual:</translation>
    </message>
    <message>
        <source>Drag items from here to the current toolbar.</source>
        <translation>Arraste itens daqui para a barra de ferramentas atual.</translation>
    </message>
    <message>
        <source>Drop items here, or rearrange them with the mouse.</source>
        <translation>Solte itens aqui ou reorganize-os com o mouse.</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Linhas:</translation>
    </message>
    <message>
        <source>Toolbars are floatable</source>
        <translation>As barras de ferramentas podem flutuar</translation>
    </message>
    <message>
        <source>Toolbars can be detached from the main window or docked at its other edges.</source>
        <translation>As barras de ferramentas podem ser destacadas da janela principal ou encaixadas nas outras bordas.</translation>
    </message>
    <message>
        <source>Icon Size:</source>
        <translation>Tamanho dos ícones:</translation>
    </message>
    <message>
        <source>Toolbar Controls</source>
        <translation>Controles da barra de ferramentas</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Linha %1</translation>
    </message>
</context>
<context>
    <name>DocumentSliderFileSession</name>
    <message>
        <source>Could not write the MIDI file %1</source>
        <translation>Não foi possível gravar o arquivo MIDI %1</translation>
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
        <translation>amostras</translation>
    </message>
    <message>
        <source>Adjust Track Offsets</source>
        <translation>Ajustar deslocamentos das faixas</translation>
    </message>
    <message>
        <source>Check the streams to move. Click a Starts at value to edit it.</source>
        <translation>Marque os fluxos a mover. Clique em um valor de &quot;Começa em&quot; para editá-lo.</translation>
    </message>
    <message>
        <source>Start Every Stream at Zero</source>
        <translation>Iniciar todos os fluxos em zero</translation>
    </message>
    <message>
        <source>Undo all alignment, including the import&apos;s, for every stream, checked or not.</source>
        <translation>Desfazer todo o alinhamento, inclusive o da importação, para todos os fluxos, marcados ou não.</translation>
    </message>
    <message>
        <source>Auto-Align Audio Tracks</source>
        <translation>Alinhar faixas de áudio automaticamente</translation>
    </message>
    <message>
        <source>Align the first audio track to the second by cross-correlation, as Add Second Audio Track does. Needs two audio tracks.</source>
        <translation>Alinhar a primeira faixa de áudio à segunda por correlação cruzada, como faz Adicionar segunda faixa de áudio. Requer duas faixas de áudio.</translation>
    </message>
    <message>
        <source>Move By</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>How far to move the checked streams.</source>
        <translation>Quanto mover os fluxos marcados.</translation>
    </message>
    <message>
        <source>Unit of the amount. Changing it converts the amount.</source>
        <translation>Unidade da quantidade. Alterá-la converte a quantidade.</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>Antes</translation>
    </message>
    <message>
        <source>Move the checked streams earlier on the timeline.</source>
        <translation>Mover os fluxos marcados para antes na linha do tempo.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Depois</translation>
    </message>
    <message>
        <source>Move the checked streams later on the timeline.</source>
        <translation>Mover os fluxos marcados para depois na linha do tempo.</translation>
    </message>
    <message>
        <source>Microphone Distance</source>
        <translation>Distância do microfone</translation>
    </message>
    <message>
        <source>Distance from the Sound Source:</source>
        <translation>Distância da fonte sonora:</translation>
    </message>
    <message>
        <source>How far the microphone stood from what it recorded.</source>
        <translation>A que distância o microfone estava do que gravou.</translation>
    </message>
    <message>
        <source>Move Earlier by This Delay</source>
        <translation>Adiantar por este atraso</translation>
    </message>
    <message>
        <source>Move the checked streams earlier by the time sound takes to travel this distance.</source>
        <translation>Mover os fluxos marcados para antes pelo tempo que o som leva para percorrer esta distância.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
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
        <translation>Nome</translation>
    </message>
    <message>
        <source>Starts at</source>
        <translation>Começa em</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
    <message>
        <source>Where this stream starts on the timeline, in the Move By unit. Negative values cut off its beginning. Click to edit.</source>
        <translation>Onde este fluxo começa na linha do tempo, na unidade de Mover. Valores negativos cortam o início. Clique para editar.</translation>
    </message>
    <message>
        <source>video frames</source>
        <translation>quadros de vídeo</translation>
    </message>
    <message>
        <source>No file is open.</source>
        <translation>Nenhum arquivo aberto.</translation>
    </message>
    <message>
        <source>Check at least one stream to move.</source>
        <translation>Marque pelo menos um fluxo para mover.</translation>
    </message>
    <message>
        <source>Every stream is checked, so there is nothing left for them to move against.</source>
        <translation>Todos os fluxos estão marcados, então não resta nada em relação ao qual movê-los.</translation>
    </message>
    <message>
        <source>= %1 ms</source>
        <translation>= %1 ms</translation>
    </message>
    <message>
        <source>Could not adjust the offset. See the log for details.</source>
        <translation>Não foi possível ajustar o deslocamento. Consulte o log para mais detalhes.</translation>
    </message>
    <message>
        <source>Auto-align was canceled. Nothing changed.</source>
        <translation>O alinhamento automático foi cancelado. Nada mudou.</translation>
    </message>
    <message>
        <source>Auto-aligned: %1 now starts %2 ms %3. Confidence %4%.</source>
        <translation>Alinhamento automático: %1 agora começa %2 ms %3. Confiança %4%.</translation>
    </message>
    <message>
        <source>later</source>
        <translation>depois</translation>
    </message>
    <message>
        <source>earlier</source>
        <translation>antes</translation>
    </message>
    <message>
        <source>The audio tracks are already aligned.</source>
        <translation>As faixas de áudio já estão alinhadas.</translation>
    </message>
    <message>
        <source>The two audio tracks do not appear to correlate. Nothing changed.</source>
        <translation>As duas faixas de áudio não parecem correlacionadas. Nada mudou.</translation>
    </message>
</context>
<context>
    <name>EggSettingsDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Caixa de diálogo</translation>
    </message>
    <message>
        <source>EGG History</source>
        <translation>Histórico do EGG</translation>
    </message>
    <message>
        <source>EGG Wavegram</source>
        <translation>Wavegrama do EGG</translation>
    </message>
    <message>
        <source>dEGG Wavegram</source>
        <translation>Wavegrama do dEGG</translation>
    </message>
    <message>
        <source>Contact Quotient (CQ)</source>
        <translation>Quociente de contato (CQ)</translation>
    </message>
    <message>
        <source>Close / dEGG Max</source>
        <translation>Fechamento / máx. dEGG</translation>
    </message>
    <message>
        <source>Open / dEGG Min</source>
        <translation>Abertura / mín. dEGG</translation>
    </message>
    <message>
        <source>Mini Short-Term EGG</source>
        <translation>Mini EGG de curto prazo</translation>
    </message>
    <message>
        <source>Short-Term Audio / EGG</source>
        <translation>Áudio / EGG de curto prazo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
    <message>
        <source>Audio Derivative</source>
        <translation>Derivada do áudio</translation>
    </message>
    <message>
        <source>Electroglottograph (EGG)</source>
        <translation>Eletroglotógrafo (EGG)</translation>
    </message>
    <message>
        <source>EGG Derivative (dEGG)</source>
        <translation>Derivada do EGG (dEGG)</translation>
    </message>
    <message>
        <source>Cursor Line</source>
        <translation>Linha do cursor</translation>
    </message>
    <message>
        <source>EGG on top</source>
        <translation>EGG por cima</translation>
    </message>
    <message>
        <source>Audio Delay:</source>
        <translation>Atraso do áudio:</translation>
    </message>
    <message>
        <source>Periods Shown:</source>
        <translation>Períodos mostrados:</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Sinal</translation>
    </message>
    <message>
        <source>EGG</source>
        <translation>EGG</translation>
    </message>
    <message>
        <source>Invert Displayed Polarity:</source>
        <translation>Inverter a polaridade exibida:</translation>
    </message>
    <message>
        <source>Smoothing Radius:</source>
        <translation>Raio de suavização:</translation>
    </message>
    <message>
        <source>Contact Quotient Determination</source>
        <translation>Determinação do quociente de contato</translation>
    </message>
    <message>
        <source>Use dEGG peaks</source>
        <translation>Usar picos do dEGG</translation>
    </message>
    <message>
        <source>Criterion Level:</source>
        <translation>Nível de critério:</translation>
    </message>
    <message>
        <source>Wavegrams</source>
        <translation>Wavegramas</translation>
    </message>
    <message>
        <source>EGG Wavegram Colormap:</source>
        <translation>Mapa de cores do wavegrama do EGG:</translation>
    </message>
    <message>
        <source>dEGG Wavegram Colormap:</source>
        <translation>Mapa de cores do wavegrama do dEGG:</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Restaurar padrões</translation>
    </message>
    <message>
        <source>&lt;b&gt;EGG History&lt;/b&gt;&lt;br/&gt;Show the EGG History: Contact Quotient and Wavegram over time.</source>
        <translation>&lt;b&gt;Histórico do EGG&lt;/b&gt;&lt;br/&gt;Mostrar o histórico do EGG: quociente de contato e wavegrama ao longo do tempo.</translation>
    </message>
    <message>
        <source>Show the EGG signal as a Wavegram.</source>
        <translation>Mostrar o sinal EGG como wavegrama.</translation>
    </message>
    <message>
        <source>Show the dEGG signal as a Wavegram.</source>
        <translation>Mostrar o sinal dEGG como wavegrama.</translation>
    </message>
    <message>
        <source>Show the Contact Quotient over time.</source>
        <translation>Mostrar o quociente de contato ao longo do tempo.</translation>
    </message>
    <message>
        <source>Show the peak closing velocities over time.</source>
        <translation>Mostrar as velocidades máximas de fechamento ao longo do tempo.</translation>
    </message>
    <message>
        <source>Show the peak opening velocities over time.</source>
        <translation>Mostrar as velocidades máximas de abertura ao longo do tempo.</translation>
    </message>
    <message>
        <source>Show a small Short-Term EGG view next to the Wavegrams of the EGG History.</source>
        <translation>Mostrar uma pequena vista de EGG de curto prazo ao lado dos wavegramas do histórico do EGG.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Short-Term Audio / EGG&lt;/b&gt;&lt;br/&gt;Show a Short-Term View of the audio and EGG signals.</source>
        <translation>&lt;b&gt;Áudio / EGG de curto prazo&lt;/b&gt;&lt;br/&gt;Mostrar uma vista de curto prazo dos sinais de áudio e EGG.</translation>
    </message>
    <message>
        <source>Show the audio waveform.</source>
        <translation>Mostrar a forma de onda do áudio.</translation>
    </message>
    <message>
        <source>Show the derivative of the audio waveform.</source>
        <translation>Mostrar a derivada da forma de onda do áudio.</translation>
    </message>
    <message>
        <source>Show the EGG signal.</source>
        <translation>Mostrar o sinal EGG.</translation>
    </message>
    <message>
        <source>Show the derivative of the EGG signal (dEGG).</source>
        <translation>Mostrar a derivada do sinal EGG (dEGG).</translation>
    </message>
    <message>
        <source>Draw the EGG signal on top of the audio waveform on the Short-Term View.</source>
        <translation>Desenhar o sinal EGG por cima da forma de onda do áudio na vista de curto prazo.</translation>
    </message>
    <message>
        <source>Audio offset that compensates for the delay between the EGG and the microphone.</source>
        <translation>Deslocamento do áudio que compensa o atraso entre o EGG e o microfone.</translation>
    </message>
    <message>
        <source>How many periods the Short-Term View shows. Scrolling or pinching on the view changes it too.</source>
        <translation>Quantos períodos a vista de curto prazo mostra. Rolar ou fazer pinça na vista também altera isso.</translation>
    </message>
    <message>
        <source>Invert the displayed polarity of the audio waveform on the Short-Term View.</source>
        <translation>Inverter a polaridade exibida da forma de onda do áudio na vista de curto prazo.</translation>
    </message>
    <message>
        <source>Invert the displayed polarity of the EGG signal on the Short-Term View.</source>
        <translation>Inverter a polaridade exibida do sinal EGG na vista de curto prazo.</translation>
    </message>
    <message>
        <source>Smoothing applied to the EGG signal before computing derivatives, as a percentage of the cycle length.</source>
        <translation>Suavização aplicada ao sinal EGG antes de calcular as derivadas, como porcentagem da duração do ciclo.</translation>
    </message>
    <message>
        <source>Find the glottal closing and opening from the dEGG peaks instead of the Criterion Level.</source>
        <translation>Encontrar o fechamento e a abertura glóticos a partir dos picos do dEGG em vez do nível de critério.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Criterion Level&lt;/b&gt;&lt;br/&gt;The EGG signal counts as closed above this level and as open below it.</source>
        <translation>&lt;b&gt;Nível de critério&lt;/b&gt;&lt;br/&gt;O sinal EGG conta como fechado acima deste nível e como aberto abaixo dele.</translation>
    </message>
    <message>
        <source>Reset the Smoothing Radius and the Contact Quotient Determination to their defaults.</source>
        <translation>Redefinir o raio de suavização e a determinação do quociente de contato para os padrões.</translation>
    </message>
</context>
<context>
    <name>ExportAudioDialog</name>
    <message>
        <source>audio</source>
        <translation>áudio</translation>
    </message>
    <message>
        <source>Export Now</source>
        <translation>Exportar agora</translation>
    </message>
    <message>
        <source>Export Audio</source>
        <translation>Exportar áudio</translation>
    </message>
    <message>
        <source>Output Audio File</source>
        <translation>Arquivo de áudio de saída</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Conteúdo</translation>
    </message>
    <message>
        <source>Edited file (as saved)</source>
        <translation>Arquivo editado (como salvo)</translation>
    </message>
    <message>
        <source>Export the edited recording exactly as the Save command writes it: original speed, no playback filters.</source>
        <translation>Exportar a gravação editada exatamente como o comando Salvar a grava: velocidade original, sem filtros de reprodução.</translation>
    </message>
    <message>
        <source>What you hear (as played)</source>
        <translation>O que você ouve (como reproduzido)</translation>
    </message>
    <message>
        <source>Export the audio as you hear it, with the current playback speed and filters.</source>
        <translation>Exportar o áudio como você o ouve, com a velocidade de reprodução e os filtros atuais.</translation>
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
        <translation>Formato do arquivo de áudio a exportar.</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualidade:</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>Compressão:</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Export the audio now.</source>
        <translation>Exportar o áudio agora.</translation>
    </message>
    <message>
        <source>Please specify a folder for exporting audio.</source>
        <translation>Especifique uma pasta para exportar o áudio.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open in this session and cannot be replaced by the &quot;What you hear&quot; export.
Choose a different file name.</source>
        <translation>&quot;%1&quot; está aberto nesta sessão e não pode ser substituído pela exportação &quot;O que você ouve&quot;.
Escolha outro nome de arquivo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open in this session and cannot be replaced by a partial export.
Choose a different file name.</source>
        <translation>&quot;%1&quot; está aberto nesta sessão e não pode ser substituído por uma exportação parcial.
Escolha outro nome de arquivo.</translation>
    </message>
    <message>
        <source>There is no open recording to export.</source>
        <translation>Não há nenhuma gravação aberta para exportar.</translation>
    </message>
    <message>
        <source>There was an error exporting the audio: %1</source>
        <translation>Ocorreu um erro ao exportar o áudio: %1</translation>
    </message>
</context>
<context>
    <name>ExportDialogBase</name>
    <message>
        <source>Keep dialog open</source>
        <translation>Manter a caixa de diálogo aberta</translation>
    </message>
    <message>
        <source>Keep this dialog open after exporting so you can export again.</source>
        <translation>Manter esta caixa de diálogo aberta após exportar para poder exportar novamente.</translation>
    </message>
    <message>
        <source>Export with Keyboard Shortcut (%1)</source>
        <translation>Exportar com atalho de teclado (%1)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>No Keyboard Shortcut Set</source>
        <translation>Nenhum atalho de teclado definido</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>Pasta de saída:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nome do arquivo:</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>Erro de exportação</translation>
    </message>
    <message>
        <source>Confirm Export</source>
        <translation>Confirmar exportação</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>O arquivo &quot;%1&quot; já existe.
Deseja substituí-lo?</translation>
    </message>
</context>
<context>
    <name>ExportFileNamesController</name>
    <message>
        <source>Folder where the exported %1 will be saved.</source>
        <translation>Pasta onde o arquivo de %1 exportado será salvo.</translation>
    </message>
    <message>
        <source>Browse for the output folder.</source>
        <translation>Procurar a pasta de saída.</translation>
    </message>
    <message>
        <source>Use location of current recording</source>
        <translation>Usar o local da gravação atual</translation>
    </message>
    <message>
        <source>Save the %1 in the same folder as the current recording.</source>
        <translation>Salvar o arquivo de %1 na mesma pasta da gravação atual.</translation>
    </message>
    <message>
        <source>Open folder on export</source>
        <translation>Abrir a pasta ao exportar</translation>
    </message>
    <message>
        <source>Open the output folder after exporting.</source>
        <translation>Abrir a pasta de saída após exportar.</translation>
    </message>
    <message>
        <source>Name of the exported %1 file.</source>
        <translation>Nome do arquivo de %1 exportado.</translation>
    </message>
    <message>
        <source>Browse to choose the output file name and location.</source>
        <translation>Procurar para escolher o nome e o local do arquivo de saída.</translation>
    </message>
    <message>
        <source>Use name of current recording</source>
        <translation>Usar o nome da gravação atual</translation>
    </message>
    <message>
        <source>Use the name of the current recording for the exported %1.</source>
        <translation>Usar o nome da gravação atual para o arquivo de %1 exportado.</translation>
    </message>
    <message>
        <source>Invalid Location</source>
        <translation>Local inválido</translation>
    </message>
    <message>
        <source>Invalid target folder. Please choose a folder in your Documents or another location.</source>
        <translation>Pasta de destino inválida. Escolha uma pasta em Documentos ou em outro local.</translation>
    </message>
    <message>
        <source>The output folder cannot be created or is not writable:
%1</source>
        <translation>A pasta de saída não pode ser criada ou não permite gravação:
%1</translation>
    </message>
    <message>
        <source>Invalid File Name</source>
        <translation>Nome de arquivo inválido</translation>
    </message>
    <message>
        <source>The file name must not contain &quot;/&quot;, &quot;\&quot; or name a folder (&quot;.&quot;, &quot;..&quot;).</source>
        <translation>O nome do arquivo não deve conter &quot;/&quot;, &quot;\&quot; nem indicar uma pasta (&quot;.&quot;, &quot;..&quot;).</translation>
    </message>
    <message>
        <source>Please specify a file name.</source>
        <translation>Especifique um nome de arquivo.</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Selecionar pasta</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>Please choose another location, such as your Documents folder.</source>
        <translation>Escolha outro local, como a pasta Documentos.</translation>
    </message>
</context>
<context>
    <name>ExportFrameRateController</name>
    <message>
        <source>(no source video)</source>
        <translation>(sem vídeo de origem)</translation>
    </message>
    <message>
        <source>%1 fps  (source %2, %3x speed)</source>
        <translation>%1 fps  (origem %2, velocidade %3x)</translation>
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
        <translation>Exportar com atalho de teclado</translation>
    </message>
    <message>
        <source>Settings saved. Press %1 at any time to capture an image.</source>
        <translation>Configurações salvas. Pressione %1 a qualquer momento para capturar uma imagem.</translation>
    </message>
    <message>
        <source>Include mouse cursor in capture</source>
        <translation>Incluir o ponteiro do mouse na captura</translation>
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
        <translation>imagem</translation>
    </message>
    <message>
        <source>Check:</source>
        <translation>Marcar:</translation>
    </message>
    <message>
        <source>Image Size:</source>
        <translation>Tamanho da imagem:</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>Pasta de saída:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nome do arquivo:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualidade:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>Export Image</source>
        <translation>Exportar imagem</translation>
    </message>
    <message>
        <source>Export Area</source>
        <translation>Área de exportação</translation>
    </message>
    <message>
        <source>Entire window</source>
        <translation>Janela inteira</translation>
    </message>
    <message>
        <source>Export the whole application window.</source>
        <translation>Exportar a janela inteira do aplicativo.</translation>
    </message>
    <message>
        <source>With menu</source>
        <translation>Com menu</translation>
    </message>
    <message>
        <source>Include the menu bar in the export.</source>
        <translation>Incluir a barra de menus na exportação.</translation>
    </message>
    <message>
        <source>Selected views:</source>
        <translation>Vistas selecionadas:</translation>
    </message>
    <message>
        <source>Export only the views selected in the list below.</source>
        <translation>Exportar somente as vistas selecionadas na lista abaixo.</translation>
    </message>
    <message>
        <source>Select which views are included in the export.</source>
        <translation>Selecione quais vistas são incluídas na exportação.</translation>
    </message>
    <message>
        <source>all</source>
        <translation>todas</translation>
    </message>
    <message>
        <source>Select all views.</source>
        <translation>Selecionar todas as vistas.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>Deselect all views.</source>
        <translation>Desmarcar todas as vistas.</translation>
    </message>
    <message>
        <source>Size in pixels of the area that will be exported.</source>
        <translation>Tamanho em pixels da área que será exportada.</translation>
    </message>
    <message>
        <source>Set Size…</source>
        <translation>Definir tamanho…</translation>
    </message>
    <message>
        <source>Resize the window or selected views to an exact pixel size.</source>
        <translation>Redimensionar a janela ou as vistas selecionadas para um tamanho exato em pixels.</translation>
    </message>
    <message>
        <source>Use location of current recording</source>
        <translation>Usar o local da gravação atual</translation>
    </message>
    <message>
        <source>Open folder on export</source>
        <translation>Abrir a pasta ao exportar</translation>
    </message>
    <message>
        <source>Use name of current recording</source>
        <translation>Usar o nome da gravação atual</translation>
    </message>
    <message>
        <source>Exported Time Range</source>
        <translation>Intervalo de tempo exportado</translation>
    </message>
    <message>
        <source>Selected range:</source>
        <translation>Intervalo selecionado:</translation>
    </message>
    <message>
        <source>Visible range:</source>
        <translation>Intervalo visível:</translation>
    </message>
    <message>
        <source>Entire recording:</source>
        <translation>Gravação inteira:</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Taxa de quadros</translation>
    </message>
    <message>
        <source>Same as source:</source>
        <translation>Igual à origem:</translation>
    </message>
    <message>
        <source>Custom frame rate:</source>
        <translation>Taxa de quadros personalizada:</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>Configurações de vídeo</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>File type of the exported image. PNG keeps every pixel exactly; JPEG and WebP files are smaller.</source>
        <translation>Tipo de arquivo da imagem exportada. PNG preserva cada pixel exatamente; arquivos JPEG e WebP são menores.</translation>
    </message>
    <message>
        <source>Compression quality. Higher is larger but sharper.</source>
        <translation>Qualidade de compressão. Mais alta é maior, porém mais nítida.</translation>
    </message>
    <message>
        <source>Export the video now.</source>
        <translation>Exportar o vídeo agora.</translation>
    </message>
    <message>
        <source>Export the image now.</source>
        <translation>Exportar a imagem agora.</translation>
    </message>
    <message>
        <source>Set up a keyboard shortcut that exports an image without opening this dialog.</source>
        <translation>Configurar um atalho de teclado que exporta uma imagem sem abrir esta caixa de diálogo.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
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
        <translation>Exportar agora</translation>
    </message>
    <message>
        <source>Output Video File</source>
        <translation>Arquivo de vídeo de saída</translation>
    </message>
    <message>
        <source>Output Image File</source>
        <translation>Arquivo de imagem de saída</translation>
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
        <translation>vazia</translation>
    </message>
    <message>
        <source>No keyboard shortcut is set for the image export.
Set one under Settings &gt; Keyboard Shortcuts &gt; %1.</source>
        <translation>Nenhum atalho de teclado definido para a exportação de imagens.
Defina um em Configurações &gt; Atalhos de teclado &gt; %1.</translation>
    </message>
    <message>
        <source>Please specify a folder for exporting images.</source>
        <translation>Especifique uma pasta para exportar imagens.</translation>
    </message>
    <message>
        <source>Please select a window area to be exported.</source>
        <translation>Selecione uma área da janela para exportar.</translation>
    </message>
    <message>
        <source>PNG Image</source>
        <translation>Imagem PNG</translation>
    </message>
    <message>
        <source>JPEG Image</source>
        <translation>Imagem JPEG</translation>
    </message>
    <message>
        <source>WebP Image</source>
        <translation>Imagem WebP</translation>
    </message>
</context>
<context>
    <name>ExportMidiFileDialog</name>
    <message>
        <source>Export MIDI File</source>
        <translation>Exportar arquivo MIDI</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nome do arquivo:</translation>
    </message>
    <message>
        <source>MIDI Export:</source>
        <translation>Exportação MIDI:</translation>
    </message>
    <message>
        <source>Only fundamental pitch</source>
        <translation>Somente a altura fundamental</translation>
    </message>
    <message>
        <source>Fundamental and overtones</source>
        <translation>Fundamental e harmônicos</translation>
    </message>
    <message>
        <source>Adjust pitch to nearest piano note</source>
        <translation>Ajustar a altura à nota de piano mais próxima</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>MIDI Files (*.mid);;All Files (*.*)</source>
        <translation>Arquivos MIDI (*.mid);;Todos os arquivos (*.*)</translation>
    </message>
</context>
<context>
    <name>ExportMp3OptionsDialog</name>
    <message>
        <source>Mp3 Export Options</source>
        <translation>Opções de exportação MP3</translation>
    </message>
    <message>
        <source>Bitrate (kbit/s):</source>
        <translation>Taxa de bits (kbit/s):</translation>
    </message>
    <message>
        <source>Average bitrate. Higher is better quality and a larger file.</source>
        <translation>Taxa de bits média. Quanto maior, mais qualidade e um arquivo maior.</translation>
    </message>
</context>
<context>
    <name>ExportProfile</name>
    <message>
        <source>Screenshot of %1</source>
        <translation>Captura de tela de %1</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captura de tela</translation>
    </message>
    <message>
        <source>Open Screenshot Profile</source>
        <translation>Abrir perfil de captura</translation>
    </message>
    <message>
        <source>The file %1 could not be opened as a screenshot profile.</source>
        <translation>Não foi possível abrir o arquivo %1 como perfil de captura.</translation>
    </message>
    <message>
        <source>The screenshot profile %1 was applied, but the picture may differ from the one it was saved with:</source>
        <translation>O perfil de captura %1 foi aplicado, mas a imagem pode diferir daquela com que foi salvo:</translation>
    </message>
    <message>
        <source>Export Profile</source>
        <translation>Perfil de exportação</translation>
    </message>
</context>
<context>
    <name>ExportRangeController</name>
    <message>
        <source>Exported Time Range</source>
        <translation>Intervalo de tempo exportado</translation>
    </message>
    <message>
        <source>Selected range:</source>
        <translation>Intervalo selecionado:</translation>
    </message>
    <message>
        <source>Visible range:</source>
        <translation>Intervalo visível:</translation>
    </message>
    <message>
        <source>Entire recording:</source>
        <translation>Gravação inteira:</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vazia</translation>
    </message>
</context>
<context>
    <name>ExportVideoDialog</name>
    <message>
        <source>Encoder quality preset. Higher is larger but better looking.</source>
        <translation>Predefinição de qualidade do codificador. Mais alta é maior, porém com melhor aparência.</translation>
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
        <translation>Exportar agora</translation>
    </message>
    <message>
        <source>Export Video</source>
        <translation>Exportar vídeo</translation>
    </message>
    <message>
        <source>Output Video File</source>
        <translation>Arquivo de vídeo de saída</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Conteúdo</translation>
    </message>
    <message>
        <source>Edited file (as saved)</source>
        <translation>Arquivo editado (como salvo)</translation>
    </message>
    <message>
        <source>Export the edited video exactly as saved: original speed, no playback filters.</source>
        <translation>Exportar o vídeo editado exatamente como salvo: velocidade original, sem filtros de reprodução.</translation>
    </message>
    <message>
        <source>What you hear (as played)</source>
        <translation>O que você ouve (como reproduzido)</translation>
    </message>
    <message>
        <source>Export as you hear it, with the current playback speed and filters. The picture stays in sync.</source>
        <translation>Exportar como você ouve, com a velocidade de reprodução e os filtros atuais. A imagem permanece sincronizada.</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>Configurações de vídeo</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Resolução:</translation>
    </message>
    <message>
        <source>Output resolution. Presets scale to the target height, keeping the source aspect ratio.</source>
        <translation>Resolução de saída. As predefinições escalam para a altura de destino, mantendo a proporção da origem.</translation>
    </message>
    <message>
        <source>Custom Size:</source>
        <translation>Tamanho personalizado:</translation>
    </message>
    <message>
        <source>Custom output size. A size whose aspect ratio differs from the source is letterboxed (black bars), never stretched.</source>
        <translation>Tamanho de saída personalizado. Um tamanho cuja proporção difere da origem recebe barras pretas, nunca é esticado.</translation>
    </message>
    <message>
        <source>Swap width and height (for vertical video)</source>
        <translation>Trocar largura e altura (para vídeo vertical)</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualidade:</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Taxa de quadros</translation>
    </message>
    <message>
        <source>Same as source:</source>
        <translation>Igual à origem:</translation>
    </message>
    <message>
        <source>Keep the source video&apos;s own frame rate.</source>
        <translation>Manter a taxa de quadros original do vídeo de origem.</translation>
    </message>
    <message>
        <source>Custom frame rate:</source>
        <translation>Taxa de quadros personalizada:</translation>
    </message>
    <message>
        <source>Output frame rate. Pick a preset or type one, including fractional rates such as 29.97.</source>
        <translation>Taxa de quadros de saída. Escolha uma predefinição ou digite um valor, inclusive taxas fracionárias como 29,97.</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
    <message>
        <source>Include audio track</source>
        <translation>Incluir faixa de áudio</translation>
    </message>
    <message>
        <source>Mux the edited audio into the exported video.</source>
        <translation>Multiplexar o áudio editado no vídeo exportado.</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>Audio codec for the muxed track: AAC (lossy, smaller file) or ALAC (lossless, larger file).</source>
        <translation>Codec de áudio para a faixa multiplexada: AAC (com perdas, arquivo menor) ou ALAC (sem perdas, arquivo maior).</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Taxa de bits:</translation>
    </message>
    <message>
        <source>Bitrate for the muxed AAC audio track (not used for lossless ALAC).</source>
        <translation>Taxa de bits da faixa de áudio AAC multiplexada (não usada para ALAC sem perdas).</translation>
    </message>
    <message>
        <source>Export the video now.</source>
        <translation>Exportar o vídeo agora.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Open the online manual for this dialog.</source>
        <translation>Abrir o manual on-line desta caixa de diálogo.</translation>
    </message>
    <message>
        <source>Same as source</source>
        <translation>Igual à origem</translation>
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
        <translation>AAC (com perdas)</translation>
    </message>
    <message>
        <source>ALAC (lossless)</source>
        <translation>ALAC (sem perdas)</translation>
    </message>
    <message>
        <source>%1 kbit/s</source>
        <translation>%1 kbit/s</translation>
    </message>
    <message>
        <source>Please specify a folder for exporting video.</source>
        <translation>Especifique uma pasta para exportar o vídeo.</translation>
    </message>
    <message>
        <source>There is no open recording to export.</source>
        <translation>Não há nenhuma gravação aberta para exportar.</translation>
    </message>
    <message>
        <source>This session has no video to export.</source>
        <translation>Esta sessão não tem vídeo para exportar.</translation>
    </message>
    <message>
        <source>There was an error exporting the video: %1</source>
        <translation>Ocorreu um erro ao exportar o vídeo: %1</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixa</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>Muito alta</translation>
    </message>
</context>
<context>
    <name>FailureReasons</name>
    <message>
        <source>No space left on device</source>
        <translation>Não há espaço disponível no dispositivo</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Arquivo muito grande</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permissão negada</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Sistema de arquivos somente para leitura</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Cota de disco excedida</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Arquivo ou diretório inexistente</translation>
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
        <translation>Convertendo a partir do áudio decodificado, não do próprio %1.</translation>
    </message>
    <message>
        <source>Convert Format</source>
        <translation>Converter formato</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Arquivo:</translation>
    </message>
    <message>
        <source>Current:</source>
        <translation>Atual:</translation>
    </message>
    <message>
        <source>Change to:</source>
        <translation>Alterar para:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Taxa de amostragem:</translation>
    </message>
    <message>
        <source>Bit Depth:</source>
        <translation>Profundidade de bits:</translation>
    </message>
    <message>
        <source>Channel Format:</source>
        <translation>Formato de canais:</translation>
    </message>
    <message>
        <source>no change</source>
        <translation>sem alteração</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converter</translation>
    </message>
    <message>
        <source>Sampling Rate</source>
        <translation>Taxa de amostragem</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canais</translation>
    </message>
    <message>
        <source>Bit Depth</source>
        <translation>Profundidade de bits</translation>
    </message>
    <message>
        <source>Convert into a new document:</source>
        <translation>Converter em um novo documento:</translation>
    </message>
    <message>
        <source>the video</source>
        <translation>o vídeo</translation>
    </message>
    <message>
        <source>the second audio track</source>
        <translation>a segunda faixa de áudio</translation>
    </message>
    <message>
        <source>the edit history</source>
        <translation>o histórico de edição</translation>
    </message>
    <message>
        <source>Audio only - it will not carry over %1.</source>
        <translation>Somente áudio: não levará %1.</translation>
    </message>
    <message>
        <source>the note sliders</source>
        <translation>os sliders de nota</translation>
    </message>
</context>
<context>
    <name>FileManager</name>
    <message>
        <source>The file %1 was changed by another program after it was opened. Its audio can no longer be read as it was opened; the document is not saved while it reads that file.</source>
        <translation>O arquivo %1 foi alterado por outro programa depois de aberto. Seu áudio não pode mais ser lido como foi aberto; o documento não é salvo enquanto lê esse arquivo.</translation>
    </message>
</context>
<context>
    <name>FileProgressDialog</name>
    <message>
        <source>Open web link</source>
        <translation>Abrir link da web</translation>
    </message>
    <message>
        <source>Generating video</source>
        <translation>Gerando vídeo</translation>
    </message>
    <message>
        <source>Add second audio track</source>
        <translation>Adicionando segunda faixa de áudio</translation>
    </message>
    <message>
        <source>Auto-align audio tracks</source>
        <translation>Alinhando faixas de áudio automaticamente</translation>
    </message>
    <message>
        <source>Exporting data</source>
        <translation>Exportando dados</translation>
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
        <translation>(faltam %1)</translation>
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
        <translation>Lendo faixas de áudio</translation>
    </message>
    <message>
        <source>Aligning audio tracks</source>
        <translation>Alinhando faixas de áudio</translation>
    </message>
</context>
<context>
    <name>FilterParamEditor</name>
    <message>
        <source>Frequency</source>
        <translation>Frequência</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Largura de banda</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Ganho</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensidade</translation>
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
        <translation>Parâmetros do filtro</translation>
    </message>
    <message>
        <source>Reset Bandwidths</source>
        <translation>Redefinir larguras de banda</translation>
    </message>
    <message>
        <source>Reset Gains</source>
        <translation>Redefinir ganhos</translation>
    </message>
</context>
<context>
    <name>FontTable</name>
    <message>
        <source>Slider Labels</source>
        <translation>Rótulos dos sliders</translation>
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
        <translation>Vista da pauta</translation>
    </message>
    <message>
        <source>Markers</source>
        <translation>Marcadores</translation>
    </message>
    <message>
        <source>Text Display</source>
        <translation>Exibição de texto</translation>
    </message>
    <message>
        <source>Label Harmonics</source>
        <translation>Rotular harmônicos</translation>
    </message>
    <message>
        <source>Vowel Chart</source>
        <translation>Diagrama de vogais</translation>
    </message>
    <message>
        <source>Harmonic Vowels</source>
        <translation>Vogais harmônicas</translation>
    </message>
    <message>
        <source>Statistics Panel</source>
        <translation>Painel de estatísticas</translation>
    </message>
    <message>
        <source>EGG Display</source>
        <translation>Exibição do EGG</translation>
    </message>
</context>
<context>
    <name>GestureHelpModel</name>
    <message>
        <source>Zooming the time axis</source>
        <translation>Zoom do eixo de tempo</translation>
    </message>
    <message>
        <source>Zooming the frequency axis</source>
        <translation>Zoom do eixo de frequência</translation>
    </message>
    <message>
        <source>Zooming the intensity range</source>
        <translation>Zoom da faixa de intensidade</translation>
    </message>
    <message>
        <source>Zooming the amplitude range</source>
        <translation>Zoom da faixa de amplitude</translation>
    </message>
    <message>
        <source>Zooming the vibrato rate range</source>
        <translation>Zoom da faixa de taxa do vibrato</translation>
    </message>
    <message>
        <source>Zooming the vibrato extent range</source>
        <translation>Zoom da faixa de extensão do vibrato</translation>
    </message>
    <message>
        <source>Zooming the video</source>
        <translation>Zoom do vídeo</translation>
    </message>
    <message>
        <source>Changing the number of periods shown</source>
        <translation>Alterar o número de períodos mostrados</translation>
    </message>
    <message>
        <source>Scrolling in time</source>
        <translation>Rolar no tempo</translation>
    </message>
    <message>
        <source>Moving the frequency range</source>
        <translation>Mover a faixa de frequências</translation>
    </message>
    <message>
        <source>Moving the intensity range</source>
        <translation>Mover a faixa de intensidade</translation>
    </message>
    <message>
        <source>Moving the amplitude range</source>
        <translation>Mover a faixa de amplitude</translation>
    </message>
    <message>
        <source>Moving the vibrato rate range</source>
        <translation>Mover a faixa de taxa do vibrato</translation>
    </message>
    <message>
        <source>Moving the vibrato extent range</source>
        <translation>Mover a faixa de extensão do vibrato</translation>
    </message>
    <message>
        <source>Moving the video image</source>
        <translation>Mover a imagem do vídeo</translation>
    </message>
    <message>
        <source>This gesture has no effect here</source>
        <translation>Este gesto não tem efeito aqui</translation>
    </message>
    <message>
        <source>time</source>
        <translation>tempo</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>frequência</translation>
    </message>
    <message>
        <source>intensity</source>
        <translation>intensidade</translation>
    </message>
    <message>
        <source>Horizontal swipe</source>
        <translation>Deslizar na horizontal</translation>
    </message>
    <message>
        <source>Vertical swipe</source>
        <translation>Deslizar na vertical</translation>
    </message>
    <message>
        <source>Two-finger swipe</source>
        <translation>Deslizar com dois dedos</translation>
    </message>
    <message>
        <source>Horizontal pinch</source>
        <translation>Pinça horizontal</translation>
    </message>
    <message>
        <source>Vertical pinch</source>
        <translation>Pinça vertical</translation>
    </message>
    <message>
        <source>Diagonal pinch</source>
        <translation>Pinça diagonal</translation>
    </message>
    <message>
        <source>Pinch</source>
        <translation>Pinça</translation>
    </message>
    <message>
        <source>Only a horizontal swipe works here</source>
        <translation>Aqui só funciona deslizar na horizontal</translation>
    </message>
    <message>
        <source>Only a horizontal pinch works here</source>
        <translation>Aqui só funciona uma pinça horizontal</translation>
    </message>
    <message>
        <source>Only a vertical swipe works here</source>
        <translation>Aqui só funciona deslizar na vertical</translation>
    </message>
    <message>
        <source>Only a vertical pinch works here</source>
        <translation>Aqui só funciona uma pinça vertical</translation>
    </message>
    <message>
        <source>Zooming %1 and %2</source>
        <translation>Zoom de %1 e %2</translation>
    </message>
</context>
<context>
    <name>GraphDocumentView</name>
    <message>
        <source>Wav - uncompressed (*.wav)</source>
        <translation>Wav - sem compressão (*.wav)</translation>
    </message>
    <message>
        <source>Flac - lossless compression (*.flac)</source>
        <translation>Flac - compressão sem perdas (*.flac)</translation>
    </message>
    <message>
        <source>MP3 - lossy compression (*.mp3)</source>
        <translation>MP3 - compressão com perdas (*.mp3)</translation>
    </message>
    <message>
        <source>Ogg - lossy compression (*.ogg *.oga)</source>
        <translation>Ogg - compressão com perdas (*.ogg *.oga)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>There was an error saving the project: %1</source>
        <translation>Ocorreu um erro ao salvar o projeto: %1</translation>
    </message>
    <message>
        <source>Save Error</source>
        <translation>Erro ao salvar</translation>
    </message>
    <message>
        <source>There was an error saving the file: %1</source>
        <translation>Ocorreu um erro ao salvar o arquivo: %1</translation>
    </message>
</context>
<context>
    <name>HotkeyTable</name>
    <message>
        <source>Rulers</source>
        <translation>Réguas</translation>
    </message>
    <message>
        <source>Average Spectrum</source>
        <translation>Espectro médio</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Exibição</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Perfis</translation>
    </message>
    <message>
        <source>Export Image Keyboard Shortcut</source>
        <translation>Atalho de teclado para exportar imagem</translation>
    </message>
</context>
<context>
    <name>IOException</name>
    <message>
        <source>ERROR: Could not write file: %1 (%2).</source>
        <translation>ERRO: não foi possível gravar o arquivo %1 (%2).</translation>
    </message>
    <message>
        <source>ERROR: Could not open file: %1 for writing.</source>
        <translation>ERRO: não foi possível abrir o arquivo %1 para gravação.</translation>
    </message>
</context>
<context>
    <name>IPAChartView</name>
    <message>
        <source>Stop editing vowels</source>
        <translation>Parar de editar vogais</translation>
    </message>
    <message>
        <source>Vowel Chart volume</source>
        <translation>Volume do diagrama de vogais</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volume:</translation>
    </message>
    <message>
        <source>Move the characters with the mouse.</source>
        <translation>Mova os caracteres com o mouse.</translation>
    </message>
</context>
<context>
    <name>IPAChartViewFrame</name>
    <message>
        <source>Vowel Chart</source>
        <translation>Diagrama de vogais</translation>
    </message>
</context>
<context>
    <name>ImageFormatController</name>
    <message>
        <source>PNG - lossless</source>
        <translation>PNG - sem perdas</translation>
    </message>
    <message>
        <source>JPEG - lossy</source>
        <translation>JPEG - com perdas</translation>
    </message>
    <message>
        <source>WebP - lossy</source>
        <translation>WebP - com perdas</translation>
    </message>
</context>
<context>
    <name>InsertSilenceDialog</name>
    <message>
        <source>Insert Silence</source>
        <translation>Inserir silêncio</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Duração:</translation>
    </message>
</context>
<context>
    <name>InstallYTDownloadDialog</name>
    <message>
        <source>Enable Video Downloader</source>
        <translation>Ativar o downloader de vídeo</translation>
    </message>
    <message>
        <source>I understand and agree to these terms</source>
        <translation>Entendo e aceito estes termos</translation>
    </message>
    <message>
        <source>When you open web links for media content, %3 will automatically install and run **YT-DLP**, an external command-line program from %1. This tool enables downloading audio and video files from [supported sites]%2.

Wendo Software is not affiliated with yt-dlp and makes no claims or guarantees about its availability, functionality, security, or safety. **For your protection**, yt-dlp runs in a sandboxed environment with restricted system access.

**By proceeding, you acknowledge and agree that:**

* You will use this program at your own risk, including but not limited to potential risks of computer damage, data loss, or security breaches.

* Some video hosting websites may prohibit downloading content in their terms of service. You assume full responsibility for checking and complying with such terms, as well as complying with all applicable laws in your jurisdiction.

* Wendo Software shall not be liable for any direct, indirect, incidental, special, or consequential damages arising from your use of yt-dlp or downloaded content.</source>
        <translation>Quando você abrir links da web de conteúdo de mídia, o %3 instalará e executará automaticamente o **YT-DLP**, um programa externo de linha de comando de %1. Esta ferramenta permite baixar arquivos de áudio e vídeo de [sites compatíveis]%2.

A Wendo Software não é afiliada ao yt-dlp e não faz nenhuma declaração nem oferece garantia sobre sua disponibilidade, funcionalidade, segurança ou confiabilidade. **Para sua proteção**, o yt-dlp é executado em um ambiente isolado com acesso restrito ao sistema.

**Ao prosseguir, você reconhece e concorda que:**

* Você usará este programa por sua conta e risco, incluindo, entre outros, os possíveis riscos de danos ao computador, perda de dados ou violações de segurança.

* Alguns sites de hospedagem de vídeo podem proibir o download de conteúdo em seus termos de serviço. Você assume total responsabilidade por verificar e cumprir esses termos, bem como por cumprir todas as leis aplicáveis em sua jurisdição.

* A Wendo Software não será responsável por quaisquer danos diretos, indiretos, incidentais, especiais ou consequenciais decorrentes do uso do yt-dlp ou do conteúdo baixado.</translation>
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
        <translation>Inglês</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemão</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polonês</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espanhol</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francês</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Chinês simplificado</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonês</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tcheco</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Chinês tradicional</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turco</translation>
    </message>
    <message>
        <source>Catalan</source>
        <translation>Catalão</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Sueco</translation>
    </message>
    <message>
        <source>Use system language</source>
        <translation>Usar o idioma do sistema</translation>
    </message>
</context>
<context>
    <name>LevelMeterSlider</name>
    <message>
        <source>Input Volume for &quot;%1&quot;: %.0f%%</source>
        <translation>Volume de entrada de &quot;%1&quot;: %.0f%%</translation>
    </message>
    <message>
        <source>Input Device</source>
        <translation>Dispositivo de entrada</translation>
    </message>
    <message>
        <source>Restart Level Meter</source>
        <translation>Reiniciar o medidor de nível</translation>
    </message>
</context>
<context>
    <name>LineColorDialog</name>
    <message>
        <source>Line Properties - %1</source>
        <translation>Propriedades da linha - %1</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Cor:</translation>
    </message>
    <message>
        <source>Pick Color…</source>
        <translation>Escolher cor…</translation>
    </message>
    <message>
        <source>Line Width:</source>
        <translation>Espessura da linha:</translation>
    </message>
    <message>
        <source>Set the line width in pixels</source>
        <translation>Definir a espessura da linha em pixels</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Restaurar padrão</translation>
    </message>
    <message>
        <source>Pick Color for %1</source>
        <translation>Escolher cor para %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Add Second Audio Track</source>
        <translation>Adicionar segunda faixa de áudio</translation>
    </message>
    <message>
        <source>Audio Files (</source>
        <translation>Arquivos de áudio (</translation>
    </message>
    <message>
        <source>This session already has a second audio track:

    %1

Adding %2 will replace it, along with its alignment. Only Undo can bring it back.

Replace the second track?</source>
        <translation>Esta sessão já tem uma segunda faixa de áudio:

    %1

Adicionar %2 a substituirá, junto com o seu alinhamento. Só Desfazer pode recuperá-la.

Substituir a segunda faixa?</translation>
    </message>
    <message>
        <source>Alignment was canceled. The track was added and starts at the beginning of the timeline; align it again, or use Undo to remove it.</source>
        <translation>O alinhamento foi cancelado. A faixa foi adicionada e começa no início da linha do tempo; alinhe-a novamente ou use Desfazer para removê-la.</translation>
    </message>
    <message>
        <source>The track could not be aligned automatically: the two recordings do not appear to correlate. It was added at the start of the timeline. Use Undo to remove it.</source>
        <translation>Não foi possível alinhar a faixa automaticamente: as duas gravações não parecem correlacionadas. Ela foi adicionada no início da linha do tempo. Use Desfazer para removê-la.</translation>
    </message>
    <message>
        <source>Could not read the selected audio file:
%1</source>
        <translation>Não foi possível ler o arquivo de áudio selecionado:
%1</translation>
    </message>
    <message>
        <source>Close other tabs</source>
        <translation>Fechar as outras abas</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>Mostrar no Finder</translation>
    </message>
    <message>
        <source>Not enough Memory</source>
        <translation>Memória insuficiente</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Memória insuficiente</translation>
    </message>
    <message>
        <source>Open Error</source>
        <translation>Erro ao abrir</translation>
    </message>
    <message>
        <source>Could not open the file: %1</source>
        <translation>Não foi possível abrir o arquivo: %1</translation>
    </message>
    <message>
        <source>Tonaspect Project (*.tqproj)</source>
        <translation>Projeto do Tonaspect (*.tqproj)</translation>
    </message>
    <message>
        <source>Screenshot Profile (*.%1)</source>
        <translation>Perfil de captura (*.%1)</translation>
    </message>
    <message>
        <source>Open Audio or Video File</source>
        <translation>Abrir arquivo de áudio ou vídeo</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Abrir projeto</translation>
    </message>
    <message>
        <source>This is not a Tonaspect project (it has no project.xml):
%1</source>
        <translation>Isto não é um projeto do Tonaspect (não tem project.xml):
%1</translation>
    </message>
    <message>
        <source>Save Changes?</source>
        <translation>Salvar as alterações?</translation>
    </message>
    <message>
        <source>Do you want to save the changes made to %1?</source>
        <translation>Deseja salvar as alterações feitas em %1?</translation>
    </message>
    <message>
        <source>Files from a session that ended unexpectedly were not reopened. Their unsaved recordings and edits were moved to this folder:</source>
        <translation>Os arquivos de uma sessão encerrada inesperadamente não foram reabertos. Suas gravações e edições não salvas foram movidas para esta pasta:</translation>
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
        <translation>Sliders transparentes</translation>
    </message>
    <message>
        <source>Draw background lines</source>
        <translation>Desenhar linhas de fundo</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation>Sobre &amp;o %1</translation>
    </message>
    <message>
        <source>Image Export created the following file:</source>
        <translation>A exportação de imagem criou o seguinte arquivo:</translation>
    </message>
    <message>
        <source>Export Image</source>
        <translation>Exportar imagem</translation>
    </message>
    <message>
        <source>The image could not be exported.</source>
        <translation>Não foi possível exportar a imagem.</translation>
    </message>
    <message>
        <source>Export Video</source>
        <translation>Exportar vídeo</translation>
    </message>
    <message>
        <source>Could not create the output folder.</source>
        <translation>Não foi possível criar a pasta de saída.</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>Erro de exportação</translation>
    </message>
    <message>
        <source>There was an error exporting the video:
%1</source>
        <translation>Ocorreu um erro ao exportar o vídeo:
%1</translation>
    </message>
    <message>
        <source>Hide all markers</source>
        <translation>Ocultar todos os marcadores</translation>
    </message>
    <message>
        <source>Show all markers</source>
        <translation>Mostrar todos os marcadores</translation>
    </message>
    <message>
        <source>The audio could not be converted.</source>
        <translation>Não foi possível converter o áudio.</translation>
    </message>
    <message>
        <source>Converting file format</source>
        <translation>Convertendo o formato do arquivo</translation>
    </message>
    <message>
        <source>Downloading soundfont for piano playback…</source>
        <translation>Baixando a soundfont para a reprodução do piano…</translation>
    </message>
    <message>
        <source>The soundfont could not be downloaded, so piano playback is off.&lt;br/&gt;Check your internet connection and try again.</source>
        <translation>Não foi possível baixar a soundfont, então a reprodução do piano está desativada.&lt;br/&gt;Verifique sua conexão com a internet e tente novamente.</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Tempo:</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Frequência:</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Nota:</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensidade:</translation>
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
        <translation>Seletor de perfil</translation>
    </message>
    <message>
        <source>Number of note sliders</source>
        <translation>Número de sliders de nota</translation>
    </message>
    <message>
        <source>Input Volume</source>
        <translation>Volume de entrada</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brilho</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Min Frequency</source>
        <translation>Frequência mín.</translation>
    </message>
    <message>
        <source>Max Frequency</source>
        <translation>Frequência máx.</translation>
    </message>
    <message>
        <source>Output Volume</source>
        <translation>Volume de saída</translation>
    </message>
    <message>
        <source>Playback Speed</source>
        <translation>Velocidade de reprodução</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Separador</translation>
    </message>
    <message>
        <source>Spacer</source>
        <translation>Espaçador</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Set the number of fixed note sliders visible on the screen</source>
        <translation>Definir o número de sliders de nota fixos visíveis na tela</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Velocidade de reprodução</translation>
    </message>
    <message>
        <source>Select Profile</source>
        <translation>Selecionar perfil</translation>
    </message>
    <message>
        <source>Displayed Dynamic Range (Contrast): %.1d dB</source>
        <translation>Faixa dinâmica exibida (contraste): %.1d dB</translation>
    </message>
    <message>
        <source>Dynamic Range Top (Brightness): %.1d dB</source>
        <translation>Topo da faixa dinâmica (brilho): %.1d dB</translation>
    </message>
    <message>
        <source>Master Volume for all audio playback: %.0f%%</source>
        <translation>Volume geral de toda a reprodução de áudio: %.0f%%</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was applied.</source>
        <translation>O perfil &quot;%1&quot; foi aplicado.</translation>
    </message>
    <message>
        <source>Video rotation angle</source>
        <translation>Ângulo de rotação do vídeo</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Ângulo:</translation>
    </message>
    <message>
        <source>Video placement</source>
        <translation>Posição do vídeo</translation>
    </message>
    <message>
        <source>Preparing download…</source>
        <translation>Preparando o download…</translation>
    </message>
    <message>
        <source>The downloaded video could not be saved to the selected folder.

Please check that the folder exists and that there is enough free space, then try again.</source>
        <translation>Não foi possível salvar o vídeo baixado na pasta selecionada.

Verifique se a pasta existe e se há espaço livre suficiente e tente novamente.</translation>
    </message>
    <message>
        <source>Updating external component…</source>
        <translation>Atualizando um componente externo…</translation>
    </message>
    <message>
        <source>The component could not be downloaded, so web links cannot be opened.&lt;br/&gt;Check that &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt; is reachable and try again.</source>
        <translation>Não foi possível baixar o componente, então não é possível abrir links da web.&lt;br/&gt;Verifique se &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt; está acessível e tente novamente.</translation>
    </message>
    <message>
        <source>Installing a component required for downloading…</source>
        <translation>Instalando um componente necessário para o download…</translation>
    </message>
    <message>
        <source>Failed to create folder:
%1</source>
        <translation>Não foi possível criar a pasta:
%1</translation>
    </message>
    <message>
        <source>Folder is not writable:
%1</source>
        <translation>A pasta não permite gravação:
%1</translation>
    </message>
    <message>
        <source>The file already exists and cannot be removed:
%1</source>
        <translation>O arquivo já existe e não pode ser removido:
%1</translation>
    </message>
</context>
<context>
    <name>MainWindowBase</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>T&amp;races</source>
        <translation>&amp;Traçados</translation>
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
        <translation>Fe&amp;rramentas</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Janela</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>Short-Term View</source>
        <translation>Vista de curto prazo</translation>
    </message>
    <message>
        <source>Long-Term View</source>
        <translation>Vista de longo prazo</translation>
    </message>
    <message>
        <source>Staff View</source>
        <translation>Vista da pauta</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>Piano</translation>
    </message>
    <message>
        <source>Spectrum Intensity Scale</source>
        <translation>Escala de intensidade do espectro</translation>
    </message>
    <message>
        <source>Spectrogram Time Scale</source>
        <translation>Escala de tempo do espectrograma</translation>
    </message>
    <message>
        <source>Timeline Time Scale</source>
        <translation>Escala de tempo da linha do tempo</translation>
    </message>
    <message>
        <source>Secondary Time Scale</source>
        <translation>Escala de tempo secundária</translation>
    </message>
    <message>
        <source>Frequency Scale</source>
        <translation>Escala de frequência</translation>
    </message>
    <message>
        <source>Vowel Chart</source>
        <translation>Diagrama de vogais</translation>
    </message>
    <message>
        <source>File / Marker List</source>
        <translation>Lista de arquivos / marcadores</translation>
    </message>
    <message>
        <source>Amplitude Scale</source>
        <translation>Escala de amplitude</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Forma de onda</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Linha do tempo</translation>
    </message>
    <message>
        <source>Short-Term Audio / EGG</source>
        <translation>Áudio / EGG de curto prazo</translation>
    </message>
    <message>
        <source>Mini Short-Term EGG</source>
        <translation>Mini EGG de curto prazo</translation>
    </message>
    <message>
        <source>EGG History</source>
        <translation>Histórico do EGG</translation>
    </message>
    <message>
        <source>Vibrato View</source>
        <translation>Vista do vibrato</translation>
    </message>
    <message>
        <source>Color Legend</source>
        <translation>Legenda de cores</translation>
    </message>
    <message>
        <source>Spectrogram Markers</source>
        <translation>Marcadores do espectrograma</translation>
    </message>
    <message>
        <source>Timeline Markers</source>
        <translation>Marcadores da linha do tempo</translation>
    </message>
    <message>
        <source>Video Filmstrip</source>
        <translation>Tira de quadros do vídeo</translation>
    </message>
    <message>
        <source>Video View</source>
        <translation>Vista de vídeo</translation>
    </message>
    <message>
        <source>Playback Speed</source>
        <translation>Velocidade de reprodução</translation>
    </message>
    <message>
        <source>Copy Special</source>
        <translation>Cópia especial</translation>
    </message>
</context>
<context>
    <name>MainWindowBase_macOS</name>
    <message>
        <source>About %1</source>
        <translation>Sobre o %1</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Serviços</translation>
    </message>
    <message>
        <source>Hide %1</source>
        <translation>Ocultar %1</translation>
    </message>
    <message>
        <source>Hide Others</source>
        <translation>Ocultar outros</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Mostrar tudo</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>Encerrar %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>Fe&amp;rramentas</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Janela</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
</context>
<context>
    <name>MainWindow_Actions</name>
    <message>
        <source>Reset Zoom</source>
        <translation>Redefinir zoom</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Novo</translation>
    </message>
    <message>
        <source>&amp;Open Local File…</source>
        <translation>&amp;Abrir arquivo local…</translation>
    </message>
    <message>
        <source>Open &amp;Web Link…</source>
        <translation>Abrir link da &amp;web…</translation>
    </message>
    <message>
        <source>Open &amp;Project…</source>
        <translation>Abrir &amp;projeto…</translation>
    </message>
    <message>
        <source>Add Second Audio &amp;Track…</source>
        <translation>Adicionar segunda fai&amp;xa de áudio…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Salvar c&amp;omo…</translation>
    </message>
    <message>
        <source>Save A&amp;ll</source>
        <translation>Salvar &amp;tudo</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Export A&amp;udio…</source>
        <translation>Exportar á&amp;udio…</translation>
    </message>
    <message>
        <source>Export &amp;Video…</source>
        <translation>Exportar &amp;vídeo…</translation>
    </message>
    <message>
        <source>Export &amp;Image…</source>
        <translation>Exportar &amp;imagem…</translation>
    </message>
    <message>
        <source>&amp;Export View as Video…</source>
        <translation>&amp;Exportar vista como vídeo…</translation>
    </message>
    <message>
        <source>Export &amp;Data…</source>
        <translation>Exportar &amp;dados…</translation>
    </message>
    <message>
        <source>Project &amp;Media…</source>
        <translation>&amp;Mídia do projeto…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Recor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;olar</translation>
    </message>
    <message>
        <source>&amp;Delete Selection</source>
        <translation>&amp;Excluir seleção</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Excluir tudo</translation>
    </message>
    <message>
        <source>Crop to Selection</source>
        <translation>Cortar para a seleção</translation>
    </message>
    <message>
        <source>Select A&amp;ll</source>
        <translation>Se&amp;lecionar tudo</translation>
    </message>
    <message>
        <source>Select &amp;Visible Range</source>
        <translation>Selecionar intervalo &amp;visível</translation>
    </message>
    <message>
        <source>&amp;Set Selection…</source>
        <translation>Definir sele&amp;ção…</translation>
    </message>
    <message>
        <source>Reset Select&amp;ion</source>
        <translation>Redefinir &amp;seleção</translation>
    </message>
    <message>
        <source>Dr&amp;ag Selects</source>
        <translation>Arr&amp;astar seleciona</translation>
    </message>
    <message>
        <source>&amp;Normalize Volume…</source>
        <translation>&amp;Normalizar volume…</translation>
    </message>
    <message>
        <source>Replace &amp;with Silence</source>
        <translation>Substituir &amp;por silêncio</translation>
    </message>
    <message>
        <source>Ins&amp;ert Silence…</source>
        <translation>&amp;Inserir silêncio…</translation>
    </message>
    <message>
        <source>&amp;Fade In</source>
        <translation>&amp;Fade in</translation>
    </message>
    <message>
        <source>Fade &amp;Out</source>
        <translation>Fade o&amp;ut</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Inverter</translation>
    </message>
    <message>
        <source>Com&amp;bine Mono to Stereo</source>
        <translation>Com&amp;binar mono em estéreo</translation>
    </message>
    <message>
        <source>Split Stereo to Mono</source>
        <translation>Dividir estéreo em mono</translation>
    </message>
    <message>
        <source>Convert For&amp;mat…</source>
        <translation>Converter for&amp;mato…</translation>
    </message>
    <message>
        <source>Open Sound &amp;Generator…</source>
        <translation>Abrir o &amp;gerador de som…</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Aumentar zoom</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Diminuir zoom</translation>
    </message>
    <message>
        <source>&amp;Zoom to Fit Selection</source>
        <translation>&amp;Zoom na seleção</translation>
    </message>
    <message>
        <source>Zoom Out Full&amp;y</source>
        <translation>Diminuir zoom &amp;total</translation>
    </message>
    <message>
        <source>Time&amp;line</source>
        <translation>&amp;Linha do tempo</translation>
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
        <translation>Vista da pa&amp;uta</translation>
    </message>
    <message>
        <source>Status &amp;Bar</source>
        <translation>&amp;Barra de status</translation>
    </message>
    <message>
        <source>Vib&amp;rato</source>
        <translation>Vib&amp;rato</translation>
    </message>
    <message>
        <source>Short-Term Audio / &amp;EGG</source>
        <translation>Áudio / &amp;EGG de curto prazo</translation>
    </message>
    <message>
        <source>EGG &amp;History</source>
        <translation>&amp;Histórico do EGG</translation>
    </message>
    <message>
        <source>File / &amp;Marker List</source>
        <translation>Lista de arquivos / &amp;marcadores</translation>
    </message>
    <message>
        <source>Frequency Decay Graph</source>
        <translation>Gráfico de decaimento de frequências</translation>
    </message>
    <message>
        <source>Vowel &amp;Chart</source>
        <translation>Diagrama de vo&amp;gais</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>E&amp;statísticas</translation>
    </message>
    <message>
        <source>Ruler / Filter List</source>
        <translation>Lista de réguas / filtros</translation>
    </message>
    <message>
        <source>Pr&amp;actice Panel</source>
        <translation>Painel de práti&amp;ca</translation>
    </message>
    <message>
        <source>Sound &amp;Generator</source>
        <translation>Gerador de s&amp;om</translation>
    </message>
    <message>
        <source>Fre&amp;quency Scale</source>
        <translation>Escala de fre&amp;quência</translation>
    </message>
    <message>
        <source>Spectrum Intensity Scale</source>
        <translation>Escala de intensidade do espectro</translation>
    </message>
    <message>
        <source>Spectrogram Time Scale</source>
        <translation>Escala de tempo do espectrograma</translation>
    </message>
    <message>
        <source>Timeline Time Scale</source>
        <translation>Escala de tempo da linha do tempo</translation>
    </message>
    <message>
        <source>Secondary Time Scales</source>
        <translation>Escalas de tempo secundárias</translation>
    </message>
    <message>
        <source>Color Legen&amp;d</source>
        <translation>Lege&amp;nda de cores</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>Tela che&amp;ia</translation>
    </message>
    <message>
        <source>&amp;Set Peak Distances</source>
        <translation>De&amp;finir distâncias entre picos</translation>
    </message>
    <message>
        <source>&amp;Cut Traces</source>
        <translation>&amp;Cortar traçados</translation>
    </message>
    <message>
        <source>Add &amp;New Frequency Filter</source>
        <translation>Adicionar &amp;novo filtro de frequência</translation>
    </message>
    <message>
        <source>De&amp;lete All Frequency Filters</source>
        <translation>E&amp;xcluir todos os filtros de frequência</translation>
    </message>
    <message>
        <source>&amp;Enable All Filters</source>
        <translation>&amp;Ativar todos os filtros</translation>
    </message>
    <message>
        <source>D&amp;isable All Filters</source>
        <translation>&amp;Desativar todos os filtros</translation>
    </message>
    <message>
        <source>Enable Real Time Filter &amp;Preview</source>
        <translation>Ativar a &amp;pré-visualização dos filtros em tempo real</translation>
    </message>
    <message>
        <source>&amp;Apply Filters Permanently</source>
        <translation>Apl&amp;icar filtros permanentemente</translation>
    </message>
    <message>
        <source>&amp;Keep Only Filtered Frequencies (+)</source>
        <translation>&amp;Manter somente as frequências filtradas (+)</translation>
    </message>
    <message>
        <source>&amp;Mute Filtered Frequencies (-)</source>
        <translation>&amp;Silenciar as frequências filtradas (-)</translation>
    </message>
    <message>
        <source>C&amp;reate Filters from Average Spectrum</source>
        <translation>C&amp;riar filtros a partir do espectro médio</translation>
    </message>
    <message>
        <source>&amp;Use Rectangular Filters</source>
        <translation>&amp;Usar filtros retangulares</translation>
    </message>
    <message>
        <source>Use &amp;Formant Filters</source>
        <translation>Usar filtros de &amp;formantes</translation>
    </message>
    <message>
        <source>Show Filter Response &amp;Curve on Spectrum</source>
        <translation>Mostrar a curva de resposta dos filtros no &amp;espectro</translation>
    </message>
    <message>
        <source>S&amp;ync Rulers Across All Windows</source>
        <translation>Sincr&amp;onizar as réguas em todas as janelas</translation>
    </message>
    <message>
        <source>&amp;Delete All Rulers</source>
        <translation>Excluir &amp;todas as réguas</translation>
    </message>
    <message>
        <source>&amp;Show Ruler / Filter List</source>
        <translation>Mostrar &amp;lista de réguas / filtros</translation>
    </message>
    <message>
        <source>&amp;Add Marker</source>
        <translation>&amp;Adicionar marcador</translation>
    </message>
    <message>
        <source>Add and Edit Mar&amp;ker</source>
        <translation>Adicionar e editar mar&amp;cador</translation>
    </message>
    <message>
        <source>Add Thumb &amp;Up Marker</source>
        <translation>Adicio&amp;nar marcador de polegar para cima</translation>
    </message>
    <message>
        <source>Add Thumb &amp;Down Marker</source>
        <translation>Adicionar marcador de polegar para &amp;baixo</translation>
    </message>
    <message>
        <source>&amp;Set Average Spectrum to Selection</source>
        <translation>&amp;Definir o espectro médio como a seleção</translation>
    </message>
    <message>
        <source>Reset A&amp;verage Spectrum</source>
        <translation>Redefinir o espectro &amp;médio</translation>
    </message>
    <message>
        <source>S&amp;ync Average Spectrum with Selection</source>
        <translation>Sincr&amp;onizar o espectro médio com a seleção</translation>
    </message>
    <message>
        <source>Jump to &amp;Previous Marker</source>
        <translation>Ir para o marcador an&amp;terior</translation>
    </message>
    <message>
        <source>Jump to &amp;Next Marker</source>
        <translation>Ir para o &amp;próximo marcador</translation>
    </message>
    <message>
        <source>&amp;Zoom to Current Marker</source>
        <translation>&amp;Zoom no marcador atual</translation>
    </message>
    <message>
        <source>Show Au&amp;to Markers</source>
        <translation>Mostrar marcadores au&amp;tomáticos</translation>
    </message>
    <message>
        <source>Show P&amp;oint Markers</source>
        <translation>Mostrar marcadores de p&amp;onto</translation>
    </message>
    <message>
        <source>Show &amp;Range Markers</source>
        <translation>Mostrar marcadores de &amp;intervalo</translation>
    </message>
    <message>
        <source>Show Markers on Spectro&amp;gram</source>
        <translation>Mostrar marcadores no espectro&amp;grama</translation>
    </message>
    <message>
        <source>S&amp;how Markers on Timeline</source>
        <translation>Mostrar marcadores na &amp;linha do tempo</translation>
    </message>
    <message>
        <source>&amp;Merge Selected Markers</source>
        <translation>Mesclar os marcadores &amp;selecionados</translation>
    </message>
    <message>
        <source>D&amp;elete Marker</source>
        <translation>&amp;Excluir marcador</translation>
    </message>
    <message>
        <source>Un&amp;check All Markers</source>
        <translation>Desmarcar to&amp;dos os marcadores</translation>
    </message>
    <message>
        <source>&amp;Import Markers from Folder Structure</source>
        <translation>Importar marcadores da estr&amp;utura de pastas</translation>
    </message>
    <message>
        <source>E&amp;xport Markers</source>
        <translation>E&amp;xportar marcadores</translation>
    </message>
    <message>
        <source>Show &amp;File / Marker List</source>
        <translation>Mostrar lista de a&amp;rquivos / marcadores</translation>
    </message>
    <message>
        <source>&amp;Play Selected Notes</source>
        <translation>&amp;Reproduzir as notas selecionadas</translation>
    </message>
    <message>
        <source>St&amp;op Playing Notes</source>
        <translation>&amp;Parar de tocar as notas</translation>
    </message>
    <message>
        <source>&amp;Deselect All Notes</source>
        <translation>Desmarcar &amp;todas as notas</translation>
    </message>
    <message>
        <source>S&amp;how Note Sliders</source>
        <translation>&amp;Mostrar sliders de nota</translation>
    </message>
    <message>
        <source>&amp;Select All Note Sliders</source>
        <translation>&amp;Selecionar todos os sliders de nota</translation>
    </message>
    <message>
        <source>P&amp;in Note Sliders to Screen</source>
        <translation>&amp;Fixar os sliders de nota na tela</translation>
    </message>
    <message>
        <source>Use Note &amp;Transcription Tool</source>
        <translation>Usar a ferramenta de transcrição de &amp;notas</translation>
    </message>
    <message>
        <source>Insert &amp;Note Slider at Selection</source>
        <translation>&amp;Inserir slider de nota na seleção</translation>
    </message>
    <message>
        <source>D&amp;elete Selected Note Sliders</source>
        <translation>&amp;Excluir os sliders de nota selecionados</translation>
    </message>
    <message>
        <source>Space Note Sliders E&amp;venly Across Selection</source>
        <translation>Espaçar os sliders de nota &amp;uniformemente na seleção</translation>
    </message>
    <message>
        <source>So&amp;rt Note Sliders by Pitch</source>
        <translation>&amp;Ordenar sliders de nota por altura</translation>
    </message>
    <message>
        <source>Swap &amp;Undertone with Fundamental</source>
        <translation>Troc&amp;ar subharmônico pela fundamental</translation>
    </message>
    <message>
        <source>&amp;Load Note Slider Layout</source>
        <translation>&amp;Carregar layout de sliders de nota</translation>
    </message>
    <message>
        <source>S&amp;ave Note Slider Layout</source>
        <translation>Sal&amp;var layout de sliders de nota</translation>
    </message>
    <message>
        <source>I&amp;mport Note Sliders from MIDI</source>
        <translation>Importar sliders de nota de MI&amp;DI</translation>
    </message>
    <message>
        <source>E&amp;xport Note Sliders as MIDI</source>
        <translation>E&amp;xportar sliders de nota como MIDI</translation>
    </message>
    <message>
        <source>Re&amp;wind to Start</source>
        <translation>Voltar ao &amp;início</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Reproduzir</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Parar</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Gravar</translation>
    </message>
    <message>
        <source>&amp;Forward to End</source>
        <translation>&amp;Avançar até o fim</translation>
    </message>
    <message>
        <source>Record &amp;Video</source>
        <translation>Gravar &amp;vídeo</translation>
    </message>
    <message>
        <source>&amp;Loop Playback</source>
        <translation>Reprodução em &amp;loop</translation>
    </message>
    <message>
        <source>Repla&amp;y Last Take</source>
        <translation>Repetir a última &amp;tomada</translation>
    </message>
    <message>
        <source>S&amp;ave Profile…</source>
        <translation>&amp;Salvar perfil…</translation>
    </message>
    <message>
        <source>&amp;Manage Profiles…</source>
        <translation>&amp;Gerenciar perfis…</translation>
    </message>
    <message>
        <source>&amp;Customize Toolbars…</source>
        <translation>Personalizar &amp;barras de ferramentas…</translation>
    </message>
    <message>
        <source>&amp;Settings…</source>
        <translation>&amp;Configurações…</translation>
    </message>
    <message>
        <source>Tile &amp;Stacked</source>
        <translation>Organizar &amp;empilhadas</translation>
    </message>
    <message>
        <source>Tile S&amp;ide by Side</source>
        <translation>Organizar &amp;lado a lado</translation>
    </message>
    <message>
        <source>&amp;Maximize Current Window</source>
        <translation>&amp;Maximizar a janela atual</translation>
    </message>
    <message>
        <source>M&amp;ove Tab to Other Pane</source>
        <translation>M&amp;over a aba para o outro painel</translation>
    </message>
    <message>
        <source>&amp;Duplicate to Second Window</source>
        <translation>&amp;Duplicar em uma segunda janela</translation>
    </message>
    <message>
        <source>&amp;Close All</source>
        <translation>&amp;Fechar tudo</translation>
    </message>
    <message>
        <source>Close A&amp;ll but Active</source>
        <translation>Fechar tudo e&amp;xceto a ativa</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Tópicos de ajuda</translation>
    </message>
    <message>
        <source>Show &amp;Quickstart Tutorial</source>
        <translation>Mostrar o tutorial de &amp;início rápido</translation>
    </message>
    <message>
        <source>Select &amp;Window Layout</source>
        <translation>Selecionar &amp;layout das janelas</translation>
    </message>
    <message>
        <source>Show &amp;Trackpad Gesture Help</source>
        <translation>Mostrar a ajuda de gestos do trac&amp;kpad</translation>
    </message>
    <message>
        <source>&amp;Open Sample File…</source>
        <translation>Abrir arquivo de &amp;exemplo…</translation>
    </message>
    <message>
        <source>Send Support &amp;Request…</source>
        <translation>Enviar solicitação de &amp;suporte…</translation>
    </message>
    <message>
        <source>Technical &amp;Support Website</source>
        <translation>Site de suporte té&amp;cnico</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>Verificar at&amp;ualizações</translation>
    </message>
    <message>
        <source>Snap to Piano Notes</source>
        <translation>Ajustar às notas do piano</translation>
    </message>
    <message>
        <source>Snap to Spectral Peaks</source>
        <translation>Ajustar aos picos espectrais</translation>
    </message>
    <message>
        <source>Piano Sets Active Note Slider</source>
        <translation>O piano define o slider de nota ativo</translation>
    </message>
    <message>
        <source>Linear Frequency Scale</source>
        <translation>Escala de frequência linear</translation>
    </message>
    <message>
        <source>Log Frequency Scale</source>
        <translation>Escala de frequência logarítmica</translation>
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
        <translation>Mostrar nome da nota</translation>
    </message>
    <message>
        <source>Show Frequency</source>
        <translation>Mostrar frequência</translation>
    </message>
    <message>
        <source>Use Sharp Accidental</source>
        <translation>Usar acidente sustenido</translation>
    </message>
    <message>
        <source>Draw Transparent</source>
        <translation>Desenhar transparente</translation>
    </message>
    <message>
        <source>Draw Background Lines</source>
        <translation>Desenhar linhas de fundo</translation>
    </message>
    <message>
        <source>Toggle Short-Term View</source>
        <translation>Alternar vista de curto prazo</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Linhas</translation>
    </message>
    <message>
        <source>Monochrome Area</source>
        <translation>Área monocromática</translation>
    </message>
    <message>
        <source>Colored Area</source>
        <translation>Área colorida</translation>
    </message>
    <message>
        <source>Stacked Colors</source>
        <translation>Cores empilhadas</translation>
    </message>
    <message>
        <source>Toggle Cursor and Slider Snapping</source>
        <translation>Alternar o ajuste do cursor e dos sliders</translation>
    </message>
    <message>
        <source>Toggle Long-Term View</source>
        <translation>Alternar vista de longo prazo</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Zoom In Current View</source>
        <translation>Aumentar zoom da vista atual</translation>
    </message>
    <message>
        <source>Zoom Out Current View</source>
        <translation>Diminuir zoom da vista atual</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Configurações de áudio</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Configurações de dispositivos</translation>
    </message>
    <message>
        <source>Analyzer Settings</source>
        <translation>Configurações do analisador</translation>
    </message>
    <message>
        <source>Analyzer View Settings</source>
        <translation>Configurações da vista do analisador</translation>
    </message>
    <message>
        <source>Colormap Settings</source>
        <translation>Configurações do mapa de cores</translation>
    </message>
    <message>
        <source>Scale Settings</source>
        <translation>Configurações de escalas</translation>
    </message>
    <message>
        <source>Slider Settings</source>
        <translation>Configurações de sliders</translation>
    </message>
    <message>
        <source>Reinsert Silence</source>
        <translation>Reinserir silêncio</translation>
    </message>
    <message>
        <source>Center on Reticule</source>
        <translation>Centralizar no retículo</translation>
    </message>
    <message>
        <source>Toggle Language</source>
        <translation>Alternar idioma</translation>
    </message>
    <message>
        <source>Export Data Keyboard Shortcut</source>
        <translation>Atalho de teclado para exportar dados</translation>
    </message>
    <message>
        <source>Insert Range Marker</source>
        <translation>Inserir marcador de intervalo</translation>
    </message>
    <message>
        <source>Marker Search</source>
        <translation>Pesquisa de marcadores</translation>
    </message>
    <message>
        <source>Edit Current Marker</source>
        <translation>Editar o marcador atual</translation>
    </message>
    <message>
        <source>Edit Marker File Description</source>
        <translation>Editar a descrição do arquivo de marcadores</translation>
    </message>
    <message>
        <source>Zoom to Previous Marker</source>
        <translation>Zoom no marcador anterior</translation>
    </message>
    <message>
        <source>Zoom to Next Marker</source>
        <translation>Zoom no próximo marcador</translation>
    </message>
    <message>
        <source>Rewind Page</source>
        <translation>Voltar uma página</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Forward Page</source>
        <translation>Avançar uma página</translation>
    </message>
    <message>
        <source>Go to Start of File</source>
        <translation>Ir para o início do arquivo</translation>
    </message>
    <message>
        <source>Go to End of File</source>
        <translation>Ir para o fim do arquivo</translation>
    </message>
    <message>
        <source>Volume Increase Input</source>
        <translation>Aumentar volume de entrada</translation>
    </message>
    <message>
        <source>Volume Decrease Input</source>
        <translation>Diminuir volume de entrada</translation>
    </message>
    <message>
        <source>Volume Increase Output</source>
        <translation>Aumentar volume de saída</translation>
    </message>
    <message>
        <source>Volume Decrease Output</source>
        <translation>Diminuir volume de saída</translation>
    </message>
    <message>
        <source>Toggle Normalize Spectrum</source>
        <translation>Alternar normalização do espectro</translation>
    </message>
    <message>
        <source>Display Analyzer Off</source>
        <translation>Desativar a exibição do analisador</translation>
    </message>
    <message>
        <source>Show Only Spectrogram</source>
        <translation>Mostrar só o espectrograma</translation>
    </message>
    <message>
        <source>Show Only Spectrum</source>
        <translation>Mostrar só o espectro</translation>
    </message>
    <message>
        <source>Show Spectrogram and Spectrum</source>
        <translation>Mostrar espectrograma e espectro</translation>
    </message>
    <message>
        <source>Play Sound Generator</source>
        <translation>Tocar o gerador de som</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Record Sound Generator</source>
        <translation>Gravar o gerador de som</translation>
    </message>
    <message>
        <source>Add Resonance Path Nodes</source>
        <translation>Adicionar nós ao caminho de ressonância</translation>
    </message>
    <message>
        <source>Delete Resonance Path Node</source>
        <translation>Excluir nó do caminho de ressonância</translation>
    </message>
    <message>
        <source>Reset Window Layout</source>
        <translation>Redefinir layout das janelas</translation>
    </message>
    <message>
        <source>Next Window</source>
        <translation>Próxima janela</translation>
    </message>
    <message>
        <source>Previous Window</source>
        <translation>Janela anterior</translation>
    </message>
    <message>
        <source>Short-Term Spectrum</source>
        <translation>Espectro de curto prazo</translation>
    </message>
    <message>
        <source>Smoothed Short-Term Spectrum</source>
        <translation>Espectro de curto prazo suavizado</translation>
    </message>
    <message>
        <source>Long-Term Average Spectra</source>
        <translation>Espectros médios de longo prazo</translation>
    </message>
    <message>
        <source>Smoothed Average Spectra</source>
        <translation>Espectros médios suavizados</translation>
    </message>
    <message>
        <source>Fundamental Pitch</source>
        <translation>Altura fundamental</translation>
    </message>
    <message>
        <source>Unfiltered Spectrum</source>
        <translation>Espectro não filtrado</translation>
    </message>
    <message>
        <source>Generator Resonances</source>
        <translation>Ressonâncias do gerador</translation>
    </message>
    <message>
        <source>Insert New Ruler Here</source>
        <translation>Inserir nova régua aqui</translation>
    </message>
    <message>
        <source>Insert Frequency Filter</source>
        <translation>Inserir filtro de frequência</translation>
    </message>
    <message>
        <source>Normalize Spectrum</source>
        <translation>Normalizar espectro</translation>
    </message>
    <message>
        <source>Label Harmonics</source>
        <translation>Rotular harmônicos</translation>
    </message>
    <message>
        <source>Show Text Display</source>
        <translation>Mostrar exibição de texto</translation>
    </message>
    <message>
        <source>Below Spectrogram</source>
        <translation>Abaixo do espectrograma</translation>
    </message>
    <message>
        <source>Hide Short-Term View</source>
        <translation>Ocultar a vista de curto prazo</translation>
    </message>
    <message>
        <source>Spectrogram</source>
        <translation>Espectrograma</translation>
    </message>
    <message>
        <source>Mean Pitch</source>
        <translation>Altura média</translation>
    </message>
    <message>
        <source>Spectral Peaks</source>
        <translation>Picos espectrais</translation>
    </message>
    <message>
        <source>Hide Long-Term View</source>
        <translation>Ocultar a vista de longo prazo</translation>
    </message>
    <message>
        <source>Repeat All Octaves</source>
        <translation>Repetir todas as oitavas</translation>
    </message>
    <message>
        <source>Show Staff Lines and Clef</source>
        <translation>Mostrar pauta e clave</translation>
    </message>
    <message>
        <source>Track Current Note</source>
        <translation>Acompanhar a nota atual</translation>
    </message>
    <message>
        <source>Edit Fundamental Ranges</source>
        <translation>Editar extensões da fundamental</translation>
    </message>
    <message>
        <source>Hide Staff View</source>
        <translation>Ocultar a vista da pauta</translation>
    </message>
    <message>
        <source>Hide Piano</source>
        <translation>Ocultar o piano</translation>
    </message>
    <message>
        <source>Use Vertical Scale Labels</source>
        <translation>Usar rótulos de escala verticais</translation>
    </message>
    <message>
        <source>Hide Intensity Scale</source>
        <translation>Ocultar a escala de intensidade</translation>
    </message>
    <message>
        <source>Hide Spectrogram Time Scale</source>
        <translation>Ocultar a escala de tempo do espectrograma</translation>
    </message>
    <message>
        <source>Hide Timeline Time Scale</source>
        <translation>Ocultar a escala de tempo da linha do tempo</translation>
    </message>
    <message>
        <source>Hide Secondary Time Scale</source>
        <translation>Ocultar a escala de tempo secundária</translation>
    </message>
    <message>
        <source>Set Frequency</source>
        <translation>Definir frequência</translation>
    </message>
    <message>
        <source>&amp;Select Time Range of This Slider</source>
        <translation>&amp;Selecionar o intervalo de tempo deste slider</translation>
    </message>
    <message>
        <source>&amp;Delete This Note Slider</source>
        <translation>&amp;Excluir este slider de nota</translation>
    </message>
    <message>
        <source>&amp;Lock Label Format</source>
        <translation>&amp;Bloquear formato do rótulo</translation>
    </message>
    <message>
        <source>Delete This Ruler</source>
        <translation>Excluir esta régua</translation>
    </message>
    <message>
        <source>Hide Frequency Scale</source>
        <translation>Ocultar a escala de frequência</translation>
    </message>
    <message>
        <source>Show Generator Resonances</source>
        <translation>Mostrar ressonâncias do gerador</translation>
    </message>
    <message>
        <source>Reset Resonances to Default</source>
        <translation>Restaurar ressonâncias padrão</translation>
    </message>
    <message>
        <source>Delete All Resonance Path Nodes</source>
        <translation>Excluir todos os nós do caminho de ressonância</translation>
    </message>
    <message>
        <source>Show Harmonic Matrix</source>
        <translation>Mostrar a matriz de harmônicos</translation>
    </message>
    <message>
        <source>Show Harmonic Vowels</source>
        <translation>Mostrar as vogais harmônicas</translation>
    </message>
    <message>
        <source>Logarithmic Scale</source>
        <translation>Escala logarítmica</translation>
    </message>
    <message>
        <source>Lock Aspect Ratio</source>
        <translation>Bloquear proporção</translation>
    </message>
    <message>
        <source>Edit Vowel Positions</source>
        <translation>Editar posições das vogais</translation>
    </message>
    <message>
        <source>Open Vowel Chart Options…</source>
        <translation>Abrir opções do diagrama de vogais…</translation>
    </message>
    <message>
        <source>Hide Vowel Chart</source>
        <translation>Ocultar o diagrama de vogais</translation>
    </message>
    <message>
        <source>Check All Markers</source>
        <translation>Marcar todos os marcadores</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Abrir a pasta que contém</translation>
    </message>
    <message>
        <source>Delete This Marker</source>
        <translation>Excluir este marcador</translation>
    </message>
    <message>
        <source>Remove Entries for Missing Files</source>
        <translation>Remover entradas de arquivos ausentes</translation>
    </message>
    <message>
        <source>Hide File / Marker List</source>
        <translation>Ocultar a lista de arquivos / marcadores</translation>
    </message>
    <message>
        <source>Symmetric Layout + Linear Amplitude</source>
        <translation>Layout simétrico + amplitude linear</translation>
    </message>
    <message>
        <source>Symmetric Layout + Decibel Amplitude</source>
        <translation>Layout simétrico + amplitude em decibéis</translation>
    </message>
    <message>
        <source>Skyline Layout + Linear Amplitude</source>
        <translation>Layout em perfil + amplitude linear</translation>
    </message>
    <message>
        <source>Skyline Layout + Decibel Amplitude</source>
        <translation>Layout em perfil + amplitude em decibéis</translation>
    </message>
    <message>
        <source>Reset Amplitude Zoom</source>
        <translation>Redefinir zoom de amplitude</translation>
    </message>
    <message>
        <source>Hide Amplitude Scale</source>
        <translation>Ocultar a escala de amplitude</translation>
    </message>
    <message>
        <source>Show Stereo Channels as Separate Tracks</source>
        <translation>Mostrar canais estéreo como faixas separadas</translation>
    </message>
    <message>
        <source>This Channel Is Audio</source>
        <translation>Este canal é áudio</translation>
    </message>
    <message>
        <source>This Channel Is EGG</source>
        <translation>Este canal é EGG</translation>
    </message>
    <message>
        <source>Hide This Track</source>
        <translation>Ocultar esta faixa</translation>
    </message>
    <message>
        <source>Adjust Track Offsets</source>
        <translation>Ajustar deslocamentos das faixas</translation>
    </message>
    <message>
        <source>Show All Hidden Tracks</source>
        <translation>Mostrar todas as faixas ocultas</translation>
    </message>
    <message>
        <source>Remove Added Audio Track</source>
        <translation>Remover a faixa de áudio adicionada</translation>
    </message>
    <message>
        <source>Video Filmstrip</source>
        <translation>Tira de quadros do vídeo</translation>
    </message>
    <message>
        <source>Hide Waveform</source>
        <translation>Ocultar a forma de onda</translation>
    </message>
    <message>
        <source>Timeline Amplitude Scale</source>
        <translation>Escala de amplitude da linha do tempo</translation>
    </message>
    <message>
        <source>Hide Timeline</source>
        <translation>Ocultar a linha do tempo</translation>
    </message>
    <message>
        <source>Show Audio</source>
        <translation>Mostrar áudio</translation>
    </message>
    <message>
        <source>Show Audio Derivative</source>
        <translation>Mostrar derivada do áudio</translation>
    </message>
    <message>
        <source>Show EGG</source>
        <translation>Mostrar EGG</translation>
    </message>
    <message>
        <source>Show EGG Derivative</source>
        <translation>Mostrar derivada do EGG</translation>
    </message>
    <message>
        <source>Show EGG Tangent at dEGG Max</source>
        <translation>Mostrar a tangente do EGG no máx. do dEGG</translation>
    </message>
    <message>
        <source>CQ Method: Use dEGG Peaks</source>
        <translation>Método de CQ: usar picos do dEGG</translation>
    </message>
    <message>
        <source>Show Mini Short-Term EGG</source>
        <translation>Mostrar mini EGG de curto prazo</translation>
    </message>
    <message>
        <source>Hide Short-Term Audio / EGG</source>
        <translation>Ocultar áudio / EGG de curto prazo</translation>
    </message>
    <message>
        <source>Restart Morph Animation</source>
        <translation>Reiniciar a animação de morphing</translation>
    </message>
    <message>
        <source>Hide Mini Short-Term EGG</source>
        <translation>Ocultar mini EGG de curto prazo</translation>
    </message>
    <message>
        <source>Show EGG Wavegram</source>
        <translation>Mostrar wavegrama do EGG</translation>
    </message>
    <message>
        <source>Show dEGG Wavegram</source>
        <translation>Mostrar wavegrama do dEGG</translation>
    </message>
    <message>
        <source>Show Contact Quotient</source>
        <translation>Mostrar quociente de contato</translation>
    </message>
    <message>
        <source>Show Closing / dEGG Max</source>
        <translation>Mostrar fechamento / máx. dEGG</translation>
    </message>
    <message>
        <source>Show Opening / dEGG Min</source>
        <translation>Mostrar abertura / mín. dEGG</translation>
    </message>
    <message>
        <source>Hide EGG History</source>
        <translation>Ocultar o histórico do EGG</translation>
    </message>
    <message>
        <source>Show Rate</source>
        <translation>Mostrar taxa</translation>
    </message>
    <message>
        <source>Show Extent</source>
        <translation>Mostrar extensão</translation>
    </message>
    <message>
        <source>Show Individual Cycles</source>
        <translation>Mostrar ciclos individuais</translation>
    </message>
    <message>
        <source>Hide Vibrato View</source>
        <translation>Ocultar a vista do vibrato</translation>
    </message>
    <message>
        <source>Hide Color Legend</source>
        <translation>Ocultar a legenda de cores</translation>
    </message>
    <message>
        <source>Hide Spectrogram Markers</source>
        <translation>Ocultar os marcadores do espectrograma</translation>
    </message>
    <message>
        <source>Hide Timeline Markers</source>
        <translation>Ocultar os marcadores da linha do tempo</translation>
    </message>
    <message>
        <source>Hide Video Filmstrip</source>
        <translation>Ocultar a tira de quadros do vídeo</translation>
    </message>
    <message>
        <source>Live Preview</source>
        <translation>Pré-visualização ao vivo</translation>
    </message>
    <message>
        <source>Maximize Video</source>
        <translation>Maximizar o vídeo</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Girar para a esquerda</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Girar para a direita</translation>
    </message>
    <message>
        <source>Mirror Image</source>
        <translation>Imagem espelhada</translation>
    </message>
    <message>
        <source>Reset Orientation</source>
        <translation>Redefinir orientação</translation>
    </message>
    <message>
        <source>Fit Frame to Video</source>
        <translation>Ajustar o quadro ao vídeo</translation>
    </message>
    <message>
        <source>Step Backward</source>
        <translation>Passo para trás</translation>
    </message>
    <message>
        <source>Step Forward</source>
        <translation>Passo para a frente</translation>
    </message>
    <message>
        <source>Skip Backward 10 Seconds</source>
        <translation>Voltar 10 segundos</translation>
    </message>
    <message>
        <source>Skip Forward 10 Seconds</source>
        <translation>Avançar 10 segundos</translation>
    </message>
    <message>
        <source>Video Filmstrips</source>
        <translation>Tiras de quadros do vídeo</translation>
    </message>
    <message>
        <source>Hide Video View</source>
        <translation>Ocultar a vista de vídeo</translation>
    </message>
    <message>
        <source>Copy Rulers</source>
        <translation>Copiar réguas</translation>
    </message>
    <message>
        <source>Copy Filters</source>
        <translation>Copiar filtros</translation>
    </message>
    <message>
        <source>Copy Sliders</source>
        <translation>Copiar sliders</translation>
    </message>
    <message>
        <source>Copy All Frequency Items</source>
        <translation>Copiar todos os itens de frequência</translation>
    </message>
    <message>
        <source>Copy Markers</source>
        <translation>Copiar marcadores</translation>
    </message>
    <message>
        <source>Copy All Overlay Items</source>
        <translation>Copiar todos os itens sobrepostos</translation>
    </message>
    <message>
        <source>Copy Audio Only</source>
        <translation>Copiar somente o áudio</translation>
    </message>
</context>
<context>
    <name>MainWindow_Actions_macOS</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Novo</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Salvar c&amp;omo…</translation>
    </message>
    <message>
        <source>Save A&amp;ll</source>
        <translation>Salvar &amp;tudo</translation>
    </message>
    <message>
        <source>Export A&amp;udio…</source>
        <translation>Exportar á&amp;udio…</translation>
    </message>
    <message>
        <source>Export &amp;Video…</source>
        <translation>Exportar &amp;vídeo…</translation>
    </message>
    <message>
        <source>Export &amp;Image…</source>
        <translation>Exportar &amp;imagem…</translation>
    </message>
    <message>
        <source>&amp;Export View as Video…</source>
        <translation>&amp;Exportar vista como vídeo…</translation>
    </message>
    <message>
        <source>Export &amp;Data…</source>
        <translation>Exportar &amp;dados…</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Recor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;olar</translation>
    </message>
    <message>
        <source>&amp;Delete Selection</source>
        <translation>&amp;Excluir seleção</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Excluir tudo</translation>
    </message>
    <message>
        <source>Crop to Selection</source>
        <translation>Cortar para a seleção</translation>
    </message>
    <message>
        <source>Select A&amp;ll</source>
        <translation>Selecionar t&amp;udo</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Aumentar zoom</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Diminuir zoom</translation>
    </message>
    <message>
        <source>Status &amp;Bar</source>
        <translation>&amp;Barra de status</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>Tela che&amp;ia</translation>
    </message>
    <message>
        <source>&amp;Import Markers from Folder Structure</source>
        <translation>Importar marcadores da estr&amp;utura de pastas</translation>
    </message>
    <message>
        <source>E&amp;xport Markers</source>
        <translation>E&amp;xportar marcadores</translation>
    </message>
    <message>
        <source>I&amp;mport Note Sliders from MIDI</source>
        <translation>Importar sliders de nota de MI&amp;DI</translation>
    </message>
    <message>
        <source>E&amp;xport Note Sliders as MIDI</source>
        <translation>E&amp;xportar sliders de nota como MIDI</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>Re&amp;produzir</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Parar</translation>
    </message>
    <message>
        <source>&amp;Customize Toolbars…</source>
        <translation>&amp;Personalizar barras de ferramentas…</translation>
    </message>
    <message>
        <source>&amp;Settings…</source>
        <translation>&amp;Configurações…</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>Verificar at&amp;ualizações</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>Mostrar no Finder</translation>
    </message>
</context>
<context>
    <name>MainWindow_StatusTips</name>
    <message>
        <source>Create a new recording.</source>
        <translation>Criar uma nova gravação.</translation>
    </message>
    <message>
        <source>Open an existing audio file.</source>
        <translation>Abrir um arquivo de áudio existente.</translation>
    </message>
    <message>
        <source>Open a media file from a web link.</source>
        <translation>Abrir um arquivo de mídia a partir de um link da web.</translation>
    </message>
    <message>
        <source>Open a saved project.</source>
        <translation>Abrir um projeto salvo.</translation>
    </message>
    <message>
        <source>Load a second recording of the same take and align it to this one. Replaces the second track if there already is one.</source>
        <translation>Carregar uma segunda gravação da mesma tomada e alinhá-la a esta. Substitui a segunda faixa se já houver uma.</translation>
    </message>
    <message>
        <source>Save the current recording.</source>
        <translation>Salvar a gravação atual.</translation>
    </message>
    <message>
        <source>Save the current recording with a new name.</source>
        <translation>Salvar a gravação atual com um novo nome.</translation>
    </message>
    <message>
        <source>Save all modified recordings.</source>
        <translation>Salvar todas as gravações modificadas.</translation>
    </message>
    <message>
        <source>Close the current file.</source>
        <translation>Fechar o arquivo atual.</translation>
    </message>
    <message>
        <source>Export the audio of the recording or the selection to a file.</source>
        <translation>Exportar para um arquivo o áudio da gravação ou da seleção.</translation>
    </message>
    <message>
        <source>Export the video with the edited audio to a file.</source>
        <translation>Exportar para um arquivo o vídeo com o áudio editado.</translation>
    </message>
    <message>
        <source>Save the current view as an image file.</source>
        <translation>Salvar a vista atual como arquivo de imagem.</translation>
    </message>
    <message>
        <source>Export the view as a video file.</source>
        <translation>Exportar a vista como arquivo de vídeo.</translation>
    </message>
    <message>
        <source>Export selected analysis data to a spreadsheet.</source>
        <translation>Exportar os dados de análise selecionados para uma planilha.</translation>
    </message>
    <message>
        <source>Show the media files this session uses and where they are stored.</source>
        <translation>Mostrar os arquivos de mídia que esta sessão usa e onde estão armazenados.</translation>
    </message>
    <message>
        <source>Exit the application (prompts to save unsaved files).</source>
        <translation>Sair do aplicativo (pede para salvar os arquivos não salvos).</translation>
    </message>
    <message>
        <source>Undo the last action.</source>
        <translation>Desfazer a última ação.</translation>
    </message>
    <message>
        <source>Redo the previously undone action.</source>
        <translation>Refazer a ação desfeita.</translation>
    </message>
    <message>
        <source>Cut the selection and copy it to the clipboard.</source>
        <translation>Recortar a seleção e copiá-la para a área de transferência.</translation>
    </message>
    <message>
        <source>Copy the selection to the clipboard.</source>
        <translation>Copiar a seleção para a área de transferência.</translation>
    </message>
    <message>
        <source>Insert clipboard contents at the current position.</source>
        <translation>Inserir o conteúdo da área de transferência na posição atual.</translation>
    </message>
    <message>
        <source>Delete the current selection.</source>
        <translation>Excluir a seleção atual.</translation>
    </message>
    <message>
        <source>Delete all content from the recording.</source>
        <translation>Excluir todo o conteúdo da gravação.</translation>
    </message>
    <message>
        <source>Keep only the selected portion of the recording.</source>
        <translation>Manter somente a parte selecionada da gravação.</translation>
    </message>
    <message>
        <source>Select the entire recording.</source>
        <translation>Selecionar a gravação inteira.</translation>
    </message>
    <message>
        <source>Select the time range currently visible on screen.</source>
        <translation>Selecionar o intervalo de tempo visível na tela.</translation>
    </message>
    <message>
        <source>Specify exact start and end times for the selection.</source>
        <translation>Especificar os tempos exatos de início e fim da seleção.</translation>
    </message>
    <message>
        <source>Clear the current selection.</source>
        <translation>Limpar a seleção atual.</translation>
    </message>
    <message>
        <source>When checked, dragging sets the selection instead of moving the cursor.</source>
        <translation>Quando marcado, arrastar define a seleção em vez de mover o cursor.</translation>
    </message>
    <message>
        <source>Adjust volume levels to optimize the dynamic range.</source>
        <translation>Ajustar os níveis de volume para otimizar a faixa dinâmica.</translation>
    </message>
    <message>
        <source>Replace the selected audio with silence.</source>
        <translation>Substituir o áudio selecionado por silêncio.</translation>
    </message>
    <message>
        <source>Insert a period of silence at the cursor position.</source>
        <translation>Inserir um período de silêncio na posição do cursor.</translation>
    </message>
    <message>
        <source>Gradually increase volume across the selection.</source>
        <translation>Aumentar gradualmente o volume ao longo da seleção.</translation>
    </message>
    <message>
        <source>Gradually decrease volume across the selection.</source>
        <translation>Diminuir gradualmente o volume ao longo da seleção.</translation>
    </message>
    <message>
        <source>Reverse the selected audio content so that it plays backwards.</source>
        <translation>Inverter o áudio selecionado para que seja reproduzido de trás para frente.</translation>
    </message>
    <message>
        <source>Combine two mono files into a stereo file.</source>
        <translation>Combinar dois arquivos mono em um arquivo estéreo.</translation>
    </message>
    <message>
        <source>Create separate files for left and right channels.</source>
        <translation>Criar arquivos separados para os canais esquerdo e direito.</translation>
    </message>
    <message>
        <source>Convert the audio to a different sampling rate, bit depth or channel count, as a new document.</source>
        <translation>Converter o áudio para outra taxa de amostragem, profundidade de bits ou número de canais, como um novo documento.</translation>
    </message>
    <message>
        <source>Open the Sound Generator.</source>
        <translation>Abrir o gerador de som.</translation>
    </message>
    <message>
        <source>Increase magnification centered on the cursor position.</source>
        <translation>Aumentar a ampliação centralizada na posição do cursor.</translation>
    </message>
    <message>
        <source>Decrease magnification centered on the cursor position.</source>
        <translation>Diminuir a ampliação centralizada na posição do cursor.</translation>
    </message>
    <message>
        <source>Adjust view to show the entire selection.</source>
        <translation>Ajustar a vista para mostrar a seleção inteira.</translation>
    </message>
    <message>
        <source>Zoom out to show the entire recording.</source>
        <translation>Diminuir o zoom para mostrar a gravação inteira.</translation>
    </message>
    <message>
        <source>Show or hide the Timeline.</source>
        <translation>Mostrar ou ocultar a linha do tempo.</translation>
    </message>
    <message>
        <source>Show or hide the Waveform.</source>
        <translation>Mostrar ou ocultar a forma de onda.</translation>
    </message>
    <message>
        <source>Show or hide the Video view.</source>
        <translation>Mostrar ou ocultar a vista de vídeo.</translation>
    </message>
    <message>
        <source>Show or hide the Piano.</source>
        <translation>Mostrar ou ocultar o piano.</translation>
    </message>
    <message>
        <source>Show or hide the Staff View.</source>
        <translation>Mostrar ou ocultar a vista da pauta.</translation>
    </message>
    <message>
        <source>Show or hide the Status Bar.</source>
        <translation>Mostrar ou ocultar a barra de status.</translation>
    </message>
    <message>
        <source>Show or hide the Vibrato view.</source>
        <translation>Mostrar ou ocultar a vista do vibrato.</translation>
    </message>
    <message>
        <source>Show or hide the Short-Term Audio / EGG view.</source>
        <translation>Mostrar ou ocultar a vista de áudio / EGG de curto prazo.</translation>
    </message>
    <message>
        <source>Show or hide the EGG History.</source>
        <translation>Mostrar ou ocultar o histórico do EGG.</translation>
    </message>
    <message>
        <source>Show or hide the File / Marker List.</source>
        <translation>Mostrar ou ocultar a lista de arquivos / marcadores.</translation>
    </message>
    <message>
        <source>Show or hide the Frequency Decay Graph.</source>
        <translation>Mostrar ou ocultar o gráfico de decaimento de frequências.</translation>
    </message>
    <message>
        <source>Show or hide the Vowel Chart.</source>
        <translation>Mostrar ou ocultar o diagrama de vogais.</translation>
    </message>
    <message>
        <source>Show or hide the Statistics panel.</source>
        <translation>Mostrar ou ocultar o painel de estatísticas.</translation>
    </message>
    <message>
        <source>Show or hide the Ruler / Filter List.</source>
        <translation>Mostrar ou ocultar a lista de réguas / filtros.</translation>
    </message>
    <message>
        <source>Show or hide the Practice Panel.</source>
        <translation>Mostrar ou ocultar o painel de prática.</translation>
    </message>
    <message>
        <source>Show or hide the Sound Generator.</source>
        <translation>Mostrar ou ocultar o gerador de som.</translation>
    </message>
    <message>
        <source>Show or hide the Frequency Scale.</source>
        <translation>Mostrar ou ocultar a escala de frequência.</translation>
    </message>
    <message>
        <source>Show or hide the Spectrum Intensity Scale.</source>
        <translation>Mostrar ou ocultar a escala de intensidade do espectro.</translation>
    </message>
    <message>
        <source>Show or hide the Spectrogram Time Scale.</source>
        <translation>Mostrar ou ocultar a escala de tempo do espectrograma.</translation>
    </message>
    <message>
        <source>Show or hide the Timeline Time Scale.</source>
        <translation>Mostrar ou ocultar a escala de tempo da linha do tempo.</translation>
    </message>
    <message>
        <source>Show or hide the time scales of the Waveform, the EGG History and the Vibrato view.</source>
        <translation>Mostrar ou ocultar as escalas de tempo da forma de onda, do histórico do EGG e da vista do vibrato.</translation>
    </message>
    <message>
        <source>Show or hide the Color Legend of the Spectrogram.</source>
        <translation>Mostrar ou ocultar a legenda de cores do espectrograma.</translation>
    </message>
    <message>
        <source>Switch full screen on or off.</source>
        <translation>Ativar ou desativar a tela cheia.</translation>
    </message>
    <message>
        <source>Set the distances between the peaks of the traces.</source>
        <translation>Definir as distâncias entre os picos dos traçados.</translation>
    </message>
    <message>
        <source>Cut the traces at the current selection.</source>
        <translation>Cortar os traçados na seleção atual.</translation>
    </message>
    <message>
        <source>Add a new frequency filter.</source>
        <translation>Adicionar um novo filtro de frequência.</translation>
    </message>
    <message>
        <source>Remove all frequency filters.</source>
        <translation>Remover todos os filtros de frequência.</translation>
    </message>
    <message>
        <source>Enable all frequency filters.</source>
        <translation>Ativar todos os filtros de frequência.</translation>
    </message>
    <message>
        <source>Disable all frequency filters.</source>
        <translation>Desativar todos os filtros de frequência.</translation>
    </message>
    <message>
        <source>Preview the effect of the filters in real time during playback.</source>
        <translation>Pré-visualizar o efeito dos filtros em tempo real durante a reprodução.</translation>
    </message>
    <message>
        <source>Apply the filters permanently to the audio.</source>
        <translation>Aplicar os filtros permanentemente ao áudio.</translation>
    </message>
    <message>
        <source>Keep only the frequencies in the filtered ranges and mute everything else.</source>
        <translation>Manter somente as frequências nas faixas filtradas e silenciar todo o resto.</translation>
    </message>
    <message>
        <source>Mute the frequencies in the filtered ranges and keep everything else.</source>
        <translation>Silenciar as frequências nas faixas filtradas e manter todo o resto.</translation>
    </message>
    <message>
        <source>Create frequency filters from the average spectrum.</source>
        <translation>Criar filtros de frequência a partir do espectro médio.</translation>
    </message>
    <message>
        <source>Use sharp-edged, rectangular filter shapes.</source>
        <translation>Usar formas de filtro retangulares, de bordas nítidas.</translation>
    </message>
    <message>
        <source>Use smooth-edged, formant-like filter shapes.</source>
        <translation>Usar formas de filtro de bordas suaves, semelhantes a formantes.</translation>
    </message>
    <message>
        <source>Show the frequency response of the current filters on the Spectrum.</source>
        <translation>Mostrar a resposta em frequência dos filtros atuais no espectro.</translation>
    </message>
    <message>
        <source>Synchronize the ruler positions across all windows.</source>
        <translation>Sincronizar as posições das réguas em todas as janelas.</translation>
    </message>
    <message>
        <source>Remove all rulers.</source>
        <translation>Remover todas as réguas.</translation>
    </message>
    <message>
        <source>Add a marker at the current position.</source>
        <translation>Adicionar um marcador na posição atual.</translation>
    </message>
    <message>
        <source>Add a marker and open it for editing.</source>
        <translation>Adicionar um marcador e abri-lo para edição.</translation>
    </message>
    <message>
        <source>Add a thumbs-up marker.</source>
        <translation>Adicionar um marcador de polegar para cima.</translation>
    </message>
    <message>
        <source>Add a thumbs-down marker.</source>
        <translation>Adicionar um marcador de polegar para baixo.</translation>
    </message>
    <message>
        <source>Use the current selection as the reference for the average spectrum.</source>
        <translation>Usar a seleção atual como referência do espectro médio.</translation>
    </message>
    <message>
        <source>Reset the reference of the average spectrum.</source>
        <translation>Redefinir a referência do espectro médio.</translation>
    </message>
    <message>
        <source>Keep the average spectrum in sync with the current selection.</source>
        <translation>Manter o espectro médio sincronizado com a seleção atual.</translation>
    </message>
    <message>
        <source>Move to the previous marker.</source>
        <translation>Ir para o marcador anterior.</translation>
    </message>
    <message>
        <source>Move to the next marker.</source>
        <translation>Ir para o próximo marcador.</translation>
    </message>
    <message>
        <source>Zoom to the current marker.</source>
        <translation>Dar zoom no marcador atual.</translation>
    </message>
    <message>
        <source>Show or hide the auto markers created for each recorded segment.</source>
        <translation>Mostrar ou ocultar os marcadores automáticos criados para cada segmento gravado.</translation>
    </message>
    <message>
        <source>Show or hide the point markers.</source>
        <translation>Mostrar ou ocultar os marcadores de ponto.</translation>
    </message>
    <message>
        <source>Show or hide the range markers.</source>
        <translation>Mostrar ou ocultar os marcadores de intervalo.</translation>
    </message>
    <message>
        <source>Show the markers of all types.</source>
        <translation>Mostrar os marcadores de todos os tipos.</translation>
    </message>
    <message>
        <source>Show the markers on the Spectrogram.</source>
        <translation>Mostrar os marcadores no espectrograma.</translation>
    </message>
    <message>
        <source>Show the markers on the Timeline.</source>
        <translation>Mostrar os marcadores na linha do tempo.</translation>
    </message>
    <message>
        <source>Combine the selected markers into one.</source>
        <translation>Mesclar os marcadores selecionados em um só.</translation>
    </message>
    <message>
        <source>Delete the selected markers.</source>
        <translation>Excluir os marcadores selecionados.</translation>
    </message>
    <message>
        <source>Uncheck all markers and remove their overlays from the Spectrum.</source>
        <translation>Desmarcar todos os marcadores e remover suas sobreposições do espectro.</translation>
    </message>
    <message>
        <source>Import the media files of a folder and its subfolders.</source>
        <translation>Importar os arquivos de mídia de uma pasta e de suas subpastas.</translation>
    </message>
    <message>
        <source>Save the markers to a text file.</source>
        <translation>Salvar os marcadores em um arquivo de texto.</translation>
    </message>
    <message>
        <source>Play all selected note sliders and piano keys.</source>
        <translation>Reproduzir todos os sliders de nota e teclas de piano selecionados.</translation>
    </message>
    <message>
        <source>Stop playing the selected notes.</source>
        <translation>Parar de tocar as notas selecionadas.</translation>
    </message>
    <message>
        <source>Deselect all notes on the Piano and all note sliders.</source>
        <translation>Desmarcar todas as notas no piano e todos os sliders de nota.</translation>
    </message>
    <message>
        <source>Show or hide the note sliders.</source>
        <translation>Mostrar ou ocultar os sliders de nota.</translation>
    </message>
    <message>
        <source>Select all note sliders.</source>
        <translation>Selecionar todos os sliders de nota.</translation>
    </message>
    <message>
        <source>Pin the note sliders to the screen instead of placing them on the Timeline.</source>
        <translation>Fixar os sliders de nota na tela em vez de colocá-los na linha do tempo.</translation>
    </message>
    <message>
        <source>Enable the Note Transcription tool.</source>
        <translation>Ativar a ferramenta de transcrição de notas.</translation>
    </message>
    <message>
        <source>Create a note slider at the cursor position or across the selection.</source>
        <translation>Criar um slider de nota na posição do cursor ou ao longo da seleção.</translation>
    </message>
    <message>
        <source>Delete the selected note sliders.</source>
        <translation>Excluir os sliders de nota selecionados.</translation>
    </message>
    <message>
        <source>Give the selected note sliders the same width across the selection.</source>
        <translation>Dar aos sliders de nota selecionados a mesma largura ao longo da seleção.</translation>
    </message>
    <message>
        <source>Sort the selected note sliders by pitch.</source>
        <translation>Ordenar os sliders de nota selecionados por altura.</translation>
    </message>
    <message>
        <source>Make the lowest undertone the new fundamental.</source>
        <translation>Tornar o subharmônico mais grave a nova fundamental.</translation>
    </message>
    <message>
        <source>Load a saved note slider layout.</source>
        <translation>Carregar um layout de sliders de nota salvo.</translation>
    </message>
    <message>
        <source>Save the current note slider layout.</source>
        <translation>Salvar o layout atual de sliders de nota.</translation>
    </message>
    <message>
        <source>Import the notes of a MIDI file as a note slider layout.</source>
        <translation>Importar as notas de um arquivo MIDI como layout de sliders de nota.</translation>
    </message>
    <message>
        <source>Export the note slider layout as MIDI notes.</source>
        <translation>Exportar o layout de sliders de nota como notas MIDI.</translation>
    </message>
    <message>
        <source>Jump to the beginning of the selection or the recording.</source>
        <translation>Ir para o início da seleção ou da gravação.</translation>
    </message>
    <message>
        <source>Start playback of the current recording.</source>
        <translation>Iniciar a reprodução da gravação atual.</translation>
    </message>
    <message>
        <source>Stop recording and playback.</source>
        <translation>Parar a gravação e a reprodução.</translation>
    </message>
    <message>
        <source>Start recording and analyzing.</source>
        <translation>Iniciar a gravação e a análise.</translation>
    </message>
    <message>
        <source>Jump to the end of the selection or the recording.</source>
        <translation>Ir para o fim da seleção ou da gravação.</translation>
    </message>
    <message>
        <source>Record video from the camera together with the audio.</source>
        <translation>Gravar vídeo da câmera junto com o áudio.</translation>
    </message>
    <message>
        <source>Repeat the playback of the selection continuously.</source>
        <translation>Repetir a reprodução da seleção continuamente.</translation>
    </message>
    <message>
        <source>Replay the last recorded segment.</source>
        <translation>Reproduzir novamente o último segmento gravado.</translation>
    </message>
    <message>
        <source>Save the current settings as a named profile.</source>
        <translation>Salvar as configurações atuais como um perfil nomeado.</translation>
    </message>
    <message>
        <source>Organize and edit the saved profiles.</source>
        <translation>Organizar e editar os perfis salvos.</translation>
    </message>
    <message>
        <source>Choose which buttons appear on the toolbars.</source>
        <translation>Escolher quais botões aparecem nas barras de ferramentas.</translation>
    </message>
    <message>
        <source>Open the Settings.</source>
        <translation>Abrir as configurações.</translation>
    </message>
    <message>
        <source>Arrange windows in horizontal rows.</source>
        <translation>Organizar as janelas em linhas horizontais.</translation>
    </message>
    <message>
        <source>Arrange windows in vertical columns.</source>
        <translation>Organizar as janelas em colunas verticais.</translation>
    </message>
    <message>
        <source>Maximize the active window.</source>
        <translation>Maximizar a janela ativa.</translation>
    </message>
    <message>
        <source>Move the current tab to the other window pane.</source>
        <translation>Mover a aba atual para o outro painel da janela.</translation>
    </message>
    <message>
        <source>Open the selection in a new window for comparison.</source>
        <translation>Abrir a seleção em uma nova janela para comparação.</translation>
    </message>
    <message>
        <source>Close all open files.</source>
        <translation>Fechar todos os arquivos abertos.</translation>
    </message>
    <message>
        <source>Close all files except the current one.</source>
        <translation>Fechar todos os arquivos exceto o atual.</translation>
    </message>
    <message>
        <source>Open the help topics.</source>
        <translation>Abrir os tópicos de ajuda.</translation>
    </message>
    <message>
        <source>Show the Quick Start guide.</source>
        <translation>Mostrar o guia de início rápido.</translation>
    </message>
    <message>
        <source>Choose between interface layouts.</source>
        <translation>Escolher entre layouts da interface.</translation>
    </message>
    <message>
        <source>Show an on-screen guide while pinching or swiping on the trackpad.</source>
        <translation>Mostrar um guia na tela ao fazer pinça ou deslizar no trackpad.</translation>
    </message>
    <message>
        <source>Edit the user interface translation.</source>
        <translation>Editar a tradução da interface do usuário.</translation>
    </message>
    <message>
        <source>Reload the current language translation.</source>
        <translation>Recarregar a tradução do idioma atual.</translation>
    </message>
    <message>
        <source>Open an example recording.</source>
        <translation>Abrir uma gravação de exemplo.</translation>
    </message>
    <message>
        <source>Send a support request with diagnostic data.</source>
        <translation>Enviar uma solicitação de suporte com dados de diagnóstico.</translation>
    </message>
    <message>
        <source>Visit the Technical Support website.</source>
        <translation>Visitar o site de suporte técnico.</translation>
    </message>
    <message>
        <source>Check for software updates.</source>
        <translation>Verificar atualizações do software.</translation>
    </message>
    <message>
        <source>Show the program version and license information.</source>
        <translation>Mostrar a versão do programa e as informações de licença.</translation>
    </message>
    <message>
        <source>Snap the cursor and the note sliders to tempered notes.</source>
        <translation>Ajustar o cursor e os sliders de nota às notas temperadas.</translation>
    </message>
    <message>
        <source>Snap the cursor and the note sliders to spectral peaks.</source>
        <translation>Ajustar o cursor e os sliders de nota aos picos espectrais.</translation>
    </message>
    <message>
        <source>Pressing a piano key sets the frequency of the active note slider.</source>
        <translation>Pressionar uma tecla do piano define a frequência do slider de nota ativo.</translation>
    </message>
    <message>
        <source>Use a linear frequency scale.</source>
        <translation>Usar uma escala de frequência linear.</translation>
    </message>
    <message>
        <source>Use a logarithmic frequency scale.</source>
        <translation>Usar uma escala de frequência logarítmica.</translation>
    </message>
    <message>
        <source>Show the Spectrum with a vertical frequency axis.</source>
        <translation>Mostrar o espectro com um eixo de frequência vertical.</translation>
    </message>
    <message>
        <source>Show the Spectrum with a horizontal frequency axis.</source>
        <translation>Mostrar o espectro com um eixo de frequência horizontal.</translation>
    </message>
    <message>
        <source>Show the Spectrogram with a vertical frequency axis.</source>
        <translation>Mostrar o espectrograma com um eixo de frequência vertical.</translation>
    </message>
    <message>
        <source>Show the Spectrogram with a horizontal frequency axis.</source>
        <translation>Mostrar o espectrograma com um eixo de frequência horizontal.</translation>
    </message>
    <message>
        <source>Label the note sliders with their note name.</source>
        <translation>Rotular os sliders de nota com o nome da nota.</translation>
    </message>
    <message>
        <source>Label the note sliders with their frequency.</source>
        <translation>Rotular os sliders de nota com a sua frequência.</translation>
    </message>
    <message>
        <source>Use sharp (♯) instead of flat (♭) notation.</source>
        <translation>Usar a notação com sustenido (♯) em vez de bemol (♭).</translation>
    </message>
    <message>
        <source>Draw the note sliders transparently.</source>
        <translation>Desenhar os sliders de nota com transparência.</translation>
    </message>
    <message>
        <source>Draw the lines of the tempered notes in the background.</source>
        <translation>Desenhar as linhas das notas temperadas no fundo.</translation>
    </message>
    <message>
        <source>Show or hide the Short-Term View.</source>
        <translation>Mostrar ou ocultar a vista de curto prazo.</translation>
    </message>
    <message>
        <source>Draw the spectrum as points.</source>
        <translation>Desenhar o espectro como pontos.</translation>
    </message>
    <message>
        <source>Draw the spectrum as a line.</source>
        <translation>Desenhar o espectro como uma linha.</translation>
    </message>
    <message>
        <source>Draw the spectrum as a single-colored area.</source>
        <translation>Desenhar o espectro como uma área de uma só cor.</translation>
    </message>
    <message>
        <source>Draw the spectrum as a colored area.</source>
        <translation>Desenhar o espectro como uma área colorida.</translation>
    </message>
    <message>
        <source>Draw the spectrum as stacked colors.</source>
        <translation>Desenhar o espectro como cores empilhadas.</translation>
    </message>
    <message>
        <source>Switch the snapping of the cursor and the note sliders on or off.</source>
        <translation>Ativar ou desativar o ajuste do cursor e dos sliders de nota.</translation>
    </message>
    <message>
        <source>Show or hide the Long-Term View.</source>
        <translation>Mostrar ou ocultar a vista de longo prazo.</translation>
    </message>
    <message>
        <source>Search the markers and files.</source>
        <translation>Pesquisar nos marcadores e arquivos.</translation>
    </message>
    <message>
        <source>Zoom in on the view or scale under the pointer.</source>
        <translation>Aumentar o zoom da vista ou escala sob o ponteiro.</translation>
    </message>
    <message>
        <source>Zoom out of the view or scale under the pointer.</source>
        <translation>Diminuir o zoom da vista ou escala sob o ponteiro.</translation>
    </message>
    <message>
        <source>Open the Audio Settings.</source>
        <translation>Abrir as configurações de áudio.</translation>
    </message>
    <message>
        <source>Open the Device Settings.</source>
        <translation>Abrir as configurações de dispositivos.</translation>
    </message>
    <message>
        <source>Open the Analyzer Settings.</source>
        <translation>Abrir as configurações do analisador.</translation>
    </message>
    <message>
        <source>Open the Analyzer View Settings.</source>
        <translation>Abrir as configurações da vista do analisador.</translation>
    </message>
    <message>
        <source>Open the Colormap Settings.</source>
        <translation>Abrir as configurações do mapa de cores.</translation>
    </message>
    <message>
        <source>Open the Scale Settings.</source>
        <translation>Abrir as configurações de escalas.</translation>
    </message>
    <message>
        <source>Open the Slider Settings.</source>
        <translation>Abrir as configurações de sliders.</translation>
    </message>
    <message>
        <source>Insert silence of the default length at the cursor position.</source>
        <translation>Inserir silêncio com a duração padrão na posição do cursor.</translation>
    </message>
    <message>
        <source>Scroll the view so that the cursor is centered.</source>
        <translation>Rolar a vista para que o cursor fique centralizado.</translation>
    </message>
    <message>
        <source>Switch between English and the selected language.</source>
        <translation>Alternar entre o inglês e o idioma selecionado.</translation>
    </message>
    <message>
        <source>Export the analysis data with the settings of the last data export.</source>
        <translation>Exportar os dados de análise com as configurações da última exportação de dados.</translation>
    </message>
    <message>
        <source>Add a range marker for the current selection.</source>
        <translation>Adicionar um marcador de intervalo para a seleção atual.</translation>
    </message>
    <message>
        <source>Edit the text of the current marker.</source>
        <translation>Editar o texto do marcador atual.</translation>
    </message>
    <message>
        <source>Edit the File Description of the recording.</source>
        <translation>Editar a descrição do arquivo da gravação.</translation>
    </message>
    <message>
        <source>Zoom to the previous marker.</source>
        <translation>Dar zoom no marcador anterior.</translation>
    </message>
    <message>
        <source>Zoom to the next marker.</source>
        <translation>Dar zoom no próximo marcador.</translation>
    </message>
    <message>
        <source>Move one screen backward.</source>
        <translation>Voltar uma tela.</translation>
    </message>
    <message>
        <source>Move the cursor backward.</source>
        <translation>Mover o cursor para trás.</translation>
    </message>
    <message>
        <source>Move the cursor forward.</source>
        <translation>Mover o cursor para a frente.</translation>
    </message>
    <message>
        <source>Move one screen forward.</source>
        <translation>Avançar uma tela.</translation>
    </message>
    <message>
        <source>Move the cursor to the start of the recording.</source>
        <translation>Mover o cursor para o início da gravação.</translation>
    </message>
    <message>
        <source>Move the cursor to the end of the recording.</source>
        <translation>Mover o cursor para o fim da gravação.</translation>
    </message>
    <message>
        <source>Increase the input volume.</source>
        <translation>Aumentar o volume de entrada.</translation>
    </message>
    <message>
        <source>Decrease the input volume.</source>
        <translation>Diminuir o volume de entrada.</translation>
    </message>
    <message>
        <source>Increase the output volume.</source>
        <translation>Aumentar o volume de saída.</translation>
    </message>
    <message>
        <source>Decrease the output volume.</source>
        <translation>Diminuir o volume de saída.</translation>
    </message>
    <message>
        <source>Scale the Spectrum so that its loudest point reaches the top.</source>
        <translation>Escalar o espectro para que seu ponto mais forte chegue ao topo.</translation>
    </message>
    <message>
        <source>Hide the Spectrogram and the Spectrum.</source>
        <translation>Ocultar o espectrograma e o espectro.</translation>
    </message>
    <message>
        <source>Show only the Spectrogram.</source>
        <translation>Mostrar somente o espectrograma.</translation>
    </message>
    <message>
        <source>Show only the Spectrum.</source>
        <translation>Mostrar somente o espectro.</translation>
    </message>
    <message>
        <source>Show the Spectrogram and the Spectrum side by side.</source>
        <translation>Mostrar o espectrograma e o espectro lado a lado.</translation>
    </message>
    <message>
        <source>Load this settings profile.</source>
        <translation>Carregar este perfil de configurações.</translation>
    </message>
    <message>
        <source>Play the Sound Generator.</source>
        <translation>Tocar o gerador de som.</translation>
    </message>
    <message>
        <source>Stop the Sound Generator.</source>
        <translation>Parar o gerador de som.</translation>
    </message>
    <message>
        <source>Record the output of the Sound Generator, including the Piano, the note sliders and the Vowel Chart.</source>
        <translation>Gravar a saída do gerador de som, incluindo o piano, os sliders de nota e o diagrama de vogais.</translation>
    </message>
    <message>
        <source>Add nodes to the resonance path.</source>
        <translation>Adicionar nós ao caminho de ressonância.</translation>
    </message>
    <message>
        <source>Delete the selected node of the resonance path.</source>
        <translation>Excluir o nó selecionado do caminho de ressonância.</translation>
    </message>
    <message>
        <source>Restore the default window layout.</source>
        <translation>Restaurar o layout padrão das janelas.</translation>
    </message>
    <message>
        <source>Switch to the next window.</source>
        <translation>Mudar para a próxima janela.</translation>
    </message>
    <message>
        <source>Switch to the previous window.</source>
        <translation>Mudar para a janela anterior.</translation>
    </message>
    <message>
        <source>Show the spectrum at the cursor position.</source>
        <translation>Mostrar o espectro na posição do cursor.</translation>
    </message>
    <message>
        <source>Show a smoothed version of the spectrum at the cursor position.</source>
        <translation>Mostrar uma versão suavizada do espectro na posição do cursor.</translation>
    </message>
    <message>
        <source>Show the average spectrum of the selection and of the checked markers.</source>
        <translation>Mostrar o espectro médio da seleção e dos marcadores marcados.</translation>
    </message>
    <message>
        <source>Show smoothed versions of the average spectra.</source>
        <translation>Mostrar versões suavizadas dos espectros médios.</translation>
    </message>
    <message>
        <source>Show the fundamental pitch on the Spectrum.</source>
        <translation>Mostrar a altura fundamental no espectro.</translation>
    </message>
    <message>
        <source>Show the unfiltered spectrum behind the filtered one.</source>
        <translation>Mostrar o espectro não filtrado atrás do filtrado.</translation>
    </message>
    <message>
        <source>Show the resonance curve of the Sound Generator on the Spectrum.</source>
        <translation>Mostrar a curva de ressonância do gerador de som no espectro.</translation>
    </message>
    <message>
        <source>Insert a frequency ruler at this position.</source>
        <translation>Inserir uma régua de frequência nesta posição.</translation>
    </message>
    <message>
        <source>Insert a frequency filter at this position.</source>
        <translation>Inserir um filtro de frequência nesta posição.</translation>
    </message>
    <message>
        <source>Label the harmonics in the Spectrum.</source>
        <translation>Rotular os harmônicos no espectro.</translation>
    </message>
    <message>
        <source>Show the numerical values at the cursor position.</source>
        <translation>Mostrar os valores numéricos na posição do cursor.</translation>
    </message>
    <message>
        <source>Show the Piano next to the Spectrum.</source>
        <translation>Mostrar o piano ao lado do espectro.</translation>
    </message>
    <message>
        <source>Show the Staff View next to the Spectrum.</source>
        <translation>Mostrar a vista da pauta ao lado do espectro.</translation>
    </message>
    <message>
        <source>Show the Spectrum with a horizontal frequency axis below the Spectrogram instead of next to it.</source>
        <translation>Mostrar o espectro com um eixo de frequência horizontal abaixo do espectrograma em vez de ao lado.</translation>
    </message>
    <message>
        <source>Hide the Short-Term View.</source>
        <translation>Ocultar a vista de curto prazo.</translation>
    </message>
    <message>
        <source>Show the Spectrogram.</source>
        <translation>Mostrar o espectrograma.</translation>
    </message>
    <message>
        <source>Show the detected fundamental frequency on the Spectrogram.</source>
        <translation>Mostrar a frequência fundamental detectada no espectrograma.</translation>
    </message>
    <message>
        <source>Show the mean fundamental frequency over time.</source>
        <translation>Mostrar a frequência fundamental média ao longo do tempo.</translation>
    </message>
    <message>
        <source>Show the spectral peaks on the Spectrogram.</source>
        <translation>Mostrar os picos espectrais no espectrograma.</translation>
    </message>
    <message>
        <source>Show the resonances of the Sound Generator on the Spectrogram.</source>
        <translation>Mostrar as ressonâncias do gerador de som no espectrograma.</translation>
    </message>
    <message>
        <source>Hide the Long-Term View.</source>
        <translation>Ocultar a vista de longo prazo.</translation>
    </message>
    <message>
        <source>Show the note ranges in all octaves.</source>
        <translation>Mostrar as extensões das notas em todas as oitavas.</translation>
    </message>
    <message>
        <source>Show the staff lines and the clef.</source>
        <translation>Mostrar as linhas da pauta e a clave.</translation>
    </message>
    <message>
        <source>Highlight the note of the detected fundamental pitch.</source>
        <translation>Destacar a nota da altura fundamental detectada.</translation>
    </message>
    <message>
        <source>Edit the fundamental frequency ranges.</source>
        <translation>Editar as extensões da frequência fundamental.</translation>
    </message>
    <message>
        <source>Hide the Staff View.</source>
        <translation>Ocultar a vista da pauta.</translation>
    </message>
    <message>
        <source>Hide the Piano.</source>
        <translation>Ocultar o piano.</translation>
    </message>
    <message>
        <source>Rotate the scale labels vertically.</source>
        <translation>Girar os rótulos da escala para a vertical.</translation>
    </message>
    <message>
        <source>Hide the Spectrum Intensity Scale.</source>
        <translation>Ocultar a escala de intensidade do espectro.</translation>
    </message>
    <message>
        <source>Hide the Spectrogram Time Scale.</source>
        <translation>Ocultar a escala de tempo do espectrograma.</translation>
    </message>
    <message>
        <source>Hide the Timeline Time Scale.</source>
        <translation>Ocultar a escala de tempo da linha do tempo.</translation>
    </message>
    <message>
        <source>Hide the secondary time scales.</source>
        <translation>Ocultar as escalas de tempo secundárias.</translation>
    </message>
    <message>
        <source>Set the frequency of this note slider.</source>
        <translation>Definir a frequência deste slider de nota.</translation>
    </message>
    <message>
        <source>Select the time range of this note slider.</source>
        <translation>Selecionar o intervalo de tempo deste slider de nota.</translation>
    </message>
    <message>
        <source>Delete this note slider.</source>
        <translation>Excluir este slider de nota.</translation>
    </message>
    <message>
        <source>Keep the current label format for this note slider.</source>
        <translation>Manter o formato de rótulo atual para este slider de nota.</translation>
    </message>
    <message>
        <source>Delete this ruler.</source>
        <translation>Excluir esta régua.</translation>
    </message>
    <message>
        <source>Hide the Frequency Scale.</source>
        <translation>Ocultar a escala de frequência.</translation>
    </message>
    <message>
        <source>Show the resonance curve of the Sound Generator.</source>
        <translation>Mostrar a curva de ressonância do gerador de som.</translation>
    </message>
    <message>
        <source>Reset the resonances to their defaults.</source>
        <translation>Redefinir as ressonâncias para os padrões.</translation>
    </message>
    <message>
        <source>Delete all nodes of the resonance path.</source>
        <translation>Excluir todos os nós do caminho de ressonância.</translation>
    </message>
    <message>
        <source>Show or hide the harmonic matrix.</source>
        <translation>Mostrar ou ocultar a matriz de harmônicos.</translation>
    </message>
    <message>
        <source>Show or hide the harmonic vowels.</source>
        <translation>Mostrar ou ocultar as vogais harmônicas.</translation>
    </message>
    <message>
        <source>Use a logarithmic frequency scale in the Vowel Chart.</source>
        <translation>Usar uma escala de frequência logarítmica no diagrama de vogais.</translation>
    </message>
    <message>
        <source>Keep the aspect ratio of the Vowel Chart when the window is resized.</source>
        <translation>Manter a proporção do diagrama de vogais ao redimensionar a janela.</translation>
    </message>
    <message>
        <source>Reset the zoom of the Vowel Chart.</source>
        <translation>Redefinir o zoom do diagrama de vogais.</translation>
    </message>
    <message>
        <source>Edit the positions of the vowels in the chart.</source>
        <translation>Editar as posições das vogais no diagrama.</translation>
    </message>
    <message>
        <source>Edit the frequency ranges and the other settings of the Vowel Chart.</source>
        <translation>Editar as faixas de frequência e as demais configurações do diagrama de vogais.</translation>
    </message>
    <message>
        <source>Hide the Vowel Chart.</source>
        <translation>Ocultar o diagrama de vogais.</translation>
    </message>
    <message>
        <source>Check all markers for comparison.</source>
        <translation>Marcar todos os marcadores para comparação.</translation>
    </message>
    <message>
        <source>Open the folder that contains this file.</source>
        <translation>Abrir a pasta que contém este arquivo.</translation>
    </message>
    <message>
        <source>Delete this marker.</source>
        <translation>Excluir este marcador.</translation>
    </message>
    <message>
        <source>Remove the list entries whose files no longer exist.</source>
        <translation>Remover as entradas da lista cujos arquivos não existem mais.</translation>
    </message>
    <message>
        <source>Hide the File / Marker List.</source>
        <translation>Ocultar a lista de arquivos / marcadores.</translation>
    </message>
    <message>
        <source>Insert an amplitude ruler at this position.</source>
        <translation>Inserir uma régua de amplitude nesta posição.</translation>
    </message>
    <message>
        <source>Draw the waveform symmetrically with a linear amplitude scale.</source>
        <translation>Desenhar a forma de onda simetricamente com uma escala de amplitude linear.</translation>
    </message>
    <message>
        <source>Draw the waveform symmetrically with a decibel amplitude scale.</source>
        <translation>Desenhar a forma de onda simetricamente com uma escala de amplitude em decibéis.</translation>
    </message>
    <message>
        <source>Draw the waveform as a skyline with a linear amplitude scale.</source>
        <translation>Desenhar a forma de onda como perfil com uma escala de amplitude linear.</translation>
    </message>
    <message>
        <source>Draw the waveform as a skyline with a decibel amplitude scale.</source>
        <translation>Desenhar a forma de onda como perfil com uma escala de amplitude em decibéis.</translation>
    </message>
    <message>
        <source>Reset the amplitude zoom.</source>
        <translation>Redefinir o zoom de amplitude.</translation>
    </message>
    <message>
        <source>Hide the Amplitude Scale.</source>
        <translation>Ocultar a escala de amplitude.</translation>
    </message>
    <message>
        <source>Show the left and the right channel as separate tracks.</source>
        <translation>Mostrar os canais esquerdo e direito como faixas separadas.</translation>
    </message>
    <message>
        <source>Mark the channel of this lane as the audio signal. Saved with the file.</source>
        <translation>Marcar o canal desta raia como sinal de áudio. Salvo com o arquivo.</translation>
    </message>
    <message>
        <source>Mark the channel of this lane as the EGG signal. Saved with the file.</source>
        <translation>Marcar o canal desta raia como sinal EGG. Salvo com o arquivo.</translation>
    </message>
    <message>
        <source>Hide this track.</source>
        <translation>Ocultar esta faixa.</translation>
    </message>
    <message>
        <source>Move the tracks against each other in time.</source>
        <translation>Mover as faixas no tempo uma em relação à outra.</translation>
    </message>
    <message>
        <source>Show all hidden tracks.</source>
        <translation>Mostrar todas as faixas ocultas.</translation>
    </message>
    <message>
        <source>Remove the added audio track from the session.</source>
        <translation>Remover da sessão a faixa de áudio adicionada.</translation>
    </message>
    <message>
        <source>Show the frames of the video as small pictures under the Waveform.</source>
        <translation>Mostrar os quadros do vídeo como miniaturas sob a forma de onda.</translation>
    </message>
    <message>
        <source>Hide the Waveform.</source>
        <translation>Ocultar a forma de onda.</translation>
    </message>
    <message>
        <source>Show or hide the amplitude scale of the Timeline.</source>
        <translation>Mostrar ou ocultar a escala de amplitude da linha do tempo.</translation>
    </message>
    <message>
        <source>Show the frames of the video as small pictures under the Timeline.</source>
        <translation>Mostrar os quadros do vídeo como miniaturas sob a linha do tempo.</translation>
    </message>
    <message>
        <source>Hide the Timeline.</source>
        <translation>Ocultar a linha do tempo.</translation>
    </message>
    <message>
        <source>Show the audio waveform.</source>
        <translation>Mostrar a forma de onda do áudio.</translation>
    </message>
    <message>
        <source>Show the derivative of the audio waveform.</source>
        <translation>Mostrar a derivada da forma de onda do áudio.</translation>
    </message>
    <message>
        <source>Show the EGG signal.</source>
        <translation>Mostrar o sinal EGG.</translation>
    </message>
    <message>
        <source>Show the derivative of the EGG signal (dEGG).</source>
        <translation>Mostrar a derivada do sinal EGG (dEGG).</translation>
    </message>
    <message>
        <source>Show the tangent to the EGG signal at the dEGG maximum.</source>
        <translation>Mostrar a tangente ao sinal EGG no máximo do dEGG.</translation>
    </message>
    <message>
        <source>Calculate the Contact Quotient from the dEGG peaks.</source>
        <translation>Calcular o quociente de contato a partir dos picos do dEGG.</translation>
    </message>
    <message>
        <source>Show or hide the Mini Short-Term EGG.</source>
        <translation>Mostrar ou ocultar o mini EGG de curto prazo.</translation>
    </message>
    <message>
        <source>Hide the Short-Term Audio / EGG view.</source>
        <translation>Ocultar a vista de áudio / EGG de curto prazo.</translation>
    </message>
    <message>
        <source>Restart the morph animation.</source>
        <translation>Reiniciar a animação de morphing.</translation>
    </message>
    <message>
        <source>Hide the Mini Short-Term EGG.</source>
        <translation>Ocultar o mini EGG de curto prazo.</translation>
    </message>
    <message>
        <source>Show the EGG signal as a Wavegram.</source>
        <translation>Mostrar o sinal EGG como wavegrama.</translation>
    </message>
    <message>
        <source>Show the dEGG signal as a Wavegram.</source>
        <translation>Mostrar o sinal dEGG como wavegrama.</translation>
    </message>
    <message>
        <source>Show the Contact Quotient over time.</source>
        <translation>Mostrar o quociente de contato ao longo do tempo.</translation>
    </message>
    <message>
        <source>Show the peak closing velocities over time.</source>
        <translation>Mostrar as velocidades máximas de fechamento ao longo do tempo.</translation>
    </message>
    <message>
        <source>Show the peak opening velocities over time.</source>
        <translation>Mostrar as velocidades máximas de abertura ao longo do tempo.</translation>
    </message>
    <message>
        <source>Hide the EGG History.</source>
        <translation>Ocultar o histórico do EGG.</translation>
    </message>
    <message>
        <source>Show the vibrato rate.</source>
        <translation>Mostrar a taxa do vibrato.</translation>
    </message>
    <message>
        <source>Show the vibrato extent.</source>
        <translation>Mostrar a extensão do vibrato.</translation>
    </message>
    <message>
        <source>Show the individual vibrato cycles.</source>
        <translation>Mostrar os ciclos individuais do vibrato.</translation>
    </message>
    <message>
        <source>Hide the Vibrato view.</source>
        <translation>Ocultar a vista do vibrato.</translation>
    </message>
    <message>
        <source>Hide the Color Legend.</source>
        <translation>Ocultar a legenda de cores.</translation>
    </message>
    <message>
        <source>Hide the markers on the Spectrogram.</source>
        <translation>Ocultar os marcadores no espectrograma.</translation>
    </message>
    <message>
        <source>Hide the markers on the Timeline.</source>
        <translation>Ocultar os marcadores na linha do tempo.</translation>
    </message>
    <message>
        <source>Hide the video filmstrip under the Waveform.</source>
        <translation>Ocultar a tira de quadros do vídeo sob a forma de onda.</translation>
    </message>
    <message>
        <source>Hide the video filmstrip under the Timeline.</source>
        <translation>Ocultar a tira de quadros do vídeo sob a linha do tempo.</translation>
    </message>
    <message>
        <source>Show the live camera picture in the Video view without recording.</source>
        <translation>Mostrar a imagem ao vivo da câmera na vista de vídeo sem gravar.</translation>
    </message>
    <message>
        <source>Show the video on its own, filling the whole analysis area.</source>
        <translation>Mostrar o vídeo sozinho, ocupando toda a área de análise.</translation>
    </message>
    <message>
        <source>Rotate the video 90 degrees counterclockwise.</source>
        <translation>Girar o vídeo 90 graus no sentido anti-horário.</translation>
    </message>
    <message>
        <source>Rotate the video 90 degrees clockwise.</source>
        <translation>Girar o vídeo 90 graus no sentido horário.</translation>
    </message>
    <message>
        <source>Flip the video horizontally, like a mirror. The recorded file is not changed.</source>
        <translation>Espelhar o vídeo horizontalmente. O arquivo gravado não é alterado.</translation>
    </message>
    <message>
        <source>Undo the rotation and mirroring of the video.</source>
        <translation>Desfazer a rotação e o espelhamento do vídeo.</translation>
    </message>
    <message>
        <source>Reset the zoom of the video.</source>
        <translation>Redefinir o zoom do vídeo.</translation>
    </message>
    <message>
        <source>Resize the frame to the size of the video.</source>
        <translation>Redimensionar o quadro para o tamanho do vídeo.</translation>
    </message>
    <message>
        <source>Step one frame backward.</source>
        <translation>Voltar um quadro.</translation>
    </message>
    <message>
        <source>Step one frame forward.</source>
        <translation>Avançar um quadro.</translation>
    </message>
    <message>
        <source>Skip 10 seconds backward.</source>
        <translation>Voltar 10 segundos.</translation>
    </message>
    <message>
        <source>Skip 10 seconds forward.</source>
        <translation>Avançar 10 segundos.</translation>
    </message>
    <message>
        <source>Show the frames of the video as small pictures under the Waveform and the Timeline.</source>
        <translation>Mostrar os quadros do vídeo como miniaturas sob a forma de onda e a linha do tempo.</translation>
    </message>
    <message>
        <source>Hide the Video view.</source>
        <translation>Ocultar a vista de vídeo.</translation>
    </message>
    <message>
        <source>Copy the rulers to the clipboard.</source>
        <translation>Copiar as réguas para a área de transferência.</translation>
    </message>
    <message>
        <source>Copy the frequency filters to the clipboard.</source>
        <translation>Copiar os filtros de frequência para a área de transferência.</translation>
    </message>
    <message>
        <source>Copy the note sliders to the clipboard.</source>
        <translation>Copiar os sliders de nota para a área de transferência.</translation>
    </message>
    <message>
        <source>Copy all rulers, frequency filters and note sliders to the clipboard.</source>
        <translation>Copiar todas as réguas, filtros de frequência e sliders de nota para a área de transferência.</translation>
    </message>
    <message>
        <source>Copy the markers to the clipboard.</source>
        <translation>Copiar os marcadores para a área de transferência.</translation>
    </message>
    <message>
        <source>Copy all overlay items to the clipboard.</source>
        <translation>Copiar todos os itens sobrepostos para a área de transferência.</translation>
    </message>
    <message>
        <source>Copy only the audio of the selection, without markers, sliders or video.</source>
        <translation>Copiar somente o áudio da seleção, sem marcadores, sliders ou vídeo.</translation>
    </message>
</context>
<context>
    <name>MarkerDbCleanupDialog</name>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Entries for files that no longer exist on disk</source>
        <translation>Entradas de arquivos que não existem mais no disco</translation>
    </message>
    <message>
        <source>Entries not opened in over</source>
        <translation>Entradas não abertas há mais de</translation>
    </message>
    <message>
        <source>Keep entries that have markers or notes</source>
        <translation>Manter as entradas que têm marcadores ou notas</translation>
    </message>
    <message>
        <source>Clean Up Marker History</source>
        <translation>Limpar o histórico de marcadores</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 dias</translation>
    </message>
    <message>
        <source>90 days</source>
        <translation>90 dias</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6 meses</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 ano</translation>
    </message>
    <message>
        <source>2 years</source>
        <translation>2 anos</translation>
    </message>
    <message>
        <source>3 years</source>
        <translation>3 anos</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Clean Up</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>The marker history holds &lt;b&gt;%1&lt;/b&gt; files (%2 with markers or notes) and uses &lt;b&gt;%3&lt;/b&gt; on disk.</source>
        <translation>O histórico de marcadores contém &lt;b&gt;%1&lt;/b&gt; arquivos (%2 com marcadores ou notas) e ocupa &lt;b&gt;%3&lt;/b&gt; no disco.</translation>
    </message>
    <message>
        <source>Choose what to remove, then click &lt;b&gt;Calculate&lt;/b&gt;.</source>
        <translation>Escolha o que remover e clique em &lt;b&gt;Calcular&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>No entries match, so there is nothing to remove.</source>
        <translation>Nenhuma entrada corresponde, então não há nada a remover.</translation>
    </message>
    <message>
        <source>Will remove &lt;b&gt;%1&lt;/b&gt; of %2 entries.</source>
        <translation>Serão removidas &lt;b&gt;%1&lt;/b&gt; de %2 entradas.</translation>
    </message>
    <message>
        <source>Remove %1 entries from the marker history?

Their markers and notes will be permanently deleted. This cannot be undone.</source>
        <translation>Remover %1 entradas do histórico de marcadores?

Seus marcadores e notas serão excluídos permanentemente. Isso não pode ser desfeito.</translation>
    </message>
    <message>
        <source>Removed %1 entries.</source>
        <translation>%1 entradas removidas.</translation>
    </message>
    <message>
        <source>Freed %1.</source>
        <translation>%1 liberados.</translation>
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
        <translation>Piano acústico de cauda</translation>
    </message>
    <message>
        <source>Bright Acoustic Piano</source>
        <translation>Piano acústico brilhante</translation>
    </message>
    <message>
        <source>Electric Grand Piano</source>
        <translation>Piano elétrico de cauda</translation>
    </message>
    <message>
        <source>Honky-Tonk Piano</source>
        <translation>Piano honky-tonk</translation>
    </message>
    <message>
        <source>Electric Piano 1</source>
        <translation>Piano elétrico 1</translation>
    </message>
    <message>
        <source>Electric Piano 2</source>
        <translation>Piano elétrico 2</translation>
    </message>
    <message>
        <source>Harpsichord</source>
        <translation>Cravo</translation>
    </message>
    <message>
        <source>Clavi</source>
        <translation>Clavinete</translation>
    </message>
    <message>
        <source>Chromatic Percussion</source>
        <translation>Percussão cromática</translation>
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
        <translation>Caixinha de música</translation>
    </message>
    <message>
        <source>Vibraphone</source>
        <translation>Vibrafone</translation>
    </message>
    <message>
        <source>Marimba</source>
        <translation>Marimba</translation>
    </message>
    <message>
        <source>Xylophone</source>
        <translation>Xilofone</translation>
    </message>
    <message>
        <source>Tubular Bells</source>
        <translation>Sinos tubulares</translation>
    </message>
    <message>
        <source>Dulcimer</source>
        <translation>Saltério</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>Órgãos</translation>
    </message>
    <message>
        <source>Drawbar Organ</source>
        <translation>Órgão drawbar</translation>
    </message>
    <message>
        <source>Percussive Organ</source>
        <translation>Órgão percussivo</translation>
    </message>
    <message>
        <source>Rock Organ</source>
        <translation>Órgão de rock</translation>
    </message>
    <message>
        <source>Church Organ</source>
        <translation>Órgão de igreja</translation>
    </message>
    <message>
        <source>Reed Organ</source>
        <translation>Harmônio</translation>
    </message>
    <message>
        <source>Accordion</source>
        <translation>Acordeão</translation>
    </message>
    <message>
        <source>Harmonica</source>
        <translation>Gaita</translation>
    </message>
    <message>
        <source>Tango Accordion</source>
        <translation>Acordeão de tango</translation>
    </message>
    <message>
        <source>Guitars</source>
        <translation>Violões e guitarras</translation>
    </message>
    <message>
        <source>Acoustic Guitar (nylon)</source>
        <translation>Violão (náilon)</translation>
    </message>
    <message>
        <source>Acoustic Guitar (steel)</source>
        <translation>Violão (aço)</translation>
    </message>
    <message>
        <source>Electric Guitar (jazz)</source>
        <translation>Guitarra elétrica (jazz)</translation>
    </message>
    <message>
        <source>Electric Guitar (clean)</source>
        <translation>Guitarra elétrica (limpa)</translation>
    </message>
    <message>
        <source>Electric Guitar (muted)</source>
        <translation>Guitarra elétrica (abafada)</translation>
    </message>
    <message>
        <source>Overdriven Guitar</source>
        <translation>Guitarra com overdrive</translation>
    </message>
    <message>
        <source>Distortion Guitar</source>
        <translation>Guitarra com distorção</translation>
    </message>
    <message>
        <source>Guitar Harmonics</source>
        <translation>Harmônicos de guitarra</translation>
    </message>
    <message>
        <source>Basses</source>
        <translation>Baixos</translation>
    </message>
    <message>
        <source>Acoustic Bass</source>
        <translation>Baixo acústico</translation>
    </message>
    <message>
        <source>Electric Bass (finger)</source>
        <translation>Baixo elétrico (dedos)</translation>
    </message>
    <message>
        <source>Electric Bass (pick)</source>
        <translation>Baixo elétrico (palheta)</translation>
    </message>
    <message>
        <source>Fretless Bass</source>
        <translation>Baixo fretless</translation>
    </message>
    <message>
        <source>Slap Bass 1</source>
        <translation>Baixo slap 1</translation>
    </message>
    <message>
        <source>Slap Bass 2</source>
        <translation>Baixo slap 2</translation>
    </message>
    <message>
        <source>Synth Bass 1</source>
        <translation>Baixo sintetizado 1</translation>
    </message>
    <message>
        <source>Synth Bass 2</source>
        <translation>Baixo sintetizado 2</translation>
    </message>
    <message>
        <source>Strings</source>
        <translation>Cordas</translation>
    </message>
    <message>
        <source>Violin</source>
        <translation>Violino</translation>
    </message>
    <message>
        <source>Viola</source>
        <translation>Viola</translation>
    </message>
    <message>
        <source>Cello</source>
        <translation>Violoncelo</translation>
    </message>
    <message>
        <source>Contrabass</source>
        <translation>Contrabaixo</translation>
    </message>
    <message>
        <source>Tremolo Strings</source>
        <translation>Cordas em trêmolo</translation>
    </message>
    <message>
        <source>Pizzicato Strings</source>
        <translation>Cordas em pizzicato</translation>
    </message>
    <message>
        <source>Orchestral Harp</source>
        <translation>Harpa orquestral</translation>
    </message>
    <message>
        <source>Timpani</source>
        <translation>Tímpanos</translation>
    </message>
    <message>
        <source>Ensemble</source>
        <translation>Conjunto</translation>
    </message>
    <message>
        <source>String Ensemble 1</source>
        <translation>Conjunto de cordas 1</translation>
    </message>
    <message>
        <source>String Ensemble 2</source>
        <translation>Conjunto de cordas 2</translation>
    </message>
    <message>
        <source>SynthStrings 1</source>
        <translation>Cordas sintetizadas 1</translation>
    </message>
    <message>
        <source>SynthStrings 2</source>
        <translation>Cordas sintetizadas 2</translation>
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
        <translation>Ataque orquestral</translation>
    </message>
    <message>
        <source>Brass</source>
        <translation>Metais</translation>
    </message>
    <message>
        <source>Trumpet</source>
        <translation>Trompete</translation>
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
        <translation>Trompete com surdina</translation>
    </message>
    <message>
        <source>French Horn</source>
        <translation>Trompa</translation>
    </message>
    <message>
        <source>Brass Section</source>
        <translation>Naipe de metais</translation>
    </message>
    <message>
        <source>SynthBrass 1</source>
        <translation>Metais sintetizados 1</translation>
    </message>
    <message>
        <source>SynthBrass 2</source>
        <translation>Metais sintetizados 2</translation>
    </message>
    <message>
        <source>Reed</source>
        <translation>Palhetas</translation>
    </message>
    <message>
        <source>Soprano Sax</source>
        <translation>Saxofone soprano</translation>
    </message>
    <message>
        <source>Alto Sax</source>
        <translation>Saxofone alto</translation>
    </message>
    <message>
        <source>Tenor Sax</source>
        <translation>Saxofone tenor</translation>
    </message>
    <message>
        <source>Baritone Sax</source>
        <translation>Saxofone barítono</translation>
    </message>
    <message>
        <source>Oboe</source>
        <translation>Oboé</translation>
    </message>
    <message>
        <source>English Horn</source>
        <translation>Corne-inglês</translation>
    </message>
    <message>
        <source>Bassoon</source>
        <translation>Fagote</translation>
    </message>
    <message>
        <source>Clarinet</source>
        <translation>Clarinete</translation>
    </message>
    <message>
        <source>Pipe</source>
        <translation>Tubos</translation>
    </message>
    <message>
        <source>Piccolo</source>
        <translation>Flautim</translation>
    </message>
    <message>
        <source>Flute</source>
        <translation>Flauta</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>Flauta doce</translation>
    </message>
    <message>
        <source>Pan Flute</source>
        <translation>Flauta de pã</translation>
    </message>
    <message>
        <source>Blown Bottle</source>
        <translation>Garrafa soprada</translation>
    </message>
    <message>
        <source>Shakuhachi</source>
        <translation>Shakuhachi</translation>
    </message>
    <message>
        <source>Whistle</source>
        <translation>Assobio</translation>
    </message>
    <message>
        <source>Ocarina</source>
        <translation>Ocarina</translation>
    </message>
    <message>
        <source>Synth Lead</source>
        <translation>Synth solo</translation>
    </message>
    <message>
        <source>Lead 1 (square)</source>
        <translation>Solo 1 (quadrada)</translation>
    </message>
    <message>
        <source>Lead 2 (sawtooth)</source>
        <translation>Solo 2 (dente de serra)</translation>
    </message>
    <message>
        <source>Lead 3 (calliope)</source>
        <translation>Solo 3 (calíope)</translation>
    </message>
    <message>
        <source>Lead 4 (chiff)</source>
        <translation>Solo 4 (chiff)</translation>
    </message>
    <message>
        <source>Lead 5 (charang)</source>
        <translation>Solo 5 (charang)</translation>
    </message>
    <message>
        <source>Lead 6 (voice)</source>
        <translation>Solo 6 (voz)</translation>
    </message>
    <message>
        <source>Lead 7 (fifths)</source>
        <translation>Solo 7 (quintas)</translation>
    </message>
    <message>
        <source>Lead 8 (bass+lead)</source>
        <translation>Solo 8 (baixo+solo)</translation>
    </message>
    <message>
        <source>Synth Pad</source>
        <translation>Synth pad</translation>
    </message>
    <message>
        <source>Pad 1 (new age)</source>
        <translation>Pad 1 (new age)</translation>
    </message>
    <message>
        <source>Pad 2 (warm)</source>
        <translation>Pad 2 (quente)</translation>
    </message>
    <message>
        <source>Pad 3 (polysynth)</source>
        <translation>Pad 3 (polysynth)</translation>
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
        <translation>Pad 8 (varredura)</translation>
    </message>
    <message>
        <source>Synth Effects</source>
        <translation>Efeitos sintetizados</translation>
    </message>
    <message>
        <source>FX 1 (rain)</source>
        <translation>FX 1 (chuva)</translation>
    </message>
    <message>
        <source>FX 2 (soundtrack)</source>
        <translation>FX 2 (trilha sonora)</translation>
    </message>
    <message>
        <source>FX 3 (crystal)</source>
        <translation>FX 3 (cristal)</translation>
    </message>
    <message>
        <source>FX 4 (atmosphere)</source>
        <translation>FX 4 (atmosfera)</translation>
    </message>
    <message>
        <source>FX 5 (brightness)</source>
        <translation>FX 5 (brilho)</translation>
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
        <translation>FX 8 (ficção científica)</translation>
    </message>
    <message>
        <source>Ethnic</source>
        <translation>Étnicos</translation>
    </message>
    <message>
        <source>Sitar</source>
        <translation>Cítara</translation>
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
        <translation>Gaita de foles</translation>
    </message>
    <message>
        <source>Fiddle</source>
        <translation>Rabeca</translation>
    </message>
    <message>
        <source>Shanai</source>
        <translation>Shanai</translation>
    </message>
    <message>
        <source>Percussive</source>
        <translation>Percussivos</translation>
    </message>
    <message>
        <source>Tinkle Bell</source>
        <translation>Sininho</translation>
    </message>
    <message>
        <source>Agogo</source>
        <translation>Agogô</translation>
    </message>
    <message>
        <source>Steel Drums</source>
        <translation>Steel drums</translation>
    </message>
    <message>
        <source>Woodblock</source>
        <translation>Bloco de madeira</translation>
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
        <translation>Prato invertido</translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <translation>Efeitos sonoros</translation>
    </message>
    <message>
        <source>Guitar Fret Noise</source>
        <translation>Ruído de trastes de guitarra</translation>
    </message>
    <message>
        <source>Breath Noise</source>
        <translation>Ruído de respiração</translation>
    </message>
    <message>
        <source>Seashore</source>
        <translation>Beira-mar</translation>
    </message>
    <message>
        <source>Bird Tweet</source>
        <translation>Canto de pássaro</translation>
    </message>
    <message>
        <source>Telephone Ring</source>
        <translation>Toque de telefone</translation>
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
        <translation>Tiro</translation>
    </message>
</context>
<context>
    <name>MobileWindowFrame</name>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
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
        <translation>Arrastar define a seleção. Desmarcado: arrastar move o cursor, e você mantém %1 pressionado para selecionar.</translation>
    </message>
    <message>
        <source>Show the crosshair on every view under the mouse. Unchecked: only on the Short-Term View and the scales.</source>
        <translation>Mostrar a mira em todas as vistas sob o mouse. Desmarcado: somente na vista de curto prazo e nas escalas.</translation>
    </message>
    <message>
        <source>Show a vertical line through the cursor&apos;s time position when the crosshair is visible.</source>
        <translation>Mostrar uma linha vertical na posição de tempo do cursor quando a mira está visível.</translation>
    </message>
    <message>
        <source>Show a horizontal line through the cursor&apos;s frequency when the crosshair is visible.</source>
        <translation>Mostrar uma linha horizontal na frequência do cursor quando a mira está visível.</translation>
    </message>
    <message>
        <source>Show a horizontal line through the cursor&apos;s intensity value on intensity axes such as the spectrum.</source>
        <translation>Mostrar uma linha horizontal no valor de intensidade do cursor em eixos de intensidade, como o do espectro.</translation>
    </message>
    <message>
        <source>Mark the time range of the spectrum and pitch windows around the time cursor.</source>
        <translation>Marcar o intervalo de tempo das janelas do espectro e da altura em torno do cursor de tempo.</translation>
    </message>
    <message>
        <source>Show the spectrum at the mouse position while hovering over the spectrogram.</source>
        <translation>Mostrar o espectro na posição do mouse ao passar sobre o espectrograma.</translation>
    </message>
    <message>
        <source>Keep the average spectrum in sync with the current selection.</source>
        <translation>Manter o espectro médio sincronizado com a seleção atual.</translation>
    </message>
</context>
<context>
    <name>NavigationOptionsForm</name>
    <message>
        <source>Pointer &amp; Selection</source>
        <translation>Ponteiro e seleção</translation>
    </message>
    <message>
        <source>Pointer Mode</source>
        <translation>Modo do ponteiro</translation>
    </message>
    <message>
        <source>Drag selects</source>
        <translation>Arrastar seleciona</translation>
    </message>
    <message>
        <source>Always show crosshair</source>
        <translation>Sempre mostrar a mira</translation>
    </message>
    <message>
        <source>(show cursor crosshair when pointing)</source>
        <translation>(mostrar a mira do cursor ao apontar)</translation>
    </message>
    <message>
        <source>Time Cursor Line</source>
        <translation>Linha do cursor de tempo</translation>
    </message>
    <message>
        <source>Frequency Cursor Line</source>
        <translation>Linha do cursor de frequência</translation>
    </message>
    <message>
        <source>Intensity Cursor Line</source>
        <translation>Linha do cursor de intensidade</translation>
    </message>
    <message>
        <source>Time range on crosshair</source>
        <translation>Intervalo de tempo na mira</translation>
    </message>
    <message>
        <source>Enable Hover Spectrum</source>
        <translation>Ativar espectro ao passar o mouse</translation>
    </message>
    <message>
        <source>(show Spectrum at mouse position)</source>
        <translation>(mostrar o espectro na posição do mouse)</translation>
    </message>
    <message>
        <source>Long Term Average Spectrum</source>
        <translation>Espectro médio de longo prazo</translation>
    </message>
    <message>
        <source>Sync Average Spectrum with Selection</source>
        <translation>Sincronizar o espectro médio com a seleção</translation>
    </message>
    <message>
        <source>Keyboard Modifiers</source>
        <translation>Modificadores de teclado</translation>
    </message>
    <message>
        <source>Click + drag</source>
        <translation>Clicar + arrastar</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Roda</translation>
    </message>
    <message>
        <source>(no modifier)</source>
        <translation>(sem modificador)</translation>
    </message>
    <message>
        <source>Zoom primary axis</source>
        <translation>Zoom do eixo principal</translation>
    </message>
    <message>
        <source>Zoom Timeline</source>
        <translation>Zoom da linha do tempo</translation>
    </message>
    <message>
        <source>Slow pointer for more precision</source>
        <translation>Ponteiro lento para mais precisão</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Rolar</translation>
    </message>
    <message>
        <source>Reverse snapping</source>
        <translation>Inverter o ajuste</translation>
    </message>
    <message>
        <source>Zoom frequency axis</source>
        <translation>Zoom do eixo de frequência</translation>
    </message>
    <message>
        <source>learn more</source>
        <translation>saiba mais</translation>
    </message>
    <message>
        <source>(when off, hold %1 to select)</source>
        <translation>(desativado, mantenha %1 pressionado para selecionar)</translation>
    </message>
    <message>
        <source>Set selection</source>
        <translation>Definir seleção</translation>
    </message>
    <message>
        <source>Set playback position</source>
        <translation>Definir posição de reprodução</translation>
    </message>
    <message>
        <source>Set selection (always)</source>
        <translation>Definir seleção (sempre)</translation>
    </message>
</context>
<context>
    <name>NavigationOptionsParent</name>
    <message>
        <source>Navigation</source>
        <translation>Navegação</translation>
    </message>
    <message>
        <source>Navigation Settings</source>
        <translation>Configurações de navegação</translation>
    </message>
    <message>
        <source>Pointer &amp; Selection</source>
        <translation>Ponteiro e seleção</translation>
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
        <translation>Verificar nova versão</translation>
    </message>
    <message>
        <source>Checking if a new version is available,&lt;br/&gt;please wait…</source>
        <translation>Verificando se há uma nova versão disponível,&lt;br/&gt;aguarde…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>You already have the latest version (%1).</source>
        <translation>Você já tem a versão mais recente (%1).</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Visit %1 to check for a new version manually.</source>
        <translation>Visite %1 para verificar manualmente se há uma nova versão.</translation>
    </message>
    <message>
        <source>There was a problem while checking for a new version.
Check your internet connection and try again.</source>
        <translation>Ocorreu um problema ao verificar se há uma nova versão.
Verifique sua conexão com a internet e tente novamente.</translation>
    </message>
</context>
<context>
    <name>NormalizeDialog</name>
    <message>
        <source>Normalizing time range %1 to %2.</source>
        <translation>Normalizando o intervalo de tempo de %1 a %2.</translation>
    </message>
    <message>
        <source>(loudest)</source>
        <translation>(mais forte)</translation>
    </message>
    <message>
        <source>(quietest)</source>
        <translation>(mais fraco)</translation>
    </message>
    <message>
        <source>Normalize</source>
        <translation>Normalizar</translation>
    </message>
    <message>
        <source>Normalizing time range</source>
        <translation>Normalizando o intervalo de tempo</translation>
    </message>
    <message>
        <source>Current Maximum:</source>
        <translation>Máximo atual:</translation>
    </message>
    <message>
        <source>Normalize Maximum Amplitude To:</source>
        <translation>Normalizar a amplitude máxima para:</translation>
    </message>
    <message>
        <source>Normalize stereo channels independently</source>
        <translation>Normalizar os canais estéreo separadamente</translation>
    </message>
    <message>
        <source>Left: %1 dB, Right: %2 dB</source>
        <translation>Esquerdo: %1 dB, direito: %2 dB</translation>
    </message>
    <message>
        <source>The EGG channel is always normalized on its own.</source>
        <translation>O canal EGG é sempre normalizado separadamente.</translation>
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
        <translation>passos/s</translation>
    </message>
</context>
<context>
    <name>OSXHelpButton</name>
    <message>
        <source>Open the online manual for this dialog.</source>
        <translation>Abrir o manual on-line desta caixa de diálogo.</translation>
    </message>
</context>
<context>
    <name>OpenVideolinkDialog</name>
    <message>
        <source>Paste the link of a web page with audio or video.</source>
        <translation>Cole o link de uma página da web com áudio ou vídeo.</translation>
    </message>
    <message>
        <source>Checking URL…</source>
        <translation>Verificando a URL…</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Duração:</translation>
    </message>
    <message>
        <source>Could not open URL</source>
        <translation>Não foi possível abrir a URL</translation>
    </message>
    <message>
        <source>Sign in to this website in Firefox or Safari, then paste the link again.</source>
        <translation>Entre neste site no Firefox ou no Safari e cole o link novamente.</translation>
    </message>
    <message>
        <source>This website requires you to sign in.

Sign in to it in Firefox or Safari, then try again.</source>
        <translation>Este site exige que você entre na sua conta.

Entre nele no Firefox ou no Safari e tente novamente.</translation>
    </message>
    <message>
        <source>The website refused the request. Try again, or sign in to it in Firefox or Safari.</source>
        <translation>O site recusou a solicitação. Tente novamente ou entre nele no Firefox ou no Safari.</translation>
    </message>
    <message>
        <source>The website refused to hand over the media.

Try the same link again. If it keeps failing, sign in to the website in Firefox or Safari, then paste the link again.</source>
        <translation>O site se recusou a entregar a mídia.

Tente o mesmo link novamente. Se continuar falhando, entre no site no Firefox ou no Safari e cole o link novamente.</translation>
    </message>
    <message>
        <source>The website could not be reached. Please check your internet connection.</source>
        <translation>Não foi possível acessar o site. Verifique sua conexão com a internet.</translation>
    </message>
    <message>
        <source>The website could not be reached.

Please check that your computer is connected to the internet, then try again.</source>
        <translation>Não foi possível acessar o site.

Verifique se o computador está conectado à internet e tente novamente.</translation>
    </message>
    <message>
        <source>This video is not available in your country.</source>
        <translation>Este vídeo não está disponível no seu país.</translation>
    </message>
    <message>
        <source>The provider does not make this video available in your country.</source>
        <translation>O provedor não disponibiliza este vídeo no seu país.</translation>
    </message>
    <message>
        <source>This video is unavailable. It may be private, removed, or restricted.</source>
        <translation>Este vídeo não está disponível. Pode ser privado, ter sido removido ou ter restrições.</translation>
    </message>
    <message>
        <source>This video is unavailable.

It may be private, it may have been removed, or it may be restricted to certain viewers.</source>
        <translation>Este vídeo não está disponível.

Pode ser privado, pode ter sido removido ou pode estar restrito a determinados espectadores.</translation>
    </message>
    <message>
        <source>The selected format is no longer offered. Please paste the link again.</source>
        <translation>O formato selecionado não é mais oferecido. Cole o link novamente.</translation>
    </message>
    <message>
        <source>The selected format is no longer offered by the website.

Please paste the link again to reload the list of available formats.</source>
        <translation>O formato selecionado não é mais oferecido pelo site.

Cole o link novamente para recarregar a lista de formatos disponíveis.</translation>
    </message>
    <message>
        <source>This website could not be read. Please try again later.</source>
        <translation>Não foi possível ler este site. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>This website uses a protection that could not be handled.

This usually resolves itself within a few days, when the download component is updated. Details were written to the log file.</source>
        <translation>Este site usa uma proteção que não pôde ser tratada.

Isso geralmente se resolve em poucos dias, quando o componente de download é atualizado. Os detalhes foram gravados no arquivo de log.</translation>
    </message>
    <message>
        <source>This link is not supported.</source>
        <translation>Este link não é compatível.</translation>
    </message>
    <message>
        <source>This link is not supported.

Please check that it points directly at a page containing audio or video content.</source>
        <translation>Este link não é compatível.

Verifique se ele aponta diretamente para uma página com conteúdo de áudio ou vídeo.</translation>
    </message>
    <message>
        <source>This link is a playlist or channel. Please use a link to a single video.</source>
        <translation>Este link é uma playlist ou um canal. Use o link de um único vídeo.</translation>
    </message>
    <message>
        <source>This link points to a playlist or channel, not a single video.

Open the video in your browser and use its own link.</source>
        <translation>Este link aponta para uma playlist ou um canal, não para um único vídeo.

Abra o vídeo no navegador e use o link dele.</translation>
    </message>
    <message>
        <source>This link took too long to read. Please try again.</source>
        <translation>A leitura deste link demorou demais. Tente novamente.</translation>
    </message>
    <message>
        <source>Reading this link took too long.

Check your internet connection and try again.</source>
        <translation>A leitura deste link demorou demais.

Verifique sua conexão com a internet e tente novamente.</translation>
    </message>
    <message>
        <source>The selected video could not be downloaded.

Please try a different format or link. Technical details have been written to the log file.</source>
        <translation>Não foi possível baixar o vídeo selecionado.

Tente outro formato ou outro link. Os detalhes técnicos foram gravados no arquivo de log.</translation>
    </message>
    <message>
        <source>none - download audio only</source>
        <translation>nenhum - baixar somente o áudio</translation>
    </message>
    <message>
        <source>The clipboard does not contain a web link.</source>
        <translation>A área de transferência não contém um link da web.</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Selecionar pasta</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos os arquivos (*.*)</translation>
    </message>
    <message>
        <source>Files cannot be saved in this folder:
%1

Please choose a different folder.</source>
        <translation>Não é possível salvar arquivos nesta pasta:
%1

Escolha outra pasta.</translation>
    </message>
    <message>
        <source>Open Web Link</source>
        <translation>Abrir link da web</translation>
    </message>
    <message>
        <source>Video Link (URL):</source>
        <translation>Link do vídeo (URL):</translation>
    </message>
    <message>
        <source>Paste Link</source>
        <translation>Colar link</translation>
    </message>
    <message>
        <source>Save into Local Folder:</source>
        <translation>Salvar na pasta local:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nome do arquivo:</translation>
    </message>
    <message>
        <source>Audio:</source>
        <translation>Áudio:</translation>
    </message>
    <message>
        <source>Video:</source>
        <translation>Vídeo:</translation>
    </message>
    <message>
        <source>I have read the &lt;a href=&quot;#disclaimer&quot;&gt;disclaimer&lt;/a&gt; about opening video links.</source>
        <translation>Li o &lt;a href=&quot;#disclaimer&quot;&gt;aviso legal&lt;/a&gt; sobre a abertura de links de vídeo.</translation>
    </message>
    <message>
        <source>%1 kbps</source>
        <translation>%1 kbps</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>audio quality</comment>
        <translation>Baixa</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>audio quality</comment>
        <translation>Média</translation>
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
        <translation>Extensão</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualidade</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Taxa de amostragem</translation>
    </message>
    <message>
        <source>Audio Codec</source>
        <translation>Codec de áudio</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Taxa de bits</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolução</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Video Codec</source>
        <translation>Codec de vídeo</translation>
    </message>
    <message>
        <source>%1 kHz</source>
        <translation>%1 kHz</translation>
    </message>
    <message>
        <source>%1 (with audio)</source>
        <comment>combined video+audio extension marker</comment>
        <translation>%1 (com áudio)</translation>
    </message>
</context>
<context>
    <name>OutputVolumeSlider</name>
    <message>
        <source>Output Device</source>
        <translation>Dispositivo de saída</translation>
    </message>
</context>
<context>
    <name>PlaybackSettingsDialog</name>
    <message>
        <source>Instrument for the piano and note slider fundamentals: a MIDI instrument or the Sine Wave Generator (first entry).</source>
        <translation>Instrumento para o piano e as fundamentais dos sliders de nota: um instrumento MIDI ou o gerador de onda senoidal (primeira entrada).</translation>
    </message>
    <message>
        <source>Instrument for the harmonics and subharmonics of note sliders: a MIDI instrument or the Sine Wave Generator (first entry).</source>
        <translation>Instrumento para os harmônicos e subharmônicos dos sliders de nota: um instrumento MIDI ou o gerador de onda senoidal (primeira entrada).</translation>
    </message>
    <message>
        <source>During playback, repeat the current selection or file in a loop.</source>
        <translation>Durante a reprodução, repetir a seleção ou o arquivo atual em loop.</translation>
    </message>
    <message>
        <source>Set playback speed</source>
        <translation>Definir velocidade de reprodução</translation>
    </message>
    <message>
        <source>Reset playback speed</source>
        <translation>Redefinir velocidade de reprodução</translation>
    </message>
    <message>
        <source>Keep the pitch when the playback speed changes.</source>
        <translation>Manter a altura quando a velocidade de reprodução muda.</translation>
    </message>
    <message>
        <source>Output device for playback and the Sine Wave Generator.</source>
        <translation>Dispositivo de saída para a reprodução e o gerador de onda senoidal.</translation>
    </message>
    <message>
        <source>Test Wave Playback</source>
        <translation>Testar reprodução de onda</translation>
    </message>
    <message>
        <source>MIDI device that plays the instrument of the piano.</source>
        <translation>Dispositivo MIDI que toca o instrumento do piano.</translation>
    </message>
    <message>
        <source>Test MIDI Playback</source>
        <translation>Testar reprodução MIDI</translation>
    </message>
    <message>
        <source>Select an external MIDI keyboard for driving the piano keys.</source>
        <translation>Selecionar um teclado MIDI externo para controlar as teclas do piano.</translation>
    </message>
    <message>
        <source>Volume for Vowel Chart and Sound Generator live playback: %1%</source>
        <translation>Volume da reprodução ao vivo do diagrama de vogais e do gerador de som: %1%</translation>
    </message>
    <message>
        <source>Master Volume for all audio playback: %1%</source>
        <translation>Volume geral de toda a reprodução de áudio: %1%</translation>
    </message>
    <message>
        <source>Volume for piano and note slider fundamentals: %1%</source>
        <translation>Volume do piano e das fundamentais dos sliders de nota: %1%</translation>
    </message>
    <message>
        <source>Volume for harmonics and subharmonics: %1%</source>
        <translation>Volume de harmônicos e subharmônicos: %1%</translation>
    </message>
    <message>
        <source>Volume for playing recorded audio content: %1%</source>
        <translation>Volume de reprodução do áudio gravado: %1%</translation>
    </message>
</context>
<context>
    <name>PlaybackSettingsForm</name>
    <message>
        <source>Playback</source>
        <translation>Reprodução</translation>
    </message>
    <message>
        <source>Playback Settings</source>
        <translation>Configurações de reprodução</translation>
    </message>
    <message>
        <source>Piano Instrument:</source>
        <translation>Instrumento do piano:</translation>
    </message>
    <message>
        <source>Harmonic Instrument:</source>
        <translation>Instrumento dos harmônicos:</translation>
    </message>
    <message>
        <source>Recording:</source>
        <translation>Gravação:</translation>
    </message>
    <message>
        <source>Vowel Chart / Generator:</source>
        <translation>Diagrama de vogais / gerador:</translation>
    </message>
    <message>
        <source>Master Volume:</source>
        <translation>Volume geral:</translation>
    </message>
    <message>
        <source>Loop playback</source>
        <translation>Reprodução em loop</translation>
    </message>
    <message>
        <source>Playback Speed:</source>
        <translation>Velocidade de reprodução:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Use pitch compensation</source>
        <translation>Usar compensação de altura</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Dispositivos</translation>
    </message>
    <message>
        <source>Wave Output Device:</source>
        <translation>Dispositivo de saída de onda:</translation>
    </message>
    <message>
        <source>MIDI Output Device:</source>
        <translation>Dispositivo de saída MIDI:</translation>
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
        <translation>Velocidade 2× (rápida)</translation>
    </message>
    <message>
        <source>Normal speed (1×)</source>
        <translation>Velocidade normal (1×)</translation>
    </message>
    <message>
        <source>Speed 0.5× (slow)</source>
        <translation>Velocidade 0,5× (lenta)</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Velocidade:</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Velocidade de reprodução</translation>
    </message>
    <message>
        <source>Use pitch compensation</source>
        <translation>Usar compensação de altura</translation>
    </message>
    <message>
        <source>Last custom speed (%1×)</source>
        <translation>Última velocidade personalizada (%1×)</translation>
    </message>
</context>
<context>
    <name>ProfileDialogBase</name>
    <message>
        <source>Enter a new profile name, or select an existing profile to overwrite it.</source>
        <translation>Digite um novo nome de perfil ou selecione um perfil existente para substituí-lo.</translation>
    </message>
    <message>
        <source>Check the settings to store in this profile.</source>
        <translation>Marque as configurações a armazenar neste perfil.</translation>
    </message>
</context>
<context>
    <name>ProfileManagerDlg</name>
    <message>
        <source>Profile Settings</source>
        <translation>Configurações do perfil</translation>
    </message>
    <message>
        <source>Select profile from a list of existing ones.</source>
        <translation>Selecionar um perfil da lista de perfis existentes.</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Somente leitura</translation>
    </message>
    <message>
        <source>Make the current profile read-only to prevent it from being modified.</source>
        <translation>Tornar o perfil atual somente leitura para impedir que seja modificado.</translation>
    </message>
    <message>
        <source>Name of the currently selected profile.</source>
        <translation>Nome do perfil selecionado.</translation>
    </message>
    <message>
        <source>Enter a category, or keep the default for this profile&apos;s settings.</source>
        <translation>Digite uma categoria ou mantenha a padrão para as configurações deste perfil.</translation>
    </message>
    <message>
        <source>Enter a description for this profile.</source>
        <translation>Digite uma descrição para este perfil.</translation>
    </message>
    <message>
        <source>Enter a keyboard shortcut to activate this profile.</source>
        <translation>Digite um atalho de teclado para ativar este perfil.</translation>
    </message>
    <message>
        <source>all</source>
        <translation>todas</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>The settings from the profile &quot;%1&quot; were applied.</source>
        <translation>As configurações do perfil &quot;%1&quot; foram aplicadas.</translation>
    </message>
    <message>
        <source>Profile Applied</source>
        <translation>Perfil aplicado</translation>
    </message>
    <message>
        <source>Profile Saved</source>
        <translation>Perfil salvo</translation>
    </message>
    <message>
        <source>The current settings were saved into the profile
&quot;%1&quot;.</source>
        <translation>As configurações atuais foram salvas no perfil
&quot;%1&quot;.</translation>
    </message>
    <message>
        <source>New profile</source>
        <translation>Novo perfil</translation>
    </message>
    <message>
        <source>Import File</source>
        <translation>Importar arquivo</translation>
    </message>
    <message>
        <source>Profile Imported</source>
        <translation>Perfil importado</translation>
    </message>
    <message>
        <source>Successfully imported the profile
&quot;%1&quot;.</source>
        <translation>O perfil foi importado com sucesso
&quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Import Profile</source>
        <translation>Importar perfil</translation>
    </message>
    <message>
        <source>The file %1 could not be loaded.</source>
        <translation>Não foi possível carregar o arquivo %1.</translation>
    </message>
    <message>
        <source>Export File</source>
        <translation>Exportar arquivo</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was written to the file
&quot;%2&quot;.</source>
        <translation>O perfil &quot;%1&quot; foi gravado no arquivo
&quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Profile Exported</source>
        <translation>Perfil exportado</translation>
    </message>
    <message>
        <source>Export Profile</source>
        <translation>Perfil de exportação</translation>
    </message>
    <message>
        <source>Profiles:</source>
        <translation>Perfis:</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>Apply the selected profile, as selecting it on the toolbar does.</source>
        <translation>Aplicar o perfil selecionado, como ao selecioná-lo na barra de ferramentas.</translation>
    </message>
    <message>
        <source>Create New</source>
        <translation>Criar novo</translation>
    </message>
    <message>
        <source>Create new profile.</source>
        <translation>Criar um novo perfil.</translation>
    </message>
    <message>
        <source>Rename / Copy</source>
        <translation>Renomear / copiar</translation>
    </message>
    <message>
        <source>Rename the current profile, or save a copy under a new name.</source>
        <translation>Renomear o perfil atual ou salvar uma cópia com um novo nome.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Delete the current profile.</source>
        <translation>Excluir o perfil atual.</translation>
    </message>
    <message>
        <source>New Profile Name:</source>
        <translation>Nome do novo perfil:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Categoria:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descrição:</translation>
    </message>
    <message>
        <source>Shortcut:</source>
        <translation>Atalho:</translation>
    </message>
    <message>
        <source>Clear Key</source>
        <translation>Limpar tecla</translation>
    </message>
    <message>
        <source>Remove the associated keyboard shortcut.</source>
        <translation>Remover o atalho de teclado associado.</translation>
    </message>
    <message>
        <source>Content to store:</source>
        <translation>Conteúdo a armazenar:</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Import a profile from a file.</source>
        <translation>Importar um perfil de um arquivo.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Export the current profile to a file.</source>
        <translation>Exportar o perfil atual para um arquivo.</translation>
    </message>
    <message>
        <source>Check:</source>
        <translation>Marcar:</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>Salvar perfil</translation>
    </message>
    <message>
        <source>Save the selected application settings into the current profile.</source>
        <translation>Salvar as configurações do aplicativo selecionadas no perfil atual.</translation>
    </message>
</context>
<context>
    <name>ProjectMediaBrowser</name>
    <message>
        <source>Project Media</source>
        <translation>Mídia do projeto</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sessão</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Local:</translation>
    </message>
    <message>
        <source>Storage:</source>
        <translation>Armazenamento:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Duração:</translation>
    </message>
    <message>
        <source>Media files</source>
        <translation>Arquivos de mídia</translation>
    </message>
    <message>
        <source>Media Information</source>
        <translation>Informações da mídia</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Mostrar na pasta</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Copiar caminho</translation>
    </message>
    <message>
        <source>Adjust Track Offsets…</source>
        <translation>Ajustar deslocamentos das faixas…</translation>
    </message>
    <message>
        <source>Opens the offset editor with the selected file&apos;s stream checked.</source>
        <translation>Abre o editor de deslocamentos com o fluxo do arquivo selecionado marcado.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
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
        <translation>%1 canais</translation>
    </message>
    <message>
        <source>32 bit</source>
        <translation>32 bits</translation>
    </message>
    <message>
        <source>32 bit float</source>
        <translation>32 bits float</translation>
    </message>
    <message>
        <source>64 bit float</source>
        <translation>64 bits float</translation>
    </message>
    <message>
        <source>%1 bit</source>
        <translation>%1 bits</translation>
    </message>
    <message>
        <source>External files</source>
        <translation>Arquivos externos</translation>
    </message>
    <message>
        <source>Files in the project</source>
        <translation>Arquivos no projeto</translation>
    </message>
    <message>
        <source>Temporary session files</source>
        <translation>Arquivos temporários da sessão</translation>
    </message>
    <message>
        <source>Working copies</source>
        <translation>Cópias de trabalho</translation>
    </message>
    <message>
        <source>Missing files</source>
        <translation>Arquivos ausentes</translation>
    </message>
    <message>
        <source>Used where they are. Moving or deleting one breaks this session.</source>
        <translation>Usados onde estão. Mover ou excluir um deles quebra esta sessão.</translation>
    </message>
    <message>
        <source>Stored inside the project and copied with it.</source>
        <translation>Armazenados dentro do projeto e copiados com ele.</translation>
    </message>
    <message>
        <source>Stored inside %1 and copied with it.</source>
        <translation>Armazenados dentro de %1 e copiados com ele.</translation>
    </message>
    <message>
        <source>Created by this session and removed when it is closed. Saving as a project keeps their content.</source>
        <translation>Criados por esta sessão e removidos quando ela é fechada. Salvar como projeto preserva o conteúdo.</translation>
    </message>
    <message>
        <source>Converted audio the analyzer reads. Managed under Settings &gt; Advanced Settings &gt; Cache Folder.</source>
        <translation>Áudio convertido que o analisador lê. Gerenciado em Configurações &gt; Configurações avançadas &gt; Pasta de cache.</translation>
    </message>
    <message>
        <source>This session still refers to them, but they are no longer at that path.</source>
        <translation>Esta sessão ainda se refere a eles, mas eles não estão mais nesse caminho.</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>not saved yet</source>
        <translation>ainda não salvo</translation>
    </message>
    <message>
        <source>project bundle</source>
        <translation>pacote de projeto</translation>
    </message>
    <message>
        <source>media file</source>
        <translation>arquivo de mídia</translation>
    </message>
    <message>
        <source>modified</source>
        <translation>modificado</translation>
    </message>
    <message>
        <source>unmodified</source>
        <translation>não modificado</translation>
    </message>
    <message>
        <source>will be saved as a project</source>
        <translation>será salvo como projeto</translation>
    </message>
    <message>
        <source>track reads %1 Hz</source>
        <translation>a faixa lê %1 Hz</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vazia</translation>
    </message>
    <message>
        <source>%1 samples</source>
        <translation>%1 amostras</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Starts at</source>
        <translation>Começa em</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
    <message>
        <source>The analyzer reads this file through a decoded copy in the conversion cache.</source>
        <translation>O analisador lê este arquivo por meio de uma cópia decodificada no cache de conversão.</translation>
    </message>
    <message>
        <source>The file this session was opened from.</source>
        <translation>O arquivo a partir do qual esta sessão foi aberta.</translation>
    </message>
    <message>
        <source>Where this stream starts on the timeline. Negative values cut off its beginning.</source>
        <translation>Onde este fluxo começa na linha do tempo. Valores negativos cortam o início.</translation>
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
        <translation>%1 já existe.
Deseja substituí-la?</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Converting audio format…</source>
        <translation>Convertendo formato de áudio…</translation>
    </message>
    <message>
        <source>Converting audio file</source>
        <translation>Convertendo arquivo de áudio</translation>
    </message>
    <message>
        <source>Adding audio track</source>
        <translation>Adicionando faixa de áudio</translation>
    </message>
    <message>
        <source>Container</source>
        <translation>Contêiner</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Tamanho do arquivo</translation>
    </message>
    <message>
        <source>Overall bitrate</source>
        <translation>Taxa de bits total</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolução</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Taxa de quadros</translation>
    </message>
    <message>
        <source>Pixel format</source>
        <translation>Formato de pixel</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Taxa de bits</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Taxa de amostragem</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canais</translation>
    </message>
    <message>
        <source>Generating the test file</source>
        <translation>Gerando o arquivo de teste</translation>
    </message>
    <message>
        <source>Loading the test file</source>
        <translation>Carregando o arquivo de teste</translation>
    </message>
    <message>
        <source>Saving the sound file</source>
        <translation>Salvando o arquivo de som</translation>
    </message>
    <message>
        <source>Timing single-precision FFTs</source>
        <translation>Medindo FFTs de precisão simples</translation>
    </message>
    <message>
        <source>Timing double-precision FFTs</source>
        <translation>Medindo FFTs de precisão dupla</translation>
    </message>
    <message>
        <source>Recalculating the pitch track from memory, %1 of %2 threads</source>
        <translation>Recalculando a trilha de altura a partir da memória, %1 de %2 threads</translation>
    </message>
    <message>
        <source>Recalculating the pitch track from the file, %1 of %2 threads</source>
        <translation>Recalculando a trilha de altura a partir do arquivo, %1 de %2 threads</translation>
    </message>
    <message>
        <source>Timing vector operations</source>
        <translation>Medindo operações vetoriais</translation>
    </message>
    <message>
        <source>Timing random number generators</source>
        <translation>Medindo geradores de números aleatórios</translation>
    </message>
    <message>
        <source>Settings Profiles</source>
        <translation>Perfis de configurações</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>Confirmar exclusão</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>Excluir &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>Salvar perfil</translation>
    </message>
    <message>
        <source>Open the online manual for this dialog.</source>
        <translation>Abrir o manual on-line desta caixa de diálogo.</translation>
    </message>
    <message>
        <source>Edit Vowel Chart</source>
        <translation>Editar diagrama de vogais</translation>
    </message>
    <message>
        <source>The website refused the request - trying again…</source>
        <translation>O site recusou a solicitação; tentando novamente…</translation>
    </message>
    <message>
        <source>uncategorized</source>
        <translation>sem categoria</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <translation>Tempo (s)</translation>
    </message>
    <message>
        <source>Time (m:s)</source>
        <translation>Tempo (m:s)</translation>
    </message>
    <message>
        <source>Time (h:m:s)</source>
        <translation>Tempo (h:m:s)</translation>
    </message>
    <message>
        <source>Frequency (Hz)</source>
        <translation>Frequência (Hz)</translation>
    </message>
    <message>
        <source>Intensity (dB)</source>
        <translation>Intensidade (dB)</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>First Resonance Frequency</source>
        <translation>Frequência da primeira ressonância</translation>
    </message>
    <message>
        <source>Second Resonance Frequency</source>
        <translation>Frequência da segunda ressonância</translation>
    </message>
    <message>
        <source>Time (ms)</source>
        <translation>Tempo (ms)</translation>
    </message>
    <message>
        <source>Contact Quotient</source>
        <translation>Quociente de contato</translation>
    </message>
    <message>
        <source>EGG cycle_time</source>
        <translation>Duração do ciclo EGG</translation>
    </message>
    <message>
        <source>dEGG cycle_time</source>
        <translation>Duração do ciclo dEGG</translation>
    </message>
    <message>
        <source>Vibrato Rate (Hz)</source>
        <translation>Taxa do vibrato (Hz)</translation>
    </message>
    <message>
        <source>Vibrato Extent (ct)</source>
        <translation>Extensão do vibrato (ct)</translation>
    </message>
    <message>
        <source>Distance (m)</source>
        <translation>Distância (m)</translation>
    </message>
</context>
<context>
    <name>QtBoolPropertyManager</name>
    <message>
        <source>True</source>
        <translation>Verdadeiro</translation>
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
        <translation>Vermelho</translation>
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
        <translation>Família</translation>
    </message>
    <message>
        <source>Point Size</source>
        <translation>Tamanho em pontos</translation>
    </message>
    <message>
        <source>Bold</source>
        <comment>Bold toggle</comment>
        <translation>Negrito</translation>
    </message>
</context>
<context>
    <name>QtTreePropertyBrowser</name>
    <message>
        <source>Property</source>
        <translation>Propriedade</translation>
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
        <translation>A gravação parou: o disco está cheio</translation>
    </message>
    <message>
        <source>Recording stopped: the input device or its sound server stopped working</source>
        <translation>A gravação parou: o dispositivo de entrada ou o seu servidor de som parou de funcionar</translation>
    </message>
    <message>
        <source>no camera is available</source>
        <translation>nenhuma câmera disponível</translation>
    </message>
    <message>
        <source>the camera could not be started</source>
        <translation>não foi possível iniciar a câmera</translation>
    </message>
    <message>
        <source>The camera take could not be saved, so no video was added. Your audio recording was saved.

Check that the camera is available and not used by another application, then try again. Details were written to the log.</source>
        <translation>Não foi possível salvar a tomada da câmera, então nenhum vídeo foi adicionado. Sua gravação de áudio foi salva.

Verifique se a câmera está disponível e não está sendo usada por outro aplicativo e tente novamente. Os detalhes foram gravados no log.</translation>
    </message>
    <message>
        <source>The video recording could not be started: %1. Your audio recording was saved.

Check that the camera is connected, allowed for this application and not used by another one, or switch video recording off. Details were written to the log.</source>
        <translation>Não foi possível iniciar a gravação de vídeo: %1. Sua gravação de áudio foi salva.

Verifique se a câmera está conectada, permitida para este aplicativo e não está sendo usada por outro, ou desative a gravação de vídeo. Os detalhes foram gravados no log.</translation>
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
        <translation>canal estéreo esquerdo</translation>
    </message>
    <message>
        <source>right stereo channel</source>
        <translation>canal estéreo direito</translation>
    </message>
    <message>
        <source>Audio left; EGG right</source>
        <translation>Áudio à esquerda; EGG à direita</translation>
    </message>
    <message>
        <source>EGG left; Audio right</source>
        <translation>EGG à esquerda; áudio à direita</translation>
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
        <translation>32 bits float</translation>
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
        <translation>Exibir %1</translation>
    </message>
    <message>
        <source>mixed stereo</source>
        <translation>estéreo mixado</translation>
    </message>
</context>
<context>
    <name>RecordingSettingsDialog</name>
    <message>
        <source>%1 hours and %2 minutes</source>
        <translation>%1 horas e %2 minutos</translation>
    </message>
    <message>
        <source>1 hour and %1 minutes</source>
        <translation>1 hora e %1 minutos</translation>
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
        <translation>Selecione a linha de áudio da qual gravar a entrada do analisador.</translation>
    </message>
    <message>
        <source>The device input that becomes the first channel of the recording.</source>
        <translation>A entrada do dispositivo que se torna o primeiro canal da gravação.</translation>
    </message>
    <message>
        <source>Input sensitivity. Set it so the level meter peaks high but never clips.</source>
        <translation>Sensibilidade de entrada. Ajuste-a para que o medidor de nível chegue alto, mas nunca sature.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sampling Rate = Measurable Frequency Range&lt;/b&gt;&lt;br/&gt;Samples per second taken from the recording source. A digital recording cannot measure frequencies above half the sampling rate.</source>
        <translation>&lt;b&gt;Taxa de amostragem = faixa de frequências mensurável&lt;/b&gt;&lt;br/&gt;Amostras por segundo obtidas da fonte de gravação. Uma gravação digital não pode medir frequências acima da metade da taxa de amostragem.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Channel Recording Format&lt;/b&gt;&lt;br/&gt;Record in mono or stereo, or in mono from the left or right channel.</source>
        <translation>&lt;b&gt;Formato de canais de gravação&lt;/b&gt;&lt;br/&gt;Gravar em mono ou estéreo, ou em mono a partir do canal esquerdo ou direito.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Number of bits per sample&lt;/b&gt;&lt;br/&gt;16 bit is standard CD quality and fine for analysis. 24 or 32 bit for editing, amplifying or a very high dynamic range.</source>
        <translation>&lt;b&gt;Número de bits por amostra&lt;/b&gt;&lt;br/&gt;16 bits é a qualidade padrão de CD e basta para a análise. 24 ou 32 bits para edição, amplificação ou uma faixa dinâmica muito alta.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Displayed Channel Format&lt;/b&gt;&lt;br/&gt;How the recording is displayed: one channel, both channels mixed, or audio and EGG.</source>
        <translation>&lt;b&gt;Formato de canais exibido&lt;/b&gt;&lt;br/&gt;Como a gravação é exibida: um canal, ambos os canais mixados, ou áudio e EGG.</translation>
    </message>
    <message>
        <source>Folder for new recordings. Make sure it has enough free space.</source>
        <translation>Pasta para novas gravações. Certifique-se de que tenha espaço livre suficiente.</translation>
    </message>
    <message>
        <source>Click to select the temp folder.</source>
        <translation>Clique para selecionar a pasta temporária.</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>Canal %1</translation>
    </message>
    <message>
        <source>Channels %1-%2</source>
        <translation>Canais %1-%2</translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation>Gravar %1</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Recording input volume: %1%</source>
        <translation>Volume de entrada da gravação: %1%</translation>
    </message>
    <message>
        <source>Select temp folder</source>
        <translation>Selecionar pasta temporária</translation>
    </message>
    <message>
        <source>The selected temp folder &apos;%1&apos; does not exist.
Would you like to create it?</source>
        <translation>A pasta temporária selecionada &apos;%1&apos; não existe.
Deseja criá-la?</translation>
    </message>
    <message>
        <source>Recording Settings</source>
        <translation>Configurações de gravação</translation>
    </message>
    <message>
        <source>Could not create the folder &apos;%1&apos;. Please select another folder.</source>
        <translation>Não foi possível criar a pasta &apos;%1&apos;. Selecione outra pasta.</translation>
    </message>
</context>
<context>
    <name>RecordingSettingsForm</name>
    <message>
        <source>Recording</source>
        <translation>Gravação</translation>
    </message>
    <message>
        <source>Input Device:</source>
        <translation>Dispositivo de entrada:</translation>
    </message>
    <message>
        <source>First Channel:</source>
        <translation>Primeiro canal:</translation>
    </message>
    <message>
        <source>Recording Volume:</source>
        <translation>Volume de gravação:</translation>
    </message>
    <message>
        <source>Enable ASIO</source>
        <translation>Ativar ASIO</translation>
    </message>
    <message>
        <source>Play back input while recording</source>
        <translation>Reproduzir a entrada durante a gravação</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualidade</translation>
    </message>
    <message>
        <source>Default Settings for New Recordings</source>
        <translation>Configurações padrão para novas gravações</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Taxa de amostragem:</translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation>Canais:</translation>
    </message>
    <message>
        <source>Sample Size:</source>
        <translation>Tamanho da amostra:</translation>
    </message>
    <message>
        <source>Settings Currently in Use</source>
        <translation>Configurações em uso</translation>
    </message>
    <message>
        <source>Temp Folder:</source>
        <translation>Pasta temporária:</translation>
    </message>
</context>
<context>
    <name>RecordingSettingsParent</name>
    <message>
        <source>Recording</source>
        <translation>Gravação</translation>
    </message>
    <message>
        <source>Recording Settings</source>
        <translation>Configurações de gravação</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Áudio</translation>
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
        <translation>Permitir que um programa não identificado controle o %1?</translation>
    </message>
    <message>
        <source>Allow &quot;%1&quot;, started by &quot;%2&quot;, to control %3?</source>
        <translation>Permitir que &quot;%1&quot;, iniciado por &quot;%2&quot;, controle o %3?</translation>
    </message>
    <message>
        <source>Allow &quot;%1&quot; to control %2?</source>
        <translation>Permitir que &quot;%1&quot; controle o %2?</translation>
    </message>
    <message>
        <source>It could then do everything you can do in %1, including recording from the microphone and opening and saving files. Allow only programs you trust, such as your AI assistant.</source>
        <translation>Ele poderia então fazer tudo o que você pode fazer no %1, inclusive gravar do microfone e abrir e salvar arquivos. Permita somente programas em que você confia, como seu assistente de IA.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Permitir</translation>
    </message>
    <message>
        <source>Don&apos;t Allow</source>
        <translation>Não permitir</translation>
    </message>
</context>
<context>
    <name>RemoveMarkerDialog</name>
    <message>
        <source>Remove File / Marker List Entry</source>
        <translation>Remover entrada da lista de arquivos / marcadores</translation>
    </message>
    <message>
        <source>What would you like to do with this file?</source>
        <translation>O que deseja fazer com este arquivo?</translation>
    </message>
</context>
<context>
    <name>RemoveMarkerFileDialog</name>
    <message>
        <source>Remove list entry only</source>
        <translation>Remover somente a entrada da lista</translation>
    </message>
    <message>
        <source>Delete file on disk</source>
        <translation>Excluir o arquivo do disco</translation>
    </message>
</context>
<context>
    <name>SampleLibraryDialog</name>
    <message>
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
    <message>
        <source>Audio recordings</source>
        <translation>Gravações de áudio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Video clips, some with audio tracks</source>
        <translation>Clipes de vídeo, alguns com faixas de áudio</translation>
    </message>
    <message>
        <source>EGG</source>
        <translation>EGG</translation>
    </message>
    <message>
        <source>Recordings with an electroglottograph (EGG) channel, most with an audio channel too</source>
        <translation>Gravações com um canal de eletroglotógrafo (EGG), a maioria também com um canal de áudio</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Perfis</translation>
    </message>
    <message>
        <source>Settings profiles that match the setup a tutorial uses</source>
        <translation>Perfis de configurações que correspondem à configuração usada por um tutorial</translation>
    </message>
    <message>
        <source>Sonvara</source>
        <translation>Sonvara</translation>
    </message>
    <message>
        <source>The recordings behind the figures of the book Sonvara</source>
        <translation>As gravações por trás das figuras do livro Sonvara</translation>
    </message>
    <message>
        <source>Generated</source>
        <translation>Gerados</translation>
    </message>
    <message>
        <source>Generated on this computer - no download</source>
        <translation>Gerados neste computador, sem download</translation>
    </message>
    <message>
        <source>Clock drift reference video…</source>
        <translation>Vídeo de referência de deriva de relógio…</translation>
    </message>
    <message>
        <source>Generate a timing reference for measuring drift between recording devices</source>
        <translation>Gerar uma referência de tempo para medir a deriva entre dispositivos de gravação</translation>
    </message>
    <message>
        <source>Sample Library</source>
        <translation>Biblioteca de exemplos</translation>
    </message>
    <message>
        <source>Restore Original</source>
        <translation>Restaurar original</translation>
    </message>
    <message>
        <source>Puts the library&apos;s version back. Your changed copy goes to the %1.</source>
        <translation>Restaura a versão da biblioteca. Sua cópia alterada vai para a %1.</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>Lixeira</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Alterado</translation>
    </message>
    <message>
        <source>Changed since it was downloaded. Restore Original puts the library&apos;s version back.</source>
        <translation>Alterado desde o download. Restaurar original restaura a versão da biblioteca.</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Baixado</translation>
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
            <numerusform>%n exemplo</numerusform>
            <numerusform>%n exemplos</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open. Close it first, then restore the original.</source>
        <translation>&quot;%1&quot; está aberto. Feche-o primeiro e depois restaure o original.</translation>
    </message>
    <message>
        <source>Your copy of &quot;%1&quot; could not be moved to the %2, so it was left as it is.</source>
        <translation>Não foi possível mover sua cópia de &quot;%1&quot; para a %2, então ela foi deixada como está.</translation>
    </message>
    <message>
        <source>Downloading sample &quot;%1&quot;…</source>
        <translation>Baixando o exemplo &quot;%1&quot;…</translation>
    </message>
    <message>
        <source>The sample &quot;%1&quot; could not be downloaded.&lt;br/&gt;Please check your internet connection and try again.</source>
        <translation>Não foi possível baixar o exemplo &quot;%1&quot;.&lt;br/&gt;Verifique sua conexão com a internet e tente novamente.</translation>
    </message>
</context>
<context>
    <name>SaveProfileDialog</name>
    <message>
        <source>Write application settings to profile</source>
        <translation>Gravar as configurações do aplicativo no perfil</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>Salvar perfil</translation>
    </message>
    <message>
        <source>Profile Name:</source>
        <translation>Nome do perfil:</translation>
    </message>
    <message>
        <source>Profile Settings</source>
        <translation>Configurações do perfil</translation>
    </message>
    <message>
        <source>Types of settings to store in this profile:</source>
        <translation>Tipos de configurações a armazenar neste perfil:</translation>
    </message>
    <message>
        <source>Advanced Profile Settings…</source>
        <translation>Configurações avançadas do perfil…</translation>
    </message>
    <message>
        <source>Edit and save a profile with a more advanced interface.</source>
        <translation>Editar e salvar um perfil com uma interface mais avançada.</translation>
    </message>
    <message>
        <source>User Profile</source>
        <translation>Perfil do usuário</translation>
    </message>
    <message>
        <source>Profile Name Conflict</source>
        <translation>Conflito de nome de perfil</translation>
    </message>
    <message>
        <source>A read-only profile named &quot;%1&quot; already exists. Your profile will be saved as &quot;%2&quot;.</source>
        <translation>Já existe um perfil somente leitura chamado &quot;%1&quot;. Seu perfil será salvo como &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Profile Saved</source>
        <translation>Perfil salvo</translation>
    </message>
    <message>
        <source>The current application settings were saved into the profile
&quot;%1&quot;.</source>
        <translation>As configurações atuais do aplicativo foram salvas no perfil
&quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>SaveProjectAsDialog</name>
    <message>
        <source>Tonaspect Project (*.tqproj)</source>
        <translation>Projeto do Tonaspect (*.tqproj)</translation>
    </message>
    <message>
        <source>project</source>
        <translation>projeto</translation>
    </message>
    <message>
        <source>Copy the source media, such as video clips, into the project, so it still works if the originals move. The edited audio is always included.</source>
        <translation>Copiar a mídia de origem, como clipes de vídeo, para o projeto, para que ele continue funcionando se os originais forem movidos. O áudio editado é sempre incluído.</translation>
    </message>
    <message>
        <source>Save Project As</source>
        <translation>Salvar projeto como</translation>
    </message>
    <message>
        <source>Project File</source>
        <translation>Arquivo de projeto</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>Pasta de saída:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nome do arquivo:</translation>
    </message>
    <message>
        <source>Source Media</source>
        <translation>Mídia de origem</translation>
    </message>
    <message>
        <source>Include source media (self-contained project)</source>
        <translation>Incluir a mídia de origem (projeto autônomo)</translation>
    </message>
    <message>
        <source>Please specify a folder for saving the project.</source>
        <translation>Especifique uma pasta para salvar o projeto.</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>O projeto &quot;%1&quot; já existe.
Deseja substituí-lo?</translation>
    </message>
</context>
<context>
    <name>SaveSchemaDialog</name>
    <message>
        <source>Create New Profile</source>
        <translation>Criar novo perfil</translation>
    </message>
    <message>
        <source>Rename / Copy Profile</source>
        <translation>Renomear / copiar perfil</translation>
    </message>
    <message>
        <source>%1 Settings (*.tqxp);;All Files (*.*)</source>
        <translation>Configurações do %1 (*.tqxp);;Todos os arquivos (*.*)</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>Salvar perfil</translation>
    </message>
    <message>
        <source>Please select a Save Action before trying to save the new profile.</source>
        <translation>Selecione uma ação de salvamento antes de salvar o novo perfil.</translation>
    </message>
    <message>
        <source>Export File</source>
        <translation>Exportar arquivo</translation>
    </message>
    <message>
        <source>The profile was written to the file
&quot;%1&quot;.</source>
        <translation>O perfil foi gravado no arquivo
&quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>SaveSchemaDialogForm</name>
    <message>
        <source>Save Profile</source>
        <translation>Salvar perfil</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descrição:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Categoria:</translation>
    </message>
    <message>
        <source>Overwrite existing</source>
        <translation>Substituir existente</translation>
    </message>
    <message>
        <source>Set as new Vowel Chart Profile</source>
        <translation>Definir como novo perfil do diagrama de vogais</translation>
    </message>
    <message>
        <source>Save Action</source>
        <translation>Ação de salvamento</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Export to File</source>
        <translation>Exportar para arquivo</translation>
    </message>
</context>
<context>
    <name>ScaleOptionsDialog</name>
    <message>
        <source>Piano Notes</source>
        <translation>Notas do piano</translation>
    </message>
    <message>
        <source>Frequency Scale Ticks</source>
        <translation>Marcas da escala de frequência</translation>
    </message>
    <message>
        <source>Fixed increments</source>
        <translation>Incrementos fixos</translation>
    </message>
    <message>
        <source>Set lowest displayed note.</source>
        <translation>Definir a nota mais grave exibida.</translation>
    </message>
    <message>
        <source>Set highest displayed note.</source>
        <translation>Definir a nota mais aguda exibida.</translation>
    </message>
    <message>
        <source>Lowest displayed frequency</source>
        <translation>Frequência mais baixa exibida</translation>
    </message>
    <message>
        <source>Highest displayed frequency</source>
        <translation>Frequência mais alta exibida</translation>
    </message>
    <message>
        <source>Harmonics are evenly spaced.</source>
        <translation>Os harmônicos são igualmente espaçados.</translation>
    </message>
    <message>
        <source>Piano keys are evenly spaced.</source>
        <translation>As teclas do piano são igualmente espaçadas.</translation>
    </message>
    <message>
        <source>Show the nearest piano note and the difference in cents next to each note slider label.</source>
        <translation>Mostrar a nota de piano mais próxima e a diferença em cents ao lado de cada rótulo de slider de nota.</translation>
    </message>
    <message>
        <source>Display the frequency of each note slider label in Hertz.</source>
        <translation>Exibir a frequência de cada rótulo de slider de nota em hertz.</translation>
    </message>
    <message>
        <source>Use the sharp symbol as accidental.</source>
        <translation>Usar o sustenido como acidente.</translation>
    </message>
    <message>
        <source>Use the flat symbol as accidental.</source>
        <translation>Usar o bemol como acidente.</translation>
    </message>
    <message>
        <source>Set the concert pitch that is used to calculate all note frequencies.</source>
        <translation>Definir o diapasão usado para calcular todas as frequências das notas.</translation>
    </message>
    <message>
        <source>Reset the concert pitch to the standard 440 Hz.</source>
        <translation>Redefinir o diapasão para o padrão de 440 Hz.</translation>
    </message>
    <message>
        <source>Select the notation system for the piano keys and note names.</source>
        <translation>Selecionar o sistema de notação para as teclas do piano e os nomes das notas.</translation>
    </message>
    <message>
        <source>Display background lines of the selected type.</source>
        <translation>Exibir linhas de fundo do tipo selecionado.</translation>
    </message>
    <message>
        <source>Choose what the background lines on the frequency scale represent: piano notes, frequency-scale ticks, or fixed-Hz increments.</source>
        <translation>Escolher o que as linhas de fundo da escala de frequência representam: notas do piano, marcas da escala de frequência ou incrementos fixos em Hz.</translation>
    </message>
    <message>
        <source>Set spacing between background lines in Hz.</source>
        <translation>Definir o espaçamento entre as linhas de fundo em Hz.</translation>
    </message>
    <message>
        <source>Color the pitch line by frequency, with the colormap below.</source>
        <translation>Colorir a linha de altura pela frequência, com o mapa de cores abaixo.</translation>
    </message>
</context>
<context>
    <name>ScaleOptionsForm</name>
    <message>
        <source>Frequency Scale</source>
        <translation>Escala de frequência</translation>
    </message>
    <message>
        <source>Scale Range</source>
        <translation>Faixa da escala</translation>
    </message>
    <message>
        <source>from:</source>
        <translation>de:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>até:</translation>
    </message>
    <message>
        <source>Frequency Display</source>
        <translation>Exibição de frequência</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Logarithmic</source>
        <translation>Logarítmica</translation>
    </message>
    <message>
        <source>Musical Notes</source>
        <translation>Notas musicais</translation>
    </message>
    <message>
        <source>Show note name</source>
        <translation>Mostrar nome da nota</translation>
    </message>
    <message>
        <source>Show frequency</source>
        <translation>Mostrar frequência</translation>
    </message>
    <message>
        <source>Accidental:</source>
        <translation>Acidente:</translation>
    </message>
    <message>
        <source>Reset to 440 Hz</source>
        <translation>Redefinir para 440 Hz</translation>
    </message>
    <message>
        <source>Concert Pitch A:</source>
        <translation>Diapasão Lá:</translation>
    </message>
    <message>
        <source>Notation System:</source>
        <translation>Sistema de notação:</translation>
    </message>
    <message>
        <source>Background Lines</source>
        <translation>Linhas de fundo</translation>
    </message>
    <message>
        <source>Draw background lines:</source>
        <translation>Desenhar linhas de fundo:</translation>
    </message>
    <message>
        <source>Color by Frequency</source>
        <translation>Colorir por frequência</translation>
    </message>
    <message>
        <source>Pitch Line</source>
        <translation>Linha de altura</translation>
    </message>
    <message>
        <source>Piano Keys</source>
        <translation>Teclas do piano</translation>
    </message>
    <message>
        <source>Staff View Notes</source>
        <translation>Notas da vista da pauta</translation>
    </message>
    <message>
        <source>Sliders</source>
        <translation>Sliders</translation>
    </message>
    <message>
        <source>Frequency Colormap:</source>
        <translation>Mapa de cores da frequência:</translation>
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
        <translation>Renomear / copiar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Somente leitura</translation>
    </message>
    <message>
        <source>Rename the current profile, or save a copy under a new name.</source>
        <translation>Renomear o perfil atual ou salvar uma cópia com um novo nome.</translation>
    </message>
    <message>
        <source>Delete the current profile.</source>
        <translation>Excluir o perfil atual.</translation>
    </message>
    <message>
        <source>Make the current profile read-only to prevent it from being modified.</source>
        <translation>Tornar o perfil atual somente leitura para impedir que seja modificado.</translation>
    </message>
</context>
<context>
    <name>SchemaTreeLoader</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
</context>
<context>
    <name>SearchBoxEdit</name>
    <message>
        <source>&lt;search Markers&gt;</source>
        <translation>&lt;pesquisar marcadores&gt;</translation>
    </message>
</context>
<context>
    <name>SearchListBox</name>
    <message>
        <source>Marker texts</source>
        <translation>Textos dos marcadores</translation>
    </message>
    <message>
        <source>File names</source>
        <translation>Nomes de arquivo</translation>
    </message>
    <message>
        <source>Search marker texts</source>
        <translation>Pesquisar nos textos dos marcadores</translation>
    </message>
    <message>
        <source>Search file names and paths</source>
        <translation>Pesquisar nos nomes e caminhos de arquivo</translation>
    </message>
</context>
<context>
    <name>SendSupportRequestDialog</name>
    <message>
        <source>&lt;p&gt;Send a message to &lt;b&gt;Wendo Software&lt;/b&gt; with your &lt;a href=&quot;#settings&quot;&gt;settings&lt;/a&gt; and the &lt;a href=&quot;#logfile&quot;&gt;log file&lt;/a&gt; of %1. You can first run a &lt;a href=&quot;#systemCheck&quot;&gt;system check&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Enter your name, your email address and a description of your problem, suggestion or question.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Enviar uma mensagem para a &lt;b&gt;Wendo Software&lt;/b&gt; com suas &lt;a href=&quot;#settings&quot;&gt;configurações&lt;/a&gt; e o &lt;a href=&quot;#logfile&quot;&gt;arquivo de log&lt;/a&gt; do %1. Antes, você pode executar uma &lt;a href=&quot;#systemCheck&quot;&gt;verificação do sistema&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Digite seu nome, seu endereço de e-mail e uma descrição do seu problema, sugestão ou pergunta.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;%1 quit unexpectedly&lt;/h3&gt;&lt;p&gt;Please send a report to &lt;b&gt;Wendo Software&lt;/b&gt; to help us fix this problem.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;O %1 foi encerrado inesperadamente&lt;/h3&gt;&lt;p&gt;Envie um relatório para a &lt;b&gt;Wendo Software&lt;/b&gt; para nos ajudar a corrigir este problema.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;%1 quit unexpectedly on %2&lt;/h3&gt;&lt;p&gt;Please send a report to &lt;b&gt;Wendo Software&lt;/b&gt; to help us fix this problem.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;O %1 foi encerrado inesperadamente em %2&lt;/h3&gt;&lt;p&gt;Envie um relatório para a &lt;b&gt;Wendo Software&lt;/b&gt; para nos ajudar a corrigir este problema.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Your Message (Optional):</source>
        <translation>Sua mensagem (opcional):</translation>
    </message>
    <message>
        <source>Attach screenshot</source>
        <translation>Anexar captura de tela</translation>
    </message>
    <message>
        <source>Attach a screenshot of the app&apos;s current state.</source>
        <translation>Anexar uma captura de tela do estado atual do aplicativo.</translation>
    </message>
    <message>
        <source>Attach visible audio (max 10s)</source>
        <translation>Anexar o áudio visível (máx. 10 s)</translation>
    </message>
    <message>
        <source>Attaches the visible audio range of the current recording (up to 10 seconds).</source>
        <translation>Anexa o intervalo de áudio visível da gravação atual (até 10 segundos).</translation>
    </message>
    <message>
        <source>Attach project file</source>
        <translation>Anexar arquivo de projeto</translation>
    </message>
    <message>
        <source>Attach the current project file (project.xml) describing your edit session.</source>
        <translation>Anexar o arquivo de projeto atual (project.xml) que descreve sua sessão de edição.</translation>
    </message>
    <message>
        <source>Restart app</source>
        <translation>Reiniciar o aplicativo</translation>
    </message>
    <message>
        <source>Restart the app when this window closes.</source>
        <translation>Reiniciar o aplicativo quando esta janela for fechada.</translation>
    </message>
    <message>
        <source>Start in safe mode (reset settings)</source>
        <translation>Iniciar no modo de segurança (redefinir configurações)</translation>
    </message>
    <message>
        <source>For when the app no longer starts: resets most settings and does not reopen the last session&apos;s files.</source>
        <translation>Para quando o aplicativo não inicia mais: redefine a maioria das configurações e não reabre os arquivos da última sessão.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Send crash report</source>
        <translation>Enviar relatório de falha</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descrição:</translation>
    </message>
    <message>
        <source>What were you doing when the crash happened?
Optional, but it helps us find the problem faster.</source>
        <translation>O que você estava fazendo quando a falha ocorreu?
Opcional, mas nos ajuda a encontrar o problema mais rápido.</translation>
    </message>
    <message>
        <source>Send Support Request</source>
        <translation>Enviar solicitação de suporte</translation>
    </message>
    <message>
        <source>The %1 log file was not found. Run %2, reproduce the problem, then send the request again.</source>
        <translation>O arquivo de log do %1 não foi encontrado. Execute o %2, reproduza o problema e envie a solicitação novamente.</translation>
    </message>
    <message>
        <source>The %1 field is empty. Please enter your %2.</source>
        <translation>O campo %1 está vazio. Digite seu %2.</translation>
    </message>
    <message>
        <source>Invalid Input</source>
        <translation>Entrada inválida</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nome</translation>
    </message>
    <message>
        <source>email</source>
        <translation>e-mail</translation>
    </message>
    <message>
        <source>email address</source>
        <translation>endereço de e-mail</translation>
    </message>
    <message>
        <source>The email address you entered is invalid. Please enter a valid email address.</source>
        <translation>O endereço de e-mail informado é inválido. Digite um endereço de e-mail válido.</translation>
    </message>
    <message>
        <source>Support Request Sent</source>
        <translation>Solicitação de suporte enviada</translation>
    </message>
    <message>
        <source>Your support request was successfully sent, thank you.</source>
        <translation>Sua solicitação de suporte foi enviada com sucesso. Obrigado.</translation>
    </message>
    <message>
        <source>Send Error</source>
        <translation>Erro de envio</translation>
    </message>
    <message>
        <source>The support request could not be sent. Check your internet connection and try again, or email </source>
        <translation>Não foi possível enviar a solicitação de suporte. Verifique sua conexão com a internet e tente novamente, ou envie um e-mail para </translation>
    </message>
    <message>
        <source>system check</source>
        <translation>verificação do sistema</translation>
    </message>
</context>
<context>
    <name>SetSelectionDialog</name>
    <message>
        <source>Set Selection</source>
        <translation>Definir seleção</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Início:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Fim:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Duração:</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Frequência:</translation>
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
        <translation>Definir frequência do slider</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Nota:</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Frequência:</translation>
    </message>
</context>
<context>
    <name>SetWindowSizeDialog</name>
    <message>
        <source>Set Window Size</source>
        <translation>Definir tamanho da janela</translation>
    </message>
    <message>
        <source>Size in pixels of the area that will be exported, as it is now.</source>
        <translation>Tamanho em pixels da área que será exportada, como está agora.</translation>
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
        <translation>Redimensionar para a largura e a altura abaixo.</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largura:</translation>
    </message>
    <message>
        <source>Swap width and height</source>
        <translation>Trocar largura e altura</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Altura:</translation>
    </message>
    <message>
        <source>Aspect Ratio:</source>
        <translation>Proporção:</translation>
    </message>
    <message>
        <source>Width divided by height, such as 1.7778 for 16:9.</source>
        <translation>Largura dividida pela altura, como 1,7778 para 16:9.</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Manter</translation>
    </message>
    <message>
        <source>Keep the aspect ratio when the width or height changes: the other one follows.
Entering an aspect ratio ticks this.</source>
        <translation>Manter a proporção quando a largura ou a altura muda: a outra acompanha.
Digitar uma proporção marca esta opção.</translation>
    </message>
    <message>
        <source>Use Current Size</source>
        <translation>Usar tamanho atual</translation>
    </message>
    <message>
        <source>Fill in the current size and its aspect ratio.</source>
        <translation>Preencher com o tamanho atual e sua proporção.</translation>
    </message>
    <message>
        <source>Fit to Current Size</source>
        <translation>Ajustar ao tamanho atual</translation>
    </message>
    <message>
        <source>The largest size with this aspect ratio that fits in the current size:
one side stays as it is, the other gets shorter.</source>
        <translation>O maior tamanho com esta proporção que cabe no tamanho atual:
um lado fica como está, o outro fica mais curto.</translation>
    </message>
    <message>
        <source>Current size: %1 x %2 (aspect ratio %3)</source>
        <translation>Tamanho atual: %1 x %2 (proporção %3)</translation>
    </message>
    <message>
        <source>Current size: empty</source>
        <translation>Tamanho atual: vazio</translation>
    </message>
</context>
<context>
    <name>SettingsSaveFailure</name>
    <message>
        <source>Unhandled Exception</source>
        <translation>Exceção não tratada</translation>
    </message>
    <message>
        <source>Could not save the settings to &quot;%1&quot;: %2</source>
        <translation>Não foi possível salvar os ajustes em “%1”: %2</translation>
    </message>
</context>
<context>
    <name>SliderFileCommands</name>
    <message>
        <source>Export MIDI File</source>
        <translation>Exportar arquivo MIDI</translation>
    </message>
    <message>
        <source>Note Slider Layout Files (*.tsy);;All Files (*.*)</source>
        <translation>Arquivos de layout de sliders de nota (*.tsy);;Todos os arquivos (*.*)</translation>
    </message>
    <message>
        <source>MIDI Files (*.mid *.midi);;All Files (*.*)</source>
        <translation>Arquivos MIDI (*.mid *.midi);;Todos os arquivos (*.*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Load Settings</source>
        <translation>Carregar configurações</translation>
    </message>
    <message>
        <source>The file %1 could not be loaded</source>
        <translation>Não foi possível carregar o arquivo %1</translation>
    </message>
    <message>
        <source>layout</source>
        <translation>layout</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Save Note Slider Layout</source>
        <translation>Salvar layout de sliders de nota</translation>
    </message>
    <message>
        <source>Open MIDI File</source>
        <translation>Abrir arquivo MIDI</translation>
    </message>
</context>
<context>
    <name>SliderOptionsDialog</name>
    <message>
        <source>Note sliders move in piano-note steps. Hold %1 while dragging to move freely.</source>
        <translation>Os sliders de nota se movem em passos de nota de piano. Mantenha %1 pressionado ao arrastar para movê-los livremente.</translation>
    </message>
    <message>
        <source>Show the sliders on the spectrogram and spectrum. Hidden sliders are kept.</source>
        <translation>Mostrar os sliders no espectrograma e no espectro. Sliders ocultos são mantidos.</translation>
    </message>
    <message>
        <source>Keep the sliders in place on the screen while the recording scrolls, instead of at times in the recording.</source>
        <translation>Manter os sliders fixos na tela enquanto a gravação rola, em vez de em tempos da gravação.</translation>
    </message>
    <message>
        <source>Number of note sliders</source>
        <translation>Número de sliders de nota</translation>
    </message>
    <message>
        <source>Show the nearest piano note and the difference in cents next to each note slider label.</source>
        <translation>Mostrar a nota de piano mais próxima e a diferença em cents ao lado de cada rótulo de slider de nota.</translation>
    </message>
    <message>
        <source>Show the note name and frequency only on the fundamental and the highest harmonic; the others show their number.</source>
        <translation>Mostrar o nome da nota e a frequência somente na fundamental e no harmônico mais agudo; os demais mostram seu número.</translation>
    </message>
    <message>
        <source>Make the sliders in the Analyzer View transparent so the spectrogram shows through.</source>
        <translation>Tornar os sliders da vista do analisador transparentes para que o espectrograma apareça por trás.</translation>
    </message>
    <message>
        <source>Display the frequency of a note slider in Hertz.</source>
        <translation>Exibir a frequência de um slider de nota em hertz.</translation>
    </message>
    <message>
        <source>Show only the undertones that are octaves of the fundamental.</source>
        <translation>Mostrar somente os subharmônicos que são oitavas da fundamental.</translation>
    </message>
    <message>
        <source>Disable all snapping when moving sliders.</source>
        <translation>Desativar todo ajuste ao mover sliders.</translation>
    </message>
    <message>
        <source>Snap moving sliders to the nearest spectral peak at the cursor position.</source>
        <translation>Ajustar os sliders em movimento ao pico espectral mais próximo na posição do cursor.</translation>
    </message>
    <message>
        <source>Draw the borders between notes in a brighter color.</source>
        <translation>Desenhar os limites entre as notas com uma cor mais clara.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Slider Playback&lt;/b&gt;&lt;br/&gt;Play sliders during playback of the recording. Only for sliders placed on the recording, not for sliders pinned to the screen. The checkboxes below choose which labels play.</source>
        <translation>&lt;b&gt;Reprodução de sliders&lt;/b&gt;&lt;br/&gt;Tocar os sliders durante a reprodução da gravação. Somente para sliders colocados na gravação, não para sliders fixados na tela. As caixas abaixo escolhem quais rótulos tocam.</translation>
    </message>
    <message>
        <source>Clicking the fundamental of a note slider also plays its highest note.</source>
        <translation>Clicar na fundamental de um slider de nota também toca sua nota mais aguda.</translation>
    </message>
    <message>
        <source>Play the fundamental during slider playback.</source>
        <translation>Tocar a fundamental durante a reprodução de sliders.</translation>
    </message>
    <message>
        <source>Play the left half of the sliders on the left channel and the right half on the right.</source>
        <translation>Tocar a metade esquerda dos sliders no canal esquerdo e a metade direita no direito.</translation>
    </message>
    <message>
        <source>When one of two views has a single slider, clicking a slider in the other view or a piano key sets its fundamental.</source>
        <translation>Quando uma de duas vistas tem um único slider, clicar em um slider na outra vista ou em uma tecla do piano define a sua fundamental.</translation>
    </message>
    <message>
        <source>Pressing a piano key sets the frequency of the active note slider.</source>
        <translation>Pressionar uma tecla do piano define a frequência do slider de nota ativo.</translation>
    </message>
</context>
<context>
    <name>SliderOptionsForm</name>
    <message>
        <source>Note Sliders</source>
        <translation>Sliders de nota</translation>
    </message>
    <message>
        <source>Show sliders</source>
        <translation>Mostrar sliders</translation>
    </message>
    <message>
        <source>Fixate sliders on screen</source>
        <translation>Fixar sliders na tela</translation>
    </message>
    <message>
        <source>Number of Note Sliders:</source>
        <translation>Número de sliders de nota:</translation>
    </message>
    <message>
        <source>Note Slider Labels</source>
        <translation>Rótulos dos sliders de nota</translation>
    </message>
    <message>
        <source>Note name</source>
        <translation>Nome da nota</translation>
    </message>
    <message>
        <source>Hide middle labels</source>
        <translation>Ocultar rótulos intermediários</translation>
    </message>
    <message>
        <source>Transparency:</source>
        <translation>Transparência:</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequência</translation>
    </message>
    <message>
        <source>Undertone octaves only</source>
        <translation>Somente oitavas de subharmônicos</translation>
    </message>
    <message>
        <source>Snapping</source>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>No snapping</source>
        <translation>Sem ajuste</translation>
    </message>
    <message>
        <source>Snap to nearest piano note</source>
        <translation>Ajustar à nota de piano mais próxima</translation>
    </message>
    <message>
        <source>Snap to nearest peak in spectrum</source>
        <translation>Ajustar ao pico mais próximo no espectro</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>Edição</translation>
    </message>
    <message>
        <source>Highlight note borders</source>
        <translation>Destacar os limites das notas</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Reprodução</translation>
    </message>
    <message>
        <source>Play sliders during playback</source>
        <translation>Tocar sliders durante a reprodução</translation>
    </message>
    <message>
        <source>Play top labels</source>
        <translation>Tocar rótulos superiores</translation>
    </message>
    <message>
        <source>Play bottom labels</source>
        <translation>Tocar rótulos inferiores</translation>
    </message>
    <message>
        <source>Play multiple sliders in stereo</source>
        <translation>Tocar vários sliders em estéreo</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Prática</translation>
    </message>
    <message>
        <source>Set single slider when playing tones in other view</source>
        <translation>Definir um único slider ao tocar notas na outra vista</translation>
    </message>
    <message>
        <source>Piano sets active note slider</source>
        <translation>O piano define o slider de nota ativo</translation>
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
        <translation>Exibir picos no espectrograma</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Cor:</translation>
    </message>
    <message>
        <source>Frequency Range:</source>
        <translation>Faixa de frequências:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>até:</translation>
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
        <translation>Intensidade mín.:</translation>
    </message>
    <message>
        <source>Mark the strongest spectral peaks of each analysis frame on the Spectrogram.</source>
        <translation>Marcar no espectrograma os picos espectrais mais fortes de cada quadro de análise.</translation>
    </message>
    <message>
        <source>Number of strongest spectral peaks to detect per analysis frame.</source>
        <translation>Número de picos espectrais mais fortes a detectar por quadro de análise.</translation>
    </message>
    <message>
        <source>Minimum peak intensity in dB. Spectral peaks below this level are ignored.</source>
        <translation>Intensidade mínima do pico em dB. Picos espectrais abaixo deste nível são ignorados.</translation>
    </message>
    <message>
        <source>Lowest frequency to consider when detecting peaks.</source>
        <translation>Frequência mais baixa a considerar ao detectar picos.</translation>
    </message>
    <message>
        <source>Highest frequency to consider when detecting peaks.</source>
        <translation>Frequência mais alta a considerar ao detectar picos.</translation>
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
        <translation>%i canais</translation>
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
        <translation>%d horas e %d minutos</translation>
    </message>
    <message>
        <source>1 hour and %d minutes</source>
        <translation>1 hora e %d minutos</translation>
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
        <translation>Inteiro de 32 bits</translation>
    </message>
    <message>
        <source>32 bit float</source>
        <translation>32 bits float</translation>
    </message>
    <message>
        <source>Delete %s - %s</source>
        <translation>Excluir %s - %s</translation>
    </message>
    <message>
        <source>Crop to %s - %s</source>
        <translation>Cortar para %s - %s</translation>
    </message>
    <message>
        <source>Crop segments to initial %s</source>
        <translation>Cortar segmentos para o %s inicial</translation>
    </message>
    <message>
        <source>Cut %s - %s</source>
        <translation>Recortar %s - %s</translation>
    </message>
    <message>
        <source>Copy %s - %s</source>
        <translation>Copiar %s - %s</translation>
    </message>
    <message>
        <source>Paste at %s</source>
        <translation>Colar em %s</translation>
    </message>
    <message>
        <source>Paste over %s - %s</source>
        <translation>Colar sobre %s - %s</translation>
    </message>
    <message>
        <source>Paste overlay items</source>
        <translation>Colar itens sobrepostos</translation>
    </message>
    <message>
        <source>Record %s - %s</source>
        <translation>Gravar %s - %s</translation>
    </message>
    <message>
        <source>take %d</source>
        <translation>tomada %d</translation>
    </message>
    <message>
        <source>Silence %s - %s</source>
        <translation>Silenciar %s - %s</translation>
    </message>
    <message>
        <source>Reverse %s - %s</source>
        <translation>Inverter %s - %s</translation>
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
        <translation>Fade in %s - %s</translation>
    </message>
    <message>
        <source>Fade out %s - %s</source>
        <translation>Fade out %s - %s</translation>
    </message>
    <message>
        <source>Insert silence at %s</source>
        <translation>Inserir silêncio em %s</translation>
    </message>
    <message>
        <source>Insert generated sound at %s</source>
        <translation>Inserir som gerado em %s</translation>
    </message>
    <message>
        <source>Inserting generated sound</source>
        <translation>Inserindo som gerado</translation>
    </message>
    <message>
        <source>Sound %d</source>
        <translation>Som %d</translation>
    </message>
    <message>
        <source>Add second audio track</source>
        <translation>Adicionando segunda faixa de áudio</translation>
    </message>
    <message>
        <source>Remove added audio track</source>
        <translation>Remover faixa de áudio adicionada</translation>
    </message>
    <message>
        <source>Adjust track offset</source>
        <translation>Ajustar deslocamento da faixa</translation>
    </message>
    <message>
        <source>Normalizing sound</source>
        <translation>Normalizando o som</translation>
    </message>
    <message>
        <source>Change marker text</source>
        <translation>Alterar texto do marcador</translation>
    </message>
    <message>
        <source>Add new marker</source>
        <translation>Adicionar novo marcador</translation>
    </message>
    <message>
        <source>Delete selected marker(s)</source>
        <translation>Excluir marcador(es) selecionado(s)</translation>
    </message>
    <message>
        <source>Merge selected markers</source>
        <translation>Mesclar marcadores selecionados</translation>
    </message>
    <message>
        <source>Add markers from selected sliders</source>
        <translation>Adicionar marcadores a partir dos sliders selecionados</translation>
    </message>
    <message>
        <source>Insert note slider</source>
        <translation>Inserir slider de nota</translation>
    </message>
    <message>
        <source>Delete note slider</source>
        <translation>Excluir slider de nota</translation>
    </message>
    <message>
        <source>Delete selected note sliders</source>
        <translation>Excluir sliders de nota selecionados</translation>
    </message>
    <message>
        <source>Change note slider frequency</source>
        <translation>Alterar frequência do slider de nota</translation>
    </message>
    <message>
        <source>Move note slider</source>
        <translation>Mover slider de nota</translation>
    </message>
    <message>
        <source>Resize note slider</source>
        <translation>Redimensionar slider de nota</translation>
    </message>
    <message>
        <source>Space note sliders evenly</source>
        <translation>Espaçar sliders de nota uniformemente</translation>
    </message>
    <message>
        <source>Change number of overtones</source>
        <translation>Alterar número de harmônicos</translation>
    </message>
    <message>
        <source>Change number of undertones</source>
        <translation>Alterar número de subharmônicos</translation>
    </message>
    <message>
        <source>Create Note Sliders from Analysis</source>
        <translation>Criar sliders de nota a partir da análise</translation>
    </message>
    <message>
        <source>Load note slider layout</source>
        <translation>Carregar layout de sliders de nota</translation>
    </message>
    <message>
        <source>Import MIDI file as notes</source>
        <translation>Importar arquivo MIDI como notas</translation>
    </message>
    <message>
        <source>Cannot paste between files with different channel counts or sampling rates.</source>
        <translation>Não é possível colar entre arquivos com números de canais ou taxas de amostragem diferentes.</translation>
    </message>
    <message>
        <source>There is not enough display memory for a window of this size.
Close other applications or lower the screen resolution.</source>
        <translation>Não há memória de vídeo suficiente para uma janela deste tamanho.
Feche outros aplicativos ou diminua a resolução da tela.</translation>
    </message>
    <message>
        <source>The target file &quot;%1&quot; could not be created.</source>
        <translation>Não foi possível criar o arquivo de destino &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Access to microphone denied.</source>
        <translation>Acesso ao microfone negado.</translation>
    </message>
    <message>
        <source>Cannot open file because it is too large.</source>
        <translation>Não é possível abrir o arquivo porque ele é grande demais.</translation>
    </message>
    <message>
        <source>Files with more than two channels cannot be opened. Only mono and stereo are supported.</source>
        <translation>Arquivos com mais de dois canais não podem ser abertos. Somente mono e estéreo são suportados.</translation>
    </message>
    <message>
        <source>The file tsyMetaData.db is from an old version of this software and is incompatible with this version.</source>
        <translation>O arquivo tsyMetaData.db é de uma versão antiga deste software e é incompatível com esta versão.</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>O arquivo não existe.</translation>
    </message>
    <message>
        <source>Loading file into memory</source>
        <translation>Carregando o arquivo na memória</translation>
    </message>
    <message>
        <source>Encoding compressed file</source>
        <translation>Codificando arquivo compactado</translation>
    </message>
    <message>
        <source>Cannot start playback because there is no playback device.</source>
        <translation>Não é possível iniciar a reprodução porque não há dispositivo de reprodução.</translation>
    </message>
    <message>
        <source>Cannot record because there are no recording devices present.</source>
        <translation>Não é possível gravar porque não há dispositivos de gravação.</translation>
    </message>
    <message>
        <source>Downloading video</source>
        <translation>Baixando vídeo</translation>
    </message>
    <message>
        <source>Writing file contents to disk</source>
        <translation>Gravando o conteúdo do arquivo no disco</translation>
    </message>
    <message>
        <source>Decoding compressed file</source>
        <translation>Decodificando arquivo compactado</translation>
    </message>
    <message>
        <source>Loading peak data</source>
        <translation>Carregando dados de picos</translation>
    </message>
    <message>
        <source>Build pitch cache</source>
        <translation>Criar cache de altura</translation>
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
        <translation>muitos componentes</translation>
    </message>
    <message>
        <source>Frequency Scale</source>
        <translation>Escala de frequência</translation>
    </message>
    <message>
        <source>Time Zoom</source>
        <translation>Zoom de tempo</translation>
    </message>
    <message>
        <source>Analyzer View</source>
        <translation>Vista do analisador</translation>
    </message>
    <message>
        <source>Inner Window Layout</source>
        <translation>Layout interno das janelas</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Barras de ferramentas</translation>
    </message>
    <message>
        <source>All user settings</source>
        <translation>Todas as configurações do usuário</translation>
    </message>
    <message>
        <source>Spectrum Colormap</source>
        <translation>Mapa de cores do espectro</translation>
    </message>
    <message>
        <source>Fonts and Colors</source>
        <translation>Fontes e cores</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atalhos de teclado</translation>
    </message>
    <message>
        <source>Slider Settings</source>
        <translation>Configurações de sliders</translation>
    </message>
    <message>
        <source>Slider Layout</source>
        <translation>Layout dos sliders</translation>
    </message>
    <message>
        <source>Rulers and Filters</source>
        <translation>Réguas e filtros</translation>
    </message>
    <message>
        <source>Analyzer Settings</source>
        <translation>Configurações do analisador</translation>
    </message>
    <message>
        <source>Fundamental Ranges</source>
        <translation>Extensões da fundamental</translation>
    </message>
    <message>
        <source>Statistics Panel</source>
        <translation>Painel de estatísticas</translation>
    </message>
    <message>
        <source>Outer Window Layout</source>
        <translation>Layout externo das janelas</translation>
    </message>
    <message>
        <source>Pointer &amp; Selection</source>
        <translation>Ponteiro e seleção</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequência</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensidade</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>no MIDI input</source>
        <translation>sem entrada MIDI</translation>
    </message>
    <message>
        <source>no MIDI output</source>
        <translation>sem saída MIDI</translation>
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
        <translation>Picos espectrais</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>Harmônicos</translation>
    </message>
    <message>
        <source>Marked Frequencies</source>
        <translation>Frequências marcadas</translation>
    </message>
    <message>
        <source>Time Position:</source>
        <translation>Posição de tempo:</translation>
    </message>
    <message>
        <source>&lt;strong&gt;Selection:&lt;/strong&gt;</source>
        <translation>&lt;strong&gt;Seleção:&lt;/strong&gt;</translation>
    </message>
    <message>
        <source>&lt;strong&gt;Length:&lt;/strong&gt; %.3fs</source>
        <translation>&lt;strong&gt;Duração:&lt;/strong&gt; %.3fs</translation>
    </message>
    <message>
        <source>&lt;strong&gt;Period:&lt;/strong&gt; %.3fs (&lt;strong&gt;Frequency:&lt;/strong&gt; %.2f Hz)</source>
        <translation>&lt;strong&gt;Período:&lt;/strong&gt; %.3fs (&lt;strong&gt;Frequência:&lt;/strong&gt; %.2f Hz)</translation>
    </message>
    <message>
        <source>Long-Term Average Spectrum of&lt;br/&gt;&lt;strong&gt;Marker&lt;/strong&gt;</source>
        <translation>Espectro médio de longo prazo do&lt;br/&gt;&lt;strong&gt;marcador&lt;/strong&gt;</translation>
    </message>
    <message>
        <source>Planetary Tone</source>
        <translation>Tom planetário</translation>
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
        <translation>estéreo mixado</translation>
    </message>
    <message>
        <source>left stereo channel</source>
        <translation>canal estéreo esquerdo</translation>
    </message>
    <message>
        <source>right stereo channel</source>
        <translation>canal estéreo direito</translation>
    </message>
    <message>
        <source>Audio left; EGG right</source>
        <translation>Áudio à esquerda; EGG à direita</translation>
    </message>
    <message>
        <source>EGG left; Audio right</source>
        <translation>EGG à esquerda; áudio à direita</translation>
    </message>
    <message>
        <source>Display %1</source>
        <translation>Exibir %1</translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation>Gravar %1</translation>
    </message>
    <message>
        <source>Select temp folder</source>
        <translation>Selecionar pasta temporária</translation>
    </message>
    <message>
        <source>The selected temp folder &apos;%s&apos; does not exist.
Would you like to create it?</source>
        <translation>A pasta temporária selecionada &apos;%s&apos; não existe.
Deseja criá-la?</translation>
    </message>
    <message>
        <source>Could not create the folder &apos;%s&apos;. Please select another folder.</source>
        <translation>Não foi possível criar a pasta &apos;%s&apos;. Selecione outra pasta.</translation>
    </message>
    <message>
        <source>The selected recording format is not supported by your soundcard.
Please select a different format.</source>
        <translation>O formato de gravação selecionado não é suportado pela sua placa de som.
Selecione outro formato.</translation>
    </message>
    <message>
        <source>Pure Sine Wave</source>
        <translation>Onda senoidal pura</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Retangular</translation>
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
        <translation>(%i pontos por transformada)</translation>
    </message>
    <message>
        <source>%1 ms, %2 samples</source>
        <translation>%1 ms, %2 amostras</translation>
    </message>
    <message>
        <source>Helmholtz (C2-C,c-c5, Concert A = a1)</source>
        <translation>Helmholtz (C2-C,c-c5, Lá de concerto = a1)</translation>
    </message>
    <message>
        <source>Scientific (C0-C7, Concert A = A4)</source>
        <translation>Científica (C0-C7, Lá de concerto = A4)</translation>
    </message>
    <message>
        <source>Piano with 88 Keys (A1-C88, Concert A = A49)</source>
        <translation>Piano de 88 teclas (A1-C88, Lá de concerto = A49)</translation>
    </message>
    <message>
        <source>Solfège - do re mi fa sol la si</source>
        <translation>Solfejo - dó ré mi fá sol lá si</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Exibição</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Forma de onda</translation>
    </message>
    <message>
        <source>Waveform uses Decibel</source>
        <translation>A forma de onda usa decibéis</translation>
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
        <translation>Usar rótulos de escala verticais</translation>
    </message>
    <message>
        <source>Show only scale units (such as Hz or dB)</source>
        <translation>Mostrar somente as unidades da escala (como Hz ou dB)</translation>
    </message>
    <message>
        <source>Markers</source>
        <translation>Marcadores</translation>
    </message>
    <message>
        <source>Draw marker heads on timeline</source>
        <translation>Desenhar as cabeças dos marcadores na linha do tempo</translation>
    </message>
    <message>
        <source>Show markers above spectrogram.</source>
        <translation>Mostrar os marcadores acima do espectrograma.</translation>
    </message>
    <message>
        <source>Initial Time Range (in seconds)</source>
        <translation>Intervalo de tempo inicial (em segundos)</translation>
    </message>
    <message>
        <source>Fixed Timeline Range (in minutes)</source>
        <translation>Faixa fixa da linha do tempo (em minutos)</translation>
    </message>
    <message>
        <source>Initial number of note sliders</source>
        <translation>Número inicial de sliders de nota</translation>
    </message>
    <message>
        <source>Show Timeline on top</source>
        <translation>Mostrar a linha do tempo no topo</translation>
    </message>
    <message>
        <source>Decibel distance for background lines on spectrum</source>
        <translation>Distância em decibéis entre as linhas de fundo do espectro</translation>
    </message>
    <message>
        <source>Decibel range of normalized spectrum</source>
        <translation>Faixa em decibéis do espectro normalizado</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Gravação</translation>
    </message>
    <message>
        <source>Insert silence after each take (in seconds)</source>
        <translation>Inserir silêncio após cada tomada (em segundos)</translation>
    </message>
    <message>
        <source>Automatically start recording when program starts</source>
        <translation>Iniciar a gravação automaticamente quando o programa iniciar</translation>
    </message>
    <message>
        <source>Clear recording after this many minutes and start over</source>
        <translation>Limpar a gravação após estes minutos e recomeçar</translation>
    </message>
    <message>
        <source>Signal Generator</source>
        <translation>Gerador de sinal</translation>
    </message>
    <message>
        <source>Play signal while recording</source>
        <translation>Reproduzir o sinal durante a gravação</translation>
    </message>
    <message>
        <source>Wave Output Device</source>
        <translation>Dispositivo de saída de onda</translation>
    </message>
    <message>
        <source>Frequency (Hz)</source>
        <translation>Frequência (Hz)</translation>
    </message>
    <message>
        <source>Signal Phase Ratio</source>
        <translation>Razão de fase do sinal</translation>
    </message>
    <message>
        <source>Cursor Lines</source>
        <translation>Linhas do cursor</translation>
    </message>
    <message>
        <source>Show Time Cursor Line</source>
        <translation>Mostrar a linha do cursor de tempo</translation>
    </message>
    <message>
        <source>Show Playback Cursor Line</source>
        <translation>Mostrar a linha do cursor de reprodução</translation>
    </message>
    <message>
        <source>Show Frequency Cursor Line</source>
        <translation>Mostrar a linha do cursor de frequência</translation>
    </message>
    <message>
        <source>Show Intensity Cursor Line</source>
        <translation>Mostrar a linha do cursor de intensidade</translation>
    </message>
    <message>
        <source>Show time range on crosshair</source>
        <translation>Mostrar o intervalo de tempo na mira</translation>
    </message>
    <message>
        <source>Vowel Chart</source>
        <translation>Diagrama de vogais</translation>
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
        <translation>Mostrar vogais harmônicas</translation>
    </message>
    <message>
        <source>Audio Performance</source>
        <translation>Desempenho de áudio</translation>
    </message>
    <message>
        <source>Enable WASAPI Audio API</source>
        <translation>Ativar a API de áudio WASAPI</translation>
    </message>
    <message>
        <source>Recording Latency (ms)</source>
        <translation>Latência de gravação (ms)</translation>
    </message>
    <message>
        <source>File Playback Latency (ms)</source>
        <translation>Latência de reprodução de arquivos (ms)</translation>
    </message>
    <message>
        <source>Fade-In/Out Duration (ms)</source>
        <translation>Duração do fade in/out (ms)</translation>
    </message>
    <message>
        <source>Sound Generator</source>
        <translation>Gerador de som</translation>
    </message>
    <message>
        <source>Playback Latency (ms)</source>
        <translation>Latência de reprodução (ms)</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Reopen last session at startup</source>
        <translation>Reabrir a última sessão ao iniciar</translation>
    </message>
    <message>
        <source>Number of uncompressed files to cache</source>
        <translation>Número de arquivos não compactados em cache</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Verificar atualizações automaticamente</translation>
    </message>
    <message>
        <source>Input Level Meter</source>
        <translation>Medidor de nível de entrada</translation>
    </message>
    <message>
        <source>Enable monitoring</source>
        <translation>Ativar o monitoramento</translation>
    </message>
    <message>
        <source>Displayed range (in dB)</source>
        <translation>Faixa exibida (em dB)</translation>
    </message>
    <message>
        <source>Max. updates per second</source>
        <translation>Máx. de atualizações por segundo</translation>
    </message>
    <message>
        <source>Peak History (seconds)</source>
        <translation>Histórico de picos (segundos)</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Fontes</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Cores</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Display Singing Voice Ranges</source>
        <translation>Exibir as tessituras da voz cantada</translation>
    </message>
    <message>
        <source>Display staff lines and clef</source>
        <translation>Exibir as linhas da pauta e a clave</translation>
    </message>
    <message>
        <source>Cent Radius</source>
        <translation>Raio em cents</translation>
    </message>
    <message>
        <source>Repeat all octaves</source>
        <translation>Repetir todas as oitavas</translation>
    </message>
    <message>
        <source>Show cent distance on Slider labels</source>
        <translation>Mostrar a distância em cents nos rótulos dos sliders</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Period plus octave</source>
        <translation>Período mais oitava</translation>
    </message>
    <message>
        <source>Octave</source>
        <translation>Oitava</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>The keyboard shortcut &quot;%1&quot; is already used by &quot;%2&quot;.
Assign it to &quot;%3&quot; instead?</source>
        <translation>O atalho de teclado &quot;%1&quot; já é usado por &quot;%2&quot;.
Atribuí-lo a &quot;%3&quot;?</translation>
    </message>
    <message>
        <source>Saving file</source>
        <translation>Salvando o arquivo</translation>
    </message>
    <message>
        <source>Opening file</source>
        <translation>Abrindo o arquivo</translation>
    </message>
    <message>
        <source>No Spectral Peaks found.</source>
        <translation>Nenhum pico espectral encontrado.</translation>
    </message>
    <message>
        <source>%1 updates / second (%2 ms, %3 samples)</source>
        <translation>%1 atualizações / segundo (%2 ms, %3 amostras)</translation>
    </message>
    <message>
        <source>Internal software synthesizer</source>
        <translation>Sintetizador de software interno</translation>
    </message>
    <message>
        <source>File is empty.</source>
        <translation>O arquivo está vazio.</translation>
    </message>
    <message>
        <source>Please change the channel display to &quot;L:Audio R:EGG&quot; or &quot;L:EGG R:Audio&quot; to view EGG content.</source>
        <translation>Altere a exibição de canais para &quot;L:Audio R:EGG&quot; ou &quot;L:EGG R:Audio&quot; para ver o conteúdo EGG.</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>n/d</translation>
    </message>
    <message>
        <source>Mean Pitch:</source>
        <translation>Altura média:</translation>
    </message>
    <message>
        <source>Mean Pitch at pos:</source>
        <translation>Altura média na posição:</translation>
    </message>
    <message>
        <source>Mean Vibrato Rate:</source>
        <translation>Taxa média do vibrato:</translation>
    </message>
    <message>
        <source>Mean Vibrato Extent:</source>
        <translation>Extensão média do vibrato:</translation>
    </message>
    <message>
        <source>Vibrato Rate:</source>
        <translation>Taxa do vibrato:</translation>
    </message>
    <message>
        <source>Vibrato Extent:</source>
        <translation>Extensão do vibrato:</translation>
    </message>
    <message>
        <source>Vibrato Jitter:</source>
        <translation>Jitter do vibrato:</translation>
    </message>
    <message>
        <source>Vibrato Shimmer</source>
        <translation>Shimmer do vibrato</translation>
    </message>
</context>
<context>
    <name>SystemCheckDialog</name>
    <message>
        <source>Checking the devices</source>
        <translation>Verificando os dispositivos</translation>
    </message>
    <message>
        <source>Recording test %1 of %2</source>
        <translation>Teste de gravação %1 de %2</translation>
    </message>
    <message>
        <source>System Check</source>
        <translation>Verificação do sistema</translation>
    </message>
    <message>
        <source>&lt;p&gt;Tools that measure how well this computer handles real-time audio and video.&lt;/p&gt;&lt;p&gt;Only needed when technical support asks for it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ferramentas que medem o quão bem este computador lida com áudio e vídeo em tempo real.&lt;/p&gt;&lt;p&gt;Necessárias somente quando o suporte técnico solicitar.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Intro</source>
        <translation>Introdução</translation>
    </message>
    <message>
        <source>Benchmarks:</source>
        <translation>Benchmarks:</translation>
    </message>
    <message>
        <source>CPU Benchmark</source>
        <translation>Benchmark da CPU</translation>
    </message>
    <message>
        <source>Input Devices:</source>
        <translation>Dispositivos de entrada:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Duração:</translation>
    </message>
    <message>
        <source>Recording Timing</source>
        <translation>Temporização da gravação</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Run Tests</source>
        <translation>Executar testes</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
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
        <translation>Visualizador de texto</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorDialogBase</name>
    <message>
        <source>Fundamental &amp;&amp; Overtones</source>
        <translation>Fundamental &amp;&amp; harmônicos</translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation>Modulação</translation>
    </message>
    <message>
        <source>Resonances</source>
        <translation>Ressonâncias</translation>
    </message>
    <message>
        <source>Generate Sound</source>
        <translation>Gerar som</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Perfil:</translation>
    </message>
    <message>
        <source>Load a predefined or saved settings profile.</source>
        <translation>Carregar um perfil de configurações predefinido ou salvo.</translation>
    </message>
    <message>
        <source>Saved Profiles</source>
        <translation>Perfis salvos</translation>
    </message>
    <message>
        <source>Manage Profile</source>
        <translation>Gerenciar perfil</translation>
    </message>
    <message>
        <source>Reload the last selected profile.</source>
        <translation>Recarregar o último perfil selecionado.</translation>
    </message>
    <message>
        <source>Transparency:</source>
        <translation>Transparência:</translation>
    </message>
    <message>
        <source>Make the Sound Generator transparent.</source>
        <translation>Tornar o gerador de som transparente.</translation>
    </message>
    <message>
        <source>Set the amount of transparency for the Sound Generator.</source>
        <translation>Definir o grau de transparência do gerador de som.</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Duração:</translation>
    </message>
    <message>
        <source>Specify the duration of the generated sound.</source>
        <translation>Especificar a duração do som gerado.</translation>
    </message>
    <message>
        <source>Live playback</source>
        <translation>Reprodução ao vivo</translation>
    </message>
    <message>
        <source>Play the sound as soon as it is generated.</source>
        <translation>Reproduzir o som assim que for gerado.</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Gerar</translation>
    </message>
    <message>
        <source>Generate the sound and append it to the recording.</source>
        <translation>Gerar o som e acrescentá-lo à gravação.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recarregar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Is read-only</source>
        <translation>É somente leitura</translation>
    </message>
    <message>
        <source>Import / Export…</source>
        <translation>Importar / exportar…</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Reload &quot;%1&quot;</source>
        <translation>Recarregar &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; contains resonances that will overwrite your current ones.</source>
        <translation>O perfil &quot;%1&quot; contém ressonâncias que substituirão as atuais.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>O que deseja fazer?</translation>
    </message>
    <message>
        <source>Keep current</source>
        <translation>Manter as atuais</translation>
    </message>
    <message>
        <source>Load from profile</source>
        <translation>Carregar do perfil</translation>
    </message>
    <message>
        <source>Save current settings into a profile</source>
        <translation>Salvar as configurações atuais em um perfil</translation>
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
        <translation>Passo único</translation>
    </message>
    <message>
        <source>Use note sliders</source>
        <translation>Usar sliders de nota</translation>
    </message>
    <message>
        <source>Major triad</source>
        <translation>Tríade maior</translation>
    </message>
    <message>
        <source>Major scale</source>
        <translation>Escala maior</translation>
    </message>
    <message>
        <source>Minor triad</source>
        <translation>Tríade menor</translation>
    </message>
    <message>
        <source>Minor scale</source>
        <translation>Escala menor</translation>
    </message>
    <message>
        <source>Fifth + Fourth</source>
        <translation>Quinta + quarta</translation>
    </message>
    <message>
        <source>Intervals</source>
        <translation>Intervalos</translation>
    </message>
    <message>
        <source>Sweep (linear)</source>
        <translation>Glissando (linear)</translation>
    </message>
    <message>
        <source>Sweep (log)</source>
        <translation>Glissando (log)</translation>
    </message>
    <message>
        <source>Semitone steps</source>
        <translation>Passos de semitom</translation>
    </message>
    <message>
        <source>Click Track</source>
        <translation>Faixa de cliques</translation>
    </message>
    <message>
        <source>Match harmonics of current spectrum</source>
        <translation>Igualar os harmônicos do espectro atual</translation>
    </message>
    <message>
        <source>Resonances are applied</source>
        <translation>As ressonâncias são aplicadas</translation>
    </message>
    <message>
        <source>Read the notes from your note sliders into the list below, and use them as the pitch sequence for playback.</source>
        <translation>Ler as notas dos seus sliders de nota para a lista abaixo e usá-las como sequência de alturas para a reprodução.</translation>
    </message>
    <message>
        <source>Fundamental &amp; Overtones</source>
        <translation>Fundamental &amp; harmônicos</translation>
    </message>
    <message>
        <source>The waveform the sound is built from.</source>
        <translation>A forma de onda a partir da qual o som é construído.</translation>
    </message>
    <message>
        <source>White Noise (Breathiness):</source>
        <translation>Ruído branco (soprosidade):</translation>
    </message>
    <message>
        <source>Amount of white noise, for example to simulate a breathy voice.</source>
        <translation>Quantidade de ruído branco, por exemplo para simular uma voz soprosa.</translation>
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
        <translation>Selecionar o movimento da altura entre a nota &lt;b&gt;de&lt;/b&gt; e a nota &lt;b&gt;até&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Smoothness:</source>
        <translation>Suavidade:</translation>
    </message>
    <message>
        <source>How gradually the pitch moves from one note to the next.</source>
        <translation>Quão gradualmente a altura passa de uma nota para a seguinte.</translation>
    </message>
    <message>
        <source>Load from Note Sliders</source>
        <translation>Carregar dos sliders de nota</translation>
    </message>
    <message>
        <source>Return to start</source>
        <translation>Voltar ao início</translation>
    </message>
    <message>
        <source>Move back to the &lt;b&gt;from&lt;/b&gt; note after reaching the &lt;b&gt;to&lt;/b&gt; note.</source>
        <translation>Voltar à nota &lt;b&gt;de&lt;/b&gt; depois de alcançar a nota &lt;b&gt;até&lt;/b&gt;.</translation>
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
        <translation>até:</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Nota:</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Frequência:</translation>
    </message>
    <message>
        <source>Set note from which the pitch movement starts.</source>
        <translation>Definir a nota em que o movimento de altura começa.</translation>
    </message>
    <message>
        <source>Set the note where the pitch movement ends.</source>
        <translation>Definir a nota em que o movimento de altura termina.</translation>
    </message>
    <message>
        <source>Set the frequency where the pitch movement starts.</source>
        <translation>Definir a frequência em que o movimento de altura começa.</translation>
    </message>
    <message>
        <source>Set the frequency where the pitch movement ends.</source>
        <translation>Definir a frequência em que o movimento de altura termina.</translation>
    </message>
    <message>
        <source>Swap from and to</source>
        <translation>Trocar de e até</translation>
    </message>
    <message>
        <source>One octave</source>
        <translation>Uma oitava</translation>
    </message>
    <message>
        <source>The pitch movement spans exactly one octave.</source>
        <translation>O movimento de altura abrange exatamente uma oitava.</translation>
    </message>
    <message>
        <source>Add slider for each note</source>
        <translation>Adicionar um slider para cada nota</translation>
    </message>
    <message>
        <source>Insert a note slider for each generated note.</source>
        <translation>Inserir um slider de nota para cada nota gerada.</translation>
    </message>
    <message>
        <source>Tempo (Beats per Minute):</source>
        <translation>Andamento (batidas por minuto):</translation>
    </message>
    <message>
        <source>Beats per Measure:</source>
        <translation>Batidas por compasso:</translation>
    </message>
    <message>
        <source>Minimum Click Duration:</source>
        <translation>Duração mínima do clique:</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>Harmônicos</translation>
    </message>
    <message>
        <source>Number of overtones: from 1 (the fundamental only) to all below the maximum frequency.</source>
        <translation>Número de harmônicos: de 1 (somente a fundamental) até todos abaixo da frequência máxima.</translation>
    </message>
    <message>
        <source>Distance or ratio between successive overtones.</source>
        <translation>Distância ou razão entre harmônicos sucessivos.</translation>
    </message>
    <message>
        <source>Intensity change between successive overtones, in dB. 0: all equally loud; negative: higher overtones are quieter.</source>
        <translation>Variação de intensidade entre harmônicos sucessivos, em dB. 0: todos igualmente fortes; negativo: os harmônicos mais agudos são mais fracos.</translation>
    </message>
    <message>
        <source>Specify the change of intensity (in dB) of successive overtones.</source>
        <translation>Especificar a variação de intensidade (em dB) dos harmônicos sucessivos.</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>Número:</translation>
    </message>
    <message>
        <source>Spacing:</source>
        <translation>Espaçamento:</translation>
    </message>
    <message>
        <source>Amplitude:</source>
        <translation>Amplitude:</translation>
    </message>
    <message>
        <source>Sine Wave</source>
        <translation>Onda senoidal</translation>
    </message>
    <message>
        <source>White Noise</source>
        <translation>Ruído branco</translation>
    </message>
    <message>
        <source>Specify max amount:</source>
        <translation>Especificar a quantidade máxima:</translation>
    </message>
    <message>
        <source>Up to maximum</source>
        <translation>Até o máximo</translation>
    </message>
    <message>
        <source>Up to frequency:</source>
        <translation>Até a frequência:</translation>
    </message>
    <message>
        <source>Harmonic Series</source>
        <translation>Série harmônica</translation>
    </message>
    <message>
        <source>Octaves</source>
        <translation>Oitavas</translation>
    </message>
    <message>
        <source>Multiply by:</source>
        <translation>Multiplicar por:</translation>
    </message>
    <message>
        <source>Fundamental factor:</source>
        <translation>Fator da fundamental:</translation>
    </message>
    <message>
        <source>Tilt (dB/Octave):</source>
        <translation>Inclinação (dB/oitava):</translation>
    </message>
    <message>
        <source>dB/Overtone:</source>
        <translation>dB/harmônico:</translation>
    </message>
    <message>
        <source>Half intensity/Octave</source>
        <translation>Metade da intensidade/oitava</translation>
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
        <translation>Clique forte:</translation>
    </message>
    <message>
        <source>Weak click:</source>
        <translation>Clique fraco:</translation>
    </message>
    <message>
        <source>Add overtones up to this frequency (or half the sampling rate, whichever is lower).</source>
        <translation>Adicionar harmônicos até esta frequência (ou até a metade da taxa de amostragem, o que for menor).</translation>
    </message>
    <message>
        <source>&lt;p&gt;A factor of 2.0 gives octaves.&lt;/p&gt;&lt;p&gt;&lt;code&gt;frequency(n)&amp;nbsp;=&amp;nbsp;factor*frequency(n-1)&lt;/code&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Um fator de 2,0 gera oitavas.&lt;/p&gt;&lt;p&gt;&lt;code&gt;frequency(n)&amp;nbsp;=&amp;nbsp;factor*frequency(n-1)&lt;/code&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A factor of 1.0 gives the harmonic series.&lt;/p&gt;&lt;p&gt;&lt;code&gt;frequency(n)&amp;nbsp;=&amp;nbsp;n*factor*fundamental&lt;/code&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Um fator de 1,0 gera a série harmônica.&lt;/p&gt;&lt;p&gt;&lt;code&gt;frequency(n)&amp;nbsp;=&amp;nbsp;n*factor*fundamental&lt;/code&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Create some note sliders, then click &quot;Load from note sliders&quot; to import them.</source>
        <translation>Crie alguns sliders de nota e clique em &quot;Carregar dos sliders de nota&quot; para importá-los.</translation>
    </message>
    <message>
        <source>Match harmonics</source>
        <translation>Igualar harmônicos</translation>
    </message>
    <message>
        <source>To match the harmonics, show the spectrum and place the cursor on a pitch.</source>
        <translation>Para igualar os harmônicos, mostre o espectro e coloque o cursor sobre uma altura.</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorModulation</name>
    <message>
        <source>Apply modifiers to the pitch of the generated sound.</source>
        <translation>Aplicar modificadores à altura do som gerado.</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Aplicar &lt;b&gt;irregularidade&lt;/b&gt; à &lt;b&gt;altura&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Aplicar uma &lt;b&gt;onda senoidal&lt;/b&gt; à &lt;b&gt;altura&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply modifiers to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Aplicar modificadores à &lt;b&gt;frequência&lt;/b&gt; da&lt;br/&gt;&lt;b&gt;onda senoidal&lt;/b&gt; aplicada à &lt;b&gt;altura&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Aplicar um &lt;b&gt;gradiente&lt;/b&gt; à &lt;b&gt;frequência&lt;/b&gt; da&lt;br/&gt;&lt;b&gt;onda senoidal&lt;/b&gt; aplicada à &lt;b&gt;altura&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Aplicar &lt;b&gt;irregularidade&lt;/b&gt; à &lt;b&gt;frequência&lt;/b&gt; da&lt;br/&gt;&lt;b&gt;onda senoidal&lt;/b&gt; aplicada à &lt;b&gt;altura&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Aplicar uma &lt;b&gt;onda senoidal&lt;/b&gt; à &lt;b&gt;frequência&lt;/b&gt; da&lt;br/&gt;&lt;b&gt;onda senoidal&lt;/b&gt; aplicada à &lt;b&gt;altura&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply modifiers to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Aplicar modificadores à &lt;b&gt;amplitude&lt;/b&gt; da&lt;br/&gt;&lt;b&gt;onda senoidal&lt;/b&gt; aplicada à &lt;b&gt;altura&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Aplicar um &lt;b&gt;gradiente&lt;/b&gt; à &lt;b&gt;amplitude&lt;/b&gt; da&lt;br/&gt;&lt;b&gt;onda senoidal&lt;/b&gt; aplicada à &lt;b&gt;altura&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Aplicar &lt;b&gt;irregularidade&lt;/b&gt; à &lt;b&gt;amplitude&lt;/b&gt; da&lt;br/&gt;&lt;b&gt;onda senoidal&lt;/b&gt; aplicada à &lt;b&gt;altura&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Aplicar uma &lt;b&gt;onda senoidal&lt;/b&gt; à &lt;b&gt;amplitude&lt;/b&gt; da&lt;br/&gt;&lt;b&gt;onda senoidal&lt;/b&gt; aplicada à &lt;b&gt;altura&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>How the volume of the generated sound is normalized.</source>
        <translation>Como o volume do som gerado é normalizado.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Aplicar um &lt;b&gt;gradiente&lt;/b&gt; ao &lt;b&gt;volume&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Aplicar &lt;b&gt;irregularidade&lt;/b&gt; ao &lt;b&gt;volume&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Aplicar uma &lt;b&gt;onda senoidal&lt;/b&gt; ao &lt;b&gt;volume&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply modifiers to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Aplicar modificadores à &lt;b&gt;frequência&lt;/b&gt; da&lt;br/&gt;&lt;b&gt;onda senoidal&lt;/b&gt; aplicada ao &lt;b&gt;volume&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Aplicar um &lt;b&gt;gradiente&lt;/b&gt; à &lt;b&gt;frequência&lt;/b&gt; da&lt;br/&gt;&lt;b&gt;onda senoidal&lt;/b&gt; aplicada ao &lt;b&gt;volume&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Aplicar &lt;b&gt;irregularidade&lt;/b&gt; à &lt;b&gt;frequência&lt;/b&gt; da&lt;br/&gt;&lt;b&gt;onda senoidal&lt;/b&gt; aplicada ao &lt;b&gt;volume&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Aplicar uma &lt;b&gt;onda senoidal&lt;/b&gt; à &lt;b&gt;frequência&lt;/b&gt; da&lt;br/&gt;&lt;b&gt;onda senoidal&lt;/b&gt; aplicada ao &lt;b&gt;volume&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply modifiers to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Aplicar modificadores à &lt;b&gt;amplitude&lt;/b&gt; da&lt;br/&gt;&lt;b&gt;onda senoidal&lt;/b&gt; aplicada ao &lt;b&gt;volume&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Aplicar um &lt;b&gt;gradiente&lt;/b&gt; à &lt;b&gt;amplitude&lt;/b&gt; da&lt;br/&gt;&lt;b&gt;onda senoidal&lt;/b&gt; aplicada ao &lt;b&gt;volume&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Aplicar &lt;b&gt;irregularidade&lt;/b&gt; à &lt;b&gt;amplitude&lt;/b&gt; da&lt;br/&gt;&lt;b&gt;onda senoidal&lt;/b&gt; aplicada ao &lt;b&gt;volume&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Aplicar uma &lt;b&gt;onda senoidal&lt;/b&gt; à &lt;b&gt;amplitude&lt;/b&gt; da&lt;br/&gt;&lt;b&gt;onda senoidal&lt;/b&gt; aplicada ao &lt;b&gt;volume&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Straight line</source>
        <translation>Linha reta</translation>
    </message>
    <message>
        <source>Bell curve</source>
        <translation>Curva de sino</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Degraus</translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation>Modulação</translation>
    </message>
    <message>
        <source>Modifiers:</source>
        <translation>Modificadores:</translation>
    </message>
    <message>
        <source>uncheck all</source>
        <translation>desmarcar tudo</translation>
    </message>
    <message>
        <source>Check a modifier to apply it to the generated sound, and select it to change its settings.</source>
        <translation>Marque um modificador para aplicá-lo ao som gerado e selecione-o para alterar suas configurações.</translation>
    </message>
    <message>
        <source>Frequency of the generated coherent noise.</source>
        <translation>Frequência do ruído coerente gerado.</translation>
    </message>
    <message>
        <source>Maximum change caused by the noise: in cents for a frequency (1 octave = 1200 cents), in percent for an amplitude.</source>
        <translation>Variação máxima causada pelo ruído: em cents para uma frequência (1 oitava = 1200 cents), em porcentagem para uma amplitude.</translation>
    </message>
    <message>
        <source>Number of overtones of the noise, for example to combine low and high frequency noise.</source>
        <translation>Número de harmônicos do ruído, por exemplo para combinar ruído de baixa e de alta frequência.</translation>
    </message>
    <message>
        <source>Frequency ratio of successive overtones, like &lt;b&gt;multiply by&lt;/b&gt; for the fundamental.</source>
        <translation>Razão de frequência entre harmônicos sucessivos, como &lt;b&gt;multiplicar por&lt;/b&gt; para a fundamental.</translation>
    </message>
    <message>
        <source>Intensity change from one noise overtone to the next, in dB, like &lt;b&gt;dB / Overtone&lt;/b&gt; for the fundamental.</source>
        <translation>Variação de intensidade de um harmônico do ruído para o seguinte, em dB, como &lt;b&gt;dB / harmônico&lt;/b&gt; para a fundamental.</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Frequência:</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Faixa:</translation>
    </message>
    <message>
        <source>Overtones:</source>
        <translation>Harmônicos:</translation>
    </message>
    <message>
        <source>Lacunarity:</source>
        <translation>Lacunaridade:</translation>
    </message>
    <message>
        <source>dB Delta:</source>
        <translation>Delta dB:</translation>
    </message>
    <message>
        <source>Frequency of the generated sine wave.</source>
        <translation>Frequência da onda senoidal gerada.</translation>
    </message>
    <message>
        <source>Amplitude:</source>
        <translation>Amplitude:</translation>
    </message>
    <message>
        <source>Select the movement of the gradient curve between the &lt;b&gt;from&lt;/b&gt; and the &lt;b&gt;to&lt;/b&gt; values.</source>
        <translation>Selecionar o movimento da curva de gradiente entre os valores &lt;b&gt;de&lt;/b&gt; e &lt;b&gt;até&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Return to start</source>
        <translation>Voltar ao início</translation>
    </message>
    <message>
        <source>Move back to the &lt;b&gt;from&lt;/b&gt; value after reaching the &lt;b&gt;to&lt;/b&gt; value.</source>
        <translation>Voltar ao valor &lt;b&gt;de&lt;/b&gt; depois de alcançar o valor &lt;b&gt;até&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Lin (%)</source>
        <translation>Lin (%)</translation>
    </message>
    <message>
        <source>Linear: percent of the value; 100% leaves it unchanged.</source>
        <translation>Linear: porcentagem do valor; 100% o deixa inalterado.</translation>
    </message>
    <message>
        <source>Logarithmic: dB for the volume, cents for a frequency.</source>
        <translation>Logarítmica: dB para o volume, cents para uma frequência.</translation>
    </message>
    <message>
        <source>Set the value where the gradient curve starts.</source>
        <translation>Definir o valor em que a curva de gradiente começa.</translation>
    </message>
    <message>
        <source>Set the value where the gradient curve ends.</source>
        <translation>Definir o valor em que a curva de gradiente termina.</translation>
    </message>
    <message>
        <source>Swap from and to</source>
        <translation>Trocar de e até</translation>
    </message>
    <message>
        <source>Steps:</source>
        <translation>Passos:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamanho:</translation>
    </message>
    <message>
        <source>The size of each step, in the unit of &lt;b&gt;from&lt;/b&gt; and &lt;b&gt;to&lt;/b&gt;.</source>
        <translation>O tamanho de cada passo, na unidade de &lt;b&gt;de&lt;/b&gt; e &lt;b&gt;até&lt;/b&gt;.</translation>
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
        <translation>até:</translation>
    </message>
    <message>
        <source>Effective Range:</source>
        <translation>Faixa efetiva:</translation>
    </message>
    <message>
        <source>Normalize before resonance filters</source>
        <translation>Normalizar antes dos filtros de ressonância</translation>
    </message>
    <message>
        <source>Compare resonance settings by their relative strength. Start with a low level, such as -40 dB, to avoid clipping.</source>
        <translation>Comparar as configurações de ressonância pela intensidade relativa. Comece com um nível baixo, como -40 dB, para evitar saturação.</translation>
    </message>
    <message>
        <source>Normalize after resonance filters</source>
        <translation>Normalizar depois dos filtros de ressonância</translation>
    </message>
    <message>
        <source>Don&apos;t normalize</source>
        <translation>Não normalizar</translation>
    </message>
    <message>
        <source>Target level of the normalization, in dB.</source>
        <translation>Nível desejado da normalização, em dB.</translation>
    </message>
    <message>
        <source>Compress dynamic range</source>
        <translation>Comprimir a faixa dinâmica</translation>
    </message>
    <message>
        <source>Normalize the volume over the interval below.</source>
        <translation>Normalizar o volume ao longo do intervalo abaixo.</translation>
    </message>
    <message>
        <source>Time over which the volume is normalized: short flattens the volume, long keeps the dynamics.</source>
        <translation>Tempo ao longo do qual o volume é normalizado: curto achata o volume, longo preserva a dinâmica.</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Nível:</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>Intervalo:</translation>
    </message>
    <message>
        <source>Frequency (Pitch)</source>
        <translation>Frequência (altura)</translation>
    </message>
    <message>
        <source>Amplitude (Volume)</source>
        <translation>Amplitude (volume)</translation>
    </message>
    <message>
        <source>Irregularity</source>
        <translation>Irregularidade</translation>
    </message>
    <message>
        <source>Sine Wave</source>
        <translation>Onda senoidal</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequência</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Gradiente</translation>
    </message>
    <message>
        <source>How far the frequency goes up and down, in cents (1 octave = 1200 cents).</source>
        <translation>Quanto a frequência sobe e desce, em cents (1 oitava = 1200 cents).</translation>
    </message>
    <message>
        <source>How far the volume goes up and down, in dB.</source>
        <translation>Quanto o volume sobe e desce, em dB.</translation>
    </message>
    <message>
        <source>How far the amplitude goes up and down, in percent.</source>
        <translation>Quanto a amplitude sobe e desce, em porcentagem.</translation>
    </message>
    <message>
        <source>Steps (from pitch):</source>
        <translation>Passos (da altura):</translation>
    </message>
    <message>
        <source>Number of steps is determined by the Fundamental Pitch Type.</source>
        <translation>O número de passos é determinado pelo tipo de altura fundamental.</translation>
    </message>
    <message>
        <source>Number of discrete steps in the gradient.</source>
        <translation>Número de passos discretos no gradiente.</translation>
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
        <translation>O perfil &quot;%1&quot; foi importado.</translation>
    </message>
    <message>
        <source>Imported %1 profiles.</source>
        <translation>%1 perfis importados.</translation>
    </message>
    <message>
        <source>%1 items were skipped because they already exist.</source>
        <translation>%1 itens foram ignorados porque já existem.</translation>
    </message>
    <message>
        <source>Errors:</source>
        <translation>Erros:</translation>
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
        <translation>Perfis do gerador</translation>
    </message>
    <message>
        <source>Import profiles from a file.</source>
        <translation>Importar perfis de um arquivo.</translation>
    </message>
    <message>
        <source>Export selected profiles to a file.</source>
        <translation>Exportar os perfis selecionados para um arquivo.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Open the online manual for this dialog.</source>
        <translation>Abrir o manual on-line desta caixa de diálogo.</translation>
    </message>
    <message>
        <source>Selected: &quot;%1&quot;</source>
        <translation>Selecionado: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 items selected</source>
        <translation>%1 itens selecionados</translation>
    </message>
    <message>
        <source>No items selected</source>
        <translation>Nenhum item selecionado</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>Confirmar exclusão</translation>
    </message>
    <message>
        <source>Delete selected %1 profiles?</source>
        <translation>Excluir os %1 perfis selecionados?</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>Excluir &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Export File</source>
        <translation>Exportar arquivo</translation>
    </message>
    <message>
        <source>Export Profiles</source>
        <translation>Exportar perfis</translation>
    </message>
    <message>
        <source>Import File</source>
        <translation>Importar arquivo</translation>
    </message>
    <message>
        <source>Profile Import</source>
        <translation>Importação de perfis</translation>
    </message>
    <message>
        <source>No profiles were imported. The file may have been invalid or empty.</source>
        <translation>Nenhum perfil foi importado. O arquivo pode ser inválido ou estar vazio.</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorResonances</name>
    <message>
        <source>&lt;p&gt;To create resonance path nodes, click the %1 icon, then the &lt;b&gt;Vowel Chart&lt;/b&gt;. Click a node to set its resonances.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Para criar nós do caminho de ressonância, clique no ícone %1 e depois no &lt;b&gt;diagrama de vogais&lt;/b&gt;. Clique em um nó para definir suas ressonâncias.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Match smoothed spectrum</source>
        <translation>Igualar o espectro suavizado</translation>
    </message>
    <message>
        <source>Load default resonances</source>
        <translation>Carregar ressonâncias padrão</translation>
    </message>
    <message>
        <source>Reset Bandwidths</source>
        <translation>Redefinir larguras de banda</translation>
    </message>
    <message>
        <source>Reset Gains</source>
        <translation>Redefinir ganhos</translation>
    </message>
    <message>
        <source>Resonances</source>
        <translation>Ressonâncias</translation>
    </message>
    <message>
        <source>Apply resonances</source>
        <translation>Aplicar ressonâncias</translation>
    </message>
    <message>
        <source>Filter the generated sound through these resonances.</source>
        <translation>Filtrar o som gerado por estas ressonâncias.</translation>
    </message>
    <message>
        <source>Show Vowel Chart</source>
        <translation>Mostrar o diagrama de vogais</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Linha do tempo</translation>
    </message>
    <message>
        <source>Selected:</source>
        <translation>Selecionado:</translation>
    </message>
    <message>
        <source>(5.0 s)</source>
        <translation>(5,0 s)</translation>
    </message>
    <message>
        <source>Transition Smoothness:</source>
        <translation>Suavidade da transição:</translation>
    </message>
    <message>
        <source>How gradually the resonances change from this node to the next.</source>
        <translation>Quão gradualmente as ressonâncias mudam deste nó para o seguinte.</translation>
    </message>
    <message>
        <source>Load Pitch Steps</source>
        <translation>Carregar passos de altura</translation>
    </message>
    <message>
        <source>Show resonance curve</source>
        <translation>Mostrar a curva de ressonância</translation>
    </message>
    <message>
        <source>Show rulers for the resonances on the Frequency Scale; drag them to change the resonances.</source>
        <translation>Mostrar réguas para as ressonâncias na escala de frequência; arraste-as para alterar as ressonâncias.</translation>
    </message>
    <message>
        <source>Manage Resonances</source>
        <translation>Gerenciar ressonâncias</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1s</translation>
    </message>
    <message>
        <source>To use this button, select a stepwise fundamental pitch type.</source>
        <translation>Para usar este botão, selecione um tipo de altura fundamental em passos.</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorSettings</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Taxa de amostragem:</translation>
    </message>
    <message>
        <source>Resonance Intensity Scale</source>
        <translation>Escala de intensidade das ressonâncias</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Topo:</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Faixa:</translation>
    </message>
</context>
<context>
    <name>TrackpadDialog</name>
    <message>
        <source>Zoom the axis you pinch along: horizontal for time, vertical for frequency, diagonal for both.</source>
        <translation>Dar zoom no eixo ao longo do qual você faz a pinça: horizontal para o tempo, vertical para a frequência, diagonal para ambos.</translation>
    </message>
    <message>
        <source>Ignore the pinch direction and zoom the primary axis, like the mouse wheel.</source>
        <translation>Ignorar a direção da pinça e dar zoom no eixo principal, como a roda do mouse.</translation>
    </message>
    <message>
        <source>While pinching or scrolling, show an arrow over the view that names what the gesture changes.</source>
        <translation>Ao fazer pinça ou rolar, mostrar uma seta sobre a vista que indica o que o gesto altera.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Pinch sensitivity: %1%</source>
        <translation>Sensibilidade da pinça: %1%</translation>
    </message>
    <message>
        <source>Zoom the axis you pinch along</source>
        <translation>Zoom no eixo ao longo do qual você faz a pinça</translation>
    </message>
    <message>
        <source>Hold %1 while pinching to zoom the other axis: a horizontal pinch then zooms the vertical axis, and a vertical pinch the horizontal one.</source>
        <translation>Mantenha %1 pressionado ao fazer pinça para dar zoom no outro eixo: uma pinça horizontal dá zoom no eixo vertical, e uma pinça vertical no horizontal.</translation>
    </message>
    <message>
        <source>Zoom primary axis</source>
        <translation>Zoom do eixo principal</translation>
    </message>
    <message>
        <source>Hold %1 while pinching to zoom the other axis: frequency on the spectrogram, intensity on the spectrum.</source>
        <translation>Mantenha %1 pressionado ao fazer pinça para dar zoom no outro eixo: frequência no espectrograma, intensidade no espectro.</translation>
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
        <translation>Pinçar para zoom</translation>
    </message>
    <message>
        <source>Pinch to zoom is turned off in System Settings › Trackpad › Scroll &amp; Zoom, so pinching has no effect here.</source>
        <translation>O zoom com pinça está desativado em Ajustes do Sistema › Trackpad › Rolar e Zoom, então a pinça não tem efeito aqui.</translation>
    </message>
    <message>
        <source>Directional pinch</source>
        <translation>Pinça direcional</translation>
    </message>
    <message>
        <source>distinguish vertical, horizontal, and diagonal pinch</source>
        <translation>distinguir pinça vertical, horizontal e diagonal</translation>
    </message>
    <message>
        <source>Simple pinch</source>
        <translation>Pinça simples</translation>
    </message>
    <message>
        <source>any pinch zooms the primary axis</source>
        <translation>qualquer pinça dá zoom no eixo principal</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Sensibilidade</translation>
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
        <translation>Pinça</translation>
    </message>
    <message>
        <source>(no modifier)</source>
        <translation>(sem modificador)</translation>
    </message>
    <message>
        <source>Zoom the other axis</source>
        <translation>Zoom no outro eixo</translation>
    </message>
    <message>
        <source>Gesture Help</source>
        <translation>Ajuda de gestos</translation>
    </message>
    <message>
        <source>Show help overlay</source>
        <translation>Mostrar ajuda sobreposta</translation>
    </message>
    <message>
        <source>(also on the Help menu)</source>
        <translation>(também no menu Ajuda)</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Restaurar padrões</translation>
    </message>
</context>
<context>
    <name>TrevalonGraphView</name>
    <message>
        <source>The selected file is read-only and cannot be modified.
Please pick a different name.</source>
        <translation>O arquivo selecionado é somente leitura e não pode ser modificado.
Escolha outro nome.</translation>
    </message>
    <message>
        <source>Saving as a Project</source>
        <translation>Salvando como projeto</translation>
    </message>
    <message>
        <source>Your edits are kept in a project, so your original file stays untouched and you can keep editing.</source>
        <translation>Suas edições são mantidas em um projeto, então o arquivo original fica intacto e você pode continuar editando.</translation>
    </message>
    <message>
        <source>To create a finished video file you can share, use the Export Video command.</source>
        <translation>Para criar um arquivo de vídeo finalizado para compartilhar, use o comando Exportar vídeo.</translation>
    </message>
    <message>
        <source>To create a finished audio file you can share, use the Export Audio command.</source>
        <translation>Para criar um arquivo de áudio finalizado para compartilhar, use o comando Exportar áudio.</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Não mostrar novamente</translation>
    </message>
    <message>
        <source>Wav - uncompressed (*.wav)</source>
        <translation>Wav - sem compressão (*.wav)</translation>
    </message>
    <message>
        <source>Flac - lossless compression (*.flac)</source>
        <translation>Flac - compressão sem perdas (*.flac)</translation>
    </message>
    <message>
        <source>MP3 - lossy compression (*.mp3)</source>
        <translation>MP3 - compressão com perdas (*.mp3)</translation>
    </message>
    <message>
        <source>Ogg - lossy compression (*.ogg *.oga)</source>
        <translation>Ogg - compressão com perdas (*.ogg *.oga)</translation>
    </message>
</context>
<context>
    <name>UndoRedoMenu</name>
    <message numerus="yes">
        <source>Redo %n action(s)</source>
        <translation>
            <numerusform>Refazer %n ação</numerusform>
            <numerusform>Refazer %n ações</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undo %n action(s)</source>
        <translation>
            <numerusform>Desfazer %n ação</numerusform>
            <numerusform>Desfazer %n ações</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>You are up to date: no newer version is available.</source>
        <translation>Você está atualizado: não há versão mais recente disponível.</translation>
    </message>
    <message>
        <source>Version %1 is available. Download it now?</source>
        <translation>A versão %1 está disponível. Baixar agora?</translation>
    </message>
</context>
<context>
    <name>UserContentTranslator</name>
    <message>
        <source>01 Sine Wave</source>
        <translation>01 Onda senoidal</translation>
    </message>
    <message>
        <source>02a Sawtooth Wave</source>
        <translation>02a Onda dente de serra</translation>
    </message>
    <message>
        <source>02b Smooth Sawtooth Wave</source>
        <translation>02b Onda dente de serra suavizada</translation>
    </message>
    <message>
        <source>03 Impulse Train</source>
        <translation>03 Trem de impulsos</translation>
    </message>
    <message>
        <source>04 Square Wave</source>
        <translation>04 Onda quadrada</translation>
    </message>
    <message>
        <source>05 Stepped Intensity Scale</source>
        <translation>05 Escala de intensidade em degraus</translation>
    </message>
    <message>
        <source>1 Minimal Toolbar</source>
        <translation>1 Barra de ferramentas mínima</translation>
    </message>
    <message>
        <source>1.Resonance Frequency</source>
        <translation>1ª frequência de ressonância</translation>
    </message>
    <message>
        <source>2 Single Row Toolbar</source>
        <translation>2 Barra de ferramentas de uma linha</translation>
    </message>
    <message>
        <source>2.Resonance Frequency</source>
        <translation>2ª frequência de ressonância</translation>
    </message>
    <message>
        <source>3 Standard Toolbar</source>
        <translation>3 Barra de ferramentas padrão</translation>
    </message>
    <message>
        <source>3.Resonance Frequency</source>
        <translation>3ª frequência de ressonância</translation>
    </message>
    <message>
        <source>4 Full Toolbar</source>
        <translation>4 Barra de ferramentas completa</translation>
    </message>
    <message>
        <source>All Planetary Tones</source>
        <translation>Todos os tons planetários</translation>
    </message>
    <message>
        <source>All harmonics have same intensity, to simulate Vocal Fry</source>
        <translation>Todos os harmônicos têm a mesma intensidade, para simular o vocal fry</translation>
    </message>
    <message>
        <source>All toolbars and buttons shown</source>
        <translation>Todas as barras de ferramentas e botões visíveis</translation>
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
        <translation>Vogais americanas</translation>
    </message>
    <message>
        <source>Analyze non-harmonic sounds with highest frequency accuracy (Ultra-Narrowband)</source>
        <translation>Analisar sons não harmônicos com a máxima precisão de frequência (banda ultraestreita)</translation>
    </message>
    <message>
        <source>Analyze the singing voice with a narrowband spectrum to show the harmonics</source>
        <translation>Analisar a voz cantada com um espectro de banda estreita para mostrar os harmônicos</translation>
    </message>
    <message>
        <source>Apsides Rotation</source>
        <translation>Rotação das apsides</translation>
    </message>
    <message>
        <source>Basic Waveforms</source>
        <translation>Formas de onda básicas</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>Bio-Rhythm Body</source>
        <translation>Biorritmo do corpo</translation>
    </message>
    <message>
        <source>Bio-Rhythm Soul</source>
        <translation>Biorritmo da alma</translation>
    </message>
    <message>
        <source>Black and White</source>
        <translation>Preto e branco</translation>
    </message>
    <message>
        <source>Black on White Background</source>
        <translation>Preto sobre fundo branco</translation>
    </message>
    <message>
        <source>Black on White Background 2</source>
        <translation>Preto sobre fundo branco 2</translation>
    </message>
    <message>
        <source>Blue-Dark Orange</source>
        <translation>Azul-laranja escuro</translation>
    </message>
    <message>
        <source>Blue-Green</source>
        <translation>Azul-verde</translation>
    </message>
    <message>
        <source>Blue-Orange</source>
        <translation>Azul-laranja</translation>
    </message>
    <message>
        <source>Broadband spectrum with very high temporal resolution that emphasizes glottal cycles and formants</source>
        <translation>Espectro de banda larga com altíssima resolução temporal que realça os ciclos glóticos e os formantes</translation>
    </message>
    <message>
        <source>Brown-Blue</source>
        <translation>Marrom-azul</translation>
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
        <translation>Cereja</translation>
    </message>
    <message>
        <source>Chiron</source>
        <translation>Quíron</translation>
    </message>
    <message>
        <source>Continuous tone with slight vibrato</source>
        <translation>Tom contínuo com leve vibrato</translation>
    </message>
    <message>
        <source>Culmination Period</source>
        <translation>Período de culminação</translation>
    </message>
    <message>
        <source>Dark Orange</source>
        <translation>Laranja escuro</translation>
    </message>
    <message>
        <source>Default Settings</source>
        <translation>Configurações padrão</translation>
    </message>
    <message>
        <source>Dolphin</source>
        <translation>Golfinho</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Terra</translation>
    </message>
    <message>
        <source>Earth (OM)</source>
        <translation>Terra (OM)</translation>
    </message>
    <message>
        <source>Earth Tones</source>
        <translation>Tons da Terra</translation>
    </message>
    <message>
        <source>Earth: Platonic Year</source>
        <translation>Terra: ano platônico</translation>
    </message>
    <message>
        <source>Earth: Sideric Day</source>
        <translation>Terra: dia sideral</translation>
    </message>
    <message>
        <source>Earth: Sideric Year (OM)</source>
        <translation>Terra: ano sideral (OM)</translation>
    </message>
    <message>
        <source>Earth: Synodic Day</source>
        <translation>Terra: dia sinódico</translation>
    </message>
    <message>
        <source>Earth: Tropical Year</source>
        <translation>Terra: ano tropical</translation>
    </message>
    <message>
        <source>Empty vowel chart</source>
        <translation>Diagrama de vogais vazio</translation>
    </message>
    <message>
        <source>Eros</source>
        <translation>Eros</translation>
    </message>
    <message>
        <source>Factory Settings</source>
        <translation>Configurações de fábrica</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Feminino</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Fogo</translation>
    </message>
    <message>
        <source>French vowels</source>
        <translation>Vogais francesas</translation>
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
        <translation>Vogais alemãs</translation>
    </message>
    <message>
        <source>Gongs / Singing Bowls</source>
        <translation>Gongos / taças tibetanas</translation>
    </message>
    <message>
        <source>Grey-Blue</source>
        <translation>Cinza-azul</translation>
    </message>
    <message>
        <source>High clarity threshold for analyzing speech</source>
        <translation>Limiar de clareza alto para analisar a fala</translation>
    </message>
    <message>
        <source>Hopi Heart Tone</source>
        <translation>Tom do coração hopi</translation>
    </message>
    <message>
        <source>Hydrogen Gamma</source>
        <translation>Hidrogênio gama</translation>
    </message>
    <message>
        <source>Inferno</source>
        <translation>Inferno</translation>
    </message>
    <message>
        <source>Infinite harmonics with -6 dB per overtone</source>
        <translation>Harmônicos infinitos com -6 dB por harmônico</translation>
    </message>
    <message>
        <source>Infinite harmonics with half intensity per octave</source>
        <translation>Harmônicos infinitos com metade da intensidade por oitava</translation>
    </message>
    <message>
        <source>Italian vowels</source>
        <translation>Vogais italianas</translation>
    </message>
    <message>
        <source>Japanese vowels</source>
        <translation>Vogais japonesas</translation>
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
        <translation>Só os tons da Terra</translation>
    </message>
    <message>
        <source>Just the moon tones</source>
        <translation>Só os tons da Lua</translation>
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
        <translation>Escala de frequência linear e espectro horizontal</translation>
    </message>
    <message>
        <source>Logarithmic frequency scale and vertical spectrum</source>
        <translation>Escala de frequência logarítmica e espectro vertical</translation>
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
        <translation>Tríade maior</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Masculino</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Marte</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Mercúrio</translation>
    </message>
    <message>
        <source>Metonic Cycle</source>
        <translation>Ciclo metônico</translation>
    </message>
    <message>
        <source>Minimal</source>
        <translation>Mínima</translation>
    </message>
    <message>
        <source>Minimalistic toolbar with very few buttons</source>
        <translation>Barra de ferramentas minimalista com pouquíssimos botões</translation>
    </message>
    <message>
        <source>Minor triad (female)</source>
        <translation>Tríade menor (feminina)</translation>
    </message>
    <message>
        <source>Minor triad (male)</source>
        <translation>Tríade menor (masculina)</translation>
    </message>
    <message>
        <source>Moon Knot</source>
        <translation>Nodo lunar</translation>
    </message>
    <message>
        <source>Moon Tones</source>
        <translation>Tons da Lua</translation>
    </message>
    <message>
        <source>Moon: Apsides Rotation</source>
        <translation>Lua: rotação das apsides</translation>
    </message>
    <message>
        <source>Moon: Culmination Period</source>
        <translation>Lua: período de culminação</translation>
    </message>
    <message>
        <source>Moon: Metonic Cycle</source>
        <translation>Lua: ciclo metônico</translation>
    </message>
    <message>
        <source>Moon: Saros Period</source>
        <translation>Lua: período de saros</translation>
    </message>
    <message>
        <source>Moon: Sideric Month</source>
        <translation>Lua: mês sideral</translation>
    </message>
    <message>
        <source>Moon: Synodic Month</source>
        <translation>Lua: mês sinódico</translation>
    </message>
    <message>
        <source>Moving second resonance across harmonic scale</source>
        <translation>Segunda ressonância movendo-se pela escala harmônica</translation>
    </message>
    <message>
        <source>NG-Techn.</source>
        <translation>Técn. NG</translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation>Netuno</translation>
    </message>
    <message>
        <source>OneLine</source>
        <translation>Uma linha</translation>
    </message>
    <message>
        <source>Overtones</source>
        <translation>Harmônicos</translation>
    </message>
    <message>
        <source>Planetary Tones</source>
        <translation>Tons planetários</translation>
    </message>
    <message>
        <source>Planetary Tones (extended)</source>
        <translation>Tons planetários (ampliado)</translation>
    </message>
    <message>
        <source>Plasma</source>
        <translation>Plasma</translation>
    </message>
    <message>
        <source>Platonic Year</source>
        <translation>Ano platônico</translation>
    </message>
    <message>
        <source>Pluto</source>
        <translation>Plutão</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Predefinições</translation>
    </message>
    <message>
        <source>Quickstart</source>
        <translation>Início rápido</translation>
    </message>
    <message>
        <source>Quickstart Toolbar</source>
        <translation>Barra de ferramentas de início rápido</translation>
    </message>
    <message>
        <source>Rainbow</source>
        <translation>Arco-íris</translation>
    </message>
    <message>
        <source>Rainbow2</source>
        <translation>Arco-íris2</translation>
    </message>
    <message>
        <source>Reduced toolbar that fits in one row of buttons</source>
        <translation>Barra de ferramentas reduzida que cabe em uma linha de botões</translation>
    </message>
    <message>
        <source>Reset everything to standard settings</source>
        <translation>Redefinir tudo para as configurações padrão</translation>
    </message>
    <message>
        <source>SATB</source>
        <translation>SATB</translation>
    </message>
    <message>
        <source>SATB vocal ranges</source>
        <translation>Tessituras SATB</translation>
    </message>
    <message>
        <source>SATB vocal ranges and singable overtones</source>
        <translation>Tessituras SATB e harmônicos cantáveis</translation>
    </message>
    <message>
        <source>SATB vocal ranges and singable overtones by technique</source>
        <translation>Tessituras SATB e harmônicos cantáveis por técnica</translation>
    </message>
    <message>
        <source>SATB vocal ranges, resonance frequencies and singable overtones</source>
        <translation>Tessituras SATB, frequências de ressonância e harmônicos cantáveis</translation>
    </message>
    <message>
        <source>SATB vocal ranges, resonance frequencies and singer&apos;s formant</source>
        <translation>Tessituras SATB, frequências de ressonância e formante do cantor</translation>
    </message>
    <message>
        <source>SATB+Overtones by Technique</source>
        <translation>SATB+harmônicos por técnica</translation>
    </message>
    <message>
        <source>SATB+Resonances</source>
        <translation>SATB+ressonâncias</translation>
    </message>
    <message>
        <source>SATB+Resonances+Overtones</source>
        <translation>SATB+ressonâncias+harmônicos</translation>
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
        <translation>Escala com 6 dB de aumento de intensidade por passo</translation>
    </message>
    <message>
        <source>Schumann Resonance</source>
        <translation>Ressonância de Schumann</translation>
    </message>
    <message>
        <source>Settings for the Quickstart Tutorial</source>
        <translation>Configurações para o tutorial de início rápido</translation>
    </message>
    <message>
        <source>Sideric Day</source>
        <translation>Dia sideral</translation>
    </message>
    <message>
        <source>Sideric Month</source>
        <translation>Mês sideral</translation>
    </message>
    <message>
        <source>Sideric Year</source>
        <translation>Ano sideral</translation>
    </message>
    <message>
        <source>Sinebow</source>
        <translation>Sinebow</translation>
    </message>
    <message>
        <source>Singable Overtones</source>
        <translation>Harmônicos cantáveis</translation>
    </message>
    <message>
        <source>Singer&apos;s Formant</source>
        <translation>Formante do cantor</translation>
    </message>
    <message>
        <source>Singing</source>
        <translation>Canto</translation>
    </message>
    <message>
        <source>Singing - Narrowband</source>
        <translation>Canto - banda estreita</translation>
    </message>
    <message>
        <source>Singing Voice Ranges</source>
        <translation>Tessituras da voz cantada</translation>
    </message>
    <message>
        <source>Single sine wave with no harmonics</source>
        <translation>Uma única onda senoidal sem harmônicos</translation>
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
        <translation>Extensões da voz falada</translation>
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
        <translation>Fala</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Standard Frequency Range</source>
        <translation>Faixa de frequências padrão</translation>
    </message>
    <message>
        <source>Standard Time Zoom</source>
        <translation>Zoom de tempo padrão</translation>
    </message>
    <message>
        <source>Standard Toolbar, Window Layout, and Analyzer Settings</source>
        <translation>Barra de ferramentas, layout das janelas e configurações do analisador padrão</translation>
    </message>
    <message>
        <source>Steady tone</source>
        <translation>Tom sustentado</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Swedish vowels</source>
        <translation>Vogais suecas</translation>
    </message>
    <message>
        <source>Synodic Day</source>
        <translation>Dia sinódico</translation>
    </message>
    <message>
        <source>Synodic Month</source>
        <translation>Mês sinódico</translation>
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
        <translation>Ondas teta</translation>
    </message>
    <message>
        <source>Toolbar with most common buttons. Uses two rows.</source>
        <translation>Barra de ferramentas com os botões mais comuns. Usa duas linhas.</translation>
    </message>
    <message>
        <source>Tropical Year</source>
        <translation>Ano tropical</translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation>Urano</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Vênus</translation>
    </message>
    <message>
        <source>Viridis</source>
        <translation>Viridis</translation>
    </message>
    <message>
        <source>Visible time range of 10.0 seconds</source>
        <translation>Intervalo de tempo visível de 10,0 segundos</translation>
    </message>
    <message>
        <source>Tonaspect</source>
        <translation>Tonaspect</translation>
    </message>
    <message>
        <source>Tonaspect Lin Layout</source>
        <translation>Tonaspect layout lin</translation>
    </message>
    <message>
        <source>Tonaspect Log Layout</source>
        <translation>Tonaspect layout log</translation>
    </message>
    <message>
        <source>Tonaspect Video</source>
        <translation>Tonaspect Video</translation>
    </message>
    <message>
        <source>Voice - Broadband</source>
        <translation>Voz - banda larga</translation>
    </message>
    <message>
        <source>Vowel Sequence</source>
        <translation>Sequência de vogais</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Água</translation>
    </message>
    <message>
        <source>White Background</source>
        <translation>Fundo branco</translation>
    </message>
    <message>
        <source>Window Layouts</source>
        <translation>Layouts das janelas</translation>
    </message>
    <message>
        <source>You - Oui</source>
        <translation>You - Oui</translation>
    </message>
    <message>
        <source>ascending scale with continuous pitch</source>
        <translation>escala ascendente com altura contínua</translation>
    </message>
    <message>
        <source>de - female</source>
        <translation>de - feminino</translation>
    </message>
    <message>
        <source>de - male</source>
        <translation>de - masculino</translation>
    </message>
    <message>
        <source>evenly spaced articulatory IPA symbols</source>
        <translation>símbolos IPA articulatórios igualmente espaçados</translation>
    </message>
    <message>
        <source>ja - female</source>
        <translation>ja - feminino</translation>
    </message>
    <message>
        <source>no vowels</source>
        <translation>sem vogais</translation>
    </message>
    <message>
        <source>singing major triad</source>
        <translation>tríade maior cantada</translation>
    </message>
    <message>
        <source>singing minor triad with a female voice</source>
        <translation>tríade menor cantada com voz feminina</translation>
    </message>
    <message>
        <source>singing minor triad with a male voice</source>
        <translation>tríade menor cantada com voz masculina</translation>
    </message>
    <message>
        <source>singing vowels with vibrato</source>
        <translation>vogais cantadas com vibrato</translation>
    </message>
    <message>
        <source>us - children</source>
        <translation>us - crianças</translation>
    </message>
    <message>
        <source>us - female</source>
        <translation>us - feminino</translation>
    </message>
    <message>
        <source>us - male</source>
        <translation>us - masculino</translation>
    </message>
    <message>
        <source>after Bellaune-Tormis</source>
        <translation>segundo Bellaune-Tormis</translation>
    </message>
    <message>
        <source>after Brenkel</source>
        <translation>segundo Brenkel</translation>
    </message>
    <message>
        <source>after Carvey</source>
        <translation>segundo Carvey</translation>
    </message>
    <message>
        <source>after Duclerc</source>
        <translation>segundo Duclerc</translation>
    </message>
    <message>
        <source>after Ekvall</source>
        <translation>segundo Ekvall</translation>
    </message>
    <message>
        <source>after Lam Quoc Vien</source>
        <translation>segundo Lam Quoc Vien</translation>
    </message>
    <message>
        <source>after Ludmoss</source>
        <translation>segundo Ludmoss</translation>
    </message>
    <message>
        <source>after Olvando Vardello</source>
        <translation>segundo Olvando Vardello</translation>
    </message>
    <message>
        <source>after Prestbury</source>
        <translation>segundo Prestbury</translation>
    </message>
    <message>
        <source>after Quennford 1995</source>
        <translation>segundo Quennford 1995</translation>
    </message>
    <message>
        <source>after Sayuna Morikane</source>
        <translation>segundo Sayuna Morikane</translation>
    </message>
    <message>
        <source>after Wardelhof/Kranstedt</source>
        <translation>segundo Wardelhof/Kranstedt</translation>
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
        <translation>Tons dos períodos orbitais dos planetas elevados por oitavas até a faixa audível, segundo as tabelas publicadas de tons planetários</translation>
    </message>
    <message>
        <source>All planetary, earth and moon tones, after the published tables of planetary tones</source>
        <translation>Todos os tons planetários, da Terra e da Lua, segundo as tabelas publicadas de tons planetários</translation>
    </message>
    <message>
        <source>All planetary tones, some of them taken from other sources</source>
        <translation>Todos os tons planetários, alguns deles retirados de outras fontes</translation>
    </message>
    <message>
        <source>Mean speaking voice ranges of adult men and women, as given in the published phonetics literature</source>
        <translation>Extensões médias da voz falada de homens e mulheres adultos, conforme a literatura fonética publicada</translation>
    </message>
</context>
<context>
    <name>VibratoSettingsDialog</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Vibrato view</source>
        <translation>Vista do vibrato</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Taxa</translation>
    </message>
    <message>
        <source>Extent</source>
        <translation>Extensão</translation>
    </message>
    <message>
        <source>from:</source>
        <translation>de:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>até:</translation>
    </message>
    <message>
        <source>Show mean pitch</source>
        <translation>Mostrar altura média</translation>
    </message>
    <message>
        <source>Show individual cycles</source>
        <translation>Mostrar ciclos individuais</translation>
    </message>
    <message>
        <source>Highlight current cycle</source>
        <translation>Destacar o ciclo atual</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Restaurar padrões</translation>
    </message>
    <message>
        <source>&lt;b&gt;Vibrato view&lt;/b&gt;&lt;br/&gt;Show the Vibrato view: vibrato rate and extent.</source>
        <translation>&lt;b&gt;Vista do vibrato&lt;/b&gt;&lt;br/&gt;Mostrar a vista do vibrato: taxa e extensão do vibrato.</translation>
    </message>
    <message>
        <source>Show the vibrato rate.</source>
        <translation>Mostrar a taxa do vibrato.</translation>
    </message>
    <message>
        <source>Show the vibrato extent.</source>
        <translation>Mostrar a extensão do vibrato.</translation>
    </message>
    <message>
        <source>Show the mean fundamental frequency over time.</source>
        <translation>Mostrar a frequência fundamental média ao longo do tempo.</translation>
    </message>
    <message>
        <source>Mark each vibrato cycle with a line on the Spectrogram and the Vibrato view.</source>
        <translation>Marcar cada ciclo de vibrato com uma linha no espectrograma e na vista do vibrato.</translation>
    </message>
    <message>
        <source>Highlight the cycle shown in the Statistics panel when it lists individual cycles.</source>
        <translation>Destacar o ciclo mostrado no painel de estatísticas quando ele lista os ciclos individuais.</translation>
    </message>
    <message>
        <source>Lower bound of the vibrato-rate axis on the Vibrato view, in Hz.</source>
        <translation>Limite inferior do eixo de taxa do vibrato na vista do vibrato, em Hz.</translation>
    </message>
    <message>
        <source>Upper bound of the vibrato-rate axis on the Vibrato view, in Hz.</source>
        <translation>Limite superior do eixo de taxa do vibrato na vista do vibrato, em Hz.</translation>
    </message>
    <message>
        <source>Lower bound of the vibrato-extent axis on the Vibrato view, in cents.</source>
        <translation>Limite inferior do eixo de extensão do vibrato na vista do vibrato, em cents.</translation>
    </message>
    <message>
        <source>Upper bound of the vibrato-extent axis on the Vibrato view, in cents.</source>
        <translation>Limite superior do eixo de extensão do vibrato na vista do vibrato, em cents.</translation>
    </message>
    <message>
        <source>Sliding time window used to estimate the mean pitch around each vibrato cycle.</source>
        <translation>Janela de tempo deslizante usada para estimar a altura média em torno de cada ciclo de vibrato.</translation>
    </message>
    <message>
        <source>Shortest cycle duration considered a vibrato cycle. Faster oscillations are ignored.</source>
        <translation>Menor duração de ciclo considerada um ciclo de vibrato. Oscilações mais rápidas são ignoradas.</translation>
    </message>
    <message>
        <source>Minimum vibrato extent (in cents) required for a cycle to be detected.</source>
        <translation>Extensão mínima do vibrato (em cents) necessária para que um ciclo seja detectado.</translation>
    </message>
    <message>
        <source>Maximum allowed change in mean pitch between consecutive cycles. Larger jumps break the vibrato into separate segments.</source>
        <translation>Variação máxima permitida da altura média entre ciclos consecutivos. Saltos maiores dividem o vibrato em segmentos separados.</translation>
    </message>
    <message>
        <source>Vibrato analysis steps per second. Higher is finer but needs more processing.</source>
        <translation>Passos de análise do vibrato por segundo. Mais alto é mais fino, mas exige mais processamento.</translation>
    </message>
    <message>
        <source>Mean Interval:</source>
        <translation>Intervalo médio:</translation>
    </message>
    <message>
        <source>Min. Period:</source>
        <translation>Período mín.:</translation>
    </message>
    <message>
        <source>Min. Extent:</source>
        <translation>Extensão mín.:</translation>
    </message>
    <message>
        <source>Max. Mean Step:</source>
        <translation>Passo médio máx.:</translation>
    </message>
    <message>
        <source>Time Resolution:</source>
        <translation>Resolução temporal:</translation>
    </message>
</context>
<context>
    <name>VideoControlBar</name>
    <message>
        <source>starts at %1</source>
        <translation>começa em %1</translation>
    </message>
</context>
<context>
    <name>VideoControlsModel</name>
    <message>
        <source>Video options</source>
        <translation>Opções de vídeo</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Velocidade de reprodução</translation>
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
        <translation>Sobreposição flutuante (canto superior direito)</translation>
    </message>
    <message>
        <source>Right column</source>
        <translation>Coluna da direita</translation>
    </message>
    <message>
        <source>Full-width band on top</source>
        <translation>Faixa de largura total no topo</translation>
    </message>
    <message>
        <source>Above spectrum, right of waveform</source>
        <translation>Acima do espectro, à direita da forma de onda</translation>
    </message>
    <message>
        <source>Right of the timeline</source>
        <translation>À direita da linha do tempo</translation>
    </message>
    <message>
        <source>Maximized (video only)</source>
        <translation>Maximizado (somente vídeo)</translation>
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
        <translation>Pré-visualização ao vivo da câmera selecionada.</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Recording:</source>
        <translation>Gravação:</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Gravar vídeo</translation>
    </message>
    <message>
        <source>Record video from the camera together with the audio.</source>
        <translation>Gravar vídeo da câmera junto com o áudio.</translation>
    </message>
    <message>
        <source>Video Input Device:</source>
        <translation>Dispositivo de entrada de vídeo:</translation>
    </message>
    <message>
        <source>Camera for recording and the live preview.</source>
        <translation>Câmera para gravação e pré-visualização ao vivo.</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Configurações…</translation>
    </message>
    <message>
        <source>Adjust the camera&apos;s exposure, focus and white balance.</source>
        <translation>Ajustar a exposição, o foco e o balanço de branco da câmera.</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Resolução:</translation>
    </message>
    <message>
        <source>Resolution and frame rate of the camera.</source>
        <translation>Resolução e taxa de quadros da câmera.</translation>
    </message>
    <message>
        <source>Defaults for New Recordings</source>
        <translation>Padrões para novas gravações</translation>
    </message>
    <message>
        <source>Camera orientation for new takes. To change the open video, use its context menu.</source>
        <translation>Orientação da câmera para novas tomadas. Para alterar o vídeo aberto, use o menu de contexto dele.</translation>
    </message>
    <message>
        <source>Rotation:</source>
        <translation>Rotação:</translation>
    </message>
    <message>
        <source>Mirror camera image</source>
        <translation>Espelhar a imagem da câmera</translation>
    </message>
    <message>
        <source>Show the camera picture mirrored, so you can watch yourself as in a mirror. The recorded file keeps the true image.</source>
        <translation>Mostrar a imagem da câmera espelhada, para você se ver como num espelho. O arquivo gravado mantém a imagem real.</translation>
    </message>
    <message>
        <source>View Placement:</source>
        <translation>Posição da vista:</translation>
    </message>
    <message>
        <source>Where the video view appears relative to the analysis views.</source>
        <translation>Onde a vista de vídeo aparece em relação às vistas de análise.</translation>
    </message>
    <message>
        <source>No camera is selected.</source>
        <translation>Nenhuma câmera selecionada.</translation>
    </message>
    <message>
        <source>The selected camera does not expose any adjustable settings through the system.</source>
        <translation>A câmera selecionada não oferece nenhuma configuração ajustável pelo sistema.</translation>
    </message>
    <message>
        <source>Access to the camera was denied. To use the video features, allow camera access for this application in your system&apos;s privacy settings.</source>
        <translation>O acesso à câmera foi negado. Para usar os recursos de vídeo, permita o acesso à câmera para este aplicativo nas configurações de privacidade do sistema.</translation>
    </message>
</context>
<context>
    <name>VideoViewRhi</name>
    <message>
        <source>Video View

Open a video file or record a new video to show video content here.</source>
        <translation>Vista de vídeo

Abra um arquivo de vídeo ou grave um novo vídeo para mostrar conteúdo de vídeo aqui.</translation>
    </message>
</context>
<context>
    <name>ViewVideoExporter</name>
    <message>
        <source>Exporting view as video</source>
        <translation>Exportando a vista como vídeo</translation>
    </message>
</context>
<context>
    <name>VowelChartPanel</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Rename / Copy</source>
        <translation>Renomear / copiar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Somente leitura</translation>
    </message>
</context>
<context>
    <name>WaveViewBase</name>
    <message>
        <source>Listen to and analyze this channel</source>
        <translation>Ouvir e analisar este canal</translation>
    </message>
    <message>
        <source>Listen to and analyze this track</source>
        <translation>Ouvir e analisar esta faixa</translation>
    </message>
    <message>
        <source>Listen to this channel alone</source>
        <translation>Ouvir somente este canal</translation>
    </message>
    <message>
        <source>Listen to this track alone</source>
        <translation>Ouvir somente esta faixa</translation>
    </message>
    <message>
        <source>Hide this track</source>
        <translation>Ocultar esta faixa</translation>
    </message>
    <message>
        <source>Show all hidden tracks</source>
        <translation>Mostrar todas as faixas ocultas</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Mais opções</translation>
    </message>
</context>
<context>
    <name>WaveformSettingsPage</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Forma de onda</translation>
    </message>
    <message>
        <source>Time Scale</source>
        <translation>Escala de tempo</translation>
    </message>
    <message>
        <source>Video Filmstrip</source>
        <translation>Tira de quadros do vídeo</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Linha do tempo</translation>
    </message>
    <message>
        <source>Amplitude Scale</source>
        <translation>Escala de amplitude</translation>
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
        <translation>&lt;b&gt;Forma de onda&lt;/b&gt;&lt;br/&gt;Mostrar a forma de onda para o intervalo de tempo do espectrograma.</translation>
    </message>
    <message>
        <source>Show the time scale below the Waveform (View &gt; Secondary Time Scales, shared with the EGG and Vibrato views).</source>
        <translation>Mostrar a escala de tempo abaixo da forma de onda (Exibir &gt; Escalas de tempo secundárias, compartilhada com as vistas do EGG e do vibrato).</translation>
    </message>
    <message>
        <source>Show the frames of the video as small pictures between the Waveform and its time scale.</source>
        <translation>Mostrar os quadros do vídeo como miniaturas entre a forma de onda e sua escala de tempo.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Timeline&lt;/b&gt;&lt;br/&gt;Show the Timeline, an overview of the whole recording.</source>
        <translation>&lt;b&gt;Linha do tempo&lt;/b&gt;&lt;br/&gt;Mostrar a linha do tempo, uma visão geral da gravação inteira.</translation>
    </message>
    <message>
        <source>Show the amplitude scale to the left of the Timeline.</source>
        <translation>Mostrar a escala de amplitude à esquerda da linha do tempo.</translation>
    </message>
    <message>
        <source>Show the time scale of the Timeline (View &gt; Timeline Time Scale).</source>
        <translation>Mostrar a escala de tempo da linha do tempo (Exibir &gt; Escala de tempo da linha do tempo).</translation>
    </message>
    <message>
        <source>Show the frames of the video as small pictures between the Timeline and its time scale.</source>
        <translation>Mostrar os quadros do vídeo como miniaturas entre a linha do tempo e sua escala de tempo.</translation>
    </message>
    <message>
        <source>Amplitude on a linear scale. Quiet passages stay visible.</source>
        <translation>Amplitude em escala linear. Passagens fracas continuam visíveis.</translation>
    </message>
    <message>
        <source>Intensity in decibels, closer to how loud it sounds.</source>
        <translation>Intensidade em decibéis, mais próxima do volume percebido.</translation>
    </message>
    <message>
        <source>Draws the waveform above and below a center line.</source>
        <translation>Desenha a forma de onda acima e abaixo de uma linha central.</translation>
    </message>
    <message>
        <source>Draw the waveform upward from the bottom edge, using the full height.</source>
        <translation>Desenhar a forma de onda para cima a partir da borda inferior, usando toda a altura.</translation>
    </message>
    <message>
        <source>Show both channels of a stereo file together, in one lane.</source>
        <translation>Mostrar juntos os dois canais de um arquivo estéreo, em uma única raia.</translation>
    </message>
    <message>
        <source>Show the left and the right channel in separate lanes.</source>
        <translation>Mostrar os canais esquerdo e direito em raias separadas.</translation>
    </message>
    <message>
        <source>Symmetric Layout + Linear Amplitude</source>
        <translation>Layout simétrico + amplitude linear</translation>
    </message>
    <message>
        <source>Symmetric Layout + Decibel Amplitude</source>
        <translation>Layout simétrico + amplitude em decibéis</translation>
    </message>
    <message>
        <source>Skyline Layout + Linear Amplitude</source>
        <translation>Layout em perfil + amplitude linear</translation>
    </message>
    <message>
        <source>Skyline Layout + Decibel Amplitude</source>
        <translation>Layout em perfil + amplitude em decibéis</translation>
    </message>
    <message>
        <source>Waveform Layout</source>
        <translation>Layout da forma de onda</translation>
    </message>
    <message>
        <source>Applies to the Waveform and the Timeline.</source>
        <translation>Aplica-se à forma de onda e à linha do tempo.</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Decibel</source>
        <translation>Decibéis</translation>
    </message>
    <message>
        <source>Stereo Channels</source>
        <translation>Canais estéreo</translation>
    </message>
    <message>
        <source>Applies to files with two channels.</source>
        <translation>Aplica-se a arquivos com dois canais.</translation>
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
        <translation>Bem-vindo ao &lt;b&gt;APPNAME&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Choose a window layout. You can change it later under &lt;b&gt;Help &gt; Select Window Layout&lt;/b&gt;.</source>
        <translation>Escolha um layout de janelas. Você pode alterá-lo depois em &lt;b&gt;Ajuda &gt; Selecionar layout das janelas&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Log Layout&lt;/b&gt;&lt;br/&gt;• Logarithmic Frequency Scale&lt;br/&gt;• Spectrogram and Spectrum have same orientation&lt;br/&gt;• Show musical staff, piano, and fundamental pitch line</source>
        <translation>&lt;b&gt;Layout log&lt;/b&gt;&lt;br/&gt;• Escala de frequência logarítmica&lt;br/&gt;• Espectrograma e espectro têm a mesma orientação&lt;br/&gt;• Mostrar pauta, piano e linha de altura fundamental</translation>
    </message>
    <message>
        <source>&lt;b&gt;Lin Layout&lt;/b&gt;&lt;br/&gt;• Linear Frequency Scale&lt;br/&gt;• Spectrogram and Spectrum have different orientations&lt;br/&gt;• Hide staff, piano, and fundamental pitch</source>
        <translation>&lt;b&gt;Layout lin&lt;/b&gt;&lt;br/&gt;• Escala de frequência linear&lt;br/&gt;• Espectrograma e espectro têm orientações diferentes&lt;br/&gt;• Ocultar pauta, piano e altura fundamental</translation>
    </message>
</context>
<context>
    <name>WindowCapture</name>
    <message>
        <source>Failed to create target directory.</source>
        <translation>Não foi possível criar a pasta de destino.</translation>
    </message>
    <message>
        <source>Error creating: %1</source>
        <translation>Erro ao criar: %1</translation>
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
        <translation>Vista da pauta</translation>
    </message>
    <message>
        <source>Time Scale</source>
        <translation>Escala de tempo</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Linha do tempo</translation>
    </message>
    <message>
        <source>WaveViewScale</source>
        <translation>WaveViewScale</translation>
    </message>
    <message>
        <source>Intensity Scale</source>
        <translation>Escala de intensidade</translation>
    </message>
    <message>
        <source>Frequency Scale</source>
        <translation>Escala de frequência</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Forma de onda</translation>
    </message>
    <message>
        <source>Entire Analyzer Area</source>
        <translation>Área inteira do analisador</translation>
    </message>
    <message>
        <source>ToolBar</source>
        <translation>Barra de ferramentas</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>Barra de status</translation>
    </message>
    <message>
        <source>Amplitude Scale</source>
        <translation>Escala de amplitude</translation>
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
        <translation>Histórico do EGG</translation>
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
        <translation>Diagrama de vogais</translation>
    </message>
    <message>
        <source>Color Legend</source>
        <translation>Legenda de cores</translation>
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
        <translation>começa em %1</translation>
    </message>
    <message>
        <source>Graphics initialization failed.

Click on Help &gt; Send Support Request to contact us.</source>
        <translation>Falha na inicialização dos gráficos.

Clique em Ajuda &gt; Enviar solicitação de suporte para entrar em contato conosco.</translation>
    </message>
    <message>
        <source>Left Channel</source>
        <translation>Canal esquerdo</translation>
    </message>
    <message>
        <source>Right Channel</source>
        <translation>Canal direito</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Áudio</translation>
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
