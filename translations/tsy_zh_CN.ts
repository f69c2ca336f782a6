<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About %1</source>
        <translation>关于 %1</translation>
    </message>
    <message>
        <source>Developed by</source>
        <translation>开发者</translation>
    </message>
    <message>
        <source>Conception and Design</source>
        <translation>构思与设计</translation>
    </message>
    <message>
        <source>Translations</source>
        <translation>翻译</translation>
    </message>
    <message>
        <source>Software Development &amp;amp; Testing</source>
        <translation>软件开发与测试</translation>
    </message>
    <message>
        <source>Libraries and Modules</source>
        <translation>库与模块</translation>
    </message>
    <message>
        <source>License terms</source>
        <translation>许可条款</translation>
    </message>
    <message>
        <source>View our license terms</source>
        <translation>查看我们的许可条款</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>发行说明</translation>
    </message>
    <message>
        <source>Third-party licenses</source>
        <translation>第三方许可</translation>
    </message>
    <message>
        <source>Open the license texts of the third-party software</source>
        <translation>打开第三方软件的许可文本</translation>
    </message>
</context>
<context>
    <name>AmbitusViewSchemaController</name>
    <message>
        <source>Transparency: %1%</source>
        <translation>透明度：%1%</translation>
    </message>
</context>
<context>
    <name>AnalyzerInputOptionsDialog</name>
    <message>
        <source>&lt;b&gt;Frequency Resolution = Analyzer Accuracy&lt;/b&gt;&lt;br/&gt;Smallest difference in Hz the analyzer can distinguish.&lt;br/&gt;&lt;b&gt;Caution:&lt;/b&gt; A finer resolution needs more processing power.</source>
        <translation>&lt;b&gt;频率分辨率 = 分析精度&lt;/b&gt;&lt;br/&gt;分析器能区分的最小频率差 (Hz)。&lt;br/&gt;&lt;b&gt;注意：&lt;/b&gt;分辨率越细，所需的处理能力越多。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Spectrum Frequency Resolution&lt;/b&gt;&lt;br/&gt;The spectrum can use a finer frequency resolution than the spectrogram, for precise measurements at little extra cost.</source>
        <translation>&lt;b&gt;频谱频率分辨率&lt;/b&gt;&lt;br/&gt;频谱可以使用比语谱图更细的频率分辨率，只需少量额外开销即可精确测量。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Time Window Format&lt;/b&gt;&lt;br/&gt;How the spectrum time window is entered: as updates per second, milliseconds, or the maximum duration for the selected frequency resolution.</source>
        <translation>&lt;b&gt;时间窗格式&lt;/b&gt;&lt;br/&gt;频谱时间窗的输入方式：每秒更新次数、毫秒，或所选频率分辨率下的最大时长。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Spectrum Time Window Value&lt;/b&gt;&lt;br/&gt;The time window each spectrum is calculated from. More updates per second give finer time resolution but coarser frequency resolution.</source>
        <translation>&lt;b&gt;频谱时间窗数值&lt;/b&gt;&lt;br/&gt;计算每个频谱所用的时间窗。每秒更新次数越多，时间分辨率越细，但频率分辨率越粗。</translation>
    </message>
    <message>
        <source>Use the same time window for the spectrogram and the spectrum. Uncheck to set the spectrum window separately.</source>
        <translation>语谱图和频谱使用相同的时间窗。取消勾选可单独设置频谱的时间窗。</translation>
    </message>
    <message>
        <source>Applied to each buffer to reduce frequency leakage.</source>
        <translation>应用于每个缓冲区以减少频谱泄漏。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Spectrum Averaging Duration&lt;/b&gt;&lt;br/&gt;The spectrum is averaged over this sliding time window during recording and playback to reduce flickering. Shorter durations react faster, longer ones are more stable.</source>
        <translation>&lt;b&gt;频谱平均时长&lt;/b&gt;&lt;br/&gt;录音和播放时，频谱在此滑动时间窗内取平均以减少闪烁。时长越短反应越快，越长越稳定。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Long-Term Average Spectrum Overlap&lt;/b&gt;&lt;br/&gt;Spectra per second from which the average spectrum of the selected time range is calculated.</source>
        <translation>&lt;b&gt;长时平均频谱重叠&lt;/b&gt;&lt;br/&gt;计算所选时间范围平均频谱所用的每秒频谱数。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Pitch Detection Time Window&lt;/b&gt;&lt;br/&gt;The window length in samples, with the lowest detectable pitch. Longer windows detect lower pitches but react more slowly.</source>
        <translation>&lt;b&gt;音高检测时间窗&lt;/b&gt;&lt;br/&gt;以采样点计的窗长，以及可检测的最低音高。窗越长可检测的音高越低，但反应越慢。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Lowest Frequency&lt;/b&gt;&lt;br/&gt;Pitch detection ignores frequencies below this value.</source>
        <translation>&lt;b&gt;最低频率&lt;/b&gt;&lt;br/&gt;音高检测忽略低于此值的频率。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Highest Frequency&lt;/b&gt;&lt;br/&gt;Pitch detection ignores frequencies above this value.</source>
        <translation>&lt;b&gt;最高频率&lt;/b&gt;&lt;br/&gt;音高检测忽略高于此值的频率。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Minimum Clarity Threshold&lt;/b&gt;&lt;br/&gt;Accept a detected pitch only above this clarity. Higher values give fewer but more reliable results.</source>
        <translation>&lt;b&gt;最低清晰度阈值&lt;/b&gt;&lt;br/&gt;仅当清晰度高于此值时才采用检测到的音高。值越高，结果越少但越可靠。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Minimum Intensity Threshold&lt;/b&gt;&lt;br/&gt;Detect a pitch only above this level, in dB, to ignore weak signals and background noise.</source>
        <translation>&lt;b&gt;最低强度阈值&lt;/b&gt;&lt;br/&gt;仅在高于此电平 (dB) 时检测音高，以忽略微弱信号和背景噪声。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Prefer Harmonic Fundamental&lt;/b&gt;&lt;br/&gt;Detect the fundamental of harmonic sounds rather than their loudest harmonic.</source>
        <translation>&lt;b&gt;优先谐波基频&lt;/b&gt;&lt;br/&gt;对谐波声音检测其基频，而不是最响的谐波。</translation>
    </message>
    <message>
        <source>Manage Profile</source>
        <translation>管理配置文件</translation>
    </message>
    <message>
        <source>&lt;b&gt;Profile Selection&lt;/b&gt;&lt;br/&gt;Predefined or user-defined profiles with settings for a purpose, such as singing, speech or non-harmonic instruments.</source>
        <translation>&lt;b&gt;配置文件选择&lt;/b&gt;&lt;br/&gt;预定义或用户定义的配置文件，包含针对特定用途的设置，例如歌唱、言语或非谐波乐器。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Manage Profiles&lt;/b&gt;&lt;br/&gt;Reload, save, rename, or delete user-defined profiles.</source>
        <translation>&lt;b&gt;管理配置文件&lt;/b&gt;&lt;br/&gt;重新加载、保存、重命名或删除用户定义的配置文件。</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>重新加载</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Updates per Second</source>
        <translation>每秒更新次数</translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>毫秒</translation>
    </message>
    <message>
        <source>Maximum Frequency Resolution</source>
        <translation>最大频率分辨率</translation>
    </message>
    <message>
        <source>min</source>
        <translation>最低</translation>
    </message>
</context>
<context>
    <name>AnalyzerInputOptionsForm</name>
    <message>
        <source>Analyzer Settings</source>
        <translation>分析器设置</translation>
    </message>
    <message>
        <source>Spectral Analysis</source>
        <translation>频谱分析</translation>
    </message>
    <message>
        <source>(8192 points per transform)</source>
        <translation>(每次变换 8192 点)</translation>
    </message>
    <message>
        <source>Spectrogram Resolution:</source>
        <translation>语谱图分辨率：</translation>
    </message>
    <message>
        <source>Spectrum Resolution:</source>
        <translation>频谱分辨率：</translation>
    </message>
    <message>
        <source>Spectrogram</source>
        <translation>语谱图</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>频谱</translation>
    </message>
    <message>
        <source>FFT Time Window:</source>
        <translation>FFT 时间窗：</translation>
    </message>
    <message>
        <source>Link time windows</source>
        <translation>关联时间窗</translation>
    </message>
    <message>
        <source>Updates / second (83 ms, 3680 samples)</source>
        <translation>次更新/秒 (83 ms，3680 个采样点)</translation>
    </message>
    <message>
        <source>FFT-Window Function:</source>
        <translation>FFT 窗函数：</translation>
    </message>
    <message>
        <source>LTAS Overlap:</source>
        <translation>LTAS 重叠：</translation>
    </message>
    <message>
        <source>Spectrum Averaging:</source>
        <translation>频谱平均：</translation>
    </message>
    <message>
        <source>Pitch Detection</source>
        <translation>音高检测</translation>
    </message>
    <message>
        <source>updates / second</source>
        <translation>次更新/秒</translation>
    </message>
    <message>
        <source>Pitch Detection Time Window:</source>
        <translation>音高检测时间窗：</translation>
    </message>
    <message>
        <source>Frequency range to detect:</source>
        <translation>检测频率范围：</translation>
    </message>
    <message>
        <source>to</source>
        <translation>至</translation>
    </message>
    <message>
        <source>Minimum Clarity:</source>
        <translation>最低清晰度：</translation>
    </message>
    <message>
        <source>Minimum Intensity:</source>
        <translation>最低强度：</translation>
    </message>
    <message>
        <source>Prefer harmonic fundamental</source>
        <translation>优先谐波基频</translation>
    </message>
</context>
<context>
    <name>AnalyzerOutputOptionsDialog</name>
    <message>
        <source>&lt;b&gt;Long-Term View&lt;/b&gt;&lt;br/&gt;Show the Long-Term View: spectrogram and pitch.</source>
        <translation>&lt;b&gt;长时视图&lt;/b&gt;&lt;br/&gt;显示长时视图：语谱图和音高。</translation>
    </message>
    <message>
        <source>The spectrogram shows how the frequency intensities change over time.</source>
        <translation>语谱图显示各频率强度随时间的变化。</translation>
    </message>
    <message>
        <source>Show the fundamental pitch on the spectrogram.</source>
        <translation>在语谱图上显示基频音高。</translation>
    </message>
    <message>
        <source>Show the mean fundamental frequency over time.</source>
        <translation>显示平均基频随时间的变化。</translation>
    </message>
    <message>
        <source>Show the spectral peaks on the Spectrogram.</source>
        <translation>在语谱图上显示频谱峰值。</translation>
    </message>
    <message>
        <source>Show the Piano next to the Spectrogram.</source>
        <translation>在语谱图旁显示键盘。</translation>
    </message>
    <message>
        <source>Show the Staff View next to the Spectrogram.</source>
        <translation>在语谱图旁显示五线谱视图。</translation>
    </message>
    <message>
        <source>Spectrogram has vertical frequency axis, and horizontal time axis.</source>
        <translation>语谱图使用纵向频率轴和横向时间轴。</translation>
    </message>
    <message>
        <source>Spectrogram has horizontal frequency axis, and vertical time axis.</source>
        <translation>语谱图使用横向频率轴和纵向时间轴。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Short-Term View&lt;/b&gt;&lt;br/&gt;Show the Short-Term View: spectrum, average spectrum and pitch.</source>
        <translation>&lt;b&gt;短时视图&lt;/b&gt;&lt;br/&gt;显示短时视图：频谱、平均频谱和音高。</translation>
    </message>
    <message>
        <source>The spectrum displays the intensities of each frequency at the current time position.</source>
        <translation>频谱显示当前时间位置各频率的强度。</translation>
    </message>
    <message>
        <source>Show the current fundamental pitch on top of the spectrum.</source>
        <translation>在频谱上方显示当前基频音高。</translation>
    </message>
    <message>
        <source>Show the unfiltered spectrum behind the filtered one.</source>
        <translation>在滤波后的频谱后面显示未滤波的频谱。</translation>
    </message>
    <message>
        <source>Show the resonance curve of the Sound Generator on the Spectrum.</source>
        <translation>在频谱上显示声音发生器的共振曲线。</translation>
    </message>
    <message>
        <source>Show the average spectrum of the selection and of the checked markers.</source>
        <translation>显示选区和已勾选标记的平均频谱。</translation>
    </message>
    <message>
        <source>Show the Piano next to the Spectrum.</source>
        <translation>在频谱旁显示键盘。</translation>
    </message>
    <message>
        <source>Show the Staff View next to the Spectrum.</source>
        <translation>在频谱旁显示五线谱视图。</translation>
    </message>
    <message>
        <source>Spectrum has vertical frequency axis, and horizontal intensity axis.</source>
        <translation>频谱使用纵向频率轴和横向强度轴。</translation>
    </message>
    <message>
        <source>Spectrum has horizontal frequency axis, and vertical intensity axis.</source>
        <translation>频谱使用横向频率轴和纵向强度轴。</translation>
    </message>
    <message>
        <source>Show a horizontal spectrum below the spectrogram instead of next to it.</source>
        <translation>在语谱图下方而非旁边显示横向频谱。</translation>
    </message>
    <message>
        <source>Display the smoothed short-term spectrum.</source>
        <translation>显示平滑后的短时频谱。</translation>
    </message>
    <message>
        <source>Smooth the average spectra of the selection and of the checked markers.</source>
        <translation>平滑选区和已勾选标记的平均频谱。</translation>
    </message>
    <message>
        <source>Radius over which the curve is averaged for smoothing.</source>
        <translation>平滑时曲线取平均的半径。</translation>
    </message>
    <message>
        <source>Smoothing radius as a percentage of the fundamental.</source>
        <translation>以基频百分比表示的平滑半径。</translation>
    </message>
    <message>
        <source>Smoothing radius in Hz, independent of the pitch.</source>
        <translation>以 Hz 表示的平滑半径，与音高无关。</translation>
    </message>
    <message>
        <source>Fill the spectrum with a gradient that fades with intensity.</source>
        <translation>用随强度渐隐的渐变填充频谱。</translation>
    </message>
    <message>
        <source>Scale the spectrum so that its loudest point is at 0 dB.</source>
        <translation>缩放频谱，使最响点位于 0 dB。</translation>
    </message>
    <message>
        <source>Show the note name of the current pitch on the Short-Term View.</source>
        <translation>在短时视图上显示当前音高的音名。</translation>
    </message>
    <message>
        <source>Show the frequency of the current pitch on the Short-Term View.</source>
        <translation>在短时视图上显示当前音高的频率。</translation>
    </message>
    <message>
        <source>Show the intensity of the current pitch on the Short-Term View.</source>
        <translation>在短时视图上显示当前音高的强度。</translation>
    </message>
    <message>
        <source>Highlight the note at the cursor on the Piano and the Staff View.</source>
        <translation>在键盘和五线谱视图上突出显示光标处的音符。</translation>
    </message>
    <message>
        <source>Label each detected harmonic with its number (H1, H2, etc.) on the spectrum.</source>
        <translation>在频谱上为每个检测到的谐波标注序号 (H1、H2 等)。</translation>
    </message>
</context>
<context>
    <name>AnalyzerOutputOptionsForm</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>Long-Term View</source>
        <translation>长时视图</translation>
    </message>
    <message>
        <source>Spectrogram</source>
        <translation>语谱图</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>音高</translation>
    </message>
    <message>
        <source>Mean Pitch</source>
        <translation>平均音高</translation>
    </message>
    <message>
        <source>Peaks</source>
        <translation>峰值</translation>
    </message>
    <message>
        <source>Generator Resonances</source>
        <translation>发生器共振</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>键盘</translation>
    </message>
    <message>
        <source>Staff View</source>
        <translation>五线谱视图</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>纵向</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>横向</translation>
    </message>
    <message>
        <source>spacer</source>
        <translation>间隔</translation>
    </message>
    <message>
        <source>Short-Term View</source>
        <translation>短时视图</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>频谱</translation>
    </message>
    <message>
        <source>Unfiltered Spectrum</source>
        <translation>未滤波频谱</translation>
    </message>
    <message>
        <source>Average Spectra</source>
        <translation>平均频谱</translation>
    </message>
    <message>
        <source>Below Spectrogram</source>
        <translation>语谱图下方</translation>
    </message>
    <message>
        <source>Smoothed Curves</source>
        <translation>平滑曲线</translation>
    </message>
    <message>
        <source>Short-Term Spectrum</source>
        <translation>短时频谱</translation>
    </message>
    <message>
        <source>Relative (% of pitch)</source>
        <translation>相对 (音高的 %)</translation>
    </message>
    <message>
        <source>Absolute (Hz)</source>
        <translation>绝对 (Hz)</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>半径：</translation>
    </message>
    <message>
        <source>Spectrum Type</source>
        <translation>频谱类型</translation>
    </message>
    <message>
        <source>Use gradient fill</source>
        <translation>使用渐变填充</translation>
    </message>
    <message>
        <source>Normalize Spectrum</source>
        <translation>归一化频谱</translation>
    </message>
    <message>
        <source>Pitch and Cursor Text Display</source>
        <translation>音高和光标文字显示</translation>
    </message>
    <message>
        <source>Note name</source>
        <translation>音名</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>频率</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>强度</translation>
    </message>
    <message>
        <source>Highlight current note</source>
        <translation>突出显示当前音符</translation>
    </message>
    <message>
        <source>Label harmonics</source>
        <translation>标注谐波</translation>
    </message>
    <message>
        <source>Outline only</source>
        <translation>仅轮廓</translation>
    </message>
    <message>
        <source>Outline and Monochrome Fill</source>
        <translation>轮廓和单色填充</translation>
    </message>
    <message>
        <source>Stacked Fill</source>
        <translation>堆叠填充</translation>
    </message>
    <message>
        <source>Peak Fill</source>
        <translation>峰值填充</translation>
    </message>
</context>
<context>
    <name>AnalyzerViewSettingsParent</name>
    <message>
        <source>Analyzer View</source>
        <translation>分析器视图</translation>
    </message>
    <message>
        <source>Acoustic</source>
        <translation>声学</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>波形</translation>
    </message>
    <message>
        <source>Peaks</source>
        <translation>峰值</translation>
    </message>
    <message>
        <source>Vibrato</source>
        <translation>颤音</translation>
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
        <translation>编辑文件</translation>
    </message>
</context>
<context>
    <name>AudioCompressionController</name>
    <message>
        <source>WAV - uncompressed</source>
        <translation>WAV - 无压缩</translation>
    </message>
    <message>
        <source>FLAC - lossless</source>
        <translation>FLAC - 无损</translation>
    </message>
    <message>
        <source>MP3 - lossy</source>
        <translation>MP3 - 有损</translation>
    </message>
    <message>
        <source>Ogg Vorbis - lossy</source>
        <translation>Ogg Vorbis - 有损</translation>
    </message>
    <message>
        <source>AAC (.m4a) - lossy</source>
        <translation>AAC (.m4a) - 有损</translation>
    </message>
    <message>
        <source>ALAC (.m4a) - lossless</source>
        <translation>ALAC (.m4a) - 无损</translation>
    </message>
    <message>
        <source>Opus - lossy</source>
        <translation>Opus - 有损</translation>
    </message>
    <message>
        <source>Bit depth:</source>
        <translation>位深度：</translation>
    </message>
    <message>
        <source>Bit depth of the exported samples. Higher is more precise.</source>
        <translation>导出采样的位深度。越高越精确。</translation>
    </message>
    <message>
        <source>%1-bit</source>
        <translation>%1 位</translation>
    </message>
    <message>
        <source>32-bit float</source>
        <translation>32 位浮点</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>质量：</translation>
    </message>
    <message>
        <source>MP3 encoding quality. A higher bitrate / lower V-number is better quality and a larger file.</source>
        <translation>MP3 编码质量。比特率越高 / V 值越低，质量越好，文件越大。</translation>
    </message>
    <message>
        <source>320 kbit/s (CBR)</source>
        <translation>320 kbit/s (CBR)</translation>
    </message>
    <message>
        <source>V0 (~245 kbit/s, best VBR)</source>
        <translation>V0 (~245 kbit/s，最佳 VBR)</translation>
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
        <translation>比特率：</translation>
    </message>
    <message>
        <source>Target audio bitrate. Higher is better quality and a larger file.</source>
        <translation>目标音频比特率。越高质量越好，文件越大。</translation>
    </message>
    <message>
        <source>%1 kbit/s</source>
        <translation>%1 kbit/s</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>压缩：</translation>
    </message>
    <message>
        <source>FLAC compression level: higher is smaller but slower. Quality is always lossless.</source>
        <translation>FLAC 压缩级别：越高文件越小但越慢。质量始终无损。</translation>
    </message>
    <message>
        <source>0 - fastest</source>
        <translation>0 - 最快</translation>
    </message>
    <message>
        <source>5 - default</source>
        <translation>5 - 默认</translation>
    </message>
    <message>
        <source>8 - smallest</source>
        <translation>8 - 最小</translation>
    </message>
</context>
<context>
    <name>CKalventGraphApp</name>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>The online help of %1 is currently unavailable.&lt;br&gt;&lt;br&gt;A PDF of the manual can be downloaded from </source>
        <translation>%1 的在线帮助当前不可用。&lt;br&gt;&lt;br&gt;手册的 PDF 可从以下位置下载： </translation>
    </message>
    <message>
        <source>Please drag the old %1 to the Trash.</source>
        <translation>请将旧版 %1 拖到废纸篓。</translation>
    </message>
</context>
<context>
    <name>CameraSettingsDialog</name>
    <message>
        <source>Exposure</source>
        <translation>曝光</translation>
    </message>
    <message>
        <source>Focus / Zoom</source>
        <translation>对焦 / 缩放</translation>
    </message>
    <message>
        <source>White balance</source>
        <translation>白平衡</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>Exposure time</source>
        <translation>曝光时间</translation>
    </message>
    <message>
        <source>Auto exposure</source>
        <translation>自动曝光</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>增益</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>对焦</translation>
    </message>
    <message>
        <source>Auto focus</source>
        <translation>自动对焦</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Auto white balance</source>
        <translation>自动白平衡</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>对比度</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>饱和度</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>锐度</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>伽马</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>色调</translation>
    </message>
    <message>
        <source>Backlight compensation</source>
        <translation>背光补偿</translation>
    </message>
    <message>
        <source>Power line frequency</source>
        <translation>电源频率</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>摄像头设置</translation>
    </message>
    <message>
        <source>This camera does not expose any adjustable settings.</source>
        <translation>此摄像头没有可调整的设置。</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>禁用</translation>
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
        <translation>%1 秒</translation>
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
        <translation>H.264 (到处都能播放)</translation>
    </message>
    <message>
        <source>H.265 (smaller files)</source>
        <translation>H.265 (文件更小)</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>生成</translation>
    </message>
    <message>
        <source>Generate Clock Drift Reference</source>
        <translation>生成时钟漂移参考</translation>
    </message>
    <message>
        <source>A reference recording for measuring clock drift between devices that record the same event. Each second has its own audio pitch, and the clock face shows the exact frame.</source>
        <translation>用于测量录制同一事件的设备之间时钟漂移的参考录音。每一秒都有各自的音高，钟面显示精确的帧。</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>时长：</translation>
    </message>
    <message>
        <source>Length of the recording. Pick a value or type one; fractions are allowed.</source>
        <translation>录音的长度。选择或输入一个值；允许小数。</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Uncheck to generate only the click track.</source>
        <translation>取消勾选则只生成节拍音轨。</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>分辨率：</translation>
    </message>
    <message>
        <source>Frame size; the layout scales with the height.</source>
        <translation>帧尺寸；布局随高度缩放。</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>帧率：</translation>
    </message>
    <message>
        <source>Frames per second; the dial has one tick per frame. Match the camera you measure. The broadcast rates are in the list.</source>
        <translation>每秒帧数；表盘每帧一个刻度。请与要测量的摄像机一致。列表中有广播帧率。</translation>
    </message>
    <message>
        <source>fps</source>
        <translation>fps</translation>
    </message>
    <message>
        <source>Codec:</source>
        <translation>编解码器：</translation>
    </message>
    <message>
        <source>H.264 plays everywhere. H.265 files are about half the size but need the HEVC extensions on Windows; without an H.265 encoder, H.264 is used.</source>
        <translation>H.264 到处都能播放。H.265 文件约为一半大小，但在 Windows 上需要 HEVC 扩展；如果没有 H.265 编码器，则使用 H.264。</translation>
    </message>
    <message>
        <source>Starts at:</source>
        <translation>开始于：</translation>
    </message>
    <message>
        <source>Where frame 0 starts in the clip; a still card fills the time before it. A/V offset = audio start minus video start.</source>
        <translation>第 0 帧在片段中的开始位置；之前的时间由静态画面填充。音视频偏移 = 音频开始减去视频开始。</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>Uncheck for a silent clip.</source>
        <translation>取消勾选则生成无声片段。</translation>
    </message>
    <message>
        <source>Where the second-0 marker starts in the track; silence fills the time before it. A/V offset = audio start minus video start.</source>
        <translation>第 0 秒标记在音轨中的开始位置；之前的时间由静音填充。音视频偏移 = 音频开始减去视频开始。</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>文件夹：</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>浏览…</translation>
    </message>
    <message>
        <source>Video File:</source>
        <translation>视频文件：</translation>
    </message>
    <message>
        <source>Audio File:</source>
        <translation>音频文件：</translation>
    </message>
    <message>
        <source>Estimate</source>
        <translation>估算</translation>
    </message>
    <message>
        <source>Frames:</source>
        <translation>帧数：</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>文件大小：</translation>
    </message>
    <message>
        <source>Generation Time:</source>
        <translation>生成时间：</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 小时</translation>
    </message>
    <message>
        <source>+ %1 lead-in</source>
        <translation>+ %1 前导</translation>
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
        <translation>基于参考计算机的粗略估算。文件通常比估算的小。</translation>
    </message>
    <message>
        <source>The click track is saved as a 48 kHz float mono .wav, with a lossless copy in the clip.</source>
        <translation>节拍音轨保存为 48 kHz 浮点单声道 .wav，片段中另有一份无损副本。</translation>
    </message>
    <message>
        <source>The click track is saved as a 48 kHz float mono .wav.</source>
        <translation>节拍音轨保存为 48 kHz 浮点单声道 .wav。</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>输出文件夹</translation>
    </message>
    <message>
        <source>Generating this file is estimated to take about %1, and cannot be paused.</source>
        <translation>生成此文件预计需要约 %1，且无法暂停。</translation>
    </message>
    <message>
        <source>Start it now?</source>
        <translation>现在开始吗？</translation>
    </message>
    <message>
        <source>The video generator is not available in this build.</source>
        <translation>此版本不提供视频生成器。</translation>
    </message>
    <message>
        <source>The file could not be generated. See the log file for details.</source>
        <translation>无法生成文件。详情请查看日志文件。</translation>
    </message>
</context>
<context>
    <name>ColorGradientEditor</name>
    <message>
        <source>Set Color</source>
        <translation>设置颜色</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>ColorPanelButton2</name>
    <message>
        <source>Click to edit</source>
        <translation>点击编辑</translation>
    </message>
    <message>
        <source>Current width</source>
        <translation>当前宽度</translation>
    </message>
    <message>
        <source>Click to edit %1</source>
        <translation>点击编辑 %1</translation>
    </message>
    <message>
        <source>Pick color for %1</source>
        <translation>为 %1 选择颜色</translation>
    </message>
</context>
<context>
    <name>ColorSchemeDialog</name>
    <message>
        <source>Colormap Editor</source>
        <translation>色图编辑器</translation>
    </message>
    <message>
        <source>Selected Colormap</source>
        <translation>所选色图</translation>
    </message>
    <message>
        <source>Select the current colormap.</source>
        <translation>选择当前色图。</translation>
    </message>
    <message>
        <source>Save current colormap under a new name.</source>
        <translation>以新名称保存当前色图。</translation>
    </message>
    <message>
        <source>Delete current colormap.</source>
        <translation>删除当前色图。</translation>
    </message>
    <message>
        <source>Make current color profile read-only to prevent accidental changes or deletion.</source>
        <translation>将当前颜色配置设为只读，以防意外更改或删除。</translation>
    </message>
</context>
<context>
    <name>ColorSchemeLinkedColors</name>
    <message>
        <source>Linked UI Colors</source>
        <translation>关联的界面颜色</translation>
    </message>
</context>
<context>
    <name>ColorSchemeSettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Displayed Dynamic Range</source>
        <translation>显示的动态范围</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>亮度：</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>对比度：</translation>
    </message>
    <message>
        <source>Noise Floor:</source>
        <translation>本底噪声：</translation>
    </message>
    <message>
        <source>Height Shading</source>
        <translation>高度阴影</translation>
    </message>
    <message>
        <source>Use shaded relief</source>
        <translation>使用阴影浮雕</translation>
    </message>
    <message>
        <source>Control Points</source>
        <translation>控制点</translation>
    </message>
    <message>
        <source>Space Evenly</source>
        <translation>均匀分布</translation>
    </message>
    <message>
        <source>Reverse Order</source>
        <translation>反转顺序</translation>
    </message>
    <message>
        <source>Interpolation:</source>
        <translation>插值：</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>生成</translation>
    </message>
    <message>
        <source>Use function:</source>
        <translation>使用函数：</translation>
    </message>
    <message>
        <source>Gamma:</source>
        <translation>伽马：</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>偏移：</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>范围：</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>线性</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>平滑</translation>
    </message>
    <message>
        <source>Sinebow</source>
        <translation>Sinebow</translation>
    </message>
    <message>
        <source>&lt;b&gt;Dynamic Range Top (Brightness)&lt;/b&gt;&lt;br/&gt;Intensities above this value are shown at full brightness.</source>
        <translation>&lt;b&gt;动态范围上限 (亮度)&lt;/b&gt;&lt;br/&gt;高于此值的强度以最大亮度显示。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Displayed Dynamic Range (Contrast)&lt;/b&gt;&lt;br/&gt;A wide range shows loud and quiet parts together; a narrow range shows only the louder parts, with more contrast.</source>
        <translation>&lt;b&gt;显示的动态范围 (对比度)&lt;/b&gt;&lt;br/&gt;范围宽时同时显示响亮和安静的部分；范围窄时只显示较响的部分，对比度更高。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Spectrum Noise Floor&lt;/b&gt;&lt;br/&gt;Extends the spectrum below the dynamic range by this many dB, so its noise floor stays visible. The spectrogram and the normalized spectrum are not affected.</source>
        <translation>&lt;b&gt;频谱本底噪声&lt;/b&gt;&lt;br/&gt;将频谱在动态范围以下再延伸这么多 dB，使其本底噪声保持可见。语谱图和归一化频谱不受影响。</translation>
    </message>
    <message>
        <source>Shade the spectrogram like a relief map, with intensity as height.</source>
        <translation>以强度为高度，像地形浮雕图一样为语谱图加阴影。</translation>
    </message>
    <message>
        <source>Space the control points evenly across the colormap.</source>
        <translation>将控制点在色图上均匀分布。</translation>
    </message>
    <message>
        <source>Click to reverse the order of the control points.</source>
        <translation>点击反转控制点的顺序。</translation>
    </message>
    <message>
        <source>How colors blend between control points: None (hard edges), Linear or Smooth (cubic).</source>
        <translation>控制点之间颜色的过渡方式：无 (硬边)、线性或平滑 (三次)。</translation>
    </message>
    <message>
        <source>Generate the colormap from a function instead of control points.</source>
        <translation>用函数而不是控制点生成色图。</translation>
    </message>
    <message>
        <source>Function that generates the colormap.</source>
        <translation>生成色图的函数。</translation>
    </message>
    <message>
        <source>Gamma exponent applied to the generator function. Values below 1 brighten the colormap; values above 1 darken it.</source>
        <translation>应用于生成函数的伽马指数。小于 1 使色图变亮；大于 1 使其变暗。</translation>
    </message>
    <message>
        <source>Phase offset of the generator function. Shifts the colormap along the hue cycle.</source>
        <translation>生成函数的相位偏移。使色图沿色相环移动。</translation>
    </message>
    <message>
        <source>Range covered by the generator function. Negative values reverse the color order.</source>
        <translation>生成函数覆盖的范围。负值会反转颜色顺序。</translation>
    </message>
</context>
<context>
    <name>ColorTable</name>
    <message>
        <source>Playback Position Line</source>
        <translation>播放位置线</translation>
    </message>
    <message>
        <source>Time Cursor Line</source>
        <translation>时间光标线</translation>
    </message>
    <message>
        <source>Selection Line</source>
        <translation>选区线</translation>
    </message>
    <message>
        <source>Empty Background</source>
        <translation>空白背景</translation>
    </message>
    <message>
        <source>Selected Background</source>
        <translation>选中背景</translation>
    </message>
    <message>
        <source>Background Line</source>
        <translation>背景线</translation>
    </message>
    <message>
        <source>Spectrum Line</source>
        <translation>频谱线</translation>
    </message>
    <message>
        <source>Spectrum Fill</source>
        <translation>频谱填充</translation>
    </message>
    <message>
        <source>Unfiltered Spectrum Line</source>
        <translation>未滤波频谱线</translation>
    </message>
    <message>
        <source>Average Spectrum Line</source>
        <translation>平均频谱线</translation>
    </message>
    <message>
        <source>Pitch Line</source>
        <translation>音高线</translation>
    </message>
    <message>
        <source>Pitch Text</source>
        <translation>音高文字</translation>
    </message>
    <message>
        <source>Reference Pitch Line</source>
        <translation>参考音高线</translation>
    </message>
    <message>
        <source>Intensity Line</source>
        <translation>强度线</translation>
    </message>
    <message>
        <source>Mean Pitch Line</source>
        <translation>平均音高线</translation>
    </message>
    <message>
        <source>Peaks Line</source>
        <translation>峰值线</translation>
    </message>
    <message>
        <source>Resonance Curve Line</source>
        <translation>共振曲线线</translation>
    </message>
    <message>
        <source>Smoothed Curve Line</source>
        <translation>平滑曲线线</translation>
    </message>
    <message>
        <source>Oszillogram Line</source>
        <translation>示波图线</translation>
    </message>
    <message>
        <source>Oszillogram Line Muted</source>
        <translation>示波图线 (静音)</translation>
    </message>
    <message>
        <source>Timeline Min Max</source>
        <translation>时间轴最小/最大</translation>
    </message>
    <message>
        <source>Timeline RMS</source>
        <translation>时间轴 RMS</translation>
    </message>
    <message>
        <source>Waveform Min Max</source>
        <translation>波形最小/最大</translation>
    </message>
    <message>
        <source>Waveform RMS</source>
        <translation>波形 RMS</translation>
    </message>
    <message>
        <source>Timeline Background</source>
        <translation>时间轴背景</translation>
    </message>
    <message>
        <source>Waveform Background</source>
        <translation>波形背景</translation>
    </message>
    <message>
        <source>Staff View Background</source>
        <translation>五线谱视图背景</translation>
    </message>
    <message>
        <source>Staff View Font</source>
        <translation>五线谱视图字体</translation>
    </message>
    <message>
        <source>Staff View Font2</source>
        <translation>五线谱视图字体 2</translation>
    </message>
    <message>
        <source>Note Sliders</source>
        <translation>音符滑块</translation>
    </message>
    <message>
        <source>Label Background</source>
        <translation>标签背景</translation>
    </message>
    <message>
        <source>Fundamental Label Background</source>
        <translation>基频标签背景</translation>
    </message>
    <message>
        <source>Label Text</source>
        <translation>标签文字</translation>
    </message>
    <message>
        <source>Normal Line</source>
        <translation>普通线</translation>
    </message>
    <message>
        <source>Octave Line</source>
        <translation>八度线</translation>
    </message>
    <message>
        <source>Matching Line</source>
        <translation>匹配线</translation>
    </message>
    <message>
        <source>Sizer Handle Fill</source>
        <translation>调整手柄填充</translation>
    </message>
    <message>
        <source>Active Handle Fill</source>
        <translation>活动手柄填充</translation>
    </message>
    <message>
        <source>Sizer Handle Frame</source>
        <translation>调整手柄边框</translation>
    </message>
    <message>
        <source>Note Boundary</source>
        <translation>音符边界</translation>
    </message>
    <message>
        <source>Highlighted Note Boundary</source>
        <translation>突出显示的音符边界</translation>
    </message>
    <message>
        <source>Ruler Line</source>
        <translation>标尺线</translation>
    </message>
    <message>
        <source>Resonance Line</source>
        <translation>共振线</translation>
    </message>
    <message>
        <source>Frequency Filter Frame Line</source>
        <translation>频率滤波器边框线</translation>
    </message>
    <message>
        <source>Disabled Frequency Filter</source>
        <translation>已禁用的频率滤波器</translation>
    </message>
    <message>
        <source>File Marker Text</source>
        <translation>文件标记文字</translation>
    </message>
    <message>
        <source>Auto Marker</source>
        <translation>自动标记</translation>
    </message>
    <message>
        <source>Auto Marker Edge Line</source>
        <translation>自动标记边线</translation>
    </message>
    <message>
        <source>Point Marker</source>
        <translation>点标记</translation>
    </message>
    <message>
        <source>Point Marker Edge Line</source>
        <translation>点标记边线</translation>
    </message>
    <message>
        <source>Range Marker</source>
        <translation>范围标记</translation>
    </message>
    <message>
        <source>Range Marker Edge Line</source>
        <translation>范围标记边线</translation>
    </message>
    <message>
        <source>Selected Marker Edge Line</source>
        <translation>选中标记边线</translation>
    </message>
    <message>
        <source>Marker View Group Text</source>
        <translation>标记视图分组文字</translation>
    </message>
    <message>
        <source>Marker View Group Text (Dark Mode)</source>
        <translation>标记视图分组文字 (深色模式)</translation>
    </message>
    <message>
        <source>Scale Background</source>
        <translation>刻度背景</translation>
    </message>
    <message>
        <source>Selected Scale Background</source>
        <translation>选中刻度背景</translation>
    </message>
    <message>
        <source>Scale Font</source>
        <translation>刻度字体</translation>
    </message>
    <message>
        <source>Scale Ticks</source>
        <translation>刻度线</translation>
    </message>
    <message>
        <source>Scale Center Line</source>
        <translation>刻度中心线</translation>
    </message>
    <message>
        <source>Time Range Slider</source>
        <translation>时间范围滑块</translation>
    </message>
    <message>
        <source>Window Divider</source>
        <translation>窗口分隔线</translation>
    </message>
    <message>
        <source>Vowel Chart Background</source>
        <translation>元音图背景</translation>
    </message>
    <message>
        <source>Vowel Chart Invalid Background</source>
        <translation>元音图无效区背景</translation>
    </message>
    <message>
        <source>Vowel Background</source>
        <translation>元音背景</translation>
    </message>
    <message>
        <source>Cursor Line</source>
        <translation>光标线</translation>
    </message>
    <message>
        <source>White Keys</source>
        <translation>白键</translation>
    </message>
    <message>
        <source>Black Keys</source>
        <translation>黑键</translation>
    </message>
    <message>
        <source>Key Text</source>
        <translation>琴键文字</translation>
    </message>
    <message>
        <source>Vibrato Rate Line</source>
        <translation>颤音速率线</translation>
    </message>
    <message>
        <source>Vibrato Extent Line</source>
        <translation>颤音幅度线</translation>
    </message>
    <message>
        <source>Short Term Audio EGG Background</source>
        <translation>短时音频 EGG 背景</translation>
    </message>
    <message>
        <source>EGG and Audio Line</source>
        <translation>EGG 和音频线</translation>
    </message>
    <message>
        <source>Derivative Line</source>
        <translation>导数线</translation>
    </message>
    <message>
        <source>dEGG Minimum Line</source>
        <translation>dEGG 最小值线</translation>
    </message>
    <message>
        <source>dEGG Maximum Line</source>
        <translation>dEGG 最大值线</translation>
    </message>
    <message>
        <source>Measurement Line</source>
        <translation>测量线</translation>
    </message>
    <message>
        <source>Criterion Level Line</source>
        <translation>判据电平线</translation>
    </message>
    <message>
        <source>CQ History Line</source>
        <translation>CQ 历史线</translation>
    </message>
    <message>
        <source>dEGG Minimum History Line</source>
        <translation>dEGG 最小值历史线</translation>
    </message>
    <message>
        <source>dEGG Maximum History Line</source>
        <translation>dEGG 最大值历史线</translation>
    </message>
    <message>
        <source>Analyzer View</source>
        <translation>分析器视图</translation>
    </message>
</context>
<context>
    <name>CombineMonoToStereoDialog</name>
    <message>
        <source>Combine Mono to Stereo</source>
        <translation>将单声道合并为立体声</translation>
    </message>
    <message>
        <source>Select two mono files to be combined into a stereo file:</source>
        <translation>选择要合并为一个立体声文件的两个单声道文件：</translation>
    </message>
    <message>
        <source>Left Channel:</source>
        <translation>左声道：</translation>
    </message>
    <message>
        <source>Right Channel:</source>
        <translation>右声道：</translation>
    </message>
    <message>
        <source>Please select files with the same sampling rate.</source>
        <translation>请选择采样率相同的文件。</translation>
    </message>
</context>
<context>
    <name>CustomizeAmbitusDataCtrl</name>
    <message>
        <source>Inner and outer end</source>
        <translation>内端和外端</translation>
    </message>
    <message>
        <source>Single frequency</source>
        <translation>单一频率</translation>
    </message>
    <message>
        <source>Period plus octave</source>
        <translation>周期加八度</translation>
    </message>
    <message>
        <source>Overtone</source>
        <translation>泛音</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>嗓音</translation>
    </message>
    <message>
        <source>Custom Color</source>
        <translation>自定义颜色</translation>
    </message>
    <message>
        <source>Start color to end color</source>
        <translation>起始色到结束色</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>透明</translation>
    </message>
    <message>
        <source>Range type</source>
        <translation>范围类型</translation>
    </message>
    <message>
        <source>Number of Tracks</source>
        <translation>音轨数</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>音轨</translation>
    </message>
    <message>
        <source>Color Type</source>
        <translation>颜色类型</translation>
    </message>
    <message>
        <source>Start Color</source>
        <translation>起始颜色</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>End Color</source>
        <translation>结束颜色</translation>
    </message>
    <message>
        <source>Outer End</source>
        <translation>外侧终点</translation>
    </message>
    <message>
        <source>Inner End</source>
        <translation>内侧终点</translation>
    </message>
    <message>
        <source>Inner Start</source>
        <translation>内侧起点</translation>
    </message>
    <message>
        <source>Outer Start</source>
        <translation>外侧起点</translation>
    </message>
</context>
<context>
    <name>CustomizeAmbitusViewDialog</name>
    <message>
        <source>Fundamental Ranges</source>
        <translation>基频范围</translation>
    </message>
    <message>
        <source>Uncheck &quot;Show in list&quot; to hide this category from the list on the Staff View.</source>
        <translation>取消勾选“在列表中显示”可在五线谱视图的列表中隐藏此类别。</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>配置文件：</translation>
    </message>
    <message>
        <source>Rename / Copy</source>
        <translation>重命名 / 复制</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>只读</translation>
    </message>
    <message>
        <source>Show in list</source>
        <translation>在列表中显示</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>范围</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>下移</translation>
    </message>
</context>
<context>
    <name>CustomizeFontsAndColorsCtrl</name>
    <message>
        <source>Thickness</source>
        <translation>粗细</translation>
    </message>
</context>
<context>
    <name>CustomizeFontsAndColorsCtrlForm</name>
    <message>
        <source>Fonts and Colors</source>
        <translation>字体和颜色</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>配置文件：</translation>
    </message>
    <message>
        <source>Rename / Copy</source>
        <translation>重命名 / 复制</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>只读</translation>
    </message>
</context>
<context>
    <name>CustomizeFontsAndColorsDialog</name>
    <message>
        <source>Fonts and Colors</source>
        <translation>字体和颜色</translation>
    </message>
</context>
<context>
    <name>CustomizeHotkeysCtrl</name>
    <message>
        <source>Command</source>
        <translation>命令</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>快捷键</translation>
    </message>
</context>
<context>
    <name>CustomizeHotkeysDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>键盘快捷键</translation>
    </message>
    <message>
        <source>Keyboard Shortcut</source>
        <translation>键盘快捷键</translation>
    </message>
    <message>
        <source>Add Key</source>
        <translation>添加按键</translation>
    </message>
    <message>
        <source>Clear Key</source>
        <translation>清除按键</translation>
    </message>
</context>
<context>
    <name>CustomizeOtherDialog</name>
    <message>
        <source>Advanced Settings</source>
        <translation>高级设置</translation>
    </message>
</context>
<context>
    <name>CustomizeOtherOptionsCtrl</name>
    <message>
        <source>Extra Small</source>
        <translation>特小</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>小</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>大</translation>
    </message>
    <message>
        <source>Extra Large</source>
        <translation>特大</translation>
    </message>
    <message>
        <source>User Interface</source>
        <translation>用户界面</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外观</translation>
    </message>
    <message>
        <source>Follow System</source>
        <translation>跟随系统</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>浅色</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Reopen files at their last time range</source>
        <translation>以上次的时间范围重新打开文件</translation>
    </message>
    <message>
        <source>Unchecked: files open at the initial time range. Video zoom and pan are always remembered.</source>
        <translation>取消勾选：文件以初始时间范围打开。视频的缩放和平移始终会被记住。</translation>
    </message>
    <message>
        <source>Cache Folder</source>
        <translation>缓存文件夹</translation>
    </message>
    <message>
        <source>Select command</source>
        <translation>选择命令</translation>
    </message>
    <message>
        <source>Clear Cache Folder</source>
        <translation>清空缓存文件夹</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>在 Finder 中显示</translation>
    </message>
    <message>
        <source>Logging Level</source>
        <translation>日志级别</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>调试</translation>
    </message>
    <message>
        <source>Debug + Graphics</source>
        <translation>调试 + 图形</translation>
    </message>
    <message>
        <source>Debug + Audio</source>
        <translation>调试 + 音频</translation>
    </message>
    <message>
        <source>Debug + Gestures</source>
        <translation>调试 + 手势</translation>
    </message>
    <message>
        <source>Debug + Everything</source>
        <translation>调试 + 全部</translation>
    </message>
    <message>
        <source>Encoders</source>
        <translation>编码器</translation>
    </message>
    <message>
        <source>Default File Type</source>
        <translation>默认文件类型</translation>
    </message>
    <message>
        <source>MP3 Compression Quality</source>
        <translation>MP3 压缩质量</translation>
    </message>
    <message>
        <source>Insane (320kbps)</source>
        <translation>Insane (320kbps)</translation>
    </message>
    <message>
        <source>Extreme (200-240kbps)</source>
        <translation>Extreme (200-240kbps)</translation>
    </message>
    <message>
        <source>Standard (170-210kbps)</source>
        <translation>Standard (170-210kbps)</translation>
    </message>
    <message>
        <source>Medium (150-180kbps)</source>
        <translation>Medium (150-180kbps)</translation>
    </message>
    <message>
        <source>Show all secondary time scales (for Waveform, EGG, Vibrato)</source>
        <translation>显示所有辅助时间刻度 (波形、EGG、颤音)</translation>
    </message>
    <message>
        <source>Spectrogram Scroll Mode</source>
        <translation>语谱图滚动模式</translation>
    </message>
    <message>
        <source>Scrolling</source>
        <translation>滚动</translation>
    </message>
    <message>
        <source>Paging</source>
        <translation>翻页</translation>
    </message>
    <message>
        <source>Show Spectrogram Orientation Buttons</source>
        <translation>显示语谱图方向按钮</translation>
    </message>
    <message>
        <source>Toolbars are floatable</source>
        <translation>工具栏可浮动</translation>
    </message>
    <message>
        <source>Toolbar Icon Size</source>
        <translation>工具栏图标大小</translation>
    </message>
    <message>
        <source>Show context menu titles</source>
        <translation>显示上下文菜单标题</translation>
    </message>
    <message>
        <source>Cache folder was emptied (some files that are in use may remain).</source>
        <translation>缓存文件夹已清空 (部分正在使用的文件可能仍保留)。</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>Cache Folder (%1)</source>
        <translation>缓存文件夹 (%1)</translation>
    </message>
    <message>
        <source>Clear recording after this many seconds</source>
        <translation>在此秒数后清除录音</translation>
    </message>
    <message>
        <source>Close unsaved files without confirmation</source>
        <translation>关闭未保存的文件时不确认</translation>
    </message>
    <message>
        <source>Open Web Links</source>
        <translation>打开网页链接</translation>
    </message>
    <message>
        <source>Auto paste weblinks when opening web link dialog</source>
        <translation>打开网页链接对话框时自动粘贴网页链接</translation>
    </message>
    <message>
        <source>File Export</source>
        <translation>文件导出</translation>
    </message>
    <message>
        <source>Show exported files in Finder</source>
        <translation>在 Finder 中显示导出的文件</translation>
    </message>
    <message>
        <source>Save an export profile (.tqshot) next to exported images, videos and data (experimental)</source>
        <translation>在导出的图像、视频和数据旁保存导出配置文件 (.tqshot) (实验性)</translation>
    </message>
    <message>
        <source>Show Vowel Chart Toolbar</source>
        <translation>显示元音图工具栏</translation>
    </message>
    <message>
        <source>Show Harmonic Matrix</source>
        <translation>显示谐波矩阵</translation>
    </message>
    <message>
        <source>Show Harmonic Vowels</source>
        <translation>显示谐波元音</translation>
    </message>
    <message>
        <source>Show note names for f1/f2</source>
        <translation>显示 f1/f2 的音名</translation>
    </message>
    <message>
        <source>Scale Mode</source>
        <translation>刻度模式</translation>
    </message>
    <message>
        <source>linear</source>
        <translation>线性</translation>
    </message>
    <message>
        <source>logarithmic</source>
        <translation>对数</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>锁定纵横比</translation>
    </message>
    <message>
        <source>Play Vowels</source>
        <translation>播放元音</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Backend P</source>
        <translation>后端 P</translation>
    </message>
    <message>
        <source>Backend R</source>
        <translation>后端 R</translation>
    </message>
    <message>
        <source>Audio Backend</source>
        <translation>音频后端</translation>
    </message>
    <message>
        <source>List per-app audio sources</source>
        <translation>列出各应用的音频源</translation>
    </message>
    <message>
        <source>Disable sleep for recording and playback</source>
        <translation>录音和播放时禁止休眠</translation>
    </message>
    <message>
        <source>Frequency Filters</source>
        <translation>频率滤波器</translation>
    </message>
    <message>
        <source>Filter Size</source>
        <translation>滤波器大小</translation>
    </message>
    <message>
        <source>Sampling Rate</source>
        <translation>采样率</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Show video view when recording</source>
        <translation>录音时显示视频视图</translation>
    </message>
    <message>
        <source>Use hardware video decoding</source>
        <translation>使用硬件视频解码</translation>
    </message>
    <message>
        <source>Highlight cached frames in filmstrips</source>
        <translation>在胶片条中突出显示已缓存的帧</translation>
    </message>
    <message>
        <source>Frames the video decoder keeps in memory for stepping are drawn in green on the video filmstrips.</source>
        <translation>视频解码器为逐帧步进而保存在内存中的帧，会在视频胶片条上以绿色绘制。</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>恢复默认值</translation>
    </message>
</context>
<context>
    <name>CustomizeToolbarsDialog</name>
    <message>
        <source>Transport</source>
        <translation>走带控制</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>Filters / Rulers</source>
        <translation>滤波器 / 标尺</translation>
    </message>
    <message>
        <source>Sliders</source>
        <translation>滑块</translation>
    </message>
    <message>
        <source>Vowel Chart</source>
        <translation>元音图</translation>
    </message>
    <message>
        <source>Customize Toolbars</source>
        <translation>自定义工具栏</translation>
    </message>
    <message>
        <source>Available Elements:</source>
        <translation>可用元素：</translation>
    </message>
    <message>
        <source>Current Toolbar:</source>
        <translation>当前工具栏：</translation>
    </message>
    <message>
        <source>Drag items from here to the current toolbar.</source>
        <translation>将项目从这里拖到当前工具栏。</translation>
    </message>
    <message>
        <source>Drop items here, or rearrange them with the mouse.</source>
        <translation>将项目放到这里，或用鼠标重新排列。</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>行数：</translation>
    </message>
    <message>
        <source>Toolbars are floatable</source>
        <translation>工具栏可浮动</translation>
    </message>
    <message>
        <source>Toolbars can be detached from the main window or docked at its other edges.</source>
        <translation>工具栏可以从主窗口分离，或停靠到主窗口的其他边缘。</translation>
    </message>
    <message>
        <source>Icon Size:</source>
        <translation>图标大小：</translation>
    </message>
    <message>
        <source>Toolbar Controls</source>
        <translation>工具栏控件</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>第 %1 行</translation>
    </message>
</context>
<context>
    <name>DocumentSliderFileSession</name>
    <message>
        <source>Could not write the MIDI file %1</source>
        <translation>无法写入 MIDI 文件 %1</translation>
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
        <translation>采样点</translation>
    </message>
    <message>
        <source>Adjust Track Offsets</source>
        <translation>调整音轨偏移</translation>
    </message>
    <message>
        <source>Check the streams to move. Click a Starts at value to edit it.</source>
        <translation>勾选要移动的流。点击“开始于”的值可进行编辑。</translation>
    </message>
    <message>
        <source>Start Every Stream at Zero</source>
        <translation>所有流都从零开始</translation>
    </message>
    <message>
        <source>Undo all alignment, including the import&apos;s, for every stream, checked or not.</source>
        <translation>撤销所有流 (无论是否勾选) 的全部对齐，包括导入时的对齐。</translation>
    </message>
    <message>
        <source>Auto-Align Audio Tracks</source>
        <translation>自动对齐音轨</translation>
    </message>
    <message>
        <source>Align the first audio track to the second by cross-correlation, as Add Second Audio Track does. Needs two audio tracks.</source>
        <translation>通过互相关将第一条音轨与第二条对齐，与“添加第二条音轨”相同。需要两条音轨。</translation>
    </message>
    <message>
        <source>Move By</source>
        <translation>移动量</translation>
    </message>
    <message>
        <source>How far to move the checked streams.</source>
        <translation>已勾选的流要移动的距离。</translation>
    </message>
    <message>
        <source>Unit of the amount. Changing it converts the amount.</source>
        <translation>数量的单位。更改单位会换算数量。</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>提前</translation>
    </message>
    <message>
        <source>Move the checked streams earlier on the timeline.</source>
        <translation>将已勾选的流在时间轴上提前。</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>延后</translation>
    </message>
    <message>
        <source>Move the checked streams later on the timeline.</source>
        <translation>将已勾选的流在时间轴上延后。</translation>
    </message>
    <message>
        <source>Microphone Distance</source>
        <translation>麦克风距离</translation>
    </message>
    <message>
        <source>Distance from the Sound Source:</source>
        <translation>与声源的距离：</translation>
    </message>
    <message>
        <source>How far the microphone stood from what it recorded.</source>
        <translation>麦克风与录音对象之间的距离。</translation>
    </message>
    <message>
        <source>Move Earlier by This Delay</source>
        <translation>按此延迟提前</translation>
    </message>
    <message>
        <source>Move the checked streams earlier by the time sound takes to travel this distance.</source>
        <translation>将已勾选的流提前声音传播此距离所需的时间。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>%1%2 %3</source>
        <translation>%1%2 %3</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Starts at</source>
        <translation>开始于</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>Where this stream starts on the timeline, in the Move By unit. Negative values cut off its beginning. Click to edit.</source>
        <translation>此流在时间轴上的开始位置，单位与移动量相同。负值会截去其开头。点击编辑。</translation>
    </message>
    <message>
        <source>video frames</source>
        <translation>视频帧</translation>
    </message>
    <message>
        <source>No file is open.</source>
        <translation>没有打开的文件。</translation>
    </message>
    <message>
        <source>Check at least one stream to move.</source>
        <translation>请至少勾选一个要移动的流。</translation>
    </message>
    <message>
        <source>Every stream is checked, so there is nothing left for them to move against.</source>
        <translation>所有流都已勾选，没有可作为参照的流。</translation>
    </message>
    <message>
        <source>= %1 ms</source>
        <translation>= %1 ms</translation>
    </message>
    <message>
        <source>Could not adjust the offset. See the log for details.</source>
        <translation>无法调整偏移。详情请查看日志。</translation>
    </message>
    <message>
        <source>Auto-align was canceled. Nothing changed.</source>
        <translation>自动对齐已取消。未做任何更改。</translation>
    </message>
    <message>
        <source>Auto-aligned: %1 now starts %2 ms %3. Confidence %4%.</source>
        <translation>已自动对齐：%1 现在%3 %2 ms 开始。置信度 %4%。</translation>
    </message>
    <message>
        <source>later</source>
        <translation>延后</translation>
    </message>
    <message>
        <source>earlier</source>
        <translation>提前</translation>
    </message>
    <message>
        <source>The audio tracks are already aligned.</source>
        <translation>音轨已经对齐。</translation>
    </message>
    <message>
        <source>The two audio tracks do not appear to correlate. Nothing changed.</source>
        <translation>两条音轨似乎不相关。未做任何更改。</translation>
    </message>
</context>
<context>
    <name>EggSettingsDialog</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>EGG History</source>
        <translation>EGG 历史</translation>
    </message>
    <message>
        <source>EGG Wavegram</source>
        <translation>EGG 波形图</translation>
    </message>
    <message>
        <source>dEGG Wavegram</source>
        <translation>dEGG 波形图</translation>
    </message>
    <message>
        <source>Contact Quotient (CQ)</source>
        <translation>接触商 (CQ)</translation>
    </message>
    <message>
        <source>Close / dEGG Max</source>
        <translation>闭合 / dEGG 最大</translation>
    </message>
    <message>
        <source>Open / dEGG Min</source>
        <translation>开放 / dEGG 最小</translation>
    </message>
    <message>
        <source>Mini Short-Term EGG</source>
        <translation>迷你短时 EGG</translation>
    </message>
    <message>
        <source>Short-Term Audio / EGG</source>
        <translation>短时音频 / EGG</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>Audio Derivative</source>
        <translation>音频导数</translation>
    </message>
    <message>
        <source>Electroglottograph (EGG)</source>
        <translation>电声门图 (EGG)</translation>
    </message>
    <message>
        <source>EGG Derivative (dEGG)</source>
        <translation>EGG 导数 (dEGG)</translation>
    </message>
    <message>
        <source>Cursor Line</source>
        <translation>光标线</translation>
    </message>
    <message>
        <source>EGG on top</source>
        <translation>EGG 在上</translation>
    </message>
    <message>
        <source>Audio Delay:</source>
        <translation>音频延迟：</translation>
    </message>
    <message>
        <source>Periods Shown:</source>
        <translation>显示周期数：</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>信号</translation>
    </message>
    <message>
        <source>EGG</source>
        <translation>EGG</translation>
    </message>
    <message>
        <source>Invert Displayed Polarity:</source>
        <translation>反转显示极性：</translation>
    </message>
    <message>
        <source>Smoothing Radius:</source>
        <translation>平滑半径：</translation>
    </message>
    <message>
        <source>Contact Quotient Determination</source>
        <translation>接触商的确定方式</translation>
    </message>
    <message>
        <source>Use dEGG peaks</source>
        <translation>使用 dEGG 峰值</translation>
    </message>
    <message>
        <source>Criterion Level:</source>
        <translation>判据电平：</translation>
    </message>
    <message>
        <source>Wavegrams</source>
        <translation>波形图</translation>
    </message>
    <message>
        <source>EGG Wavegram Colormap:</source>
        <translation>EGG 波形图色图：</translation>
    </message>
    <message>
        <source>dEGG Wavegram Colormap:</source>
        <translation>dEGG 波形图色图：</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>恢复默认值</translation>
    </message>
    <message>
        <source>&lt;b&gt;EGG History&lt;/b&gt;&lt;br/&gt;Show the EGG History: Contact Quotient and Wavegram over time.</source>
        <translation>&lt;b&gt;EGG 历史&lt;/b&gt;&lt;br/&gt;显示 EGG 历史：接触商和波形图随时间的变化。</translation>
    </message>
    <message>
        <source>Show the EGG signal as a Wavegram.</source>
        <translation>以波形图显示 EGG 信号。</translation>
    </message>
    <message>
        <source>Show the dEGG signal as a Wavegram.</source>
        <translation>以波形图显示 dEGG 信号。</translation>
    </message>
    <message>
        <source>Show the Contact Quotient over time.</source>
        <translation>显示接触商随时间的变化。</translation>
    </message>
    <message>
        <source>Show the peak closing velocities over time.</source>
        <translation>显示闭合速度峰值随时间的变化。</translation>
    </message>
    <message>
        <source>Show the peak opening velocities over time.</source>
        <translation>显示开放速度峰值随时间的变化。</translation>
    </message>
    <message>
        <source>Show a small Short-Term EGG view next to the Wavegrams of the EGG History.</source>
        <translation>在 EGG 历史的波形图旁显示小型短时 EGG 视图。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Short-Term Audio / EGG&lt;/b&gt;&lt;br/&gt;Show a Short-Term View of the audio and EGG signals.</source>
        <translation>&lt;b&gt;短时音频 / EGG&lt;/b&gt;&lt;br/&gt;显示音频和 EGG 信号的短时视图。</translation>
    </message>
    <message>
        <source>Show the audio waveform.</source>
        <translation>显示音频波形。</translation>
    </message>
    <message>
        <source>Show the derivative of the audio waveform.</source>
        <translation>显示音频波形的导数。</translation>
    </message>
    <message>
        <source>Show the EGG signal.</source>
        <translation>显示 EGG 信号。</translation>
    </message>
    <message>
        <source>Show the derivative of the EGG signal (dEGG).</source>
        <translation>显示 EGG 信号的导数 (dEGG)。</translation>
    </message>
    <message>
        <source>Draw the EGG signal on top of the audio waveform on the Short-Term View.</source>
        <translation>在短时视图上将 EGG 信号绘制在音频波形之上。</translation>
    </message>
    <message>
        <source>Audio offset that compensates for the delay between the EGG and the microphone.</source>
        <translation>补偿 EGG 与麦克风之间延迟的音频偏移。</translation>
    </message>
    <message>
        <source>How many periods the Short-Term View shows. Scrolling or pinching on the view changes it too.</source>
        <translation>短时视图显示的周期数。在视图上滚动或捏合也可更改。</translation>
    </message>
    <message>
        <source>Invert the displayed polarity of the audio waveform on the Short-Term View.</source>
        <translation>在短时视图上反转音频波形的显示极性。</translation>
    </message>
    <message>
        <source>Invert the displayed polarity of the EGG signal on the Short-Term View.</source>
        <translation>在短时视图上反转 EGG 信号的显示极性。</translation>
    </message>
    <message>
        <source>Smoothing applied to the EGG signal before computing derivatives, as a percentage of the cycle length.</source>
        <translation>计算导数前应用于 EGG 信号的平滑，以周期长度的百分比表示。</translation>
    </message>
    <message>
        <source>Find the glottal closing and opening from the dEGG peaks instead of the Criterion Level.</source>
        <translation>根据 dEGG 峰值而不是判据电平确定声门的闭合和开放。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Criterion Level&lt;/b&gt;&lt;br/&gt;The EGG signal counts as closed above this level and as open below it.</source>
        <translation>&lt;b&gt;判据电平&lt;/b&gt;&lt;br/&gt;EGG 信号高于此电平视为闭合，低于此电平视为开放。</translation>
    </message>
    <message>
        <source>Reset the Smoothing Radius and the Contact Quotient Determination to their defaults.</source>
        <translation>将平滑半径和接触商的确定方式恢复为默认值。</translation>
    </message>
</context>
<context>
    <name>ExportAudioDialog</name>
    <message>
        <source>audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>Export Now</source>
        <translation>立即导出</translation>
    </message>
    <message>
        <source>Export Audio</source>
        <translation>导出音频</translation>
    </message>
    <message>
        <source>Output Audio File</source>
        <translation>输出音频文件</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>Edited file (as saved)</source>
        <translation>编辑后的文件 (按保存)</translation>
    </message>
    <message>
        <source>Export the edited recording exactly as the Save command writes it: original speed, no playback filters.</source>
        <translation>完全按照“保存”命令写入的方式导出编辑后的录音：原始速度，不含播放滤波器。</translation>
    </message>
    <message>
        <source>What you hear (as played)</source>
        <translation>所听即所得 (按播放)</translation>
    </message>
    <message>
        <source>Export the audio as you hear it, with the current playback speed and filters.</source>
        <translation>按你听到的方式导出音频，包含当前播放速度和滤波器。</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>格式：</translation>
    </message>
    <message>
        <source>Audio file format to export.</source>
        <translation>要导出的音频文件格式。</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>质量：</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>压缩：</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Export the audio now.</source>
        <translation>立即导出音频。</translation>
    </message>
    <message>
        <source>Please specify a folder for exporting audio.</source>
        <translation>请指定导出音频的文件夹。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open in this session and cannot be replaced by the &quot;What you hear&quot; export.
Choose a different file name.</source>
        <translation>“%1”已在此会话中打开，不能被“所听即所得”导出替换。
请选择其他文件名。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open in this session and cannot be replaced by a partial export.
Choose a different file name.</source>
        <translation>“%1”已在此会话中打开，不能被部分导出替换。
请选择其他文件名。</translation>
    </message>
    <message>
        <source>There is no open recording to export.</source>
        <translation>没有可导出的已打开录音。</translation>
    </message>
    <message>
        <source>There was an error exporting the audio: %1</source>
        <translation>导出音频时出错：%1</translation>
    </message>
</context>
<context>
    <name>ExportDialogBase</name>
    <message>
        <source>Keep dialog open</source>
        <translation>保持对话框打开</translation>
    </message>
    <message>
        <source>Keep this dialog open after exporting so you can export again.</source>
        <translation>导出后保持此对话框打开，以便再次导出。</translation>
    </message>
    <message>
        <source>Export with Keyboard Shortcut (%1)</source>
        <translation>使用键盘快捷键导出 (%1)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>No Keyboard Shortcut Set</source>
        <translation>未设置键盘快捷键</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>输出文件夹：</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>文件名：</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>导出错误</translation>
    </message>
    <message>
        <source>Confirm Export</source>
        <translation>确认导出</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>文件“%1”已存在。
要替换它吗？</translation>
    </message>
</context>
<context>
    <name>ExportFileNamesController</name>
    <message>
        <source>Folder where the exported %1 will be saved.</source>
        <translation>保存导出的%1的文件夹。</translation>
    </message>
    <message>
        <source>Browse for the output folder.</source>
        <translation>浏览输出文件夹。</translation>
    </message>
    <message>
        <source>Use location of current recording</source>
        <translation>使用当前录音的位置</translation>
    </message>
    <message>
        <source>Save the %1 in the same folder as the current recording.</source>
        <translation>将%1保存在当前录音所在的文件夹中。</translation>
    </message>
    <message>
        <source>Open folder on export</source>
        <translation>导出时打开文件夹</translation>
    </message>
    <message>
        <source>Open the output folder after exporting.</source>
        <translation>导出后打开输出文件夹。</translation>
    </message>
    <message>
        <source>Name of the exported %1 file.</source>
        <translation>导出的%1文件的名称。</translation>
    </message>
    <message>
        <source>Browse to choose the output file name and location.</source>
        <translation>浏览以选择输出文件的名称和位置。</translation>
    </message>
    <message>
        <source>Use name of current recording</source>
        <translation>使用当前录音的名称</translation>
    </message>
    <message>
        <source>Use the name of the current recording for the exported %1.</source>
        <translation>导出的%1使用当前录音的名称。</translation>
    </message>
    <message>
        <source>Invalid Location</source>
        <translation>无效位置</translation>
    </message>
    <message>
        <source>Invalid target folder. Please choose a folder in your Documents or another location.</source>
        <translation>目标文件夹无效。请选择“文稿”中的文件夹或其他位置。</translation>
    </message>
    <message>
        <source>The output folder cannot be created or is not writable:
%1</source>
        <translation>无法创建输出文件夹或该文件夹不可写：
%1</translation>
    </message>
    <message>
        <source>Invalid File Name</source>
        <translation>无效文件名</translation>
    </message>
    <message>
        <source>The file name must not contain &quot;/&quot;, &quot;\&quot; or name a folder (&quot;.&quot;, &quot;..&quot;).</source>
        <translation>文件名不能包含“/”、“\”，也不能是文件夹名 (“.”、“..”)。</translation>
    </message>
    <message>
        <source>Please specify a file name.</source>
        <translation>请指定文件名。</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Please choose another location, such as your Documents folder.</source>
        <translation>请选择其他位置，例如“文稿”文件夹。</translation>
    </message>
</context>
<context>
    <name>ExportFrameRateController</name>
    <message>
        <source>(no source video)</source>
        <translation>(无源视频)</translation>
    </message>
    <message>
        <source>%1 fps  (source %2, %3x speed)</source>
        <translation>%1 fps  (源 %2，%3 倍速)</translation>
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
        <translation>使用键盘快捷键导出</translation>
    </message>
    <message>
        <source>Settings saved. Press %1 at any time to capture an image.</source>
        <translation>设置已保存。随时按 %1 即可截取图像。</translation>
    </message>
    <message>
        <source>Include mouse cursor in capture</source>
        <translation>截图包含鼠标指针</translation>
    </message>
</context>
<context>
    <name>ExportImageDialog</name>
    <message>
        <source>video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>image</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>Check:</source>
        <translation>勾选：</translation>
    </message>
    <message>
        <source>Image Size:</source>
        <translation>图像大小：</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>输出文件夹：</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>文件名：</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>质量：</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>格式：</translation>
    </message>
    <message>
        <source>Export Image</source>
        <translation>导出图像</translation>
    </message>
    <message>
        <source>Export Area</source>
        <translation>导出区域</translation>
    </message>
    <message>
        <source>Entire window</source>
        <translation>整个窗口</translation>
    </message>
    <message>
        <source>Export the whole application window.</source>
        <translation>导出整个应用程序窗口。</translation>
    </message>
    <message>
        <source>With menu</source>
        <translation>包含菜单</translation>
    </message>
    <message>
        <source>Include the menu bar in the export.</source>
        <translation>导出时包含菜单栏。</translation>
    </message>
    <message>
        <source>Selected views:</source>
        <translation>所选视图：</translation>
    </message>
    <message>
        <source>Export only the views selected in the list below.</source>
        <translation>仅导出下方列表中选中的视图。</translation>
    </message>
    <message>
        <source>Select which views are included in the export.</source>
        <translation>选择导出中包含哪些视图。</translation>
    </message>
    <message>
        <source>all</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Select all views.</source>
        <translation>选择所有视图。</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Deselect all views.</source>
        <translation>取消选择所有视图。</translation>
    </message>
    <message>
        <source>Size in pixels of the area that will be exported.</source>
        <translation>将要导出区域的像素尺寸。</translation>
    </message>
    <message>
        <source>Set Size…</source>
        <translation>设置尺寸…</translation>
    </message>
    <message>
        <source>Resize the window or selected views to an exact pixel size.</source>
        <translation>将窗口或所选视图调整到精确的像素尺寸。</translation>
    </message>
    <message>
        <source>Use location of current recording</source>
        <translation>使用当前录音的位置</translation>
    </message>
    <message>
        <source>Open folder on export</source>
        <translation>导出时打开文件夹</translation>
    </message>
    <message>
        <source>Use name of current recording</source>
        <translation>使用当前录音的名称</translation>
    </message>
    <message>
        <source>Exported Time Range</source>
        <translation>导出的时间范围</translation>
    </message>
    <message>
        <source>Selected range:</source>
        <translation>所选范围：</translation>
    </message>
    <message>
        <source>Visible range:</source>
        <translation>可见范围：</translation>
    </message>
    <message>
        <source>Entire recording:</source>
        <translation>整个录音：</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>帧率</translation>
    </message>
    <message>
        <source>Same as source:</source>
        <translation>与源相同：</translation>
    </message>
    <message>
        <source>Custom frame rate:</source>
        <translation>自定义帧率：</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>视频设置</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>File type of the exported image. PNG keeps every pixel exactly; JPEG and WebP files are smaller.</source>
        <translation>导出图像的文件类型。PNG 精确保留每个像素；JPEG 和 WebP 文件更小。</translation>
    </message>
    <message>
        <source>Compression quality. Higher is larger but sharper.</source>
        <translation>压缩质量。越高文件越大，但越清晰。</translation>
    </message>
    <message>
        <source>Export the video now.</source>
        <translation>立即导出视频。</translation>
    </message>
    <message>
        <source>Export the image now.</source>
        <translation>立即导出图像。</translation>
    </message>
    <message>
        <source>Set up a keyboard shortcut that exports an image without opening this dialog.</source>
        <translation>设置一个无需打开此对话框即可导出图像的键盘快捷键。</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Export View as Video</source>
        <translation>将视图导出为视频</translation>
    </message>
    <message>
        <source>Export Video</source>
        <translation>导出视频</translation>
    </message>
    <message>
        <source>Export Now</source>
        <translation>立即导出</translation>
    </message>
    <message>
        <source>Output Video File</source>
        <translation>输出视频文件</translation>
    </message>
    <message>
        <source>Output Image File</source>
        <translation>输出图像文件</translation>
    </message>
    <message>
        <source>MP4 Video (*.mp4)</source>
        <translation>MP4 视频 (*.mp4)</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>No keyboard shortcut is set for the image export.
Set one under Settings &gt; Keyboard Shortcuts &gt; %1.</source>
        <translation>尚未为图像导出设置键盘快捷键。
请在“设置 &gt; 键盘快捷键 &gt; %1”中设置。</translation>
    </message>
    <message>
        <source>Please specify a folder for exporting images.</source>
        <translation>请指定导出图像的文件夹。</translation>
    </message>
    <message>
        <source>Please select a window area to be exported.</source>
        <translation>请选择要导出的窗口区域。</translation>
    </message>
    <message>
        <source>PNG Image</source>
        <translation>PNG 图像</translation>
    </message>
    <message>
        <source>JPEG Image</source>
        <translation>JPEG 图像</translation>
    </message>
    <message>
        <source>WebP Image</source>
        <translation>WebP 图像</translation>
    </message>
</context>
<context>
    <name>ExportMidiFileDialog</name>
    <message>
        <source>Export MIDI File</source>
        <translation>导出 MIDI 文件</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>文件名：</translation>
    </message>
    <message>
        <source>MIDI Export:</source>
        <translation>MIDI 导出：</translation>
    </message>
    <message>
        <source>Only fundamental pitch</source>
        <translation>仅基频音高</translation>
    </message>
    <message>
        <source>Fundamental and overtones</source>
        <translation>基频和泛音</translation>
    </message>
    <message>
        <source>Adjust pitch to nearest piano note</source>
        <translation>将音高调整到最近的钢琴音</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>MIDI Files (*.mid);;All Files (*.*)</source>
        <translation>MIDI 文件 (*.mid);;所有文件 (*.*)</translation>
    </message>
</context>
<context>
    <name>ExportMp3OptionsDialog</name>
    <message>
        <source>Mp3 Export Options</source>
        <translation>MP3 导出选项</translation>
    </message>
    <message>
        <source>Bitrate (kbit/s):</source>
        <translation>比特率 (kbit/s)：</translation>
    </message>
    <message>
        <source>Average bitrate. Higher is better quality and a larger file.</source>
        <translation>平均比特率。越高质量越好，文件越大。</translation>
    </message>
</context>
<context>
    <name>ExportProfile</name>
    <message>
        <source>Screenshot of %1</source>
        <translation>%1 的截图</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>截图</translation>
    </message>
    <message>
        <source>Open Screenshot Profile</source>
        <translation>打开截图配置文件</translation>
    </message>
    <message>
        <source>The file %1 could not be opened as a screenshot profile.</source>
        <translation>无法将文件 %1 作为截图配置文件打开。</translation>
    </message>
    <message>
        <source>The screenshot profile %1 was applied, but the picture may differ from the one it was saved with:</source>
        <translation>已应用截图配置文件 %1，但画面可能与保存时不同：</translation>
    </message>
    <message>
        <source>Export Profile</source>
        <translation>导出配置文件</translation>
    </message>
</context>
<context>
    <name>ExportRangeController</name>
    <message>
        <source>Exported Time Range</source>
        <translation>导出的时间范围</translation>
    </message>
    <message>
        <source>Selected range:</source>
        <translation>所选范围：</translation>
    </message>
    <message>
        <source>Visible range:</source>
        <translation>可见范围：</translation>
    </message>
    <message>
        <source>Entire recording:</source>
        <translation>整个录音：</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空</translation>
    </message>
</context>
<context>
    <name>ExportVideoDialog</name>
    <message>
        <source>Encoder quality preset. Higher is larger but better looking.</source>
        <translation>编码器质量预设。越高文件越大，画面越好。</translation>
    </message>
    <message>
        <source>MP4 video (*.mp4)</source>
        <translation>MP4 视频 (*.mp4)</translation>
    </message>
    <message>
        <source>video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Export Now</source>
        <translation>立即导出</translation>
    </message>
    <message>
        <source>Export Video</source>
        <translation>导出视频</translation>
    </message>
    <message>
        <source>Output Video File</source>
        <translation>输出视频文件</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>Edited file (as saved)</source>
        <translation>编辑后的文件 (按保存)</translation>
    </message>
    <message>
        <source>Export the edited video exactly as saved: original speed, no playback filters.</source>
        <translation>完全按保存时的状态导出编辑后的视频：原始速度，不含播放滤波器。</translation>
    </message>
    <message>
        <source>What you hear (as played)</source>
        <translation>所听即所得 (按播放)</translation>
    </message>
    <message>
        <source>Export as you hear it, with the current playback speed and filters. The picture stays in sync.</source>
        <translation>按你听到的方式导出，包含当前播放速度和滤波器。画面保持同步。</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>视频设置</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>分辨率：</translation>
    </message>
    <message>
        <source>Output resolution. Presets scale to the target height, keeping the source aspect ratio.</source>
        <translation>输出分辨率。预设按目标高度缩放，保持源的纵横比。</translation>
    </message>
    <message>
        <source>Custom Size:</source>
        <translation>自定义尺寸：</translation>
    </message>
    <message>
        <source>Custom output size. A size whose aspect ratio differs from the source is letterboxed (black bars), never stretched.</source>
        <translation>自定义输出尺寸。纵横比与源不同时会加黑边 (信箱模式)，绝不拉伸。</translation>
    </message>
    <message>
        <source>Swap width and height (for vertical video)</source>
        <translation>交换宽度和高度 (用于竖屏视频)</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>质量：</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>帧率</translation>
    </message>
    <message>
        <source>Same as source:</source>
        <translation>与源相同：</translation>
    </message>
    <message>
        <source>Keep the source video&apos;s own frame rate.</source>
        <translation>保持源视频自身的帧率。</translation>
    </message>
    <message>
        <source>Custom frame rate:</source>
        <translation>自定义帧率：</translation>
    </message>
    <message>
        <source>Output frame rate. Pick a preset or type one, including fractional rates such as 29.97.</source>
        <translation>输出帧率。选择预设或输入一个值，包括 29.97 这样的小数帧率。</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>Include audio track</source>
        <translation>包含音轨</translation>
    </message>
    <message>
        <source>Mux the edited audio into the exported video.</source>
        <translation>将编辑后的音频混流到导出的视频中。</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>格式：</translation>
    </message>
    <message>
        <source>Audio codec for the muxed track: AAC (lossy, smaller file) or ALAC (lossless, larger file).</source>
        <translation>混流音轨的音频编解码器：AAC (有损，文件较小) 或 ALAC (无损，文件较大)。</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>比特率：</translation>
    </message>
    <message>
        <source>Bitrate for the muxed AAC audio track (not used for lossless ALAC).</source>
        <translation>混流 AAC 音轨的比特率 (无损 ALAC 不使用)。</translation>
    </message>
    <message>
        <source>Export the video now.</source>
        <translation>立即导出视频。</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Open the online manual for this dialog.</source>
        <translation>打开此对话框的在线手册。</translation>
    </message>
    <message>
        <source>Same as source</source>
        <translation>与源相同</translation>
    </message>
    <message>
        <source>720p (HD)</source>
        <translation>720p (HD)</translation>
    </message>
    <message>
        <source>1080p (Full HD)</source>
        <translation>1080p (全高清)</translation>
    </message>
    <message>
        <source>2160p (4K)</source>
        <translation>2160p (4K)</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>自定义…</translation>
    </message>
    <message>
        <source>AAC (lossy)</source>
        <translation>AAC (有损)</translation>
    </message>
    <message>
        <source>ALAC (lossless)</source>
        <translation>ALAC (无损)</translation>
    </message>
    <message>
        <source>%1 kbit/s</source>
        <translation>%1 kbit/s</translation>
    </message>
    <message>
        <source>Please specify a folder for exporting video.</source>
        <translation>请指定导出视频的文件夹。</translation>
    </message>
    <message>
        <source>There is no open recording to export.</source>
        <translation>没有可导出的已打开录音。</translation>
    </message>
    <message>
        <source>This session has no video to export.</source>
        <translation>此会话没有可导出的视频。</translation>
    </message>
    <message>
        <source>There was an error exporting the video: %1</source>
        <translation>导出视频时出错：%1</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>极高</translation>
    </message>
</context>
<context>
    <name>FailureReasons</name>
    <message>
        <source>No space left on device</source>
        <translation>设备上没有空间</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>文件过大</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>权限不够</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>只读文件系统</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>超出磁盘限额</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>没有那个文件或目录</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A message and, in parentheses, why it happened.</extracomment>
        <translation>%1（%2）</translation>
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
        <translation>从解码后的音频转换，而不是从 %1 本身转换。</translation>
    </message>
    <message>
        <source>Convert Format</source>
        <translation>转换格式</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>文件：</translation>
    </message>
    <message>
        <source>Current:</source>
        <translation>当前：</translation>
    </message>
    <message>
        <source>Change to:</source>
        <translation>更改为：</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>采样率：</translation>
    </message>
    <message>
        <source>Bit Depth:</source>
        <translation>位深度：</translation>
    </message>
    <message>
        <source>Channel Format:</source>
        <translation>声道格式：</translation>
    </message>
    <message>
        <source>no change</source>
        <translation>不更改</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>转换</translation>
    </message>
    <message>
        <source>Sampling Rate</source>
        <translation>采样率</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>声道</translation>
    </message>
    <message>
        <source>Bit Depth</source>
        <translation>位深度</translation>
    </message>
    <message>
        <source>Convert into a new document:</source>
        <translation>转换为新文档：</translation>
    </message>
    <message>
        <source>the video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>the second audio track</source>
        <translation>第二条音轨</translation>
    </message>
    <message>
        <source>the edit history</source>
        <translation>编辑历史</translation>
    </message>
    <message>
        <source>Audio only - it will not carry over %1.</source>
        <translation>仅音频 - 不会带上%1。</translation>
    </message>
    <message>
        <source>the note sliders</source>
        <translation>音符滑块</translation>
    </message>
</context>
<context>
    <name>FileManager</name>
    <message>
        <source>The file %1 was changed by another program after it was opened. Its audio can no longer be read as it was opened; the document is not saved while it reads that file.</source>
        <translation>文件 %1 在打开后被其他程序更改。其音频已无法按打开时的内容读取；文档在读取该文件期间不会被保存。</translation>
    </message>
</context>
<context>
    <name>FileProgressDialog</name>
    <message>
        <source>Open web link</source>
        <translation>打开网页链接</translation>
    </message>
    <message>
        <source>Generating video</source>
        <translation>正在生成视频</translation>
    </message>
    <message>
        <source>Add second audio track</source>
        <translation>添加第二条音轨</translation>
    </message>
    <message>
        <source>Auto-align audio tracks</source>
        <translation>自动对齐音轨</translation>
    </message>
    <message>
        <source>Exporting data</source>
        <translation>正在导出数据</translation>
    </message>
    <message>
        <source>%i seconds</source>
        <translation>%i 秒</translation>
    </message>
    <message>
        <source>%i:%02i minutes</source>
        <translation>%i:%02i 分钟</translation>
    </message>
    <message>
        <source>(%1 left)</source>
        <translation>(剩余 %1)</translation>
    </message>
</context>
<context>
    <name>FileSession</name>
    <message>
        <source>%1%2 s</source>
        <translation>%1%2 秒</translation>
    </message>
    <message>
        <source>Reading audio tracks</source>
        <translation>正在读取音轨</translation>
    </message>
    <message>
        <source>Aligning audio tracks</source>
        <translation>正在对齐音轨</translation>
    </message>
</context>
<context>
    <name>FilterParamEditor</name>
    <message>
        <source>Frequency</source>
        <translation>频率</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>带宽</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>增益</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>强度</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>模型：</translation>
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
        <translation>滤波器参数</translation>
    </message>
    <message>
        <source>Reset Bandwidths</source>
        <translation>重置带宽</translation>
    </message>
    <message>
        <source>Reset Gains</source>
        <translation>重置增益</translation>
    </message>
</context>
<context>
    <name>FontTable</name>
    <message>
        <source>Slider Labels</source>
        <translation>滑块标签</translation>
    </message>
    <message>
        <source>Scales</source>
        <translation>刻度</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>键盘</translation>
    </message>
    <message>
        <source>Staff View</source>
        <translation>五线谱视图</translation>
    </message>
    <message>
        <source>Markers</source>
        <translation>标记</translation>
    </message>
    <message>
        <source>Text Display</source>
        <translation>文字显示</translation>
    </message>
    <message>
        <source>Label Harmonics</source>
        <translation>谐波标注</translation>
    </message>
    <message>
        <source>Vowel Chart</source>
        <translation>元音图</translation>
    </message>
    <message>
        <source>Harmonic Vowels</source>
        <translation>谐波元音</translation>
    </message>
    <message>
        <source>Statistics Panel</source>
        <translation>统计面板</translation>
    </message>
    <message>
        <source>EGG Display</source>
        <translation>EGG 显示</translation>
    </message>
</context>
<context>
    <name>GestureHelpModel</name>
    <message>
        <source>Zooming the time axis</source>
        <translation>缩放时间轴</translation>
    </message>
    <message>
        <source>Zooming the frequency axis</source>
        <translation>缩放频率轴</translation>
    </message>
    <message>
        <source>Zooming the intensity range</source>
        <translation>缩放强度范围</translation>
    </message>
    <message>
        <source>Zooming the amplitude range</source>
        <translation>缩放振幅范围</translation>
    </message>
    <message>
        <source>Zooming the vibrato rate range</source>
        <translation>缩放颤音速率范围</translation>
    </message>
    <message>
        <source>Zooming the vibrato extent range</source>
        <translation>缩放颤音幅度范围</translation>
    </message>
    <message>
        <source>Zooming the video</source>
        <translation>缩放视频</translation>
    </message>
    <message>
        <source>Changing the number of periods shown</source>
        <translation>更改显示的周期数</translation>
    </message>
    <message>
        <source>Scrolling in time</source>
        <translation>在时间上滚动</translation>
    </message>
    <message>
        <source>Moving the frequency range</source>
        <translation>移动频率范围</translation>
    </message>
    <message>
        <source>Moving the intensity range</source>
        <translation>移动强度范围</translation>
    </message>
    <message>
        <source>Moving the amplitude range</source>
        <translation>移动振幅范围</translation>
    </message>
    <message>
        <source>Moving the vibrato rate range</source>
        <translation>移动颤音速率范围</translation>
    </message>
    <message>
        <source>Moving the vibrato extent range</source>
        <translation>移动颤音幅度范围</translation>
    </message>
    <message>
        <source>Moving the video image</source>
        <translation>移动视频画面</translation>
    </message>
    <message>
        <source>This gesture has no effect here</source>
        <translation>此手势在这里无效</translation>
    </message>
    <message>
        <source>time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>频率</translation>
    </message>
    <message>
        <source>intensity</source>
        <translation>强度</translation>
    </message>
    <message>
        <source>Horizontal swipe</source>
        <translation>水平轻扫</translation>
    </message>
    <message>
        <source>Vertical swipe</source>
        <translation>垂直轻扫</translation>
    </message>
    <message>
        <source>Two-finger swipe</source>
        <translation>双指轻扫</translation>
    </message>
    <message>
        <source>Horizontal pinch</source>
        <translation>水平捏合</translation>
    </message>
    <message>
        <source>Vertical pinch</source>
        <translation>垂直捏合</translation>
    </message>
    <message>
        <source>Diagonal pinch</source>
        <translation>对角捏合</translation>
    </message>
    <message>
        <source>Pinch</source>
        <translation>捏合</translation>
    </message>
    <message>
        <source>Only a horizontal swipe works here</source>
        <translation>这里只能水平轻扫</translation>
    </message>
    <message>
        <source>Only a horizontal pinch works here</source>
        <translation>这里只能水平捏合</translation>
    </message>
    <message>
        <source>Only a vertical swipe works here</source>
        <translation>这里只能垂直轻扫</translation>
    </message>
    <message>
        <source>Only a vertical pinch works here</source>
        <translation>这里只能垂直捏合</translation>
    </message>
    <message>
        <source>Zooming %1 and %2</source>
        <translation>缩放%1和%2</translation>
    </message>
</context>
<context>
    <name>GraphDocumentView</name>
    <message>
        <source>Wav - uncompressed (*.wav)</source>
        <translation>Wav - 无压缩 (*.wav)</translation>
    </message>
    <message>
        <source>Flac - lossless compression (*.flac)</source>
        <translation>Flac - 无损压缩 (*.flac)</translation>
    </message>
    <message>
        <source>MP3 - lossy compression (*.mp3)</source>
        <translation>MP3 - 有损压缩 (*.mp3)</translation>
    </message>
    <message>
        <source>Ogg - lossy compression (*.ogg *.oga)</source>
        <translation>Ogg - 有损压缩 (*.ogg *.oga)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>There was an error saving the project: %1</source>
        <translation>保存项目时出错：%1</translation>
    </message>
    <message>
        <source>Save Error</source>
        <translation>保存错误</translation>
    </message>
    <message>
        <source>There was an error saving the file: %1</source>
        <translation>保存文件时出错：%1</translation>
    </message>
</context>
<context>
    <name>HotkeyTable</name>
    <message>
        <source>Rulers</source>
        <translation>标尺</translation>
    </message>
    <message>
        <source>Average Spectrum</source>
        <translation>平均频谱</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>配置文件</translation>
    </message>
    <message>
        <source>Export Image Keyboard Shortcut</source>
        <translation>导出图像键盘快捷键</translation>
    </message>
</context>
<context>
    <name>IOException</name>
    <message>
        <source>ERROR: Could not write file: %1 (%2).</source>
        <translation>错误：无法写入文件 %1（%2）。</translation>
    </message>
    <message>
        <source>ERROR: Could not open file: %1 for writing.</source>
        <translation>错误：无法以写入方式打开文件 %1。</translation>
    </message>
</context>
<context>
    <name>IPAChartView</name>
    <message>
        <source>Stop editing vowels</source>
        <translation>停止编辑元音</translation>
    </message>
    <message>
        <source>Vowel Chart volume</source>
        <translation>元音图音量</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>音量：</translation>
    </message>
    <message>
        <source>Move the characters with the mouse.</source>
        <translation>用鼠标移动字符。</translation>
    </message>
</context>
<context>
    <name>IPAChartViewFrame</name>
    <message>
        <source>Vowel Chart</source>
        <translation>元音图</translation>
    </message>
</context>
<context>
    <name>ImageFormatController</name>
    <message>
        <source>PNG - lossless</source>
        <translation>PNG - 无损</translation>
    </message>
    <message>
        <source>JPEG - lossy</source>
        <translation>JPEG - 有损</translation>
    </message>
    <message>
        <source>WebP - lossy</source>
        <translation>WebP - 有损</translation>
    </message>
</context>
<context>
    <name>InsertSilenceDialog</name>
    <message>
        <source>Insert Silence</source>
        <translation>插入静音</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>时长：</translation>
    </message>
</context>
<context>
    <name>InstallYTDownloadDialog</name>
    <message>
        <source>Enable Video Downloader</source>
        <translation>启用视频下载器</translation>
    </message>
    <message>
        <source>I understand and agree to these terms</source>
        <translation>我理解并同意这些条款</translation>
    </message>
    <message>
        <source>When you open web links for media content, %3 will automatically install and run **YT-DLP**, an external command-line program from %1. This tool enables downloading audio and video files from [supported sites]%2.

Wendo Software is not affiliated with yt-dlp and makes no claims or guarantees about its availability, functionality, security, or safety. **For your protection**, yt-dlp runs in a sandboxed environment with restricted system access.

**By proceeding, you acknowledge and agree that:**

* You will use this program at your own risk, including but not limited to potential risks of computer damage, data loss, or security breaches.

* Some video hosting websites may prohibit downloading content in their terms of service. You assume full responsibility for checking and complying with such terms, as well as complying with all applicable laws in your jurisdiction.

* Wendo Software shall not be liable for any direct, indirect, incidental, special, or consequential damages arising from your use of yt-dlp or downloaded content.</source>
        <translation>当你打开媒体内容的网页链接时，%3 将自动安装并运行 **YT-DLP**，这是来自 %1 的外部命令行程序。此工具可从 [支持的网站]%2 下载音频和视频文件。

Wendo Software 与 yt-dlp 无关联，对其可用性、功能、安全性或可靠性不作任何声明或保证。**为保护你**，yt-dlp 在系统访问受限的沙盒环境中运行。

**继续即表示你知悉并同意：**

* 你将自行承担使用本程序的风险，包括但不限于计算机损坏、数据丢失或安全漏洞的潜在风险。

* 某些视频托管网站可能在其服务条款中禁止下载内容。你须全权负责查阅并遵守此类条款，并遵守你所在司法辖区的所有适用法律。

* 对于因你使用 yt-dlp 或下载的内容而产生的任何直接、间接、附带、特殊或后果性损害，Wendo Software 概不负责。</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>免责声明</translation>
    </message>
</context>
<context>
    <name>LanguageManager</name>
    <message>
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message>
        <source>German</source>
        <translation>德语</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>波兰语</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>西班牙语</translation>
    </message>
    <message>
        <source>French</source>
        <translation>法语</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韩语</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>葡萄牙语</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日语</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>意大利语</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>捷克语</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>繁体中文</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>土耳其语</translation>
    </message>
    <message>
        <source>Catalan</source>
        <translation>加泰罗尼亚语</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>瑞典语</translation>
    </message>
    <message>
        <source>Use system language</source>
        <translation>使用系统语言</translation>
    </message>
</context>
<context>
    <name>LevelMeterSlider</name>
    <message>
        <source>Input Volume for &quot;%1&quot;: %.0f%%</source>
        <translation>“%1”的输入音量：%.0f%%</translation>
    </message>
    <message>
        <source>Input Device</source>
        <translation>输入设备</translation>
    </message>
    <message>
        <source>Restart Level Meter</source>
        <translation>重新启动电平表</translation>
    </message>
</context>
<context>
    <name>LineColorDialog</name>
    <message>
        <source>Line Properties - %1</source>
        <translation>线条属性 - %1</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>颜色：</translation>
    </message>
    <message>
        <source>Pick Color…</source>
        <translation>选择颜色…</translation>
    </message>
    <message>
        <source>Line Width:</source>
        <translation>线宽：</translation>
    </message>
    <message>
        <source>Set the line width in pixels</source>
        <translation>以像素设置线宽</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>恢复默认值</translation>
    </message>
    <message>
        <source>Pick Color for %1</source>
        <translation>为 %1 选择颜色</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Add Second Audio Track</source>
        <translation>添加第二条音轨</translation>
    </message>
    <message>
        <source>Audio Files (</source>
        <translation>音频文件 (</translation>
    </message>
    <message>
        <source>This session already has a second audio track:

    %1

Adding %2 will replace it, along with its alignment. Only Undo can bring it back.

Replace the second track?</source>
        <translation>此会话已经有第二条音轨：

    %1

添加 %2 将替换它及其对齐。只能通过撤销恢复。

替换第二条音轨吗？</translation>
    </message>
    <message>
        <source>Alignment was canceled. The track was added and starts at the beginning of the timeline; align it again, or use Undo to remove it.</source>
        <translation>对齐已取消。音轨已添加，从时间轴开头开始；请重新对齐，或用撤销将其移除。</translation>
    </message>
    <message>
        <source>The track could not be aligned automatically: the two recordings do not appear to correlate. It was added at the start of the timeline. Use Undo to remove it.</source>
        <translation>无法自动对齐音轨：两段录音似乎不相关。音轨已添加在时间轴开头。可用撤销将其移除。</translation>
    </message>
    <message>
        <source>Could not read the selected audio file:
%1</source>
        <translation>无法读取所选音频文件：
%1</translation>
    </message>
    <message>
        <source>Close other tabs</source>
        <translation>关闭其他标签页</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>在 Finder 中显示</translation>
    </message>
    <message>
        <source>Not enough Memory</source>
        <translation>内存不足</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>内存不足</translation>
    </message>
    <message>
        <source>Open Error</source>
        <translation>打开错误</translation>
    </message>
    <message>
        <source>Could not open the file: %1</source>
        <translation>无法打开文件：%1</translation>
    </message>
    <message>
        <source>Tonaspect Project (*.tqproj)</source>
        <translation>Tonaspect 项目 (*.tqproj)</translation>
    </message>
    <message>
        <source>Screenshot Profile (*.%1)</source>
        <translation>截图配置文件 (*.%1)</translation>
    </message>
    <message>
        <source>Open Audio or Video File</source>
        <translation>打开音频或视频文件</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>打开项目</translation>
    </message>
    <message>
        <source>This is not a Tonaspect project (it has no project.xml):
%1</source>
        <translation>这不是 Tonaspect 项目 (没有 project.xml)：
%1</translation>
    </message>
    <message>
        <source>Save Changes?</source>
        <translation>保存更改？</translation>
    </message>
    <message>
        <source>Do you want to save the changes made to %1?</source>
        <translation>要保存对 %1 所做的更改吗？</translation>
    </message>
    <message>
        <source>Files from a session that ended unexpectedly were not reopened. Their unsaved recordings and edits were moved to this folder:</source>
        <translation>来自意外结束的会话的文件未重新打开。其未保存的录音和编辑已移到此文件夹：</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>音符</translation>
    </message>
    <message>
        <source>Transparent sliders</source>
        <translation>透明滑块</translation>
    </message>
    <message>
        <source>Draw background lines</source>
        <translation>绘制背景线</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation>关于 %1(&amp;A)</translation>
    </message>
    <message>
        <source>Image Export created the following file:</source>
        <translation>图像导出创建了以下文件：</translation>
    </message>
    <message>
        <source>Export Image</source>
        <translation>导出图像</translation>
    </message>
    <message>
        <source>The image could not be exported.</source>
        <translation>无法导出图像。</translation>
    </message>
    <message>
        <source>Export Video</source>
        <translation>导出视频</translation>
    </message>
    <message>
        <source>Could not create the output folder.</source>
        <translation>无法创建输出文件夹。</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>导出错误</translation>
    </message>
    <message>
        <source>There was an error exporting the video:
%1</source>
        <translation>导出视频时出错：
%1</translation>
    </message>
    <message>
        <source>Hide all markers</source>
        <translation>隐藏所有标记</translation>
    </message>
    <message>
        <source>Show all markers</source>
        <translation>显示所有标记</translation>
    </message>
    <message>
        <source>The audio could not be converted.</source>
        <translation>无法转换音频。</translation>
    </message>
    <message>
        <source>Converting file format</source>
        <translation>正在转换文件格式</translation>
    </message>
    <message>
        <source>Downloading soundfont for piano playback…</source>
        <translation>正在下载用于钢琴播放的音色库…</translation>
    </message>
    <message>
        <source>The soundfont could not be downloaded, so piano playback is off.&lt;br/&gt;Check your internet connection and try again.</source>
        <translation>无法下载音色库，因此钢琴播放已关闭。&lt;br/&gt;请检查网络连接后重试。</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>时间：</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>频率：</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>音符：</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>强度：</translation>
    </message>
    <message>
        <source>Min Note</source>
        <translation>最低音</translation>
    </message>
    <message>
        <source>Max Note</source>
        <translation>最高音</translation>
    </message>
    <message>
        <source>Profile Selector</source>
        <translation>配置文件选择器</translation>
    </message>
    <message>
        <source>Number of note sliders</source>
        <translation>音符滑块数量</translation>
    </message>
    <message>
        <source>Input Volume</source>
        <translation>输入音量</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>对比度</translation>
    </message>
    <message>
        <source>Min Frequency</source>
        <translation>最低频率</translation>
    </message>
    <message>
        <source>Max Frequency</source>
        <translation>最高频率</translation>
    </message>
    <message>
        <source>Output Volume</source>
        <translation>输出音量</translation>
    </message>
    <message>
        <source>Playback Speed</source>
        <translation>播放速度</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>分隔符</translation>
    </message>
    <message>
        <source>Spacer</source>
        <translation>间隔</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Set the number of fixed note sliders visible on the screen</source>
        <translation>设置屏幕上可见的固定音符滑块数量</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>播放速度</translation>
    </message>
    <message>
        <source>Select Profile</source>
        <translation>选择配置文件</translation>
    </message>
    <message>
        <source>Displayed Dynamic Range (Contrast): %.1d dB</source>
        <translation>显示的动态范围 (对比度)：%.1d dB</translation>
    </message>
    <message>
        <source>Dynamic Range Top (Brightness): %.1d dB</source>
        <translation>动态范围上限 (亮度)：%.1d dB</translation>
    </message>
    <message>
        <source>Master Volume for all audio playback: %.0f%%</source>
        <translation>所有音频播放的主音量：%.0f%%</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was applied.</source>
        <translation>已应用配置文件“%1”。</translation>
    </message>
    <message>
        <source>Video rotation angle</source>
        <translation>视频旋转角度</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>角度：</translation>
    </message>
    <message>
        <source>Video placement</source>
        <translation>视频位置</translation>
    </message>
    <message>
        <source>Preparing download…</source>
        <translation>正在准备下载…</translation>
    </message>
    <message>
        <source>The downloaded video could not be saved to the selected folder.

Please check that the folder exists and that there is enough free space, then try again.</source>
        <translation>无法将下载的视频保存到所选文件夹。

请检查该文件夹是否存在以及剩余空间是否足够，然后重试。</translation>
    </message>
    <message>
        <source>Updating external component…</source>
        <translation>正在更新外部组件…</translation>
    </message>
    <message>
        <source>The component could not be downloaded, so web links cannot be opened.&lt;br/&gt;Check that &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt; is reachable and try again.</source>
        <translation>无法下载该组件，因此无法打开网页链接。&lt;br/&gt;请确认可以访问 &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;，然后重试。</translation>
    </message>
    <message>
        <source>Installing a component required for downloading…</source>
        <translation>正在安装下载所需的组件…</translation>
    </message>
    <message>
        <source>Failed to create folder:
%1</source>
        <translation>无法创建文件夹：
%1</translation>
    </message>
    <message>
        <source>Folder is not writable:
%1</source>
        <translation>文件夹不可写：
%1</translation>
    </message>
    <message>
        <source>The file already exists and cannot be removed:
%1</source>
        <translation>文件已存在且无法删除：
%1</translation>
    </message>
</context>
<context>
    <name>MainWindowBase</name>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>T&amp;races</source>
        <translation>轨迹(&amp;R)</translation>
    </message>
    <message>
        <source>F&amp;ilters</source>
        <translation>滤波器(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Markers</source>
        <translation>标记(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation>音符(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>窗口(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Short-Term View</source>
        <translation>短时视图</translation>
    </message>
    <message>
        <source>Long-Term View</source>
        <translation>长时视图</translation>
    </message>
    <message>
        <source>Staff View</source>
        <translation>五线谱视图</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>键盘</translation>
    </message>
    <message>
        <source>Spectrum Intensity Scale</source>
        <translation>频谱强度刻度</translation>
    </message>
    <message>
        <source>Spectrogram Time Scale</source>
        <translation>语谱图时间刻度</translation>
    </message>
    <message>
        <source>Timeline Time Scale</source>
        <translation>时间轴时间刻度</translation>
    </message>
    <message>
        <source>Secondary Time Scale</source>
        <translation>辅助时间刻度</translation>
    </message>
    <message>
        <source>Frequency Scale</source>
        <translation>频率刻度</translation>
    </message>
    <message>
        <source>Vowel Chart</source>
        <translation>元音图</translation>
    </message>
    <message>
        <source>File / Marker List</source>
        <translation>文件 / 标记列表</translation>
    </message>
    <message>
        <source>Amplitude Scale</source>
        <translation>振幅刻度</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>波形</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>时间轴</translation>
    </message>
    <message>
        <source>Short-Term Audio / EGG</source>
        <translation>短时音频 / EGG</translation>
    </message>
    <message>
        <source>Mini Short-Term EGG</source>
        <translation>迷你短时 EGG</translation>
    </message>
    <message>
        <source>EGG History</source>
        <translation>EGG 历史</translation>
    </message>
    <message>
        <source>Vibrato View</source>
        <translation>颤音视图</translation>
    </message>
    <message>
        <source>Color Legend</source>
        <translation>颜色图例</translation>
    </message>
    <message>
        <source>Spectrogram Markers</source>
        <translation>语谱图标记</translation>
    </message>
    <message>
        <source>Timeline Markers</source>
        <translation>时间轴标记</translation>
    </message>
    <message>
        <source>Video Filmstrip</source>
        <translation>视频胶片条</translation>
    </message>
    <message>
        <source>Video View</source>
        <translation>视频视图</translation>
    </message>
    <message>
        <source>Playback Speed</source>
        <translation>播放速度</translation>
    </message>
    <message>
        <source>Copy Special</source>
        <translation>选择性复制</translation>
    </message>
</context>
<context>
    <name>MainWindowBase_macOS</name>
    <message>
        <source>About %1</source>
        <translation>关于 %1</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>服务</translation>
    </message>
    <message>
        <source>Hide %1</source>
        <translation>隐藏 %1</translation>
    </message>
    <message>
        <source>Hide Others</source>
        <translation>隐藏其他</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>全部显示</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>退出 %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>窗口(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
</context>
<context>
    <name>MainWindow_Actions</name>
    <message>
        <source>Reset Zoom</source>
        <translation>重置缩放</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新建(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Open Local File…</source>
        <translation>打开本地文件(&amp;O)…</translation>
    </message>
    <message>
        <source>Open &amp;Web Link…</source>
        <translation>打开网页链接(&amp;W)…</translation>
    </message>
    <message>
        <source>Open &amp;Project…</source>
        <translation>打开项目(&amp;P)…</translation>
    </message>
    <message>
        <source>Add Second Audio &amp;Track…</source>
        <translation>添加第二条音轨(&amp;T)…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>另存为(&amp;A)…</translation>
    </message>
    <message>
        <source>Save A&amp;ll</source>
        <translation>全部保存(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>Export A&amp;udio…</source>
        <translation>导出音频(&amp;U)…</translation>
    </message>
    <message>
        <source>Export &amp;Video…</source>
        <translation>导出视频(&amp;V)…</translation>
    </message>
    <message>
        <source>Export &amp;Image…</source>
        <translation>导出图像(&amp;I)…</translation>
    </message>
    <message>
        <source>&amp;Export View as Video…</source>
        <translation>将视图导出为视频(&amp;E)…</translation>
    </message>
    <message>
        <source>Export &amp;Data…</source>
        <translation>导出数据(&amp;D)…</translation>
    </message>
    <message>
        <source>Project &amp;Media…</source>
        <translation>项目媒体(&amp;M)…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>剪切(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Delete Selection</source>
        <translation>删除选区(&amp;D)</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>全部删除</translation>
    </message>
    <message>
        <source>Crop to Selection</source>
        <translation>裁剪到选区</translation>
    </message>
    <message>
        <source>Select A&amp;ll</source>
        <translation>全选(&amp;L)</translation>
    </message>
    <message>
        <source>Select &amp;Visible Range</source>
        <translation>选择可见范围(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Set Selection…</source>
        <translation>设置选区(&amp;S)…</translation>
    </message>
    <message>
        <source>Reset Select&amp;ion</source>
        <translation>重置选区(&amp;I)</translation>
    </message>
    <message>
        <source>Dr&amp;ag Selects</source>
        <translation>拖动即选择(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Normalize Volume…</source>
        <translation>音量归一化(&amp;N)…</translation>
    </message>
    <message>
        <source>Replace &amp;with Silence</source>
        <translation>替换为静音(&amp;W)</translation>
    </message>
    <message>
        <source>Ins&amp;ert Silence…</source>
        <translation>插入静音(&amp;E)…</translation>
    </message>
    <message>
        <source>&amp;Fade In</source>
        <translation>淡入(&amp;F)</translation>
    </message>
    <message>
        <source>Fade &amp;Out</source>
        <translation>淡出(&amp;O)</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>反转</translation>
    </message>
    <message>
        <source>Com&amp;bine Mono to Stereo</source>
        <translation>将单声道合并为立体声(&amp;B)</translation>
    </message>
    <message>
        <source>Split Stereo to Mono</source>
        <translation>将立体声拆分为单声道</translation>
    </message>
    <message>
        <source>Convert For&amp;mat…</source>
        <translation>转换格式(&amp;M)…</translation>
    </message>
    <message>
        <source>Open Sound &amp;Generator…</source>
        <translation>打开声音发生器(&amp;G)…</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>放大(&amp;I)</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>缩小(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Zoom to Fit Selection</source>
        <translation>缩放以适合选区(&amp;Z)</translation>
    </message>
    <message>
        <source>Zoom Out Full&amp;y</source>
        <translation>完全缩小(&amp;Y)</translation>
    </message>
    <message>
        <source>Time&amp;line</source>
        <translation>时间轴(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Waveform</source>
        <translation>波形(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Video</source>
        <translation>视频(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Piano</source>
        <translation>键盘(&amp;P)</translation>
    </message>
    <message>
        <source>S&amp;taff View</source>
        <translation>五线谱视图(&amp;T)</translation>
    </message>
    <message>
        <source>Status &amp;Bar</source>
        <translation>状态栏(&amp;B)</translation>
    </message>
    <message>
        <source>Vib&amp;rato</source>
        <translation>颤音(&amp;R)</translation>
    </message>
    <message>
        <source>Short-Term Audio / &amp;EGG</source>
        <translation>短时音频 / EGG(&amp;E)</translation>
    </message>
    <message>
        <source>EGG &amp;History</source>
        <translation>EGG 历史(&amp;H)</translation>
    </message>
    <message>
        <source>File / &amp;Marker List</source>
        <translation>文件 / 标记列表(&amp;M)</translation>
    </message>
    <message>
        <source>Frequency Decay Graph</source>
        <translation>频率衰减图</translation>
    </message>
    <message>
        <source>Vowel &amp;Chart</source>
        <translation>元音图(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>统计(&amp;S)</translation>
    </message>
    <message>
        <source>Ruler / Filter List</source>
        <translation>标尺 / 滤波器列表</translation>
    </message>
    <message>
        <source>Pr&amp;actice Panel</source>
        <translation>练习面板(&amp;A)</translation>
    </message>
    <message>
        <source>Sound &amp;Generator</source>
        <translation>声音发生器(&amp;G)</translation>
    </message>
    <message>
        <source>Fre&amp;quency Scale</source>
        <translation>频率刻度(&amp;Q)</translation>
    </message>
    <message>
        <source>Spectrum Intensity Scale</source>
        <translation>频谱强度刻度</translation>
    </message>
    <message>
        <source>Spectrogram Time Scale</source>
        <translation>语谱图时间刻度</translation>
    </message>
    <message>
        <source>Timeline Time Scale</source>
        <translation>时间轴时间刻度</translation>
    </message>
    <message>
        <source>Secondary Time Scales</source>
        <translation>辅助时间刻度</translation>
    </message>
    <message>
        <source>Color Legen&amp;d</source>
        <translation>颜色图例(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>全屏(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Set Peak Distances</source>
        <translation>设置峰值间距(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Cut Traces</source>
        <translation>剪切轨迹(&amp;C)</translation>
    </message>
    <message>
        <source>Add &amp;New Frequency Filter</source>
        <translation>添加新频率滤波器(&amp;N)</translation>
    </message>
    <message>
        <source>De&amp;lete All Frequency Filters</source>
        <translation>删除所有频率滤波器(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Enable All Filters</source>
        <translation>启用所有滤波器(&amp;E)</translation>
    </message>
    <message>
        <source>D&amp;isable All Filters</source>
        <translation>禁用所有滤波器(&amp;I)</translation>
    </message>
    <message>
        <source>Enable Real Time Filter &amp;Preview</source>
        <translation>启用实时滤波预览(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Apply Filters Permanently</source>
        <translation>永久应用滤波器(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Keep Only Filtered Frequencies (+)</source>
        <translation>仅保留滤波频率 (+)(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Mute Filtered Frequencies (-)</source>
        <translation>静音滤波频率 (-)(&amp;M)</translation>
    </message>
    <message>
        <source>C&amp;reate Filters from Average Spectrum</source>
        <translation>从平均频谱创建滤波器(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Use Rectangular Filters</source>
        <translation>使用矩形滤波器(&amp;U)</translation>
    </message>
    <message>
        <source>Use &amp;Formant Filters</source>
        <translation>使用共振峰滤波器(&amp;F)</translation>
    </message>
    <message>
        <source>Show Filter Response &amp;Curve on Spectrum</source>
        <translation>在频谱上显示滤波器响应曲线(&amp;C)</translation>
    </message>
    <message>
        <source>S&amp;ync Rulers Across All Windows</source>
        <translation>在所有窗口间同步标尺(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;Delete All Rulers</source>
        <translation>删除所有标尺(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Show Ruler / Filter List</source>
        <translation>显示标尺 / 滤波器列表(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Add Marker</source>
        <translation>添加标记(&amp;A)</translation>
    </message>
    <message>
        <source>Add and Edit Mar&amp;ker</source>
        <translation>添加并编辑标记(&amp;K)</translation>
    </message>
    <message>
        <source>Add Thumb &amp;Up Marker</source>
        <translation>添加点赞标记(&amp;U)</translation>
    </message>
    <message>
        <source>Add Thumb &amp;Down Marker</source>
        <translation>添加点踩标记(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Set Average Spectrum to Selection</source>
        <translation>将平均频谱设为选区(&amp;S)</translation>
    </message>
    <message>
        <source>Reset A&amp;verage Spectrum</source>
        <translation>重置平均频谱(&amp;V)</translation>
    </message>
    <message>
        <source>S&amp;ync Average Spectrum with Selection</source>
        <translation>平均频谱与选区同步(&amp;Y)</translation>
    </message>
    <message>
        <source>Jump to &amp;Previous Marker</source>
        <translation>跳到上一个标记(&amp;P)</translation>
    </message>
    <message>
        <source>Jump to &amp;Next Marker</source>
        <translation>跳到下一个标记(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Zoom to Current Marker</source>
        <translation>缩放到当前标记(&amp;Z)</translation>
    </message>
    <message>
        <source>Show Au&amp;to Markers</source>
        <translation>显示自动标记(&amp;T)</translation>
    </message>
    <message>
        <source>Show P&amp;oint Markers</source>
        <translation>显示点标记(&amp;O)</translation>
    </message>
    <message>
        <source>Show &amp;Range Markers</source>
        <translation>显示范围标记(&amp;R)</translation>
    </message>
    <message>
        <source>Show Markers on Spectro&amp;gram</source>
        <translation>在语谱图上显示标记(&amp;G)</translation>
    </message>
    <message>
        <source>S&amp;how Markers on Timeline</source>
        <translation>在时间轴上显示标记(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Merge Selected Markers</source>
        <translation>合并所选标记(&amp;M)</translation>
    </message>
    <message>
        <source>D&amp;elete Marker</source>
        <translation>删除标记(&amp;E)</translation>
    </message>
    <message>
        <source>Un&amp;check All Markers</source>
        <translation>取消勾选所有标记(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Import Markers from Folder Structure</source>
        <translation>从文件夹结构导入标记(&amp;I)</translation>
    </message>
    <message>
        <source>E&amp;xport Markers</source>
        <translation>导出标记(&amp;X)</translation>
    </message>
    <message>
        <source>Show &amp;File / Marker List</source>
        <translation>显示文件 / 标记列表(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Play Selected Notes</source>
        <translation>播放所选音符(&amp;P)</translation>
    </message>
    <message>
        <source>St&amp;op Playing Notes</source>
        <translation>停止播放音符(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Deselect All Notes</source>
        <translation>取消选择所有音符(&amp;D)</translation>
    </message>
    <message>
        <source>S&amp;how Note Sliders</source>
        <translation>显示音符滑块(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Select All Note Sliders</source>
        <translation>选择所有音符滑块(&amp;S)</translation>
    </message>
    <message>
        <source>P&amp;in Note Sliders to Screen</source>
        <translation>将音符滑块固定到屏幕(&amp;I)</translation>
    </message>
    <message>
        <source>Use Note &amp;Transcription Tool</source>
        <translation>使用扒谱工具(&amp;T)</translation>
    </message>
    <message>
        <source>Insert &amp;Note Slider at Selection</source>
        <translation>在选区插入音符滑块(&amp;N)</translation>
    </message>
    <message>
        <source>D&amp;elete Selected Note Sliders</source>
        <translation>删除所选音符滑块(&amp;E)</translation>
    </message>
    <message>
        <source>Space Note Sliders E&amp;venly Across Selection</source>
        <translation>在选区内均匀分布音符滑块(&amp;V)</translation>
    </message>
    <message>
        <source>So&amp;rt Note Sliders by Pitch</source>
        <translation>按音高排序音符滑块(&amp;R)</translation>
    </message>
    <message>
        <source>Swap &amp;Undertone with Fundamental</source>
        <translation>交换下泛音与基频(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Load Note Slider Layout</source>
        <translation>加载音符滑块布局(&amp;L)</translation>
    </message>
    <message>
        <source>S&amp;ave Note Slider Layout</source>
        <translation>保存音符滑块布局(&amp;A)</translation>
    </message>
    <message>
        <source>I&amp;mport Note Sliders from MIDI</source>
        <translation>从 MIDI 导入音符滑块(&amp;M)</translation>
    </message>
    <message>
        <source>E&amp;xport Note Sliders as MIDI</source>
        <translation>将音符滑块导出为 MIDI(&amp;X)</translation>
    </message>
    <message>
        <source>Re&amp;wind to Start</source>
        <translation>回到开头(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>播放(&amp;P)</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>停止(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>录音(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Forward to End</source>
        <translation>快进到结尾(&amp;F)</translation>
    </message>
    <message>
        <source>Record &amp;Video</source>
        <translation>录制视频(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Loop Playback</source>
        <translation>循环播放(&amp;L)</translation>
    </message>
    <message>
        <source>Repla&amp;y Last Take</source>
        <translation>重放上一次录音(&amp;Y)</translation>
    </message>
    <message>
        <source>S&amp;ave Profile…</source>
        <translation>保存配置文件(&amp;A)…</translation>
    </message>
    <message>
        <source>&amp;Manage Profiles…</source>
        <translation>管理配置文件(&amp;M)…</translation>
    </message>
    <message>
        <source>&amp;Customize Toolbars…</source>
        <translation>自定义工具栏(&amp;C)…</translation>
    </message>
    <message>
        <source>&amp;Settings…</source>
        <translation>设置(&amp;S)…</translation>
    </message>
    <message>
        <source>Tile &amp;Stacked</source>
        <translation>上下平铺(&amp;S)</translation>
    </message>
    <message>
        <source>Tile S&amp;ide by Side</source>
        <translation>左右平铺(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Maximize Current Window</source>
        <translation>最大化当前窗口(&amp;M)</translation>
    </message>
    <message>
        <source>M&amp;ove Tab to Other Pane</source>
        <translation>将标签页移到另一窗格(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Duplicate to Second Window</source>
        <translation>复制到第二个窗口(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Close All</source>
        <translation>全部关闭(&amp;C)</translation>
    </message>
    <message>
        <source>Close A&amp;ll but Active</source>
        <translation>关闭活动窗口以外的全部(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>帮助主题(&amp;H)</translation>
    </message>
    <message>
        <source>Show &amp;Quickstart Tutorial</source>
        <translation>显示快速入门教程(&amp;Q)</translation>
    </message>
    <message>
        <source>Select &amp;Window Layout</source>
        <translation>选择窗口布局(&amp;W)</translation>
    </message>
    <message>
        <source>Show &amp;Trackpad Gesture Help</source>
        <translation>显示触控板手势帮助(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Open Sample File…</source>
        <translation>打开示例文件(&amp;O)…</translation>
    </message>
    <message>
        <source>Send Support &amp;Request…</source>
        <translation>发送支持请求(&amp;R)…</translation>
    </message>
    <message>
        <source>Technical &amp;Support Website</source>
        <translation>技术支持网站(&amp;S)</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>检查更新(&amp;U)</translation>
    </message>
    <message>
        <source>Snap to Piano Notes</source>
        <translation>吸附到钢琴音</translation>
    </message>
    <message>
        <source>Snap to Spectral Peaks</source>
        <translation>吸附到频谱峰值</translation>
    </message>
    <message>
        <source>Piano Sets Active Note Slider</source>
        <translation>键盘设置活动音符滑块</translation>
    </message>
    <message>
        <source>Linear Frequency Scale</source>
        <translation>线性频率刻度</translation>
    </message>
    <message>
        <source>Log Frequency Scale</source>
        <translation>对数频率刻度</translation>
    </message>
    <message>
        <source>Vertical Spectrum</source>
        <translation>纵向频谱</translation>
    </message>
    <message>
        <source>Horizontal Spectrum</source>
        <translation>横向频谱</translation>
    </message>
    <message>
        <source>Vertical Spectrogram</source>
        <translation>纵向语谱图</translation>
    </message>
    <message>
        <source>Horizontal Spectrogram</source>
        <translation>横向语谱图</translation>
    </message>
    <message>
        <source>Show Note Name</source>
        <translation>显示音名</translation>
    </message>
    <message>
        <source>Show Frequency</source>
        <translation>显示频率</translation>
    </message>
    <message>
        <source>Use Sharp Accidental</source>
        <translation>使用升号</translation>
    </message>
    <message>
        <source>Draw Transparent</source>
        <translation>透明绘制</translation>
    </message>
    <message>
        <source>Draw Background Lines</source>
        <translation>绘制背景线</translation>
    </message>
    <message>
        <source>Toggle Short-Term View</source>
        <translation>切换短时视图</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>点</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>线</translation>
    </message>
    <message>
        <source>Monochrome Area</source>
        <translation>单色区域</translation>
    </message>
    <message>
        <source>Colored Area</source>
        <translation>彩色区域</translation>
    </message>
    <message>
        <source>Stacked Colors</source>
        <translation>堆叠颜色</translation>
    </message>
    <message>
        <source>Toggle Cursor and Slider Snapping</source>
        <translation>切换光标和滑块吸附</translation>
    </message>
    <message>
        <source>Toggle Long-Term View</source>
        <translation>切换长时视图</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Zoom In Current View</source>
        <translation>放大当前视图</translation>
    </message>
    <message>
        <source>Zoom Out Current View</source>
        <translation>缩小当前视图</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>音频设置</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>设备设置</translation>
    </message>
    <message>
        <source>Analyzer Settings</source>
        <translation>分析器设置</translation>
    </message>
    <message>
        <source>Analyzer View Settings</source>
        <translation>分析器视图设置</translation>
    </message>
    <message>
        <source>Colormap Settings</source>
        <translation>色图设置</translation>
    </message>
    <message>
        <source>Scale Settings</source>
        <translation>刻度设置</translation>
    </message>
    <message>
        <source>Slider Settings</source>
        <translation>滑块设置</translation>
    </message>
    <message>
        <source>Reinsert Silence</source>
        <translation>重新插入静音</translation>
    </message>
    <message>
        <source>Center on Reticule</source>
        <translation>以准星为中心</translation>
    </message>
    <message>
        <source>Toggle Language</source>
        <translation>切换语言</translation>
    </message>
    <message>
        <source>Export Data Keyboard Shortcut</source>
        <translation>导出数据键盘快捷键</translation>
    </message>
    <message>
        <source>Insert Range Marker</source>
        <translation>插入范围标记</translation>
    </message>
    <message>
        <source>Marker Search</source>
        <translation>标记搜索</translation>
    </message>
    <message>
        <source>Edit Current Marker</source>
        <translation>编辑当前标记</translation>
    </message>
    <message>
        <source>Edit Marker File Description</source>
        <translation>编辑标记文件描述</translation>
    </message>
    <message>
        <source>Zoom to Previous Marker</source>
        <translation>缩放到上一个标记</translation>
    </message>
    <message>
        <source>Zoom to Next Marker</source>
        <translation>缩放到下一个标记</translation>
    </message>
    <message>
        <source>Rewind Page</source>
        <translation>后退一页</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>后退</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>前进</translation>
    </message>
    <message>
        <source>Forward Page</source>
        <translation>前进一页</translation>
    </message>
    <message>
        <source>Go to Start of File</source>
        <translation>转到文件开头</translation>
    </message>
    <message>
        <source>Go to End of File</source>
        <translation>转到文件结尾</translation>
    </message>
    <message>
        <source>Volume Increase Input</source>
        <translation>增大输入音量</translation>
    </message>
    <message>
        <source>Volume Decrease Input</source>
        <translation>减小输入音量</translation>
    </message>
    <message>
        <source>Volume Increase Output</source>
        <translation>增大输出音量</translation>
    </message>
    <message>
        <source>Volume Decrease Output</source>
        <translation>减小输出音量</translation>
    </message>
    <message>
        <source>Toggle Normalize Spectrum</source>
        <translation>切换频谱归一化</translation>
    </message>
    <message>
        <source>Display Analyzer Off</source>
        <translation>关闭分析器显示</translation>
    </message>
    <message>
        <source>Show Only Spectrogram</source>
        <translation>仅显示语谱图</translation>
    </message>
    <message>
        <source>Show Only Spectrum</source>
        <translation>仅显示频谱</translation>
    </message>
    <message>
        <source>Show Spectrogram and Spectrum</source>
        <translation>显示语谱图和频谱</translation>
    </message>
    <message>
        <source>Play Sound Generator</source>
        <translation>播放声音发生器</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Record Sound Generator</source>
        <translation>录制声音发生器</translation>
    </message>
    <message>
        <source>Add Resonance Path Nodes</source>
        <translation>添加共振路径节点</translation>
    </message>
    <message>
        <source>Delete Resonance Path Node</source>
        <translation>删除共振路径节点</translation>
    </message>
    <message>
        <source>Reset Window Layout</source>
        <translation>重置窗口布局</translation>
    </message>
    <message>
        <source>Next Window</source>
        <translation>下一个窗口</translation>
    </message>
    <message>
        <source>Previous Window</source>
        <translation>上一个窗口</translation>
    </message>
    <message>
        <source>Short-Term Spectrum</source>
        <translation>短时频谱</translation>
    </message>
    <message>
        <source>Smoothed Short-Term Spectrum</source>
        <translation>平滑短时频谱</translation>
    </message>
    <message>
        <source>Long-Term Average Spectra</source>
        <translation>长时平均频谱</translation>
    </message>
    <message>
        <source>Smoothed Average Spectra</source>
        <translation>平滑平均频谱</translation>
    </message>
    <message>
        <source>Fundamental Pitch</source>
        <translation>基频音高</translation>
    </message>
    <message>
        <source>Unfiltered Spectrum</source>
        <translation>未滤波频谱</translation>
    </message>
    <message>
        <source>Generator Resonances</source>
        <translation>发生器共振</translation>
    </message>
    <message>
        <source>Insert New Ruler Here</source>
        <translation>在此插入新标尺</translation>
    </message>
    <message>
        <source>Insert Frequency Filter</source>
        <translation>插入频率滤波器</translation>
    </message>
    <message>
        <source>Normalize Spectrum</source>
        <translation>归一化频谱</translation>
    </message>
    <message>
        <source>Label Harmonics</source>
        <translation>谐波标注</translation>
    </message>
    <message>
        <source>Show Text Display</source>
        <translation>显示文字显示</translation>
    </message>
    <message>
        <source>Below Spectrogram</source>
        <translation>语谱图下方</translation>
    </message>
    <message>
        <source>Hide Short-Term View</source>
        <translation>隐藏短时视图</translation>
    </message>
    <message>
        <source>Spectrogram</source>
        <translation>语谱图</translation>
    </message>
    <message>
        <source>Mean Pitch</source>
        <translation>平均音高</translation>
    </message>
    <message>
        <source>Spectral Peaks</source>
        <translation>频谱峰值</translation>
    </message>
    <message>
        <source>Hide Long-Term View</source>
        <translation>隐藏长时视图</translation>
    </message>
    <message>
        <source>Repeat All Octaves</source>
        <translation>重复所有八度</translation>
    </message>
    <message>
        <source>Show Staff Lines and Clef</source>
        <translation>显示谱线和谱号</translation>
    </message>
    <message>
        <source>Track Current Note</source>
        <translation>跟踪当前音符</translation>
    </message>
    <message>
        <source>Edit Fundamental Ranges</source>
        <translation>编辑基频范围</translation>
    </message>
    <message>
        <source>Hide Staff View</source>
        <translation>隐藏五线谱视图</translation>
    </message>
    <message>
        <source>Hide Piano</source>
        <translation>隐藏键盘</translation>
    </message>
    <message>
        <source>Use Vertical Scale Labels</source>
        <translation>使用纵向刻度标签</translation>
    </message>
    <message>
        <source>Hide Intensity Scale</source>
        <translation>隐藏强度刻度</translation>
    </message>
    <message>
        <source>Hide Spectrogram Time Scale</source>
        <translation>隐藏语谱图时间刻度</translation>
    </message>
    <message>
        <source>Hide Timeline Time Scale</source>
        <translation>隐藏时间轴时间刻度</translation>
    </message>
    <message>
        <source>Hide Secondary Time Scale</source>
        <translation>隐藏辅助时间刻度</translation>
    </message>
    <message>
        <source>Set Frequency</source>
        <translation>设置频率</translation>
    </message>
    <message>
        <source>&amp;Select Time Range of This Slider</source>
        <translation>选择此滑块的时间范围(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Delete This Note Slider</source>
        <translation>删除此音符滑块(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Lock Label Format</source>
        <translation>锁定标签格式(&amp;L)</translation>
    </message>
    <message>
        <source>Delete This Ruler</source>
        <translation>删除此标尺</translation>
    </message>
    <message>
        <source>Hide Frequency Scale</source>
        <translation>隐藏频率刻度</translation>
    </message>
    <message>
        <source>Show Generator Resonances</source>
        <translation>显示发生器共振</translation>
    </message>
    <message>
        <source>Reset Resonances to Default</source>
        <translation>将共振恢复为默认值</translation>
    </message>
    <message>
        <source>Delete All Resonance Path Nodes</source>
        <translation>删除所有共振路径节点</translation>
    </message>
    <message>
        <source>Show Harmonic Matrix</source>
        <translation>显示谐波矩阵</translation>
    </message>
    <message>
        <source>Show Harmonic Vowels</source>
        <translation>显示谐波元音</translation>
    </message>
    <message>
        <source>Logarithmic Scale</source>
        <translation>对数刻度</translation>
    </message>
    <message>
        <source>Lock Aspect Ratio</source>
        <translation>锁定纵横比</translation>
    </message>
    <message>
        <source>Edit Vowel Positions</source>
        <translation>编辑元音位置</translation>
    </message>
    <message>
        <source>Open Vowel Chart Options…</source>
        <translation>打开元音图选项…</translation>
    </message>
    <message>
        <source>Hide Vowel Chart</source>
        <translation>隐藏元音图</translation>
    </message>
    <message>
        <source>Check All Markers</source>
        <translation>勾选所有标记</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>打开所在文件夹</translation>
    </message>
    <message>
        <source>Delete This Marker</source>
        <translation>删除此标记</translation>
    </message>
    <message>
        <source>Remove Entries for Missing Files</source>
        <translation>移除缺失文件的条目</translation>
    </message>
    <message>
        <source>Hide File / Marker List</source>
        <translation>隐藏文件 / 标记列表</translation>
    </message>
    <message>
        <source>Symmetric Layout + Linear Amplitude</source>
        <translation>对称布局 + 线性振幅</translation>
    </message>
    <message>
        <source>Symmetric Layout + Decibel Amplitude</source>
        <translation>对称布局 + 分贝振幅</translation>
    </message>
    <message>
        <source>Skyline Layout + Linear Amplitude</source>
        <translation>天际线布局 + 线性振幅</translation>
    </message>
    <message>
        <source>Skyline Layout + Decibel Amplitude</source>
        <translation>天际线布局 + 分贝振幅</translation>
    </message>
    <message>
        <source>Reset Amplitude Zoom</source>
        <translation>重置振幅缩放</translation>
    </message>
    <message>
        <source>Hide Amplitude Scale</source>
        <translation>隐藏振幅刻度</translation>
    </message>
    <message>
        <source>Show Stereo Channels as Separate Tracks</source>
        <translation>将立体声声道显示为单独音轨</translation>
    </message>
    <message>
        <source>This Channel Is Audio</source>
        <translation>此声道为音频</translation>
    </message>
    <message>
        <source>This Channel Is EGG</source>
        <translation>此声道为 EGG</translation>
    </message>
    <message>
        <source>Hide This Track</source>
        <translation>隐藏此音轨</translation>
    </message>
    <message>
        <source>Adjust Track Offsets</source>
        <translation>调整音轨偏移</translation>
    </message>
    <message>
        <source>Show All Hidden Tracks</source>
        <translation>显示所有隐藏的音轨</translation>
    </message>
    <message>
        <source>Remove Added Audio Track</source>
        <translation>移除添加的音轨</translation>
    </message>
    <message>
        <source>Video Filmstrip</source>
        <translation>视频胶片条</translation>
    </message>
    <message>
        <source>Hide Waveform</source>
        <translation>隐藏波形</translation>
    </message>
    <message>
        <source>Timeline Amplitude Scale</source>
        <translation>时间轴振幅刻度</translation>
    </message>
    <message>
        <source>Hide Timeline</source>
        <translation>隐藏时间轴</translation>
    </message>
    <message>
        <source>Show Audio</source>
        <translation>显示音频</translation>
    </message>
    <message>
        <source>Show Audio Derivative</source>
        <translation>显示音频导数</translation>
    </message>
    <message>
        <source>Show EGG</source>
        <translation>显示 EGG</translation>
    </message>
    <message>
        <source>Show EGG Derivative</source>
        <translation>显示 EGG 导数</translation>
    </message>
    <message>
        <source>Show EGG Tangent at dEGG Max</source>
        <translation>显示 dEGG 最大处的 EGG 切线</translation>
    </message>
    <message>
        <source>CQ Method: Use dEGG Peaks</source>
        <translation>CQ 方法：使用 dEGG 峰值</translation>
    </message>
    <message>
        <source>Show Mini Short-Term EGG</source>
        <translation>显示迷你短时 EGG</translation>
    </message>
    <message>
        <source>Hide Short-Term Audio / EGG</source>
        <translation>隐藏短时音频 / EGG</translation>
    </message>
    <message>
        <source>Restart Morph Animation</source>
        <translation>重新开始变形动画</translation>
    </message>
    <message>
        <source>Hide Mini Short-Term EGG</source>
        <translation>隐藏迷你短时 EGG</translation>
    </message>
    <message>
        <source>Show EGG Wavegram</source>
        <translation>显示 EGG 波形图</translation>
    </message>
    <message>
        <source>Show dEGG Wavegram</source>
        <translation>显示 dEGG 波形图</translation>
    </message>
    <message>
        <source>Show Contact Quotient</source>
        <translation>显示接触商</translation>
    </message>
    <message>
        <source>Show Closing / dEGG Max</source>
        <translation>显示闭合 / dEGG 最大</translation>
    </message>
    <message>
        <source>Show Opening / dEGG Min</source>
        <translation>显示开放 / dEGG 最小</translation>
    </message>
    <message>
        <source>Hide EGG History</source>
        <translation>隐藏 EGG 历史</translation>
    </message>
    <message>
        <source>Show Rate</source>
        <translation>显示速率</translation>
    </message>
    <message>
        <source>Show Extent</source>
        <translation>显示幅度</translation>
    </message>
    <message>
        <source>Show Individual Cycles</source>
        <translation>显示各个周期</translation>
    </message>
    <message>
        <source>Hide Vibrato View</source>
        <translation>隐藏颤音视图</translation>
    </message>
    <message>
        <source>Hide Color Legend</source>
        <translation>隐藏颜色图例</translation>
    </message>
    <message>
        <source>Hide Spectrogram Markers</source>
        <translation>隐藏语谱图标记</translation>
    </message>
    <message>
        <source>Hide Timeline Markers</source>
        <translation>隐藏时间轴标记</translation>
    </message>
    <message>
        <source>Hide Video Filmstrip</source>
        <translation>隐藏视频胶片条</translation>
    </message>
    <message>
        <source>Live Preview</source>
        <translation>实时预览</translation>
    </message>
    <message>
        <source>Maximize Video</source>
        <translation>最大化视频</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>向左旋转</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>向右旋转</translation>
    </message>
    <message>
        <source>Mirror Image</source>
        <translation>镜像</translation>
    </message>
    <message>
        <source>Reset Orientation</source>
        <translation>重置方向</translation>
    </message>
    <message>
        <source>Fit Frame to Video</source>
        <translation>帧适应视频</translation>
    </message>
    <message>
        <source>Step Backward</source>
        <translation>后退一帧</translation>
    </message>
    <message>
        <source>Step Forward</source>
        <translation>前进一帧</translation>
    </message>
    <message>
        <source>Skip Backward 10 Seconds</source>
        <translation>后退 10 秒</translation>
    </message>
    <message>
        <source>Skip Forward 10 Seconds</source>
        <translation>前进 10 秒</translation>
    </message>
    <message>
        <source>Video Filmstrips</source>
        <translation>视频胶片条</translation>
    </message>
    <message>
        <source>Hide Video View</source>
        <translation>隐藏视频视图</translation>
    </message>
    <message>
        <source>Copy Rulers</source>
        <translation>复制标尺</translation>
    </message>
    <message>
        <source>Copy Filters</source>
        <translation>复制滤波器</translation>
    </message>
    <message>
        <source>Copy Sliders</source>
        <translation>复制滑块</translation>
    </message>
    <message>
        <source>Copy All Frequency Items</source>
        <translation>复制所有频率项</translation>
    </message>
    <message>
        <source>Copy Markers</source>
        <translation>复制标记</translation>
    </message>
    <message>
        <source>Copy All Overlay Items</source>
        <translation>复制所有叠加项</translation>
    </message>
    <message>
        <source>Copy Audio Only</source>
        <translation>仅复制音频</translation>
    </message>
</context>
<context>
    <name>MainWindow_Actions_macOS</name>
    <message>
        <source>&amp;New</source>
        <translation>新建(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>另存为(&amp;A)…</translation>
    </message>
    <message>
        <source>Save A&amp;ll</source>
        <translation>全部保存(&amp;L)</translation>
    </message>
    <message>
        <source>Export A&amp;udio…</source>
        <translation>导出音频(&amp;U)…</translation>
    </message>
    <message>
        <source>Export &amp;Video…</source>
        <translation>导出视频(&amp;V)…</translation>
    </message>
    <message>
        <source>Export &amp;Image…</source>
        <translation>导出图像(&amp;I)…</translation>
    </message>
    <message>
        <source>&amp;Export View as Video…</source>
        <translation>将视图导出为视频(&amp;E)…</translation>
    </message>
    <message>
        <source>Export &amp;Data…</source>
        <translation>导出数据(&amp;D)…</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>剪切(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Delete Selection</source>
        <translation>删除选区(&amp;D)</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>全部删除</translation>
    </message>
    <message>
        <source>Crop to Selection</source>
        <translation>裁剪到选区</translation>
    </message>
    <message>
        <source>Select A&amp;ll</source>
        <translation>全选(&amp;L)</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>放大(&amp;I)</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>缩小(&amp;O)</translation>
    </message>
    <message>
        <source>Status &amp;Bar</source>
        <translation>状态栏(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>全屏(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Import Markers from Folder Structure</source>
        <translation>从文件夹结构导入标记(&amp;I)</translation>
    </message>
    <message>
        <source>E&amp;xport Markers</source>
        <translation>导出标记(&amp;X)</translation>
    </message>
    <message>
        <source>I&amp;mport Note Sliders from MIDI</source>
        <translation>从 MIDI 导入音符滑块(&amp;M)</translation>
    </message>
    <message>
        <source>E&amp;xport Note Sliders as MIDI</source>
        <translation>将音符滑块导出为 MIDI(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>播放(&amp;P)</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>停止(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Customize Toolbars…</source>
        <translation>自定义工具栏(&amp;C)…</translation>
    </message>
    <message>
        <source>&amp;Settings…</source>
        <translation>设置(&amp;S)…</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>检查更新(&amp;U)</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>在 Finder 中显示</translation>
    </message>
</context>
<context>
    <name>MainWindow_StatusTips</name>
    <message>
        <source>Create a new recording.</source>
        <translation>新建录音。</translation>
    </message>
    <message>
        <source>Open an existing audio file.</source>
        <translation>打开现有音频文件。</translation>
    </message>
    <message>
        <source>Open a media file from a web link.</source>
        <translation>从网页链接打开媒体文件。</translation>
    </message>
    <message>
        <source>Open a saved project.</source>
        <translation>打开已保存的项目。</translation>
    </message>
    <message>
        <source>Load a second recording of the same take and align it to this one. Replaces the second track if there already is one.</source>
        <translation>加载同一次录制的第二段录音并与此录音对齐。如果已有第二条音轨，则替换它。</translation>
    </message>
    <message>
        <source>Save the current recording.</source>
        <translation>保存当前录音。</translation>
    </message>
    <message>
        <source>Save the current recording with a new name.</source>
        <translation>以新名称保存当前录音。</translation>
    </message>
    <message>
        <source>Save all modified recordings.</source>
        <translation>保存所有已修改的录音。</translation>
    </message>
    <message>
        <source>Close the current file.</source>
        <translation>关闭当前文件。</translation>
    </message>
    <message>
        <source>Export the audio of the recording or the selection to a file.</source>
        <translation>将录音或选区的音频导出到文件。</translation>
    </message>
    <message>
        <source>Export the video with the edited audio to a file.</source>
        <translation>将带有编辑后音频的视频导出到文件。</translation>
    </message>
    <message>
        <source>Save the current view as an image file.</source>
        <translation>将当前视图保存为图像文件。</translation>
    </message>
    <message>
        <source>Export the view as a video file.</source>
        <translation>将视图导出为视频文件。</translation>
    </message>
    <message>
        <source>Export selected analysis data to a spreadsheet.</source>
        <translation>将所选分析数据导出到电子表格。</translation>
    </message>
    <message>
        <source>Show the media files this session uses and where they are stored.</source>
        <translation>显示此会话使用的媒体文件及其存储位置。</translation>
    </message>
    <message>
        <source>Exit the application (prompts to save unsaved files).</source>
        <translation>退出应用程序 (会提示保存未保存的文件)。</translation>
    </message>
    <message>
        <source>Undo the last action.</source>
        <translation>撤销上一个操作。</translation>
    </message>
    <message>
        <source>Redo the previously undone action.</source>
        <translation>重做上一个撤销的操作。</translation>
    </message>
    <message>
        <source>Cut the selection and copy it to the clipboard.</source>
        <translation>剪切选区并复制到剪贴板。</translation>
    </message>
    <message>
        <source>Copy the selection to the clipboard.</source>
        <translation>将选区复制到剪贴板。</translation>
    </message>
    <message>
        <source>Insert clipboard contents at the current position.</source>
        <translation>在当前位置插入剪贴板内容。</translation>
    </message>
    <message>
        <source>Delete the current selection.</source>
        <translation>删除当前选区。</translation>
    </message>
    <message>
        <source>Delete all content from the recording.</source>
        <translation>删除录音中的所有内容。</translation>
    </message>
    <message>
        <source>Keep only the selected portion of the recording.</source>
        <translation>仅保留录音中的选中部分。</translation>
    </message>
    <message>
        <source>Select the entire recording.</source>
        <translation>选择整个录音。</translation>
    </message>
    <message>
        <source>Select the time range currently visible on screen.</source>
        <translation>选择屏幕上当前可见的时间范围。</translation>
    </message>
    <message>
        <source>Specify exact start and end times for the selection.</source>
        <translation>指定选区的精确开始和结束时间。</translation>
    </message>
    <message>
        <source>Clear the current selection.</source>
        <translation>清除当前选区。</translation>
    </message>
    <message>
        <source>When checked, dragging sets the selection instead of moving the cursor.</source>
        <translation>勾选后，拖动将设置选区而不是移动光标。</translation>
    </message>
    <message>
        <source>Adjust volume levels to optimize the dynamic range.</source>
        <translation>调整音量以优化动态范围。</translation>
    </message>
    <message>
        <source>Replace the selected audio with silence.</source>
        <translation>将所选音频替换为静音。</translation>
    </message>
    <message>
        <source>Insert a period of silence at the cursor position.</source>
        <translation>在光标位置插入一段静音。</translation>
    </message>
    <message>
        <source>Gradually increase volume across the selection.</source>
        <translation>在选区内逐渐增大音量。</translation>
    </message>
    <message>
        <source>Gradually decrease volume across the selection.</source>
        <translation>在选区内逐渐减小音量。</translation>
    </message>
    <message>
        <source>Reverse the selected audio content so that it plays backwards.</source>
        <translation>反转所选音频内容，使其倒放。</translation>
    </message>
    <message>
        <source>Combine two mono files into a stereo file.</source>
        <translation>将两个单声道文件合并为一个立体声文件。</translation>
    </message>
    <message>
        <source>Create separate files for left and right channels.</source>
        <translation>为左右声道分别创建文件。</translation>
    </message>
    <message>
        <source>Convert the audio to a different sampling rate, bit depth or channel count, as a new document.</source>
        <translation>将音频转换为其他采样率、位深度或声道数，作为新文档。</translation>
    </message>
    <message>
        <source>Open the Sound Generator.</source>
        <translation>打开声音发生器。</translation>
    </message>
    <message>
        <source>Increase magnification centered on the cursor position.</source>
        <translation>以光标位置为中心放大。</translation>
    </message>
    <message>
        <source>Decrease magnification centered on the cursor position.</source>
        <translation>以光标位置为中心缩小。</translation>
    </message>
    <message>
        <source>Adjust view to show the entire selection.</source>
        <translation>调整视图以显示整个选区。</translation>
    </message>
    <message>
        <source>Zoom out to show the entire recording.</source>
        <translation>缩小以显示整个录音。</translation>
    </message>
    <message>
        <source>Show or hide the Timeline.</source>
        <translation>显示或隐藏时间轴。</translation>
    </message>
    <message>
        <source>Show or hide the Waveform.</source>
        <translation>显示或隐藏波形。</translation>
    </message>
    <message>
        <source>Show or hide the Video view.</source>
        <translation>显示或隐藏视频视图。</translation>
    </message>
    <message>
        <source>Show or hide the Piano.</source>
        <translation>显示或隐藏键盘。</translation>
    </message>
    <message>
        <source>Show or hide the Staff View.</source>
        <translation>显示或隐藏五线谱视图。</translation>
    </message>
    <message>
        <source>Show or hide the Status Bar.</source>
        <translation>显示或隐藏状态栏。</translation>
    </message>
    <message>
        <source>Show or hide the Vibrato view.</source>
        <translation>显示或隐藏颤音视图。</translation>
    </message>
    <message>
        <source>Show or hide the Short-Term Audio / EGG view.</source>
        <translation>显示或隐藏短时音频 / EGG 视图。</translation>
    </message>
    <message>
        <source>Show or hide the EGG History.</source>
        <translation>显示或隐藏 EGG 历史。</translation>
    </message>
    <message>
        <source>Show or hide the File / Marker List.</source>
        <translation>显示或隐藏文件 / 标记列表。</translation>
    </message>
    <message>
        <source>Show or hide the Frequency Decay Graph.</source>
        <translation>显示或隐藏频率衰减图。</translation>
    </message>
    <message>
        <source>Show or hide the Vowel Chart.</source>
        <translation>显示或隐藏元音图。</translation>
    </message>
    <message>
        <source>Show or hide the Statistics panel.</source>
        <translation>显示或隐藏统计面板。</translation>
    </message>
    <message>
        <source>Show or hide the Ruler / Filter List.</source>
        <translation>显示或隐藏标尺 / 滤波器列表。</translation>
    </message>
    <message>
        <source>Show or hide the Practice Panel.</source>
        <translation>显示或隐藏练习面板。</translation>
    </message>
    <message>
        <source>Show or hide the Sound Generator.</source>
        <translation>显示或隐藏声音发生器。</translation>
    </message>
    <message>
        <source>Show or hide the Frequency Scale.</source>
        <translation>显示或隐藏频率刻度。</translation>
    </message>
    <message>
        <source>Show or hide the Spectrum Intensity Scale.</source>
        <translation>显示或隐藏频谱强度刻度。</translation>
    </message>
    <message>
        <source>Show or hide the Spectrogram Time Scale.</source>
        <translation>显示或隐藏语谱图时间刻度。</translation>
    </message>
    <message>
        <source>Show or hide the Timeline Time Scale.</source>
        <translation>显示或隐藏时间轴时间刻度。</translation>
    </message>
    <message>
        <source>Show or hide the time scales of the Waveform, the EGG History and the Vibrato view.</source>
        <translation>显示或隐藏波形、EGG 历史和颤音视图的时间刻度。</translation>
    </message>
    <message>
        <source>Show or hide the Color Legend of the Spectrogram.</source>
        <translation>显示或隐藏语谱图的颜色图例。</translation>
    </message>
    <message>
        <source>Switch full screen on or off.</source>
        <translation>打开或关闭全屏。</translation>
    </message>
    <message>
        <source>Set the distances between the peaks of the traces.</source>
        <translation>设置轨迹峰值之间的间距。</translation>
    </message>
    <message>
        <source>Cut the traces at the current selection.</source>
        <translation>在当前选区处剪切轨迹。</translation>
    </message>
    <message>
        <source>Add a new frequency filter.</source>
        <translation>添加新的频率滤波器。</translation>
    </message>
    <message>
        <source>Remove all frequency filters.</source>
        <translation>移除所有频率滤波器。</translation>
    </message>
    <message>
        <source>Enable all frequency filters.</source>
        <translation>启用所有频率滤波器。</translation>
    </message>
    <message>
        <source>Disable all frequency filters.</source>
        <translation>禁用所有频率滤波器。</translation>
    </message>
    <message>
        <source>Preview the effect of the filters in real time during playback.</source>
        <translation>播放时实时预览滤波器效果。</translation>
    </message>
    <message>
        <source>Apply the filters permanently to the audio.</source>
        <translation>将滤波器永久应用到音频。</translation>
    </message>
    <message>
        <source>Keep only the frequencies in the filtered ranges and mute everything else.</source>
        <translation>仅保留滤波范围内的频率，其余全部静音。</translation>
    </message>
    <message>
        <source>Mute the frequencies in the filtered ranges and keep everything else.</source>
        <translation>将滤波范围内的频率静音，保留其余部分。</translation>
    </message>
    <message>
        <source>Create frequency filters from the average spectrum.</source>
        <translation>从平均频谱创建频率滤波器。</translation>
    </message>
    <message>
        <source>Use sharp-edged, rectangular filter shapes.</source>
        <translation>使用边缘陡峭的矩形滤波器形状。</translation>
    </message>
    <message>
        <source>Use smooth-edged, formant-like filter shapes.</source>
        <translation>使用边缘平滑、类似共振峰的滤波器形状。</translation>
    </message>
    <message>
        <source>Show the frequency response of the current filters on the Spectrum.</source>
        <translation>在频谱上显示当前滤波器的频率响应。</translation>
    </message>
    <message>
        <source>Synchronize the ruler positions across all windows.</source>
        <translation>在所有窗口间同步标尺位置。</translation>
    </message>
    <message>
        <source>Remove all rulers.</source>
        <translation>移除所有标尺。</translation>
    </message>
    <message>
        <source>Add a marker at the current position.</source>
        <translation>在当前位置添加标记。</translation>
    </message>
    <message>
        <source>Add a marker and open it for editing.</source>
        <translation>添加标记并打开进行编辑。</translation>
    </message>
    <message>
        <source>Add a thumbs-up marker.</source>
        <translation>添加点赞标记。</translation>
    </message>
    <message>
        <source>Add a thumbs-down marker.</source>
        <translation>添加点踩标记。</translation>
    </message>
    <message>
        <source>Use the current selection as the reference for the average spectrum.</source>
        <translation>将当前选区用作平均频谱的参考。</translation>
    </message>
    <message>
        <source>Reset the reference of the average spectrum.</source>
        <translation>重置平均频谱的参考。</translation>
    </message>
    <message>
        <source>Keep the average spectrum in sync with the current selection.</source>
        <translation>使平均频谱与当前选区保持同步。</translation>
    </message>
    <message>
        <source>Move to the previous marker.</source>
        <translation>移到上一个标记。</translation>
    </message>
    <message>
        <source>Move to the next marker.</source>
        <translation>移到下一个标记。</translation>
    </message>
    <message>
        <source>Zoom to the current marker.</source>
        <translation>缩放到当前标记。</translation>
    </message>
    <message>
        <source>Show or hide the auto markers created for each recorded segment.</source>
        <translation>显示或隐藏为每个录音片段创建的自动标记。</translation>
    </message>
    <message>
        <source>Show or hide the point markers.</source>
        <translation>显示或隐藏点标记。</translation>
    </message>
    <message>
        <source>Show or hide the range markers.</source>
        <translation>显示或隐藏范围标记。</translation>
    </message>
    <message>
        <source>Show the markers of all types.</source>
        <translation>显示所有类型的标记。</translation>
    </message>
    <message>
        <source>Show the markers on the Spectrogram.</source>
        <translation>在语谱图上显示标记。</translation>
    </message>
    <message>
        <source>Show the markers on the Timeline.</source>
        <translation>在时间轴上显示标记。</translation>
    </message>
    <message>
        <source>Combine the selected markers into one.</source>
        <translation>将所选标记合并为一个。</translation>
    </message>
    <message>
        <source>Delete the selected markers.</source>
        <translation>删除所选标记。</translation>
    </message>
    <message>
        <source>Uncheck all markers and remove their overlays from the Spectrum.</source>
        <translation>取消勾选所有标记，并从频谱中移除其叠加。</translation>
    </message>
    <message>
        <source>Import the media files of a folder and its subfolders.</source>
        <translation>导入一个文件夹及其子文件夹中的媒体文件。</translation>
    </message>
    <message>
        <source>Save the markers to a text file.</source>
        <translation>将标记保存到文本文件。</translation>
    </message>
    <message>
        <source>Play all selected note sliders and piano keys.</source>
        <translation>播放所有选中的音符滑块和琴键。</translation>
    </message>
    <message>
        <source>Stop playing the selected notes.</source>
        <translation>停止播放所选音符。</translation>
    </message>
    <message>
        <source>Deselect all notes on the Piano and all note sliders.</source>
        <translation>取消选择键盘上的所有音符和所有音符滑块。</translation>
    </message>
    <message>
        <source>Show or hide the note sliders.</source>
        <translation>显示或隐藏音符滑块。</translation>
    </message>
    <message>
        <source>Select all note sliders.</source>
        <translation>选择所有音符滑块。</translation>
    </message>
    <message>
        <source>Pin the note sliders to the screen instead of placing them on the Timeline.</source>
        <translation>将音符滑块固定到屏幕上，而不是放在时间轴上。</translation>
    </message>
    <message>
        <source>Enable the Note Transcription tool.</source>
        <translation>启用扒谱工具。</translation>
    </message>
    <message>
        <source>Create a note slider at the cursor position or across the selection.</source>
        <translation>在光标位置或整个选区创建音符滑块。</translation>
    </message>
    <message>
        <source>Delete the selected note sliders.</source>
        <translation>删除所选音符滑块。</translation>
    </message>
    <message>
        <source>Give the selected note sliders the same width across the selection.</source>
        <translation>使所选音符滑块在选区内宽度相同。</translation>
    </message>
    <message>
        <source>Sort the selected note sliders by pitch.</source>
        <translation>按音高对所选音符滑块排序。</translation>
    </message>
    <message>
        <source>Make the lowest undertone the new fundamental.</source>
        <translation>将最低的下泛音设为新的基频。</translation>
    </message>
    <message>
        <source>Load a saved note slider layout.</source>
        <translation>加载已保存的音符滑块布局。</translation>
    </message>
    <message>
        <source>Save the current note slider layout.</source>
        <translation>保存当前音符滑块布局。</translation>
    </message>
    <message>
        <source>Import the notes of a MIDI file as a note slider layout.</source>
        <translation>将 MIDI 文件中的音符导入为音符滑块布局。</translation>
    </message>
    <message>
        <source>Export the note slider layout as MIDI notes.</source>
        <translation>将音符滑块布局导出为 MIDI 音符。</translation>
    </message>
    <message>
        <source>Jump to the beginning of the selection or the recording.</source>
        <translation>跳到选区或录音的开头。</translation>
    </message>
    <message>
        <source>Start playback of the current recording.</source>
        <translation>开始播放当前录音。</translation>
    </message>
    <message>
        <source>Stop recording and playback.</source>
        <translation>停止录音和播放。</translation>
    </message>
    <message>
        <source>Start recording and analyzing.</source>
        <translation>开始录音和分析。</translation>
    </message>
    <message>
        <source>Jump to the end of the selection or the recording.</source>
        <translation>跳到选区或录音的结尾。</translation>
    </message>
    <message>
        <source>Record video from the camera together with the audio.</source>
        <translation>随音频一起从摄像头录制视频。</translation>
    </message>
    <message>
        <source>Repeat the playback of the selection continuously.</source>
        <translation>连续循环播放选区。</translation>
    </message>
    <message>
        <source>Replay the last recorded segment.</source>
        <translation>重放最后录制的片段。</translation>
    </message>
    <message>
        <source>Save the current settings as a named profile.</source>
        <translation>将当前设置保存为命名的配置文件。</translation>
    </message>
    <message>
        <source>Organize and edit the saved profiles.</source>
        <translation>整理和编辑已保存的配置文件。</translation>
    </message>
    <message>
        <source>Choose which buttons appear on the toolbars.</source>
        <translation>选择工具栏上显示哪些按钮。</translation>
    </message>
    <message>
        <source>Open the Settings.</source>
        <translation>打开设置。</translation>
    </message>
    <message>
        <source>Arrange windows in horizontal rows.</source>
        <translation>将窗口按横排排列。</translation>
    </message>
    <message>
        <source>Arrange windows in vertical columns.</source>
        <translation>将窗口按竖列排列。</translation>
    </message>
    <message>
        <source>Maximize the active window.</source>
        <translation>最大化活动窗口。</translation>
    </message>
    <message>
        <source>Move the current tab to the other window pane.</source>
        <translation>将当前标签页移到另一个窗口窗格。</translation>
    </message>
    <message>
        <source>Open the selection in a new window for comparison.</source>
        <translation>在新窗口中打开选区以便比较。</translation>
    </message>
    <message>
        <source>Close all open files.</source>
        <translation>关闭所有打开的文件。</translation>
    </message>
    <message>
        <source>Close all files except the current one.</source>
        <translation>关闭当前文件以外的所有文件。</translation>
    </message>
    <message>
        <source>Open the help topics.</source>
        <translation>打开帮助主题。</translation>
    </message>
    <message>
        <source>Show the Quick Start guide.</source>
        <translation>显示快速入门指南。</translation>
    </message>
    <message>
        <source>Choose between interface layouts.</source>
        <translation>在界面布局之间选择。</translation>
    </message>
    <message>
        <source>Show an on-screen guide while pinching or swiping on the trackpad.</source>
        <translation>在触控板上捏合或轻扫时显示屏幕指南。</translation>
    </message>
    <message>
        <source>Edit the user interface translation.</source>
        <translation>编辑用户界面翻译。</translation>
    </message>
    <message>
        <source>Reload the current language translation.</source>
        <translation>重新加载当前语言的翻译。</translation>
    </message>
    <message>
        <source>Open an example recording.</source>
        <translation>打开示例录音。</translation>
    </message>
    <message>
        <source>Send a support request with diagnostic data.</source>
        <translation>发送附带诊断数据的支持请求。</translation>
    </message>
    <message>
        <source>Visit the Technical Support website.</source>
        <translation>访问技术支持网站。</translation>
    </message>
    <message>
        <source>Check for software updates.</source>
        <translation>检查软件更新。</translation>
    </message>
    <message>
        <source>Show the program version and license information.</source>
        <translation>显示程序版本和许可信息。</translation>
    </message>
    <message>
        <source>Snap the cursor and the note sliders to tempered notes.</source>
        <translation>将光标和音符滑块吸附到平均律音符。</translation>
    </message>
    <message>
        <source>Snap the cursor and the note sliders to spectral peaks.</source>
        <translation>将光标和音符滑块吸附到频谱峰值。</translation>
    </message>
    <message>
        <source>Pressing a piano key sets the frequency of the active note slider.</source>
        <translation>按下琴键会设置活动音符滑块的频率。</translation>
    </message>
    <message>
        <source>Use a linear frequency scale.</source>
        <translation>使用线性频率刻度。</translation>
    </message>
    <message>
        <source>Use a logarithmic frequency scale.</source>
        <translation>使用对数频率刻度。</translation>
    </message>
    <message>
        <source>Show the Spectrum with a vertical frequency axis.</source>
        <translation>以纵向频率轴显示频谱。</translation>
    </message>
    <message>
        <source>Show the Spectrum with a horizontal frequency axis.</source>
        <translation>以横向频率轴显示频谱。</translation>
    </message>
    <message>
        <source>Show the Spectrogram with a vertical frequency axis.</source>
        <translation>以纵向频率轴显示语谱图。</translation>
    </message>
    <message>
        <source>Show the Spectrogram with a horizontal frequency axis.</source>
        <translation>以横向频率轴显示语谱图。</translation>
    </message>
    <message>
        <source>Label the note sliders with their note name.</source>
        <translation>用音名标注音符滑块。</translation>
    </message>
    <message>
        <source>Label the note sliders with their frequency.</source>
        <translation>用频率标注音符滑块。</translation>
    </message>
    <message>
        <source>Use sharp (♯) instead of flat (♭) notation.</source>
        <translation>使用升号 (♯) 而不是降号 (♭) 记谱。</translation>
    </message>
    <message>
        <source>Draw the note sliders transparently.</source>
        <translation>透明绘制音符滑块。</translation>
    </message>
    <message>
        <source>Draw the lines of the tempered notes in the background.</source>
        <translation>在背景中绘制平均律音符的线。</translation>
    </message>
    <message>
        <source>Show or hide the Short-Term View.</source>
        <translation>显示或隐藏短时视图。</translation>
    </message>
    <message>
        <source>Draw the spectrum as points.</source>
        <translation>以点绘制频谱。</translation>
    </message>
    <message>
        <source>Draw the spectrum as a line.</source>
        <translation>以线绘制频谱。</translation>
    </message>
    <message>
        <source>Draw the spectrum as a single-colored area.</source>
        <translation>以单色区域绘制频谱。</translation>
    </message>
    <message>
        <source>Draw the spectrum as a colored area.</source>
        <translation>以彩色区域绘制频谱。</translation>
    </message>
    <message>
        <source>Draw the spectrum as stacked colors.</source>
        <translation>以堆叠颜色绘制频谱。</translation>
    </message>
    <message>
        <source>Switch the snapping of the cursor and the note sliders on or off.</source>
        <translation>打开或关闭光标和音符滑块的吸附。</translation>
    </message>
    <message>
        <source>Show or hide the Long-Term View.</source>
        <translation>显示或隐藏长时视图。</translation>
    </message>
    <message>
        <source>Search the markers and files.</source>
        <translation>搜索标记和文件。</translation>
    </message>
    <message>
        <source>Zoom in on the view or scale under the pointer.</source>
        <translation>放大指针下的视图或刻度。</translation>
    </message>
    <message>
        <source>Zoom out of the view or scale under the pointer.</source>
        <translation>缩小指针下的视图或刻度。</translation>
    </message>
    <message>
        <source>Open the Audio Settings.</source>
        <translation>打开音频设置。</translation>
    </message>
    <message>
        <source>Open the Device Settings.</source>
        <translation>打开设备设置。</translation>
    </message>
    <message>
        <source>Open the Analyzer Settings.</source>
        <translation>打开分析器设置。</translation>
    </message>
    <message>
        <source>Open the Analyzer View Settings.</source>
        <translation>打开分析器视图设置。</translation>
    </message>
    <message>
        <source>Open the Colormap Settings.</source>
        <translation>打开色图设置。</translation>
    </message>
    <message>
        <source>Open the Scale Settings.</source>
        <translation>打开刻度设置。</translation>
    </message>
    <message>
        <source>Open the Slider Settings.</source>
        <translation>打开滑块设置。</translation>
    </message>
    <message>
        <source>Insert silence of the default length at the cursor position.</source>
        <translation>在光标位置插入默认长度的静音。</translation>
    </message>
    <message>
        <source>Scroll the view so that the cursor is centered.</source>
        <translation>滚动视图使光标居中。</translation>
    </message>
    <message>
        <source>Switch between English and the selected language.</source>
        <translation>在英语和所选语言之间切换。</translation>
    </message>
    <message>
        <source>Export the analysis data with the settings of the last data export.</source>
        <translation>使用上次数据导出的设置导出分析数据。</translation>
    </message>
    <message>
        <source>Add a range marker for the current selection.</source>
        <translation>为当前选区添加范围标记。</translation>
    </message>
    <message>
        <source>Edit the text of the current marker.</source>
        <translation>编辑当前标记的文字。</translation>
    </message>
    <message>
        <source>Edit the File Description of the recording.</source>
        <translation>编辑录音的文件描述。</translation>
    </message>
    <message>
        <source>Zoom to the previous marker.</source>
        <translation>缩放到上一个标记。</translation>
    </message>
    <message>
        <source>Zoom to the next marker.</source>
        <translation>缩放到下一个标记。</translation>
    </message>
    <message>
        <source>Move one screen backward.</source>
        <translation>后退一屏。</translation>
    </message>
    <message>
        <source>Move the cursor backward.</source>
        <translation>向后移动光标。</translation>
    </message>
    <message>
        <source>Move the cursor forward.</source>
        <translation>向前移动光标。</translation>
    </message>
    <message>
        <source>Move one screen forward.</source>
        <translation>前进一屏。</translation>
    </message>
    <message>
        <source>Move the cursor to the start of the recording.</source>
        <translation>将光标移到录音开头。</translation>
    </message>
    <message>
        <source>Move the cursor to the end of the recording.</source>
        <translation>将光标移到录音结尾。</translation>
    </message>
    <message>
        <source>Increase the input volume.</source>
        <translation>增大输入音量。</translation>
    </message>
    <message>
        <source>Decrease the input volume.</source>
        <translation>减小输入音量。</translation>
    </message>
    <message>
        <source>Increase the output volume.</source>
        <translation>增大输出音量。</translation>
    </message>
    <message>
        <source>Decrease the output volume.</source>
        <translation>减小输出音量。</translation>
    </message>
    <message>
        <source>Scale the Spectrum so that its loudest point reaches the top.</source>
        <translation>缩放频谱，使其最响点到达顶部。</translation>
    </message>
    <message>
        <source>Hide the Spectrogram and the Spectrum.</source>
        <translation>隐藏语谱图和频谱。</translation>
    </message>
    <message>
        <source>Show only the Spectrogram.</source>
        <translation>仅显示语谱图。</translation>
    </message>
    <message>
        <source>Show only the Spectrum.</source>
        <translation>仅显示频谱。</translation>
    </message>
    <message>
        <source>Show the Spectrogram and the Spectrum side by side.</source>
        <translation>并排显示语谱图和频谱。</translation>
    </message>
    <message>
        <source>Load this settings profile.</source>
        <translation>加载此设置配置文件。</translation>
    </message>
    <message>
        <source>Play the Sound Generator.</source>
        <translation>播放声音发生器。</translation>
    </message>
    <message>
        <source>Stop the Sound Generator.</source>
        <translation>停止声音发生器。</translation>
    </message>
    <message>
        <source>Record the output of the Sound Generator, including the Piano, the note sliders and the Vowel Chart.</source>
        <translation>录制声音发生器的输出，包括键盘、音符滑块和元音图。</translation>
    </message>
    <message>
        <source>Add nodes to the resonance path.</source>
        <translation>向共振路径添加节点。</translation>
    </message>
    <message>
        <source>Delete the selected node of the resonance path.</source>
        <translation>删除共振路径中所选的节点。</translation>
    </message>
    <message>
        <source>Restore the default window layout.</source>
        <translation>恢复默认窗口布局。</translation>
    </message>
    <message>
        <source>Switch to the next window.</source>
        <translation>切换到下一个窗口。</translation>
    </message>
    <message>
        <source>Switch to the previous window.</source>
        <translation>切换到上一个窗口。</translation>
    </message>
    <message>
        <source>Show the spectrum at the cursor position.</source>
        <translation>显示光标位置的频谱。</translation>
    </message>
    <message>
        <source>Show a smoothed version of the spectrum at the cursor position.</source>
        <translation>显示光标位置频谱的平滑版本。</translation>
    </message>
    <message>
        <source>Show the average spectrum of the selection and of the checked markers.</source>
        <translation>显示选区和已勾选标记的平均频谱。</translation>
    </message>
    <message>
        <source>Show smoothed versions of the average spectra.</source>
        <translation>显示平均频谱的平滑版本。</translation>
    </message>
    <message>
        <source>Show the fundamental pitch on the Spectrum.</source>
        <translation>在频谱上显示基频音高。</translation>
    </message>
    <message>
        <source>Show the unfiltered spectrum behind the filtered one.</source>
        <translation>在滤波后的频谱后面显示未滤波的频谱。</translation>
    </message>
    <message>
        <source>Show the resonance curve of the Sound Generator on the Spectrum.</source>
        <translation>在频谱上显示声音发生器的共振曲线。</translation>
    </message>
    <message>
        <source>Insert a frequency ruler at this position.</source>
        <translation>在此位置插入频率标尺。</translation>
    </message>
    <message>
        <source>Insert a frequency filter at this position.</source>
        <translation>在此位置插入频率滤波器。</translation>
    </message>
    <message>
        <source>Label the harmonics in the Spectrum.</source>
        <translation>在频谱中标注谐波。</translation>
    </message>
    <message>
        <source>Show the numerical values at the cursor position.</source>
        <translation>显示光标位置的数值。</translation>
    </message>
    <message>
        <source>Show the Piano next to the Spectrum.</source>
        <translation>在频谱旁显示键盘。</translation>
    </message>
    <message>
        <source>Show the Staff View next to the Spectrum.</source>
        <translation>在频谱旁显示五线谱视图。</translation>
    </message>
    <message>
        <source>Show the Spectrum with a horizontal frequency axis below the Spectrogram instead of next to it.</source>
        <translation>以横向频率轴在语谱图下方而非旁边显示频谱。</translation>
    </message>
    <message>
        <source>Hide the Short-Term View.</source>
        <translation>隐藏短时视图。</translation>
    </message>
    <message>
        <source>Show the Spectrogram.</source>
        <translation>显示语谱图。</translation>
    </message>
    <message>
        <source>Show the detected fundamental frequency on the Spectrogram.</source>
        <translation>在语谱图上显示检测到的基频。</translation>
    </message>
    <message>
        <source>Show the mean fundamental frequency over time.</source>
        <translation>显示平均基频随时间的变化。</translation>
    </message>
    <message>
        <source>Show the spectral peaks on the Spectrogram.</source>
        <translation>在语谱图上显示频谱峰值。</translation>
    </message>
    <message>
        <source>Show the resonances of the Sound Generator on the Spectrogram.</source>
        <translation>在语谱图上显示声音发生器的共振。</translation>
    </message>
    <message>
        <source>Hide the Long-Term View.</source>
        <translation>隐藏长时视图。</translation>
    </message>
    <message>
        <source>Show the note ranges in all octaves.</source>
        <translation>在所有八度中显示音域。</translation>
    </message>
    <message>
        <source>Show the staff lines and the clef.</source>
        <translation>显示谱线和谱号。</translation>
    </message>
    <message>
        <source>Highlight the note of the detected fundamental pitch.</source>
        <translation>突出显示检测到的基频音高所在的音符。</translation>
    </message>
    <message>
        <source>Edit the fundamental frequency ranges.</source>
        <translation>编辑基频范围。</translation>
    </message>
    <message>
        <source>Hide the Staff View.</source>
        <translation>隐藏五线谱视图。</translation>
    </message>
    <message>
        <source>Hide the Piano.</source>
        <translation>隐藏键盘。</translation>
    </message>
    <message>
        <source>Rotate the scale labels vertically.</source>
        <translation>将刻度标签纵向旋转。</translation>
    </message>
    <message>
        <source>Hide the Spectrum Intensity Scale.</source>
        <translation>隐藏频谱强度刻度。</translation>
    </message>
    <message>
        <source>Hide the Spectrogram Time Scale.</source>
        <translation>隐藏语谱图时间刻度。</translation>
    </message>
    <message>
        <source>Hide the Timeline Time Scale.</source>
        <translation>隐藏时间轴时间刻度。</translation>
    </message>
    <message>
        <source>Hide the secondary time scales.</source>
        <translation>隐藏辅助时间刻度。</translation>
    </message>
    <message>
        <source>Set the frequency of this note slider.</source>
        <translation>设置此音符滑块的频率。</translation>
    </message>
    <message>
        <source>Select the time range of this note slider.</source>
        <translation>选择此音符滑块的时间范围。</translation>
    </message>
    <message>
        <source>Delete this note slider.</source>
        <translation>删除此音符滑块。</translation>
    </message>
    <message>
        <source>Keep the current label format for this note slider.</source>
        <translation>保持此音符滑块当前的标签格式。</translation>
    </message>
    <message>
        <source>Delete this ruler.</source>
        <translation>删除此标尺。</translation>
    </message>
    <message>
        <source>Hide the Frequency Scale.</source>
        <translation>隐藏频率刻度。</translation>
    </message>
    <message>
        <source>Show the resonance curve of the Sound Generator.</source>
        <translation>显示声音发生器的共振曲线。</translation>
    </message>
    <message>
        <source>Reset the resonances to their defaults.</source>
        <translation>将共振恢复为默认值。</translation>
    </message>
    <message>
        <source>Delete all nodes of the resonance path.</source>
        <translation>删除共振路径的所有节点。</translation>
    </message>
    <message>
        <source>Show or hide the harmonic matrix.</source>
        <translation>显示或隐藏谐波矩阵。</translation>
    </message>
    <message>
        <source>Show or hide the harmonic vowels.</source>
        <translation>显示或隐藏谐波元音。</translation>
    </message>
    <message>
        <source>Use a logarithmic frequency scale in the Vowel Chart.</source>
        <translation>在元音图中使用对数频率刻度。</translation>
    </message>
    <message>
        <source>Keep the aspect ratio of the Vowel Chart when the window is resized.</source>
        <translation>调整窗口大小时保持元音图的纵横比。</translation>
    </message>
    <message>
        <source>Reset the zoom of the Vowel Chart.</source>
        <translation>重置元音图的缩放。</translation>
    </message>
    <message>
        <source>Edit the positions of the vowels in the chart.</source>
        <translation>编辑图中元音的位置。</translation>
    </message>
    <message>
        <source>Edit the frequency ranges and the other settings of the Vowel Chart.</source>
        <translation>编辑元音图的频率范围及其他设置。</translation>
    </message>
    <message>
        <source>Hide the Vowel Chart.</source>
        <translation>隐藏元音图。</translation>
    </message>
    <message>
        <source>Check all markers for comparison.</source>
        <translation>勾选所有标记以便比较。</translation>
    </message>
    <message>
        <source>Open the folder that contains this file.</source>
        <translation>打开包含此文件的文件夹。</translation>
    </message>
    <message>
        <source>Delete this marker.</source>
        <translation>删除此标记。</translation>
    </message>
    <message>
        <source>Remove the list entries whose files no longer exist.</source>
        <translation>移除文件已不存在的列表条目。</translation>
    </message>
    <message>
        <source>Hide the File / Marker List.</source>
        <translation>隐藏文件 / 标记列表。</translation>
    </message>
    <message>
        <source>Insert an amplitude ruler at this position.</source>
        <translation>在此位置插入振幅标尺。</translation>
    </message>
    <message>
        <source>Draw the waveform symmetrically with a linear amplitude scale.</source>
        <translation>以线性振幅刻度对称绘制波形。</translation>
    </message>
    <message>
        <source>Draw the waveform symmetrically with a decibel amplitude scale.</source>
        <translation>以分贝振幅刻度对称绘制波形。</translation>
    </message>
    <message>
        <source>Draw the waveform as a skyline with a linear amplitude scale.</source>
        <translation>以线性振幅刻度按天际线方式绘制波形。</translation>
    </message>
    <message>
        <source>Draw the waveform as a skyline with a decibel amplitude scale.</source>
        <translation>以分贝振幅刻度按天际线方式绘制波形。</translation>
    </message>
    <message>
        <source>Reset the amplitude zoom.</source>
        <translation>重置振幅缩放。</translation>
    </message>
    <message>
        <source>Hide the Amplitude Scale.</source>
        <translation>隐藏振幅刻度。</translation>
    </message>
    <message>
        <source>Show the left and the right channel as separate tracks.</source>
        <translation>将左右声道显示为单独的音轨。</translation>
    </message>
    <message>
        <source>Mark the channel of this lane as the audio signal. Saved with the file.</source>
        <translation>将此通道的声道标记为音频信号。随文件保存。</translation>
    </message>
    <message>
        <source>Mark the channel of this lane as the EGG signal. Saved with the file.</source>
        <translation>将此通道的声道标记为 EGG 信号。随文件保存。</translation>
    </message>
    <message>
        <source>Hide this track.</source>
        <translation>隐藏此音轨。</translation>
    </message>
    <message>
        <source>Move the tracks against each other in time.</source>
        <translation>在时间上相对移动音轨。</translation>
    </message>
    <message>
        <source>Show all hidden tracks.</source>
        <translation>显示所有隐藏的音轨。</translation>
    </message>
    <message>
        <source>Remove the added audio track from the session.</source>
        <translation>从会话中移除添加的音轨。</translation>
    </message>
    <message>
        <source>Show the frames of the video as small pictures under the Waveform.</source>
        <translation>在波形下方以小图显示视频帧。</translation>
    </message>
    <message>
        <source>Hide the Waveform.</source>
        <translation>隐藏波形。</translation>
    </message>
    <message>
        <source>Show or hide the amplitude scale of the Timeline.</source>
        <translation>显示或隐藏时间轴的振幅刻度。</translation>
    </message>
    <message>
        <source>Show the frames of the video as small pictures under the Timeline.</source>
        <translation>在时间轴下方以小图显示视频帧。</translation>
    </message>
    <message>
        <source>Hide the Timeline.</source>
        <translation>隐藏时间轴。</translation>
    </message>
    <message>
        <source>Show the audio waveform.</source>
        <translation>显示音频波形。</translation>
    </message>
    <message>
        <source>Show the derivative of the audio waveform.</source>
        <translation>显示音频波形的导数。</translation>
    </message>
    <message>
        <source>Show the EGG signal.</source>
        <translation>显示 EGG 信号。</translation>
    </message>
    <message>
        <source>Show the derivative of the EGG signal (dEGG).</source>
        <translation>显示 EGG 信号的导数 (dEGG)。</translation>
    </message>
    <message>
        <source>Show the tangent to the EGG signal at the dEGG maximum.</source>
        <translation>显示 dEGG 最大处 EGG 信号的切线。</translation>
    </message>
    <message>
        <source>Calculate the Contact Quotient from the dEGG peaks.</source>
        <translation>根据 dEGG 峰值计算接触商。</translation>
    </message>
    <message>
        <source>Show or hide the Mini Short-Term EGG.</source>
        <translation>显示或隐藏迷你短时 EGG。</translation>
    </message>
    <message>
        <source>Hide the Short-Term Audio / EGG view.</source>
        <translation>隐藏短时音频 / EGG 视图。</translation>
    </message>
    <message>
        <source>Restart the morph animation.</source>
        <translation>重新开始变形动画。</translation>
    </message>
    <message>
        <source>Hide the Mini Short-Term EGG.</source>
        <translation>隐藏迷你短时 EGG。</translation>
    </message>
    <message>
        <source>Show the EGG signal as a Wavegram.</source>
        <translation>以波形图显示 EGG 信号。</translation>
    </message>
    <message>
        <source>Show the dEGG signal as a Wavegram.</source>
        <translation>以波形图显示 dEGG 信号。</translation>
    </message>
    <message>
        <source>Show the Contact Quotient over time.</source>
        <translation>显示接触商随时间的变化。</translation>
    </message>
    <message>
        <source>Show the peak closing velocities over time.</source>
        <translation>显示闭合速度峰值随时间的变化。</translation>
    </message>
    <message>
        <source>Show the peak opening velocities over time.</source>
        <translation>显示开放速度峰值随时间的变化。</translation>
    </message>
    <message>
        <source>Hide the EGG History.</source>
        <translation>隐藏 EGG 历史。</translation>
    </message>
    <message>
        <source>Show the vibrato rate.</source>
        <translation>显示颤音速率。</translation>
    </message>
    <message>
        <source>Show the vibrato extent.</source>
        <translation>显示颤音幅度。</translation>
    </message>
    <message>
        <source>Show the individual vibrato cycles.</source>
        <translation>显示各个颤音周期。</translation>
    </message>
    <message>
        <source>Hide the Vibrato view.</source>
        <translation>隐藏颤音视图。</translation>
    </message>
    <message>
        <source>Hide the Color Legend.</source>
        <translation>隐藏颜色图例。</translation>
    </message>
    <message>
        <source>Hide the markers on the Spectrogram.</source>
        <translation>隐藏语谱图上的标记。</translation>
    </message>
    <message>
        <source>Hide the markers on the Timeline.</source>
        <translation>隐藏时间轴上的标记。</translation>
    </message>
    <message>
        <source>Hide the video filmstrip under the Waveform.</source>
        <translation>隐藏波形下方的视频胶片条。</translation>
    </message>
    <message>
        <source>Hide the video filmstrip under the Timeline.</source>
        <translation>隐藏时间轴下方的视频胶片条。</translation>
    </message>
    <message>
        <source>Show the live camera picture in the Video view without recording.</source>
        <translation>在视频视图中显示摄像头实时画面，不录制。</translation>
    </message>
    <message>
        <source>Show the video on its own, filling the whole analysis area.</source>
        <translation>单独显示视频，填满整个分析区域。</translation>
    </message>
    <message>
        <source>Rotate the video 90 degrees counterclockwise.</source>
        <translation>将视频逆时针旋转 90 度。</translation>
    </message>
    <message>
        <source>Rotate the video 90 degrees clockwise.</source>
        <translation>将视频顺时针旋转 90 度。</translation>
    </message>
    <message>
        <source>Flip the video horizontally, like a mirror. The recorded file is not changed.</source>
        <translation>像镜子一样水平翻转视频。录制的文件不会改变。</translation>
    </message>
    <message>
        <source>Undo the rotation and mirroring of the video.</source>
        <translation>撤销视频的旋转和镜像。</translation>
    </message>
    <message>
        <source>Reset the zoom of the video.</source>
        <translation>重置视频的缩放。</translation>
    </message>
    <message>
        <source>Resize the frame to the size of the video.</source>
        <translation>将帧的大小调整为视频的大小。</translation>
    </message>
    <message>
        <source>Step one frame backward.</source>
        <translation>后退一帧。</translation>
    </message>
    <message>
        <source>Step one frame forward.</source>
        <translation>前进一帧。</translation>
    </message>
    <message>
        <source>Skip 10 seconds backward.</source>
        <translation>后退 10 秒。</translation>
    </message>
    <message>
        <source>Skip 10 seconds forward.</source>
        <translation>前进 10 秒。</translation>
    </message>
    <message>
        <source>Show the frames of the video as small pictures under the Waveform and the Timeline.</source>
        <translation>在波形和时间轴下方以小图显示视频帧。</translation>
    </message>
    <message>
        <source>Hide the Video view.</source>
        <translation>隐藏视频视图。</translation>
    </message>
    <message>
        <source>Copy the rulers to the clipboard.</source>
        <translation>将标尺复制到剪贴板。</translation>
    </message>
    <message>
        <source>Copy the frequency filters to the clipboard.</source>
        <translation>将频率滤波器复制到剪贴板。</translation>
    </message>
    <message>
        <source>Copy the note sliders to the clipboard.</source>
        <translation>将音符滑块复制到剪贴板。</translation>
    </message>
    <message>
        <source>Copy all rulers, frequency filters and note sliders to the clipboard.</source>
        <translation>将所有标尺、频率滤波器和音符滑块复制到剪贴板。</translation>
    </message>
    <message>
        <source>Copy the markers to the clipboard.</source>
        <translation>将标记复制到剪贴板。</translation>
    </message>
    <message>
        <source>Copy all overlay items to the clipboard.</source>
        <translation>将所有叠加项复制到剪贴板。</translation>
    </message>
    <message>
        <source>Copy only the audio of the selection, without markers, sliders or video.</source>
        <translation>仅复制选区的音频，不含标记、滑块或视频。</translation>
    </message>
</context>
<context>
    <name>MarkerDbCleanupDialog</name>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Entries for files that no longer exist on disk</source>
        <translation>磁盘上已不存在的文件的条目</translation>
    </message>
    <message>
        <source>Entries not opened in over</source>
        <translation>超过此时长未打开的条目</translation>
    </message>
    <message>
        <source>Keep entries that have markers or notes</source>
        <translation>保留带有标记或备注的条目</translation>
    </message>
    <message>
        <source>Clean Up Marker History</source>
        <translation>清理标记历史</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 天</translation>
    </message>
    <message>
        <source>90 days</source>
        <translation>90 天</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6 个月</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 年</translation>
    </message>
    <message>
        <source>2 years</source>
        <translation>2 年</translation>
    </message>
    <message>
        <source>3 years</source>
        <translation>3 年</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>计算</translation>
    </message>
    <message>
        <source>Clean Up</source>
        <translation>清理</translation>
    </message>
    <message>
        <source>The marker history holds &lt;b&gt;%1&lt;/b&gt; files (%2 with markers or notes) and uses &lt;b&gt;%3&lt;/b&gt; on disk.</source>
        <translation>标记历史包含 &lt;b&gt;%1&lt;/b&gt; 个文件 (%2 个带有标记或备注)，占用磁盘 &lt;b&gt;%3&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Choose what to remove, then click &lt;b&gt;Calculate&lt;/b&gt;.</source>
        <translation>选择要移除的内容，然后点击&lt;b&gt;计算&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>No entries match, so there is nothing to remove.</source>
        <translation>没有匹配的条目，因此无需移除。</translation>
    </message>
    <message>
        <source>Will remove &lt;b&gt;%1&lt;/b&gt; of %2 entries.</source>
        <translation>将移除 %2 个条目中的 &lt;b&gt;%1&lt;/b&gt; 个。</translation>
    </message>
    <message>
        <source>Remove %1 entries from the marker history?

Their markers and notes will be permanently deleted. This cannot be undone.</source>
        <translation>从标记历史中移除 %1 个条目吗？

它们的标记和备注将被永久删除。此操作无法撤销。</translation>
    </message>
    <message>
        <source>Removed %1 entries.</source>
        <translation>已移除 %1 个条目。</translation>
    </message>
    <message>
        <source>Freed %1.</source>
        <translation>已释放 %1。</translation>
    </message>
</context>
<context>
    <name>MidiInstrumentCombo</name>
    <message>
        <source>Piano</source>
        <translation>键盘</translation>
    </message>
    <message>
        <source>Acoustic Grand Piano</source>
        <translation>原声大钢琴</translation>
    </message>
    <message>
        <source>Bright Acoustic Piano</source>
        <translation>明亮原声钢琴</translation>
    </message>
    <message>
        <source>Electric Grand Piano</source>
        <translation>电大钢琴</translation>
    </message>
    <message>
        <source>Honky-Tonk Piano</source>
        <translation>酒吧钢琴</translation>
    </message>
    <message>
        <source>Electric Piano 1</source>
        <translation>电钢琴 1</translation>
    </message>
    <message>
        <source>Electric Piano 2</source>
        <translation>电钢琴 2</translation>
    </message>
    <message>
        <source>Harpsichord</source>
        <translation>拨弦古钢琴</translation>
    </message>
    <message>
        <source>Clavi</source>
        <translation>击弦古钢琴</translation>
    </message>
    <message>
        <source>Chromatic Percussion</source>
        <translation>半音阶打击乐器</translation>
    </message>
    <message>
        <source>Celesta</source>
        <translation>钢片琴</translation>
    </message>
    <message>
        <source>Glockenspiel</source>
        <translation>钟琴</translation>
    </message>
    <message>
        <source>Music Box</source>
        <translation>八音盒</translation>
    </message>
    <message>
        <source>Vibraphone</source>
        <translation>颤音琴</translation>
    </message>
    <message>
        <source>Marimba</source>
        <translation>马林巴</translation>
    </message>
    <message>
        <source>Xylophone</source>
        <translation>木琴</translation>
    </message>
    <message>
        <source>Tubular Bells</source>
        <translation>管钟</translation>
    </message>
    <message>
        <source>Dulcimer</source>
        <translation>扬琴</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>风琴</translation>
    </message>
    <message>
        <source>Drawbar Organ</source>
        <translation>拉杆风琴</translation>
    </message>
    <message>
        <source>Percussive Organ</source>
        <translation>打击风琴</translation>
    </message>
    <message>
        <source>Rock Organ</source>
        <translation>摇滚风琴</translation>
    </message>
    <message>
        <source>Church Organ</source>
        <translation>教堂管风琴</translation>
    </message>
    <message>
        <source>Reed Organ</source>
        <translation>簧风琴</translation>
    </message>
    <message>
        <source>Accordion</source>
        <translation>手风琴</translation>
    </message>
    <message>
        <source>Harmonica</source>
        <translation>口琴</translation>
    </message>
    <message>
        <source>Tango Accordion</source>
        <translation>探戈手风琴</translation>
    </message>
    <message>
        <source>Guitars</source>
        <translation>吉他</translation>
    </message>
    <message>
        <source>Acoustic Guitar (nylon)</source>
        <translation>原声吉他 (尼龙弦)</translation>
    </message>
    <message>
        <source>Acoustic Guitar (steel)</source>
        <translation>原声吉他 (钢弦)</translation>
    </message>
    <message>
        <source>Electric Guitar (jazz)</source>
        <translation>电吉他 (爵士)</translation>
    </message>
    <message>
        <source>Electric Guitar (clean)</source>
        <translation>电吉他 (清音)</translation>
    </message>
    <message>
        <source>Electric Guitar (muted)</source>
        <translation>电吉他 (闷音)</translation>
    </message>
    <message>
        <source>Overdriven Guitar</source>
        <translation>过载吉他</translation>
    </message>
    <message>
        <source>Distortion Guitar</source>
        <translation>失真吉他</translation>
    </message>
    <message>
        <source>Guitar Harmonics</source>
        <translation>吉他泛音</translation>
    </message>
    <message>
        <source>Basses</source>
        <translation>贝斯</translation>
    </message>
    <message>
        <source>Acoustic Bass</source>
        <translation>原声贝斯</translation>
    </message>
    <message>
        <source>Electric Bass (finger)</source>
        <translation>电贝斯 (指弹)</translation>
    </message>
    <message>
        <source>Electric Bass (pick)</source>
        <translation>电贝斯 (拨片)</translation>
    </message>
    <message>
        <source>Fretless Bass</source>
        <translation>无品贝斯</translation>
    </message>
    <message>
        <source>Slap Bass 1</source>
        <translation>击勾贝斯 1</translation>
    </message>
    <message>
        <source>Slap Bass 2</source>
        <translation>击勾贝斯 2</translation>
    </message>
    <message>
        <source>Synth Bass 1</source>
        <translation>合成贝斯 1</translation>
    </message>
    <message>
        <source>Synth Bass 2</source>
        <translation>合成贝斯 2</translation>
    </message>
    <message>
        <source>Strings</source>
        <translation>弦乐</translation>
    </message>
    <message>
        <source>Violin</source>
        <translation>小提琴</translation>
    </message>
    <message>
        <source>Viola</source>
        <translation>中提琴</translation>
    </message>
    <message>
        <source>Cello</source>
        <translation>大提琴</translation>
    </message>
    <message>
        <source>Contrabass</source>
        <translation>低音提琴</translation>
    </message>
    <message>
        <source>Tremolo Strings</source>
        <translation>颤弓弦乐</translation>
    </message>
    <message>
        <source>Pizzicato Strings</source>
        <translation>拨奏弦乐</translation>
    </message>
    <message>
        <source>Orchestral Harp</source>
        <translation>竖琴</translation>
    </message>
    <message>
        <source>Timpani</source>
        <translation>定音鼓</translation>
    </message>
    <message>
        <source>Ensemble</source>
        <translation>合奏</translation>
    </message>
    <message>
        <source>String Ensemble 1</source>
        <translation>弦乐合奏 1</translation>
    </message>
    <message>
        <source>String Ensemble 2</source>
        <translation>弦乐合奏 2</translation>
    </message>
    <message>
        <source>SynthStrings 1</source>
        <translation>合成弦乐 1</translation>
    </message>
    <message>
        <source>SynthStrings 2</source>
        <translation>合成弦乐 2</translation>
    </message>
    <message>
        <source>Choir Aahs</source>
        <translation>合唱“啊”</translation>
    </message>
    <message>
        <source>Voice Oohs</source>
        <translation>人声“呜”</translation>
    </message>
    <message>
        <source>Synth Voice</source>
        <translation>合成人声</translation>
    </message>
    <message>
        <source>Orchestra Hit</source>
        <translation>管弦乐齐奏</translation>
    </message>
    <message>
        <source>Brass</source>
        <translation>铜管</translation>
    </message>
    <message>
        <source>Trumpet</source>
        <translation>小号</translation>
    </message>
    <message>
        <source>Trombone</source>
        <translation>长号</translation>
    </message>
    <message>
        <source>Tuba</source>
        <translation>大号</translation>
    </message>
    <message>
        <source>Muted Trumpet</source>
        <translation>弱音小号</translation>
    </message>
    <message>
        <source>French Horn</source>
        <translation>圆号</translation>
    </message>
    <message>
        <source>Brass Section</source>
        <translation>铜管组</translation>
    </message>
    <message>
        <source>SynthBrass 1</source>
        <translation>合成铜管 1</translation>
    </message>
    <message>
        <source>SynthBrass 2</source>
        <translation>合成铜管 2</translation>
    </message>
    <message>
        <source>Reed</source>
        <translation>簧管</translation>
    </message>
    <message>
        <source>Soprano Sax</source>
        <translation>高音萨克斯</translation>
    </message>
    <message>
        <source>Alto Sax</source>
        <translation>中音萨克斯</translation>
    </message>
    <message>
        <source>Tenor Sax</source>
        <translation>次中音萨克斯</translation>
    </message>
    <message>
        <source>Baritone Sax</source>
        <translation>上低音萨克斯</translation>
    </message>
    <message>
        <source>Oboe</source>
        <translation>双簧管</translation>
    </message>
    <message>
        <source>English Horn</source>
        <translation>英国管</translation>
    </message>
    <message>
        <source>Bassoon</source>
        <translation>大管</translation>
    </message>
    <message>
        <source>Clarinet</source>
        <translation>单簧管</translation>
    </message>
    <message>
        <source>Pipe</source>
        <translation>吹管</translation>
    </message>
    <message>
        <source>Piccolo</source>
        <translation>短笛</translation>
    </message>
    <message>
        <source>Flute</source>
        <translation>长笛</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>竖笛</translation>
    </message>
    <message>
        <source>Pan Flute</source>
        <translation>排箫</translation>
    </message>
    <message>
        <source>Blown Bottle</source>
        <translation>吹瓶</translation>
    </message>
    <message>
        <source>Shakuhachi</source>
        <translation>尺八</translation>
    </message>
    <message>
        <source>Whistle</source>
        <translation>口哨</translation>
    </message>
    <message>
        <source>Ocarina</source>
        <translation>陶笛</translation>
    </message>
    <message>
        <source>Synth Lead</source>
        <translation>合成主音</translation>
    </message>
    <message>
        <source>Lead 1 (square)</source>
        <translation>主音 1 (方波)</translation>
    </message>
    <message>
        <source>Lead 2 (sawtooth)</source>
        <translation>主音 2 (锯齿波)</translation>
    </message>
    <message>
        <source>Lead 3 (calliope)</source>
        <translation>主音 3 (汽笛风琴)</translation>
    </message>
    <message>
        <source>Lead 4 (chiff)</source>
        <translation>主音 4 (吹管)</translation>
    </message>
    <message>
        <source>Lead 5 (charang)</source>
        <translation>主音 5 (沙朗)</translation>
    </message>
    <message>
        <source>Lead 6 (voice)</source>
        <translation>主音 6 (人声)</translation>
    </message>
    <message>
        <source>Lead 7 (fifths)</source>
        <translation>主音 7 (五度)</translation>
    </message>
    <message>
        <source>Lead 8 (bass+lead)</source>
        <translation>主音 8 (低音 + 主音)</translation>
    </message>
    <message>
        <source>Synth Pad</source>
        <translation>合成铺底</translation>
    </message>
    <message>
        <source>Pad 1 (new age)</source>
        <translation>铺底 1 (新世纪)</translation>
    </message>
    <message>
        <source>Pad 2 (warm)</source>
        <translation>铺底 2 (温暖)</translation>
    </message>
    <message>
        <source>Pad 3 (polysynth)</source>
        <translation>铺底 3 (复音合成)</translation>
    </message>
    <message>
        <source>Pad 4 (choir)</source>
        <translation>铺底 4 (合唱)</translation>
    </message>
    <message>
        <source>Pad 5 (bowed)</source>
        <translation>铺底 5 (弓弦)</translation>
    </message>
    <message>
        <source>Pad 6 (metallic)</source>
        <translation>铺底 6 (金属)</translation>
    </message>
    <message>
        <source>Pad 7 (halo)</source>
        <translation>铺底 7 (光环)</translation>
    </message>
    <message>
        <source>Pad 8 (sweep)</source>
        <translation>铺底 8 (扫掠)</translation>
    </message>
    <message>
        <source>Synth Effects</source>
        <translation>合成效果</translation>
    </message>
    <message>
        <source>FX 1 (rain)</source>
        <translation>效果 1 (雨声)</translation>
    </message>
    <message>
        <source>FX 2 (soundtrack)</source>
        <translation>效果 2 (音轨)</translation>
    </message>
    <message>
        <source>FX 3 (crystal)</source>
        <translation>效果 3 (水晶)</translation>
    </message>
    <message>
        <source>FX 4 (atmosphere)</source>
        <translation>效果 4 (大气)</translation>
    </message>
    <message>
        <source>FX 5 (brightness)</source>
        <translation>效果 5 (明亮)</translation>
    </message>
    <message>
        <source>FX 6 (goblins)</source>
        <translation>效果 6 (鬼怪)</translation>
    </message>
    <message>
        <source>FX 7 (echoes)</source>
        <translation>效果 7 (回声)</translation>
    </message>
    <message>
        <source>FX 8 (sci-fi)</source>
        <translation>效果 8 (科幻)</translation>
    </message>
    <message>
        <source>Ethnic</source>
        <translation>民族乐器</translation>
    </message>
    <message>
        <source>Sitar</source>
        <translation>西塔琴</translation>
    </message>
    <message>
        <source>Banjo</source>
        <translation>班卓琴</translation>
    </message>
    <message>
        <source>Shamisen</source>
        <translation>三味线</translation>
    </message>
    <message>
        <source>Koto</source>
        <translation>日本筝</translation>
    </message>
    <message>
        <source>Kalimba</source>
        <translation>卡林巴</translation>
    </message>
    <message>
        <source>Bagpipe</source>
        <translation>风笛</translation>
    </message>
    <message>
        <source>Fiddle</source>
        <translation>民间提琴</translation>
    </message>
    <message>
        <source>Shanai</source>
        <translation>唢呐</translation>
    </message>
    <message>
        <source>Percussive</source>
        <translation>打击乐</translation>
    </message>
    <message>
        <source>Tinkle Bell</source>
        <translation>叮当铃</translation>
    </message>
    <message>
        <source>Agogo</source>
        <translation>阿哥哥铃</translation>
    </message>
    <message>
        <source>Steel Drums</source>
        <translation>钢鼓</translation>
    </message>
    <message>
        <source>Woodblock</source>
        <translation>木鱼</translation>
    </message>
    <message>
        <source>Taiko Drum</source>
        <translation>太鼓</translation>
    </message>
    <message>
        <source>Melodic Tom</source>
        <translation>旋律嗵鼓</translation>
    </message>
    <message>
        <source>Synth Drum</source>
        <translation>合成鼓</translation>
    </message>
    <message>
        <source>Reverse Cymbal</source>
        <translation>反向镲</translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <translation>音效</translation>
    </message>
    <message>
        <source>Guitar Fret Noise</source>
        <translation>吉他品丝噪声</translation>
    </message>
    <message>
        <source>Breath Noise</source>
        <translation>呼吸声</translation>
    </message>
    <message>
        <source>Seashore</source>
        <translation>海浪</translation>
    </message>
    <message>
        <source>Bird Tweet</source>
        <translation>鸟鸣</translation>
    </message>
    <message>
        <source>Telephone Ring</source>
        <translation>电话铃</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>直升机</translation>
    </message>
    <message>
        <source>Applause</source>
        <translation>掌声</translation>
    </message>
    <message>
        <source>Gunshot</source>
        <translation>枪声</translation>
    </message>
</context>
<context>
    <name>MobileWindowFrame</name>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>NavigationOptionsDialog</name>
    <message>
        <source>Command</source>
        <translation>命令</translation>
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
        <translation>拖动设置选区。取消勾选：拖动移动光标，按住 %1 进行选择。</translation>
    </message>
    <message>
        <source>Show the crosshair on every view under the mouse. Unchecked: only on the Short-Term View and the scales.</source>
        <translation>在鼠标下的每个视图上显示十字准线。取消勾选：仅在短时视图和刻度上显示。</translation>
    </message>
    <message>
        <source>Show a vertical line through the cursor&apos;s time position when the crosshair is visible.</source>
        <translation>显示十字准线时，在光标的时间位置显示一条竖线。</translation>
    </message>
    <message>
        <source>Show a horizontal line through the cursor&apos;s frequency when the crosshair is visible.</source>
        <translation>显示十字准线时，在光标的频率处显示一条横线。</translation>
    </message>
    <message>
        <source>Show a horizontal line through the cursor&apos;s intensity value on intensity axes such as the spectrum.</source>
        <translation>在频谱等强度轴上，在光标的强度值处显示一条横线。</translation>
    </message>
    <message>
        <source>Mark the time range of the spectrum and pitch windows around the time cursor.</source>
        <translation>在时间光标周围标出频谱和音高窗的时间范围。</translation>
    </message>
    <message>
        <source>Show the spectrum at the mouse position while hovering over the spectrogram.</source>
        <translation>在语谱图上悬停时显示鼠标位置的频谱。</translation>
    </message>
    <message>
        <source>Keep the average spectrum in sync with the current selection.</source>
        <translation>使平均频谱与当前选区保持同步。</translation>
    </message>
</context>
<context>
    <name>NavigationOptionsForm</name>
    <message>
        <source>Pointer &amp; Selection</source>
        <translation>指针与选择</translation>
    </message>
    <message>
        <source>Pointer Mode</source>
        <translation>指针模式</translation>
    </message>
    <message>
        <source>Drag selects</source>
        <translation>拖动即选择</translation>
    </message>
    <message>
        <source>Always show crosshair</source>
        <translation>始终显示十字准线</translation>
    </message>
    <message>
        <source>(show cursor crosshair when pointing)</source>
        <translation>(指向时显示光标十字准线)</translation>
    </message>
    <message>
        <source>Time Cursor Line</source>
        <translation>时间光标线</translation>
    </message>
    <message>
        <source>Frequency Cursor Line</source>
        <translation>频率光标线</translation>
    </message>
    <message>
        <source>Intensity Cursor Line</source>
        <translation>强度光标线</translation>
    </message>
    <message>
        <source>Time range on crosshair</source>
        <translation>十字准线上的时间范围</translation>
    </message>
    <message>
        <source>Enable Hover Spectrum</source>
        <translation>启用悬停频谱</translation>
    </message>
    <message>
        <source>(show Spectrum at mouse position)</source>
        <translation>(显示鼠标位置的频谱)</translation>
    </message>
    <message>
        <source>Long Term Average Spectrum</source>
        <translation>长时平均频谱</translation>
    </message>
    <message>
        <source>Sync Average Spectrum with Selection</source>
        <translation>平均频谱与选区同步</translation>
    </message>
    <message>
        <source>Keyboard Modifiers</source>
        <translation>键盘修饰键</translation>
    </message>
    <message>
        <source>Click + drag</source>
        <translation>点击 + 拖动</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>滚轮</translation>
    </message>
    <message>
        <source>(no modifier)</source>
        <translation>(无修饰键)</translation>
    </message>
    <message>
        <source>Zoom primary axis</source>
        <translation>缩放主轴</translation>
    </message>
    <message>
        <source>Zoom Timeline</source>
        <translation>缩放时间轴</translation>
    </message>
    <message>
        <source>Slow pointer for more precision</source>
        <translation>减慢指针以提高精度</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>滚动</translation>
    </message>
    <message>
        <source>Reverse snapping</source>
        <translation>反转吸附</translation>
    </message>
    <message>
        <source>Zoom frequency axis</source>
        <translation>缩放频率轴</translation>
    </message>
    <message>
        <source>learn more</source>
        <translation>了解更多</translation>
    </message>
    <message>
        <source>(when off, hold %1 to select)</source>
        <translation>(关闭时，按住 %1 进行选择)</translation>
    </message>
    <message>
        <source>Set selection</source>
        <translation>设置选区</translation>
    </message>
    <message>
        <source>Set playback position</source>
        <translation>设置播放位置</translation>
    </message>
    <message>
        <source>Set selection (always)</source>
        <translation>设置选区 (始终)</translation>
    </message>
</context>
<context>
    <name>NavigationOptionsParent</name>
    <message>
        <source>Navigation</source>
        <translation>导航</translation>
    </message>
    <message>
        <source>Navigation Settings</source>
        <translation>导航设置</translation>
    </message>
    <message>
        <source>Pointer &amp; Selection</source>
        <translation>指针与选择</translation>
    </message>
    <message>
        <source>Trackpad</source>
        <translation>触控板</translation>
    </message>
</context>
<context>
    <name>NewVersionDialog</name>
    <message>
        <source>Check for New Version</source>
        <translation>检查新版本</translation>
    </message>
    <message>
        <source>Checking if a new version is available,&lt;br/&gt;please wait…</source>
        <translation>正在检查是否有新版本，&lt;br/&gt;请稍候…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>You already have the latest version (%1).</source>
        <translation>你已经在使用最新版本 (%1)。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Visit %1 to check for a new version manually.</source>
        <translation>请访问 %1 手动检查新版本。</translation>
    </message>
    <message>
        <source>There was a problem while checking for a new version.
Check your internet connection and try again.</source>
        <translation>检查新版本时出现问题。
请检查网络连接后重试。</translation>
    </message>
</context>
<context>
    <name>NormalizeDialog</name>
    <message>
        <source>Normalizing time range %1 to %2.</source>
        <translation>正在将时间范围 %1 至 %2 归一化。</translation>
    </message>
    <message>
        <source>(loudest)</source>
        <translation>(最响)</translation>
    </message>
    <message>
        <source>(quietest)</source>
        <translation>(最轻)</translation>
    </message>
    <message>
        <source>Normalize</source>
        <translation>归一化</translation>
    </message>
    <message>
        <source>Normalizing time range</source>
        <translation>正在归一化时间范围</translation>
    </message>
    <message>
        <source>Current Maximum:</source>
        <translation>当前最大值：</translation>
    </message>
    <message>
        <source>Normalize Maximum Amplitude To:</source>
        <translation>将最大振幅归一化为：</translation>
    </message>
    <message>
        <source>Normalize stereo channels independently</source>
        <translation>分别归一化立体声声道</translation>
    </message>
    <message>
        <source>Left: %1 dB, Right: %2 dB</source>
        <translation>左：%1 dB，右：%2 dB</translation>
    </message>
    <message>
        <source>The EGG channel is always normalized on its own.</source>
        <translation>EGG 声道始终单独归一化。</translation>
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
        <translation>音分</translation>
    </message>
    <message>
        <source>min</source>
        <translation>最低</translation>
    </message>
    <message>
        <source>steps/s</source>
        <translation>步/秒</translation>
    </message>
</context>
<context>
    <name>OSXHelpButton</name>
    <message>
        <source>Open the online manual for this dialog.</source>
        <translation>打开此对话框的在线手册。</translation>
    </message>
</context>
<context>
    <name>OpenVideolinkDialog</name>
    <message>
        <source>Paste the link of a web page with audio or video.</source>
        <translation>粘贴包含音频或视频的网页链接。</translation>
    </message>
    <message>
        <source>Checking URL…</source>
        <translation>正在检查 URL…</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>时长：</translation>
    </message>
    <message>
        <source>Could not open URL</source>
        <translation>无法打开 URL</translation>
    </message>
    <message>
        <source>Sign in to this website in Firefox or Safari, then paste the link again.</source>
        <translation>请在 Firefox 或 Safari 中登录此网站，然后再次粘贴链接。</translation>
    </message>
    <message>
        <source>This website requires you to sign in.

Sign in to it in Firefox or Safari, then try again.</source>
        <translation>此网站要求登录。

请在 Firefox 或 Safari 中登录后重试。</translation>
    </message>
    <message>
        <source>The website refused the request. Try again, or sign in to it in Firefox or Safari.</source>
        <translation>网站拒绝了请求。请重试，或在 Firefox 或 Safari 中登录该网站。</translation>
    </message>
    <message>
        <source>The website refused to hand over the media.

Try the same link again. If it keeps failing, sign in to the website in Firefox or Safari, then paste the link again.</source>
        <translation>网站拒绝提供媒体。

请再次尝试同一链接。如果仍然失败，请在 Firefox 或 Safari 中登录该网站，然后再次粘贴链接。</translation>
    </message>
    <message>
        <source>The website could not be reached. Please check your internet connection.</source>
        <translation>无法访问网站。请检查网络连接。</translation>
    </message>
    <message>
        <source>The website could not be reached.

Please check that your computer is connected to the internet, then try again.</source>
        <translation>无法访问网站。

请检查计算机是否已连接到互联网，然后重试。</translation>
    </message>
    <message>
        <source>This video is not available in your country.</source>
        <translation>此视频在你所在的国家/地区不可用。</translation>
    </message>
    <message>
        <source>The provider does not make this video available in your country.</source>
        <translation>提供者未在你所在的国家/地区提供此视频。</translation>
    </message>
    <message>
        <source>This video is unavailable. It may be private, removed, or restricted.</source>
        <translation>此视频不可用。它可能是私密的、已被删除或受到限制。</translation>
    </message>
    <message>
        <source>This video is unavailable.

It may be private, it may have been removed, or it may be restricted to certain viewers.</source>
        <translation>此视频不可用。

它可能是私密的、可能已被删除，或仅限特定观众观看。</translation>
    </message>
    <message>
        <source>The selected format is no longer offered. Please paste the link again.</source>
        <translation>所选格式已不再提供。请再次粘贴链接。</translation>
    </message>
    <message>
        <source>The selected format is no longer offered by the website.

Please paste the link again to reload the list of available formats.</source>
        <translation>网站已不再提供所选格式。

请再次粘贴链接以重新加载可用格式列表。</translation>
    </message>
    <message>
        <source>This website could not be read. Please try again later.</source>
        <translation>无法读取此网站。请稍后重试。</translation>
    </message>
    <message>
        <source>This website uses a protection that could not be handled.

This usually resolves itself within a few days, when the download component is updated. Details were written to the log file.</source>
        <translation>此网站使用了无法处理的保护措施。

通常在几天内下载组件更新后即可解决。详情已写入日志文件。</translation>
    </message>
    <message>
        <source>This link is not supported.</source>
        <translation>不支持此链接。</translation>
    </message>
    <message>
        <source>This link is not supported.

Please check that it points directly at a page containing audio or video content.</source>
        <translation>不支持此链接。

请确认它直接指向包含音频或视频内容的页面。</translation>
    </message>
    <message>
        <source>This link is a playlist or channel. Please use a link to a single video.</source>
        <translation>此链接是播放列表或频道。请使用单个视频的链接。</translation>
    </message>
    <message>
        <source>This link points to a playlist or channel, not a single video.

Open the video in your browser and use its own link.</source>
        <translation>此链接指向播放列表或频道，而不是单个视频。

请在浏览器中打开该视频并使用它自己的链接。</translation>
    </message>
    <message>
        <source>This link took too long to read. Please try again.</source>
        <translation>读取此链接用时过长。请重试。</translation>
    </message>
    <message>
        <source>Reading this link took too long.

Check your internet connection and try again.</source>
        <translation>读取此链接用时过长。

请检查网络连接后重试。</translation>
    </message>
    <message>
        <source>The selected video could not be downloaded.

Please try a different format or link. Technical details have been written to the log file.</source>
        <translation>无法下载所选视频。

请尝试其他格式或链接。技术详情已写入日志文件。</translation>
    </message>
    <message>
        <source>none - download audio only</source>
        <translation>无 - 仅下载音频</translation>
    </message>
    <message>
        <source>The clipboard does not contain a web link.</source>
        <translation>剪贴板中没有网页链接。</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>所有文件 (*.*)</translation>
    </message>
    <message>
        <source>Files cannot be saved in this folder:
%1

Please choose a different folder.</source>
        <translation>无法在此文件夹中保存文件：
%1

请选择其他文件夹。</translation>
    </message>
    <message>
        <source>Open Web Link</source>
        <translation>打开网页链接</translation>
    </message>
    <message>
        <source>Video Link (URL):</source>
        <translation>视频链接 (URL)：</translation>
    </message>
    <message>
        <source>Paste Link</source>
        <translation>粘贴链接</translation>
    </message>
    <message>
        <source>Save into Local Folder:</source>
        <translation>保存到本地文件夹：</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>文件名：</translation>
    </message>
    <message>
        <source>Audio:</source>
        <translation>音频：</translation>
    </message>
    <message>
        <source>Video:</source>
        <translation>视频：</translation>
    </message>
    <message>
        <source>I have read the &lt;a href=&quot;#disclaimer&quot;&gt;disclaimer&lt;/a&gt; about opening video links.</source>
        <translation>我已阅读关于打开视频链接的&lt;a href=&quot;#disclaimer&quot;&gt;免责声明&lt;/a&gt;。</translation>
    </message>
    <message>
        <source>%1 kbps</source>
        <translation>%1 kbps</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>audio quality</comment>
        <translation>低</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>audio quality</comment>
        <translation>中</translation>
    </message>
    <message>
        <source>High</source>
        <comment>audio quality</comment>
        <translation>高</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>扩展名</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>质量</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>采样率</translation>
    </message>
    <message>
        <source>Audio Codec</source>
        <translation>音频编解码器</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>比特率</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Video Codec</source>
        <translation>视频编解码器</translation>
    </message>
    <message>
        <source>%1 kHz</source>
        <translation>%1 kHz</translation>
    </message>
    <message>
        <source>%1 (with audio)</source>
        <comment>combined video+audio extension marker</comment>
        <translation>%1 (含音频)</translation>
    </message>
</context>
<context>
    <name>OutputVolumeSlider</name>
    <message>
        <source>Output Device</source>
        <translation>输出设备</translation>
    </message>
</context>
<context>
    <name>PlaybackSettingsDialog</name>
    <message>
        <source>Instrument for the piano and note slider fundamentals: a MIDI instrument or the Sine Wave Generator (first entry).</source>
        <translation>钢琴和音符滑块基频使用的乐器：MIDI 乐器或正弦波发生器 (第一项)。</translation>
    </message>
    <message>
        <source>Instrument for the harmonics and subharmonics of note sliders: a MIDI instrument or the Sine Wave Generator (first entry).</source>
        <translation>音符滑块谐波和次谐波使用的乐器：MIDI 乐器或正弦波发生器 (第一项)。</translation>
    </message>
    <message>
        <source>During playback, repeat the current selection or file in a loop.</source>
        <translation>播放时循环重复当前选区或文件。</translation>
    </message>
    <message>
        <source>Set playback speed</source>
        <translation>设置播放速度</translation>
    </message>
    <message>
        <source>Reset playback speed</source>
        <translation>重置播放速度</translation>
    </message>
    <message>
        <source>Keep the pitch when the playback speed changes.</source>
        <translation>更改播放速度时保持音高。</translation>
    </message>
    <message>
        <source>Output device for playback and the Sine Wave Generator.</source>
        <translation>用于播放和正弦波发生器的输出设备。</translation>
    </message>
    <message>
        <source>Test Wave Playback</source>
        <translation>测试波形播放</translation>
    </message>
    <message>
        <source>MIDI device that plays the instrument of the piano.</source>
        <translation>演奏钢琴乐器的 MIDI 设备。</translation>
    </message>
    <message>
        <source>Test MIDI Playback</source>
        <translation>测试 MIDI 播放</translation>
    </message>
    <message>
        <source>Select an external MIDI keyboard for driving the piano keys.</source>
        <translation>选择用于驱动琴键的外部 MIDI 键盘。</translation>
    </message>
    <message>
        <source>Volume for Vowel Chart and Sound Generator live playback: %1%</source>
        <translation>元音图和声音发生器实时播放的音量：%1%</translation>
    </message>
    <message>
        <source>Master Volume for all audio playback: %1%</source>
        <translation>所有音频播放的主音量：%1%</translation>
    </message>
    <message>
        <source>Volume for piano and note slider fundamentals: %1%</source>
        <translation>钢琴和音符滑块基频的音量：%1%</translation>
    </message>
    <message>
        <source>Volume for harmonics and subharmonics: %1%</source>
        <translation>谐波和次谐波的音量：%1%</translation>
    </message>
    <message>
        <source>Volume for playing recorded audio content: %1%</source>
        <translation>播放录制音频内容的音量：%1%</translation>
    </message>
</context>
<context>
    <name>PlaybackSettingsForm</name>
    <message>
        <source>Playback</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Playback Settings</source>
        <translation>播放设置</translation>
    </message>
    <message>
        <source>Piano Instrument:</source>
        <translation>钢琴乐器：</translation>
    </message>
    <message>
        <source>Harmonic Instrument:</source>
        <translation>谐波乐器：</translation>
    </message>
    <message>
        <source>Recording:</source>
        <translation>录音：</translation>
    </message>
    <message>
        <source>Vowel Chart / Generator:</source>
        <translation>元音图 / 发生器：</translation>
    </message>
    <message>
        <source>Master Volume:</source>
        <translation>主音量：</translation>
    </message>
    <message>
        <source>Loop playback</source>
        <translation>循环播放</translation>
    </message>
    <message>
        <source>Playback Speed:</source>
        <translation>播放速度：</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Use pitch compensation</source>
        <translation>使用音高补偿</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Wave Output Device:</source>
        <translation>波形输出设备：</translation>
    </message>
    <message>
        <source>MIDI Output Device:</source>
        <translation>MIDI 输出设备：</translation>
    </message>
    <message>
        <source>MIDI Input Device:</source>
        <translation>MIDI 输入设备：</translation>
    </message>
</context>
<context>
    <name>PlaybackSpeedMenu</name>
    <message>
        <source>Speed 2× (fast)</source>
        <translation>2× 速度 (快)</translation>
    </message>
    <message>
        <source>Normal speed (1×)</source>
        <translation>正常速度 (1×)</translation>
    </message>
    <message>
        <source>Speed 0.5× (slow)</source>
        <translation>0.5× 速度 (慢)</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>速度：</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>播放速度</translation>
    </message>
    <message>
        <source>Use pitch compensation</source>
        <translation>使用音高补偿</translation>
    </message>
    <message>
        <source>Last custom speed (%1×)</source>
        <translation>上次的自定义速度 (%1×)</translation>
    </message>
</context>
<context>
    <name>ProfileDialogBase</name>
    <message>
        <source>Enter a new profile name, or select an existing profile to overwrite it.</source>
        <translation>输入新的配置文件名称，或选择一个现有配置文件将其覆盖。</translation>
    </message>
    <message>
        <source>Check the settings to store in this profile.</source>
        <translation>勾选要存储在此配置文件中的设置。</translation>
    </message>
</context>
<context>
    <name>ProfileManagerDlg</name>
    <message>
        <source>Profile Settings</source>
        <translation>配置文件设置</translation>
    </message>
    <message>
        <source>Select profile from a list of existing ones.</source>
        <translation>从现有配置文件列表中选择。</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>只读</translation>
    </message>
    <message>
        <source>Make the current profile read-only to prevent it from being modified.</source>
        <translation>将当前配置文件设为只读，以防被修改。</translation>
    </message>
    <message>
        <source>Name of the currently selected profile.</source>
        <translation>当前所选配置文件的名称。</translation>
    </message>
    <message>
        <source>Enter a category, or keep the default for this profile&apos;s settings.</source>
        <translation>输入类别，或保留此配置文件设置的默认类别。</translation>
    </message>
    <message>
        <source>Enter a description for this profile.</source>
        <translation>输入此配置文件的描述。</translation>
    </message>
    <message>
        <source>Enter a keyboard shortcut to activate this profile.</source>
        <translation>输入用于激活此配置文件的键盘快捷键。</translation>
    </message>
    <message>
        <source>all</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>The settings from the profile &quot;%1&quot; were applied.</source>
        <translation>已应用配置文件“%1”中的设置。</translation>
    </message>
    <message>
        <source>Profile Applied</source>
        <translation>已应用配置文件</translation>
    </message>
    <message>
        <source>Profile Saved</source>
        <translation>已保存配置文件</translation>
    </message>
    <message>
        <source>The current settings were saved into the profile
&quot;%1&quot;.</source>
        <translation>当前设置已保存到配置文件
“%1”。</translation>
    </message>
    <message>
        <source>New profile</source>
        <translation>新配置文件</translation>
    </message>
    <message>
        <source>Import File</source>
        <translation>导入文件</translation>
    </message>
    <message>
        <source>Profile Imported</source>
        <translation>已导入配置文件</translation>
    </message>
    <message>
        <source>Successfully imported the profile
&quot;%1&quot;.</source>
        <translation>已成功导入配置文件
“%1”。</translation>
    </message>
    <message>
        <source>Import Profile</source>
        <translation>导入配置文件</translation>
    </message>
    <message>
        <source>The file %1 could not be loaded.</source>
        <translation>无法加载文件 %1。</translation>
    </message>
    <message>
        <source>Export File</source>
        <translation>导出文件</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was written to the file
&quot;%2&quot;.</source>
        <translation>配置文件“%1”已写入文件
“%2”。</translation>
    </message>
    <message>
        <source>Profile Exported</source>
        <translation>已导出配置文件</translation>
    </message>
    <message>
        <source>Export Profile</source>
        <translation>导出配置文件</translation>
    </message>
    <message>
        <source>Profiles:</source>
        <translation>配置文件：</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>激活</translation>
    </message>
    <message>
        <source>Apply the selected profile, as selecting it on the toolbar does.</source>
        <translation>应用所选配置文件，与在工具栏上选择它效果相同。</translation>
    </message>
    <message>
        <source>Create New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Create new profile.</source>
        <translation>新建配置文件。</translation>
    </message>
    <message>
        <source>Rename / Copy</source>
        <translation>重命名 / 复制</translation>
    </message>
    <message>
        <source>Rename the current profile, or save a copy under a new name.</source>
        <translation>重命名当前配置文件，或以新名称保存副本。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Delete the current profile.</source>
        <translation>删除当前配置文件。</translation>
    </message>
    <message>
        <source>New Profile Name:</source>
        <translation>新配置文件名称：</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>类别：</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>描述：</translation>
    </message>
    <message>
        <source>Shortcut:</source>
        <translation>快捷键：</translation>
    </message>
    <message>
        <source>Clear Key</source>
        <translation>清除按键</translation>
    </message>
    <message>
        <source>Remove the associated keyboard shortcut.</source>
        <translation>移除关联的键盘快捷键。</translation>
    </message>
    <message>
        <source>Content to store:</source>
        <translation>要存储的内容：</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Import a profile from a file.</source>
        <translation>从文件导入配置文件。</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Export the current profile to a file.</source>
        <translation>将当前配置文件导出到文件。</translation>
    </message>
    <message>
        <source>Check:</source>
        <translation>勾选：</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>保存配置文件</translation>
    </message>
    <message>
        <source>Save the selected application settings into the current profile.</source>
        <translation>将所选的应用程序设置保存到当前配置文件。</translation>
    </message>
</context>
<context>
    <name>ProjectMediaBrowser</name>
    <message>
        <source>Project Media</source>
        <translation>项目媒体</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>会话</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>位置：</translation>
    </message>
    <message>
        <source>Storage:</source>
        <translation>存储：</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>格式：</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>长度：</translation>
    </message>
    <message>
        <source>Media files</source>
        <translation>媒体文件</translation>
    </message>
    <message>
        <source>Media Information</source>
        <translation>媒体信息</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>在文件夹中显示</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>复制路径</translation>
    </message>
    <message>
        <source>Adjust Track Offsets…</source>
        <translation>调整音轨偏移…</translation>
    </message>
    <message>
        <source>Opens the offset editor with the selected file&apos;s stream checked.</source>
        <translation>打开偏移编辑器，并勾选所选文件的流。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 字节</translation>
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
        <translation>单声道</translation>
    </message>
    <message>
        <source>stereo</source>
        <translation>立体声</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>%1 个声道</translation>
    </message>
    <message>
        <source>32 bit</source>
        <translation>32 位</translation>
    </message>
    <message>
        <source>32 bit float</source>
        <translation>32 位浮点</translation>
    </message>
    <message>
        <source>64 bit float</source>
        <translation>64 位浮点</translation>
    </message>
    <message>
        <source>%1 bit</source>
        <translation>%1 位</translation>
    </message>
    <message>
        <source>External files</source>
        <translation>外部文件</translation>
    </message>
    <message>
        <source>Files in the project</source>
        <translation>项目中的文件</translation>
    </message>
    <message>
        <source>Temporary session files</source>
        <translation>临时会话文件</translation>
    </message>
    <message>
        <source>Working copies</source>
        <translation>工作副本</translation>
    </message>
    <message>
        <source>Missing files</source>
        <translation>缺失的文件</translation>
    </message>
    <message>
        <source>Used where they are. Moving or deleting one breaks this session.</source>
        <translation>在原位置使用。移动或删除其中任何一个都会破坏此会话。</translation>
    </message>
    <message>
        <source>Stored inside the project and copied with it.</source>
        <translation>存储在项目内部，并随项目一起复制。</translation>
    </message>
    <message>
        <source>Stored inside %1 and copied with it.</source>
        <translation>存储在 %1 内部，并随之一起复制。</translation>
    </message>
    <message>
        <source>Created by this session and removed when it is closed. Saving as a project keeps their content.</source>
        <translation>由此会话创建，关闭时删除。另存为项目可保留其内容。</translation>
    </message>
    <message>
        <source>Converted audio the analyzer reads. Managed under Settings &gt; Advanced Settings &gt; Cache Folder.</source>
        <translation>分析器读取的已转换音频。在“设置 &gt; 高级设置 &gt; 缓存文件夹”中管理。</translation>
    </message>
    <message>
        <source>This session still refers to them, but they are no longer at that path.</source>
        <translation>此会话仍引用它们，但它们已不在该路径下。</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>not saved yet</source>
        <translation>尚未保存</translation>
    </message>
    <message>
        <source>project bundle</source>
        <translation>项目包</translation>
    </message>
    <message>
        <source>media file</source>
        <translation>媒体文件</translation>
    </message>
    <message>
        <source>modified</source>
        <translation>已修改</translation>
    </message>
    <message>
        <source>unmodified</source>
        <translation>未修改</translation>
    </message>
    <message>
        <source>will be saved as a project</source>
        <translation>将保存为项目</translation>
    </message>
    <message>
        <source>track reads %1 Hz</source>
        <translation>音轨以 %1 Hz 读取</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>%1 samples</source>
        <translation>%1 个采样点</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Starts at</source>
        <translation>开始于</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>The analyzer reads this file through a decoded copy in the conversion cache.</source>
        <translation>分析器通过转换缓存中的解码副本读取此文件。</translation>
    </message>
    <message>
        <source>The file this session was opened from.</source>
        <translation>打开此会话所用的文件。</translation>
    </message>
    <message>
        <source>Where this stream starts on the timeline. Negative values cut off its beginning.</source>
        <translation>此流在时间轴上的开始位置。负值会截去其开头。</translation>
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
        <translation>%1 已存在。
您想要替换它吗？</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Converting audio format…</source>
        <translation>正在转换音频格式…</translation>
    </message>
    <message>
        <source>Converting audio file</source>
        <translation>正在转换音频文件</translation>
    </message>
    <message>
        <source>Adding audio track</source>
        <translation>正在添加音轨</translation>
    </message>
    <message>
        <source>Container</source>
        <translation>容器</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>文件大小</translation>
    </message>
    <message>
        <source>Overall bitrate</source>
        <translation>总比特率</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>帧率</translation>
    </message>
    <message>
        <source>Pixel format</source>
        <translation>像素格式</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>比特率</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>采样率</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>声道</translation>
    </message>
    <message>
        <source>Generating the test file</source>
        <translation>正在生成测试文件</translation>
    </message>
    <message>
        <source>Loading the test file</source>
        <translation>正在加载测试文件</translation>
    </message>
    <message>
        <source>Saving the sound file</source>
        <translation>正在保存声音文件</translation>
    </message>
    <message>
        <source>Timing single-precision FFTs</source>
        <translation>正在计时单精度 FFT</translation>
    </message>
    <message>
        <source>Timing double-precision FFTs</source>
        <translation>正在计时双精度 FFT</translation>
    </message>
    <message>
        <source>Recalculating the pitch track from memory, %1 of %2 threads</source>
        <translation>正在从内存重新计算音高轨迹，%2 个线程中的 %1 个</translation>
    </message>
    <message>
        <source>Recalculating the pitch track from the file, %1 of %2 threads</source>
        <translation>正在从文件重新计算音高轨迹，%2 个线程中的 %1 个</translation>
    </message>
    <message>
        <source>Timing vector operations</source>
        <translation>正在计时向量运算</translation>
    </message>
    <message>
        <source>Timing random number generators</source>
        <translation>正在计时随机数生成器</translation>
    </message>
    <message>
        <source>Settings Profiles</source>
        <translation>设置配置文件</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>确认删除</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>删除“%1”？</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>保存配置文件</translation>
    </message>
    <message>
        <source>Open the online manual for this dialog.</source>
        <translation>打开此对话框的在线手册。</translation>
    </message>
    <message>
        <source>Edit Vowel Chart</source>
        <translation>编辑元音图</translation>
    </message>
    <message>
        <source>The website refused the request - trying again…</source>
        <translation>网站拒绝了请求 - 正在重试…</translation>
    </message>
    <message>
        <source>uncategorized</source>
        <translation>未分类</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <translation>时间 (s)</translation>
    </message>
    <message>
        <source>Time (m:s)</source>
        <translation>时间 (m:s)</translation>
    </message>
    <message>
        <source>Time (h:m:s)</source>
        <translation>时间 (h:m:s)</translation>
    </message>
    <message>
        <source>Frequency (Hz)</source>
        <translation>频率 (Hz)</translation>
    </message>
    <message>
        <source>Intensity (dB)</source>
        <translation>强度 (dB)</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>振幅</translation>
    </message>
    <message>
        <source>First Resonance Frequency</source>
        <translation>第一共振频率</translation>
    </message>
    <message>
        <source>Second Resonance Frequency</source>
        <translation>第二共振频率</translation>
    </message>
    <message>
        <source>Time (ms)</source>
        <translation>时间 (ms)</translation>
    </message>
    <message>
        <source>Contact Quotient</source>
        <translation>接触商</translation>
    </message>
    <message>
        <source>EGG cycle_time</source>
        <translation>EGG 周期时间</translation>
    </message>
    <message>
        <source>dEGG cycle_time</source>
        <translation>dEGG 周期时间</translation>
    </message>
    <message>
        <source>Vibrato Rate (Hz)</source>
        <translation>颤音速率 (Hz)</translation>
    </message>
    <message>
        <source>Vibrato Extent (ct)</source>
        <translation>颤音幅度 (ct)</translation>
    </message>
    <message>
        <source>Distance (m)</source>
        <translation>距离 (m)</translation>
    </message>
</context>
<context>
    <name>QtBoolPropertyManager</name>
    <message>
        <source>True</source>
        <translation>真</translation>
    </message>
    <message>
        <source>False</source>
        <translation>假</translation>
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
        <translation>红</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝</translation>
    </message>
</context>
<context>
    <name>QtFontPropertyManager</name>
    <message>
        <source>Family</source>
        <translation>字体族</translation>
    </message>
    <message>
        <source>Point Size</source>
        <translation>字号</translation>
    </message>
    <message>
        <source>Bold</source>
        <comment>Bold toggle</comment>
        <translation>粗体</translation>
    </message>
</context>
<context>
    <name>QtTreePropertyBrowser</name>
    <message>
        <source>Property</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
</context>
<context>
    <name>Recording</name>
    <message>
        <source>Recording stopped: the disk is full</source>
        <translation>录音已停止：磁盘已满</translation>
    </message>
    <message>
        <source>Recording stopped: the input device or its sound server stopped working</source>
        <translation>录音已停止：输入设备或其声音服务器已停止工作</translation>
    </message>
    <message>
        <source>no camera is available</source>
        <translation>没有可用的摄像头</translation>
    </message>
    <message>
        <source>the camera could not be started</source>
        <translation>无法启动摄像头</translation>
    </message>
    <message>
        <source>The camera take could not be saved, so no video was added. Your audio recording was saved.

Check that the camera is available and not used by another application, then try again. Details were written to the log.</source>
        <translation>无法保存摄像头录像，因此未添加视频。你的音频录音已保存。

请确认摄像头可用且未被其他应用程序占用，然后重试。详情已写入日志。</translation>
    </message>
    <message>
        <source>The video recording could not be started: %1. Your audio recording was saved.

Check that the camera is connected, allowed for this application and not used by another one, or switch video recording off. Details were written to the log.</source>
        <translation>无法开始录制视频：%1。你的音频录音已保存。

请确认摄像头已连接、已允许此应用程序使用且未被其他应用程序占用，或关闭视频录制。详情已写入日志。</translation>
    </message>
</context>
<context>
    <name>RecordingSettingsBase</name>
    <message>
        <source>mono</source>
        <translation>单声道</translation>
    </message>
    <message>
        <source>stereo</source>
        <translation>立体声</translation>
    </message>
    <message>
        <source>left stereo channel</source>
        <translation>左立体声声道</translation>
    </message>
    <message>
        <source>right stereo channel</source>
        <translation>右立体声声道</translation>
    </message>
    <message>
        <source>Audio left; EGG right</source>
        <translation>音频在左；EGG 在右</translation>
    </message>
    <message>
        <source>EGG left; Audio right</source>
        <translation>EGG 在左；音频在右</translation>
    </message>
    <message>
        <source>16 bit</source>
        <translation>16 位</translation>
    </message>
    <message>
        <source>24 bit</source>
        <translation>24 位</translation>
    </message>
    <message>
        <source>32 bit float</source>
        <translation>32 位浮点</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>单声道</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>立体声</translation>
    </message>
    <message>
        <source>Display %1</source>
        <translation>显示 %1</translation>
    </message>
    <message>
        <source>mixed stereo</source>
        <translation>混合立体声</translation>
    </message>
</context>
<context>
    <name>RecordingSettingsDialog</name>
    <message>
        <source>%1 hours and %2 minutes</source>
        <translation>%1 小时 %2 分钟</translation>
    </message>
    <message>
        <source>1 hour and %1 minutes</source>
        <translation>1 小时 %1 分钟</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>%1 %2 remaining (%3)</source>
        <translation>剩余 %1 %2 (%3)</translation>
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
        <translation>选择录制分析器输入所用的音频线路。</translation>
    </message>
    <message>
        <source>The device input that becomes the first channel of the recording.</source>
        <translation>作为录音第一声道的设备输入。</translation>
    </message>
    <message>
        <source>Input sensitivity. Set it so the level meter peaks high but never clips.</source>
        <translation>输入灵敏度。设置到电平表峰值较高但从不削波。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sampling Rate = Measurable Frequency Range&lt;/b&gt;&lt;br/&gt;Samples per second taken from the recording source. A digital recording cannot measure frequencies above half the sampling rate.</source>
        <translation>&lt;b&gt;采样率 = 可测量的频率范围&lt;/b&gt;&lt;br/&gt;每秒从录音源获取的采样数。数字录音无法测量高于采样率一半的频率。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Channel Recording Format&lt;/b&gt;&lt;br/&gt;Record in mono or stereo, or in mono from the left or right channel.</source>
        <translation>&lt;b&gt;声道录制格式&lt;/b&gt;&lt;br/&gt;以单声道或立体声录制，或仅从左声道或右声道以单声道录制。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Number of bits per sample&lt;/b&gt;&lt;br/&gt;16 bit is standard CD quality and fine for analysis. 24 or 32 bit for editing, amplifying or a very high dynamic range.</source>
        <translation>&lt;b&gt;每个采样的位数&lt;/b&gt;&lt;br/&gt;16 位是标准 CD 质量，足以用于分析。编辑、放大或需要极高动态范围时使用 24 或 32 位。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Displayed Channel Format&lt;/b&gt;&lt;br/&gt;How the recording is displayed: one channel, both channels mixed, or audio and EGG.</source>
        <translation>&lt;b&gt;显示的声道格式&lt;/b&gt;&lt;br/&gt;录音的显示方式：单个声道、两个声道混合，或音频和 EGG。</translation>
    </message>
    <message>
        <source>Folder for new recordings. Make sure it has enough free space.</source>
        <translation>新录音的文件夹。请确保有足够的剩余空间。</translation>
    </message>
    <message>
        <source>Click to select the temp folder.</source>
        <translation>点击选择临时文件夹。</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>声道 %1</translation>
    </message>
    <message>
        <source>Channels %1-%2</source>
        <translation>声道 %1-%2</translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation>录制 %1</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Recording input volume: %1%</source>
        <translation>录音输入音量：%1%</translation>
    </message>
    <message>
        <source>Select temp folder</source>
        <translation>选择临时文件夹</translation>
    </message>
    <message>
        <source>The selected temp folder &apos;%1&apos; does not exist.
Would you like to create it?</source>
        <translation>所选临时文件夹“%1”不存在。
要创建它吗？</translation>
    </message>
    <message>
        <source>Recording Settings</source>
        <translation>录音设置</translation>
    </message>
    <message>
        <source>Could not create the folder &apos;%1&apos;. Please select another folder.</source>
        <translation>无法创建文件夹“%1”。请选择其他文件夹。</translation>
    </message>
</context>
<context>
    <name>RecordingSettingsForm</name>
    <message>
        <source>Recording</source>
        <translation>录音</translation>
    </message>
    <message>
        <source>Input Device:</source>
        <translation>输入设备：</translation>
    </message>
    <message>
        <source>First Channel:</source>
        <translation>第一声道：</translation>
    </message>
    <message>
        <source>Recording Volume:</source>
        <translation>录音音量：</translation>
    </message>
    <message>
        <source>Enable ASIO</source>
        <translation>启用 ASIO</translation>
    </message>
    <message>
        <source>Play back input while recording</source>
        <translation>录音时回放输入</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>质量</translation>
    </message>
    <message>
        <source>Default Settings for New Recordings</source>
        <translation>新录音的默认设置</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>采样率：</translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation>声道：</translation>
    </message>
    <message>
        <source>Sample Size:</source>
        <translation>采样大小：</translation>
    </message>
    <message>
        <source>Settings Currently in Use</source>
        <translation>当前使用的设置</translation>
    </message>
    <message>
        <source>Temp Folder:</source>
        <translation>临时文件夹：</translation>
    </message>
</context>
<context>
    <name>RecordingSettingsParent</name>
    <message>
        <source>Recording</source>
        <translation>录音</translation>
    </message>
    <message>
        <source>Recording Settings</source>
        <translation>录音设置</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
</context>
<context>
    <name>RemoteControlHost</name>
    <message>
        <source>Allow an unidentified program to control %1?</source>
        <translation>允许一个身份不明的程序控制 %1 吗？</translation>
    </message>
    <message>
        <source>Allow &quot;%1&quot;, started by &quot;%2&quot;, to control %3?</source>
        <translation>允许由“%2”启动的“%1”控制 %3 吗？</translation>
    </message>
    <message>
        <source>Allow &quot;%1&quot; to control %2?</source>
        <translation>允许“%1”控制 %2 吗？</translation>
    </message>
    <message>
        <source>It could then do everything you can do in %1, including recording from the microphone and opening and saving files. Allow only programs you trust, such as your AI assistant.</source>
        <translation>它将可以执行你在 %1 中能做的一切，包括用麦克风录音以及打开和保存文件。只允许你信任的程序，例如你的 AI 助手。</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>允许</translation>
    </message>
    <message>
        <source>Don&apos;t Allow</source>
        <translation>不允许</translation>
    </message>
</context>
<context>
    <name>RemoveMarkerDialog</name>
    <message>
        <source>Remove File / Marker List Entry</source>
        <translation>移除文件 / 标记列表条目</translation>
    </message>
    <message>
        <source>What would you like to do with this file?</source>
        <translation>你想如何处理此文件？</translation>
    </message>
</context>
<context>
    <name>RemoveMarkerFileDialog</name>
    <message>
        <source>Remove list entry only</source>
        <translation>仅移除列表条目</translation>
    </message>
    <message>
        <source>Delete file on disk</source>
        <translation>删除磁盘上的文件</translation>
    </message>
</context>
<context>
    <name>SampleLibraryDialog</name>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>Audio recordings</source>
        <translation>音频录音</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Video clips, some with audio tracks</source>
        <translation>视频片段，部分带有音轨</translation>
    </message>
    <message>
        <source>EGG</source>
        <translation>EGG</translation>
    </message>
    <message>
        <source>Recordings with an electroglottograph (EGG) channel, most with an audio channel too</source>
        <translation>带有电声门图 (EGG) 声道的录音，大多也带有音频声道</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>配置文件</translation>
    </message>
    <message>
        <source>Settings profiles that match the setup a tutorial uses</source>
        <translation>与教程所用配置相匹配的设置配置文件</translation>
    </message>
    <message>
        <source>Sonvara</source>
        <translation>Sonvara</translation>
    </message>
    <message>
        <source>The recordings behind the figures of the book Sonvara</source>
        <translation>《Sonvara》一书中插图所依据的录音</translation>
    </message>
    <message>
        <source>Generated</source>
        <translation>生成</translation>
    </message>
    <message>
        <source>Generated on this computer - no download</source>
        <translation>在此计算机上生成 - 无需下载</translation>
    </message>
    <message>
        <source>Clock drift reference video…</source>
        <translation>时钟漂移参考视频…</translation>
    </message>
    <message>
        <source>Generate a timing reference for measuring drift between recording devices</source>
        <translation>生成用于测量录音设备之间漂移的时间参考</translation>
    </message>
    <message>
        <source>Sample Library</source>
        <translation>示例库</translation>
    </message>
    <message>
        <source>Restore Original</source>
        <translation>恢复原始版本</translation>
    </message>
    <message>
        <source>Puts the library&apos;s version back. Your changed copy goes to the %1.</source>
        <translation>恢复库中的版本。你修改过的副本将移到%1。</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>废纸篓</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>已更改</translation>
    </message>
    <message>
        <source>Changed since it was downloaded. Restore Original puts the library&apos;s version back.</source>
        <translation>下载后已被更改。“恢复原始版本”会恢复库中的版本。</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>已下载</translation>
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
            <numerusform>%n 个示例</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open. Close it first, then restore the original.</source>
        <translation>“%1”已打开。请先关闭它，再恢复原始版本。</translation>
    </message>
    <message>
        <source>Your copy of &quot;%1&quot; could not be moved to the %2, so it was left as it is.</source>
        <translation>无法将你的“%1”副本移到%2，因此保持原样。</translation>
    </message>
    <message>
        <source>Downloading sample &quot;%1&quot;…</source>
        <translation>正在下载示例“%1”…</translation>
    </message>
    <message>
        <source>The sample &quot;%1&quot; could not be downloaded.&lt;br/&gt;Please check your internet connection and try again.</source>
        <translation>无法下载示例“%1”。&lt;br/&gt;请检查网络连接后重试。</translation>
    </message>
</context>
<context>
    <name>SaveProfileDialog</name>
    <message>
        <source>Write application settings to profile</source>
        <translation>将应用程序设置写入配置文件</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>保存配置文件</translation>
    </message>
    <message>
        <source>Profile Name:</source>
        <translation>配置文件名称：</translation>
    </message>
    <message>
        <source>Profile Settings</source>
        <translation>配置文件设置</translation>
    </message>
    <message>
        <source>Types of settings to store in this profile:</source>
        <translation>要存储在此配置文件中的设置类型：</translation>
    </message>
    <message>
        <source>Advanced Profile Settings…</source>
        <translation>高级配置文件设置…</translation>
    </message>
    <message>
        <source>Edit and save a profile with a more advanced interface.</source>
        <translation>使用更高级的界面编辑并保存配置文件。</translation>
    </message>
    <message>
        <source>User Profile</source>
        <translation>用户配置文件</translation>
    </message>
    <message>
        <source>Profile Name Conflict</source>
        <translation>配置文件名称冲突</translation>
    </message>
    <message>
        <source>A read-only profile named &quot;%1&quot; already exists. Your profile will be saved as &quot;%2&quot;.</source>
        <translation>已存在名为“%1”的只读配置文件。你的配置文件将保存为“%2”。</translation>
    </message>
    <message>
        <source>Profile Saved</source>
        <translation>已保存配置文件</translation>
    </message>
    <message>
        <source>The current application settings were saved into the profile
&quot;%1&quot;.</source>
        <translation>当前的应用程序设置已保存到配置文件
“%1”。</translation>
    </message>
</context>
<context>
    <name>SaveProjectAsDialog</name>
    <message>
        <source>Tonaspect Project (*.tqproj)</source>
        <translation>Tonaspect 项目 (*.tqproj)</translation>
    </message>
    <message>
        <source>project</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>Copy the source media, such as video clips, into the project, so it still works if the originals move. The edited audio is always included.</source>
        <translation>将视频片段等源媒体复制到项目中，这样即使原文件移动也能正常使用。编辑后的音频始终包含在内。</translation>
    </message>
    <message>
        <source>Save Project As</source>
        <translation>项目另存为</translation>
    </message>
    <message>
        <source>Project File</source>
        <translation>项目文件</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>输出文件夹：</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>文件名：</translation>
    </message>
    <message>
        <source>Source Media</source>
        <translation>源媒体</translation>
    </message>
    <message>
        <source>Include source media (self-contained project)</source>
        <translation>包含源媒体 (独立项目)</translation>
    </message>
    <message>
        <source>Please specify a folder for saving the project.</source>
        <translation>请指定保存项目的文件夹。</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>项目“%1”已存在。
要替换它吗？</translation>
    </message>
</context>
<context>
    <name>SaveSchemaDialog</name>
    <message>
        <source>Create New Profile</source>
        <translation>新建配置文件</translation>
    </message>
    <message>
        <source>Rename / Copy Profile</source>
        <translation>重命名 / 复制配置文件</translation>
    </message>
    <message>
        <source>%1 Settings (*.tqxp);;All Files (*.*)</source>
        <translation>%1 设置 (*.tqxp);;所有文件 (*.*)</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>保存配置文件</translation>
    </message>
    <message>
        <source>Please select a Save Action before trying to save the new profile.</source>
        <translation>保存新配置文件前，请先选择保存操作。</translation>
    </message>
    <message>
        <source>Export File</source>
        <translation>导出文件</translation>
    </message>
    <message>
        <source>The profile was written to the file
&quot;%1&quot;.</source>
        <translation>配置文件已写入文件
“%1”。</translation>
    </message>
</context>
<context>
    <name>SaveSchemaDialogForm</name>
    <message>
        <source>Save Profile</source>
        <translation>保存配置文件</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>描述：</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>类别：</translation>
    </message>
    <message>
        <source>Overwrite existing</source>
        <translation>覆盖现有的</translation>
    </message>
    <message>
        <source>Set as new Vowel Chart Profile</source>
        <translation>设为新的元音图配置文件</translation>
    </message>
    <message>
        <source>Save Action</source>
        <translation>保存操作</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Export to File</source>
        <translation>导出到文件</translation>
    </message>
</context>
<context>
    <name>ScaleOptionsDialog</name>
    <message>
        <source>Piano Notes</source>
        <translation>钢琴音</translation>
    </message>
    <message>
        <source>Frequency Scale Ticks</source>
        <translation>频率刻度线</translation>
    </message>
    <message>
        <source>Fixed increments</source>
        <translation>固定间隔</translation>
    </message>
    <message>
        <source>Set lowest displayed note.</source>
        <translation>设置显示的最低音。</translation>
    </message>
    <message>
        <source>Set highest displayed note.</source>
        <translation>设置显示的最高音。</translation>
    </message>
    <message>
        <source>Lowest displayed frequency</source>
        <translation>显示的最低频率</translation>
    </message>
    <message>
        <source>Highest displayed frequency</source>
        <translation>显示的最高频率</translation>
    </message>
    <message>
        <source>Harmonics are evenly spaced.</source>
        <translation>谐波等间距分布。</translation>
    </message>
    <message>
        <source>Piano keys are evenly spaced.</source>
        <translation>琴键等间距分布。</translation>
    </message>
    <message>
        <source>Show the nearest piano note and the difference in cents next to each note slider label.</source>
        <translation>在每个音符滑块标签旁显示最近的钢琴音及其音分差。</translation>
    </message>
    <message>
        <source>Display the frequency of each note slider label in Hertz.</source>
        <translation>以赫兹显示每个音符滑块标签的频率。</translation>
    </message>
    <message>
        <source>Use the sharp symbol as accidental.</source>
        <translation>使用升号作为变音记号。</translation>
    </message>
    <message>
        <source>Use the flat symbol as accidental.</source>
        <translation>使用降号作为变音记号。</translation>
    </message>
    <message>
        <source>Set the concert pitch that is used to calculate all note frequencies.</source>
        <translation>设置用于计算所有音符频率的标准音高。</translation>
    </message>
    <message>
        <source>Reset the concert pitch to the standard 440 Hz.</source>
        <translation>将标准音高重置为标准的 440 Hz。</translation>
    </message>
    <message>
        <source>Select the notation system for the piano keys and note names.</source>
        <translation>选择琴键和音名的记谱系统。</translation>
    </message>
    <message>
        <source>Display background lines of the selected type.</source>
        <translation>显示所选类型的背景线。</translation>
    </message>
    <message>
        <source>Choose what the background lines on the frequency scale represent: piano notes, frequency-scale ticks, or fixed-Hz increments.</source>
        <translation>选择频率刻度上背景线代表的内容：钢琴音、频率刻度线或固定 Hz 间隔。</translation>
    </message>
    <message>
        <source>Set spacing between background lines in Hz.</source>
        <translation>以 Hz 设置背景线之间的间距。</translation>
    </message>
    <message>
        <source>Color the pitch line by frequency, with the colormap below.</source>
        <translation>使用下方的色图，按频率为音高线着色。</translation>
    </message>
</context>
<context>
    <name>ScaleOptionsForm</name>
    <message>
        <source>Frequency Scale</source>
        <translation>频率刻度</translation>
    </message>
    <message>
        <source>Scale Range</source>
        <translation>刻度范围</translation>
    </message>
    <message>
        <source>from:</source>
        <translation>从：</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>到：</translation>
    </message>
    <message>
        <source>Frequency Display</source>
        <translation>频率显示</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>线性</translation>
    </message>
    <message>
        <source>Logarithmic</source>
        <translation>对数</translation>
    </message>
    <message>
        <source>Musical Notes</source>
        <translation>音乐音符</translation>
    </message>
    <message>
        <source>Show note name</source>
        <translation>显示音名</translation>
    </message>
    <message>
        <source>Show frequency</source>
        <translation>显示频率</translation>
    </message>
    <message>
        <source>Accidental:</source>
        <translation>变音记号：</translation>
    </message>
    <message>
        <source>Reset to 440 Hz</source>
        <translation>重置为 440 Hz</translation>
    </message>
    <message>
        <source>Concert Pitch A:</source>
        <translation>标准音高 A：</translation>
    </message>
    <message>
        <source>Notation System:</source>
        <translation>记谱系统：</translation>
    </message>
    <message>
        <source>Background Lines</source>
        <translation>背景线</translation>
    </message>
    <message>
        <source>Draw background lines:</source>
        <translation>绘制背景线：</translation>
    </message>
    <message>
        <source>Color by Frequency</source>
        <translation>按频率着色</translation>
    </message>
    <message>
        <source>Pitch Line</source>
        <translation>音高线</translation>
    </message>
    <message>
        <source>Piano Keys</source>
        <translation>琴键</translation>
    </message>
    <message>
        <source>Staff View Notes</source>
        <translation>五线谱视图音符</translation>
    </message>
    <message>
        <source>Sliders</source>
        <translation>滑块</translation>
    </message>
    <message>
        <source>Frequency Colormap:</source>
        <translation>频率色图：</translation>
    </message>
</context>
<context>
    <name>SchemaEditorTexts</name>
    <message>
        <source>Profile:</source>
        <translation>配置文件：</translation>
    </message>
    <message>
        <source>Rename / Copy</source>
        <translation>重命名 / 复制</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>只读</translation>
    </message>
    <message>
        <source>Rename the current profile, or save a copy under a new name.</source>
        <translation>重命名当前配置文件，或以新名称保存副本。</translation>
    </message>
    <message>
        <source>Delete the current profile.</source>
        <translation>删除当前配置文件。</translation>
    </message>
    <message>
        <source>Make the current profile read-only to prevent it from being modified.</source>
        <translation>将当前配置文件设为只读，以防被修改。</translation>
    </message>
</context>
<context>
    <name>SchemaTreeLoader</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
</context>
<context>
    <name>SearchBoxEdit</name>
    <message>
        <source>&lt;search Markers&gt;</source>
        <translation>&lt;搜索标记&gt;</translation>
    </message>
</context>
<context>
    <name>SearchListBox</name>
    <message>
        <source>Marker texts</source>
        <translation>标记文字</translation>
    </message>
    <message>
        <source>File names</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Search marker texts</source>
        <translation>搜索标记文字</translation>
    </message>
    <message>
        <source>Search file names and paths</source>
        <translation>搜索文件名和路径</translation>
    </message>
</context>
<context>
    <name>SendSupportRequestDialog</name>
    <message>
        <source>&lt;p&gt;Send a message to &lt;b&gt;Wendo Software&lt;/b&gt; with your &lt;a href=&quot;#settings&quot;&gt;settings&lt;/a&gt; and the &lt;a href=&quot;#logfile&quot;&gt;log file&lt;/a&gt; of %1. You can first run a &lt;a href=&quot;#systemCheck&quot;&gt;system check&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Enter your name, your email address and a description of your problem, suggestion or question.&lt;/p&gt;</source>
        <translation>&lt;p&gt;向 &lt;b&gt;Wendo Software&lt;/b&gt; 发送一条消息，附带 %1 的&lt;a href=&quot;#settings&quot;&gt;设置&lt;/a&gt;和&lt;a href=&quot;#logfile&quot;&gt;日志文件&lt;/a&gt;。你可以先运行&lt;a href=&quot;#systemCheck&quot;&gt;系统检查&lt;/a&gt;。&lt;/p&gt;&lt;p&gt;请输入你的姓名、电子邮件地址，以及问题、建议或疑问的描述。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;%1 quit unexpectedly&lt;/h3&gt;&lt;p&gt;Please send a report to &lt;b&gt;Wendo Software&lt;/b&gt; to help us fix this problem.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;%1 意外退出&lt;/h3&gt;&lt;p&gt;请向 &lt;b&gt;Wendo Software&lt;/b&gt; 发送报告，帮助我们解决此问题。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;%1 quit unexpectedly on %2&lt;/h3&gt;&lt;p&gt;Please send a report to &lt;b&gt;Wendo Software&lt;/b&gt; to help us fix this problem.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;%1 于 %2 意外退出&lt;/h3&gt;&lt;p&gt;请向 &lt;b&gt;Wendo Software&lt;/b&gt; 发送报告，帮助我们解决此问题。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>电子邮件：</translation>
    </message>
    <message>
        <source>Your Message (Optional):</source>
        <translation>你的消息 (可选)：</translation>
    </message>
    <message>
        <source>Attach screenshot</source>
        <translation>附加截图</translation>
    </message>
    <message>
        <source>Attach a screenshot of the app&apos;s current state.</source>
        <translation>附加应用当前状态的截图。</translation>
    </message>
    <message>
        <source>Attach visible audio (max 10s)</source>
        <translation>附加可见音频 (最长 10 秒)</translation>
    </message>
    <message>
        <source>Attaches the visible audio range of the current recording (up to 10 seconds).</source>
        <translation>附加当前录音的可见音频范围 (最长 10 秒)。</translation>
    </message>
    <message>
        <source>Attach project file</source>
        <translation>附加项目文件</translation>
    </message>
    <message>
        <source>Attach the current project file (project.xml) describing your edit session.</source>
        <translation>附加描述你的编辑会话的当前项目文件 (project.xml)。</translation>
    </message>
    <message>
        <source>Restart app</source>
        <translation>重新启动应用</translation>
    </message>
    <message>
        <source>Restart the app when this window closes.</source>
        <translation>此窗口关闭时重新启动应用。</translation>
    </message>
    <message>
        <source>Start in safe mode (reset settings)</source>
        <translation>以安全模式启动 (重置设置)</translation>
    </message>
    <message>
        <source>For when the app no longer starts: resets most settings and does not reopen the last session&apos;s files.</source>
        <translation>用于应用无法启动时：重置大部分设置，且不重新打开上次会话的文件。</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Send crash report</source>
        <translation>发送崩溃报告</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>描述：</translation>
    </message>
    <message>
        <source>What were you doing when the crash happened?
Optional, but it helps us find the problem faster.</source>
        <translation>崩溃发生时你在做什么？
可选，但有助于我们更快找到问题。</translation>
    </message>
    <message>
        <source>Send Support Request</source>
        <translation>发送支持请求</translation>
    </message>
    <message>
        <source>The %1 log file was not found. Run %2, reproduce the problem, then send the request again.</source>
        <translation>未找到 %1 日志文件。请运行 %2，重现问题，然后再次发送请求。</translation>
    </message>
    <message>
        <source>The %1 field is empty. Please enter your %2.</source>
        <translation>%1 字段为空。请输入你的%2。</translation>
    </message>
    <message>
        <source>Invalid Input</source>
        <translation>无效输入</translation>
    </message>
    <message>
        <source>name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>email</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>email address</source>
        <translation>电子邮件地址</translation>
    </message>
    <message>
        <source>The email address you entered is invalid. Please enter a valid email address.</source>
        <translation>你输入的电子邮件地址无效。请输入有效的电子邮件地址。</translation>
    </message>
    <message>
        <source>Support Request Sent</source>
        <translation>支持请求已发送</translation>
    </message>
    <message>
        <source>Your support request was successfully sent, thank you.</source>
        <translation>你的支持请求已成功发送，谢谢。</translation>
    </message>
    <message>
        <source>Send Error</source>
        <translation>发送错误</translation>
    </message>
    <message>
        <source>The support request could not be sent. Check your internet connection and try again, or email </source>
        <translation>无法发送支持请求。请检查网络连接后重试，或发送电子邮件至 </translation>
    </message>
    <message>
        <source>system check</source>
        <translation>系统检查</translation>
    </message>
</context>
<context>
    <name>SetSelectionDialog</name>
    <message>
        <source>Set Selection</source>
        <translation>设置选区</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>开始：</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>结束：</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>长度：</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>频率：</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>周期：</translation>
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
        <translation>基频：</translation>
    </message>
    <message>
        <source>Set Slider Frequency</source>
        <translation>设置滑块频率</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>音符：</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>频率：</translation>
    </message>
</context>
<context>
    <name>SetWindowSizeDialog</name>
    <message>
        <source>Set Window Size</source>
        <translation>设置窗口大小</translation>
    </message>
    <message>
        <source>Size in pixels of the area that will be exported, as it is now.</source>
        <translation>将要导出区域当前的像素尺寸。</translation>
    </message>
    <message>
        <source>HD: 1280x720</source>
        <translation>HD：1280x720</translation>
    </message>
    <message>
        <source>Full HD: 1920x1080</source>
        <translation>全高清：1920x1080</translation>
    </message>
    <message>
        <source>4K: 3840x2160</source>
        <translation>4K：3840x2160</translation>
    </message>
    <message>
        <source>Custom:</source>
        <translation>自定义：</translation>
    </message>
    <message>
        <source>Resize to the width and height below.</source>
        <translation>调整为下方的宽度和高度。</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>宽度：</translation>
    </message>
    <message>
        <source>Swap width and height</source>
        <translation>交换宽度和高度</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高度：</translation>
    </message>
    <message>
        <source>Aspect Ratio:</source>
        <translation>纵横比：</translation>
    </message>
    <message>
        <source>Width divided by height, such as 1.7778 for 16:9.</source>
        <translation>宽度除以高度，例如 16:9 为 1.7778。</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>保持</translation>
    </message>
    <message>
        <source>Keep the aspect ratio when the width or height changes: the other one follows.
Entering an aspect ratio ticks this.</source>
        <translation>宽度或高度变化时保持纵横比：另一项随之变化。
输入纵横比会勾选此项。</translation>
    </message>
    <message>
        <source>Use Current Size</source>
        <translation>使用当前大小</translation>
    </message>
    <message>
        <source>Fill in the current size and its aspect ratio.</source>
        <translation>填入当前大小及其纵横比。</translation>
    </message>
    <message>
        <source>Fit to Current Size</source>
        <translation>适应当前大小</translation>
    </message>
    <message>
        <source>The largest size with this aspect ratio that fits in the current size:
one side stays as it is, the other gets shorter.</source>
        <translation>能放入当前大小的此纵横比的最大尺寸：
一边保持不变，另一边变短。</translation>
    </message>
    <message>
        <source>Current size: %1 x %2 (aspect ratio %3)</source>
        <translation>当前大小：%1 x %2 (纵横比 %3)</translation>
    </message>
    <message>
        <source>Current size: empty</source>
        <translation>当前大小：空</translation>
    </message>
</context>
<context>
    <name>SettingsSaveFailure</name>
    <message>
        <source>Unhandled Exception</source>
        <translation>未处理的异常</translation>
    </message>
    <message>
        <source>Could not save the settings to &quot;%1&quot;: %2</source>
        <translation>无法将设置保存到“%1”：%2</translation>
    </message>
</context>
<context>
    <name>SliderFileCommands</name>
    <message>
        <source>Export MIDI File</source>
        <translation>导出 MIDI 文件</translation>
    </message>
    <message>
        <source>Note Slider Layout Files (*.tsy);;All Files (*.*)</source>
        <translation>音符滑块布局文件 (*.tsy);;所有文件 (*.*)</translation>
    </message>
    <message>
        <source>MIDI Files (*.mid *.midi);;All Files (*.*)</source>
        <translation>MIDI 文件 (*.mid *.midi);;所有文件 (*.*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Load Settings</source>
        <translation>加载设置</translation>
    </message>
    <message>
        <source>The file %1 could not be loaded</source>
        <translation>无法加载文件 %1</translation>
    </message>
    <message>
        <source>layout</source>
        <translation>布局</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save Note Slider Layout</source>
        <translation>保存音符滑块布局</translation>
    </message>
    <message>
        <source>Open MIDI File</source>
        <translation>打开 MIDI 文件</translation>
    </message>
</context>
<context>
    <name>SliderOptionsDialog</name>
    <message>
        <source>Note sliders move in piano-note steps. Hold %1 while dragging to move freely.</source>
        <translation>音符滑块按钢琴音的步长移动。拖动时按住 %1 可自由移动。</translation>
    </message>
    <message>
        <source>Show the sliders on the spectrogram and spectrum. Hidden sliders are kept.</source>
        <translation>在语谱图和频谱上显示滑块。隐藏的滑块会被保留。</translation>
    </message>
    <message>
        <source>Keep the sliders in place on the screen while the recording scrolls, instead of at times in the recording.</source>
        <translation>录音滚动时将滑块固定在屏幕上的位置，而不是录音中的时间点。</translation>
    </message>
    <message>
        <source>Number of note sliders</source>
        <translation>音符滑块数量</translation>
    </message>
    <message>
        <source>Show the nearest piano note and the difference in cents next to each note slider label.</source>
        <translation>在每个音符滑块标签旁显示最近的钢琴音及其音分差。</translation>
    </message>
    <message>
        <source>Show the note name and frequency only on the fundamental and the highest harmonic; the others show their number.</source>
        <translation>仅在基频和最高谐波上显示音名和频率；其他滑块显示其序号。</translation>
    </message>
    <message>
        <source>Make the sliders in the Analyzer View transparent so the spectrogram shows through.</source>
        <translation>使分析器视图中的滑块透明，以便透出语谱图。</translation>
    </message>
    <message>
        <source>Display the frequency of a note slider in Hertz.</source>
        <translation>以赫兹显示音符滑块的频率。</translation>
    </message>
    <message>
        <source>Show only the undertones that are octaves of the fundamental.</source>
        <translation>仅显示基频的八度下泛音。</translation>
    </message>
    <message>
        <source>Disable all snapping when moving sliders.</source>
        <translation>移动滑块时禁用所有吸附。</translation>
    </message>
    <message>
        <source>Snap moving sliders to the nearest spectral peak at the cursor position.</source>
        <translation>将移动中的滑块吸附到光标位置最近的频谱峰值。</translation>
    </message>
    <message>
        <source>Draw the borders between notes in a brighter color.</source>
        <translation>以较亮的颜色绘制音符之间的边界。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Slider Playback&lt;/b&gt;&lt;br/&gt;Play sliders during playback of the recording. Only for sliders placed on the recording, not for sliders pinned to the screen. The checkboxes below choose which labels play.</source>
        <translation>&lt;b&gt;滑块播放&lt;/b&gt;&lt;br/&gt;在播放录音时播放滑块。仅适用于放在录音上的滑块，不适用于固定在屏幕上的滑块。下方的复选框选择播放哪些标签。</translation>
    </message>
    <message>
        <source>Clicking the fundamental of a note slider also plays its highest note.</source>
        <translation>点击音符滑块的基频时也会播放其最高音。</translation>
    </message>
    <message>
        <source>Play the fundamental during slider playback.</source>
        <translation>滑块播放时播放基频。</translation>
    </message>
    <message>
        <source>Play the left half of the sliders on the left channel and the right half on the right.</source>
        <translation>在左声道播放左半部分滑块，在右声道播放右半部分。</translation>
    </message>
    <message>
        <source>When one of two views has a single slider, clicking a slider in the other view or a piano key sets its fundamental.</source>
        <translation>当两个视图之一只有一个滑块时，点击另一个视图中的滑块或琴键会设置其基频。</translation>
    </message>
    <message>
        <source>Pressing a piano key sets the frequency of the active note slider.</source>
        <translation>按下琴键会设置活动音符滑块的频率。</translation>
    </message>
</context>
<context>
    <name>SliderOptionsForm</name>
    <message>
        <source>Note Sliders</source>
        <translation>音符滑块</translation>
    </message>
    <message>
        <source>Show sliders</source>
        <translation>显示滑块</translation>
    </message>
    <message>
        <source>Fixate sliders on screen</source>
        <translation>将滑块固定在屏幕上</translation>
    </message>
    <message>
        <source>Number of Note Sliders:</source>
        <translation>音符滑块数量：</translation>
    </message>
    <message>
        <source>Note Slider Labels</source>
        <translation>音符滑块标签</translation>
    </message>
    <message>
        <source>Note name</source>
        <translation>音名</translation>
    </message>
    <message>
        <source>Hide middle labels</source>
        <translation>隐藏中间标签</translation>
    </message>
    <message>
        <source>Transparency:</source>
        <translation>透明度：</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>频率</translation>
    </message>
    <message>
        <source>Undertone octaves only</source>
        <translation>仅八度下泛音</translation>
    </message>
    <message>
        <source>Snapping</source>
        <translation>吸附</translation>
    </message>
    <message>
        <source>No snapping</source>
        <translation>不吸附</translation>
    </message>
    <message>
        <source>Snap to nearest piano note</source>
        <translation>吸附到最近的钢琴音</translation>
    </message>
    <message>
        <source>Snap to nearest peak in spectrum</source>
        <translation>吸附到频谱中最近的峰值</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Highlight note borders</source>
        <translation>突出显示音符边界</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Play sliders during playback</source>
        <translation>播放时播放滑块</translation>
    </message>
    <message>
        <source>Play top labels</source>
        <translation>播放顶部标签</translation>
    </message>
    <message>
        <source>Play bottom labels</source>
        <translation>播放底部标签</translation>
    </message>
    <message>
        <source>Play multiple sliders in stereo</source>
        <translation>以立体声播放多个滑块</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>练习</translation>
    </message>
    <message>
        <source>Set single slider when playing tones in other view</source>
        <translation>在另一个视图中播放音时设置单个滑块</translation>
    </message>
    <message>
        <source>Piano sets active note slider</source>
        <translation>键盘设置活动音符滑块</translation>
    </message>
</context>
<context>
    <name>SpectrogramPeaksSettings</name>
    <message>
        <source>Peaks</source>
        <translation>峰值</translation>
    </message>
    <message>
        <source>Display peaks on Spectrogram</source>
        <translation>在语谱图上显示峰值</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>颜色：</translation>
    </message>
    <message>
        <source>Frequency Range:</source>
        <translation>频率范围：</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>到：</translation>
    </message>
    <message>
        <source>Use smoothed curves</source>
        <translation>使用平滑曲线</translation>
    </message>
    <message>
        <source>Number of Peaks:</source>
        <translation>峰值数量：</translation>
    </message>
    <message>
        <source>Min Intensity:</source>
        <translation>最低强度：</translation>
    </message>
    <message>
        <source>Mark the strongest spectral peaks of each analysis frame on the Spectrogram.</source>
        <translation>在语谱图上标出每个分析帧中最强的频谱峰值。</translation>
    </message>
    <message>
        <source>Number of strongest spectral peaks to detect per analysis frame.</source>
        <translation>每个分析帧要检测的最强频谱峰值数量。</translation>
    </message>
    <message>
        <source>Minimum peak intensity in dB. Spectral peaks below this level are ignored.</source>
        <translation>峰值的最低强度 (dB)。低于此电平的频谱峰值将被忽略。</translation>
    </message>
    <message>
        <source>Lowest frequency to consider when detecting peaks.</source>
        <translation>检测峰值时考虑的最低频率。</translation>
    </message>
    <message>
        <source>Highest frequency to consider when detecting peaks.</source>
        <translation>检测峰值时考虑的最高频率。</translation>
    </message>
</context>
<context>
    <name>StringTableQt</name>
    <message>
        <source>Mono</source>
        <translation>单声道</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>立体声</translation>
    </message>
    <message>
        <source>%i channels</source>
        <translation>%i 个声道</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>%.1f %s remaining (%s)</source>
        <translation>剩余 %.1f %s (%s)</translation>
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
        <translation>%d 小时 %d 分钟</translation>
    </message>
    <message>
        <source>1 hour and %d minutes</source>
        <translation>1 小时 %d 分钟</translation>
    </message>
    <message>
        <source>%d minutes</source>
        <translation>%d 分钟</translation>
    </message>
    <message>
        <source>16 bit</source>
        <translation>16 位</translation>
    </message>
    <message>
        <source>24 bit</source>
        <translation>24 位</translation>
    </message>
    <message>
        <source>32 bit integer</source>
        <translation>32 位整数</translation>
    </message>
    <message>
        <source>32 bit float</source>
        <translation>32 位浮点</translation>
    </message>
    <message>
        <source>Delete %s - %s</source>
        <translation>删除 %s - %s</translation>
    </message>
    <message>
        <source>Crop to %s - %s</source>
        <translation>裁剪到 %s - %s</translation>
    </message>
    <message>
        <source>Crop segments to initial %s</source>
        <translation>将片段裁剪到初始 %s</translation>
    </message>
    <message>
        <source>Cut %s - %s</source>
        <translation>剪切 %s - %s</translation>
    </message>
    <message>
        <source>Copy %s - %s</source>
        <translation>复制 %s - %s</translation>
    </message>
    <message>
        <source>Paste at %s</source>
        <translation>粘贴到 %s</translation>
    </message>
    <message>
        <source>Paste over %s - %s</source>
        <translation>覆盖粘贴 %s - %s</translation>
    </message>
    <message>
        <source>Paste overlay items</source>
        <translation>粘贴叠加项</translation>
    </message>
    <message>
        <source>Record %s - %s</source>
        <translation>录音 %s - %s</translation>
    </message>
    <message>
        <source>take %d</source>
        <translation>第 %d 次录音</translation>
    </message>
    <message>
        <source>Silence %s - %s</source>
        <translation>静音 %s - %s</translation>
    </message>
    <message>
        <source>Reverse %s - %s</source>
        <translation>反转 %s - %s</translation>
    </message>
    <message>
        <source>Normalize %s - %s</source>
        <translation>归一化 %s - %s</translation>
    </message>
    <message>
        <source>Apply spectral filter %s - %s</source>
        <translation>应用频谱滤波器 %s - %s</translation>
    </message>
    <message>
        <source>Fade in %s - %s</source>
        <translation>淡入 %s - %s</translation>
    </message>
    <message>
        <source>Fade out %s - %s</source>
        <translation>淡出 %s - %s</translation>
    </message>
    <message>
        <source>Insert silence at %s</source>
        <translation>在 %s 插入静音</translation>
    </message>
    <message>
        <source>Insert generated sound at %s</source>
        <translation>在 %s 插入生成的声音</translation>
    </message>
    <message>
        <source>Inserting generated sound</source>
        <translation>正在插入生成的声音</translation>
    </message>
    <message>
        <source>Sound %d</source>
        <translation>声音 %d</translation>
    </message>
    <message>
        <source>Add second audio track</source>
        <translation>添加第二条音轨</translation>
    </message>
    <message>
        <source>Remove added audio track</source>
        <translation>移除添加的音轨</translation>
    </message>
    <message>
        <source>Adjust track offset</source>
        <translation>调整音轨偏移</translation>
    </message>
    <message>
        <source>Normalizing sound</source>
        <translation>正在归一化声音</translation>
    </message>
    <message>
        <source>Change marker text</source>
        <translation>更改标记文字</translation>
    </message>
    <message>
        <source>Add new marker</source>
        <translation>添加新标记</translation>
    </message>
    <message>
        <source>Delete selected marker(s)</source>
        <translation>删除所选标记</translation>
    </message>
    <message>
        <source>Merge selected markers</source>
        <translation>合并所选标记</translation>
    </message>
    <message>
        <source>Add markers from selected sliders</source>
        <translation>从所选滑块添加标记</translation>
    </message>
    <message>
        <source>Insert note slider</source>
        <translation>插入音符滑块</translation>
    </message>
    <message>
        <source>Delete note slider</source>
        <translation>删除音符滑块</translation>
    </message>
    <message>
        <source>Delete selected note sliders</source>
        <translation>删除所选音符滑块</translation>
    </message>
    <message>
        <source>Change note slider frequency</source>
        <translation>更改音符滑块频率</translation>
    </message>
    <message>
        <source>Move note slider</source>
        <translation>移动音符滑块</translation>
    </message>
    <message>
        <source>Resize note slider</source>
        <translation>调整音符滑块大小</translation>
    </message>
    <message>
        <source>Space note sliders evenly</source>
        <translation>均匀分布音符滑块</translation>
    </message>
    <message>
        <source>Change number of overtones</source>
        <translation>更改泛音数量</translation>
    </message>
    <message>
        <source>Change number of undertones</source>
        <translation>更改下泛音数量</translation>
    </message>
    <message>
        <source>Create Note Sliders from Analysis</source>
        <translation>根据分析创建音符滑块</translation>
    </message>
    <message>
        <source>Load note slider layout</source>
        <translation>加载音符滑块布局</translation>
    </message>
    <message>
        <source>Import MIDI file as notes</source>
        <translation>将 MIDI 文件导入为音符</translation>
    </message>
    <message>
        <source>Cannot paste between files with different channel counts or sampling rates.</source>
        <translation>无法在声道数或采样率不同的文件之间粘贴。</translation>
    </message>
    <message>
        <source>There is not enough display memory for a window of this size.
Close other applications or lower the screen resolution.</source>
        <translation>显示内存不足，无法容纳此大小的窗口。
请关闭其他应用程序或降低屏幕分辨率。</translation>
    </message>
    <message>
        <source>The target file &quot;%1&quot; could not be created.</source>
        <translation>无法创建目标文件“%1”。</translation>
    </message>
    <message>
        <source>Access to microphone denied.</source>
        <translation>麦克风访问被拒绝。</translation>
    </message>
    <message>
        <source>Cannot open file because it is too large.</source>
        <translation>文件太大，无法打开。</translation>
    </message>
    <message>
        <source>Files with more than two channels cannot be opened. Only mono and stereo are supported.</source>
        <translation>无法打开超过两个声道的文件。仅支持单声道和立体声。</translation>
    </message>
    <message>
        <source>The file tsyMetaData.db is from an old version of this software and is incompatible with this version.</source>
        <translation>文件 tsyMetaData.db 来自本软件的旧版本，与此版本不兼容。</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>文件不存在。</translation>
    </message>
    <message>
        <source>Loading file into memory</source>
        <translation>正在将文件加载到内存</translation>
    </message>
    <message>
        <source>Encoding compressed file</source>
        <translation>正在编码压缩文件</translation>
    </message>
    <message>
        <source>Cannot start playback because there is no playback device.</source>
        <translation>没有播放设备，无法开始播放。</translation>
    </message>
    <message>
        <source>Cannot record because there are no recording devices present.</source>
        <translation>没有录音设备，无法录音。</translation>
    </message>
    <message>
        <source>Downloading video</source>
        <translation>正在下载视频</translation>
    </message>
    <message>
        <source>Writing file contents to disk</source>
        <translation>正在将文件内容写入磁盘</translation>
    </message>
    <message>
        <source>Decoding compressed file</source>
        <translation>正在解码压缩文件</translation>
    </message>
    <message>
        <source>Loading peak data</source>
        <translation>正在加载峰值数据</translation>
    </message>
    <message>
        <source>Build pitch cache</source>
        <translation>构建音高缓存</translation>
    </message>
    <message>
        <source>%s-%s / %i-%i Hz; %s</source>
        <translation>%s-%s / %i-%i Hz; %s</translation>
    </message>
    <message>
        <source>Imported Profile</source>
        <translation>导入的配置文件</translation>
    </message>
    <message>
        <source>many components</source>
        <translation>许多组件</translation>
    </message>
    <message>
        <source>Frequency Scale</source>
        <translation>频率刻度</translation>
    </message>
    <message>
        <source>Time Zoom</source>
        <translation>时间缩放</translation>
    </message>
    <message>
        <source>Analyzer View</source>
        <translation>分析器视图</translation>
    </message>
    <message>
        <source>Inner Window Layout</source>
        <translation>内部窗口布局</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <source>All user settings</source>
        <translation>所有用户设置</translation>
    </message>
    <message>
        <source>Spectrum Colormap</source>
        <translation>频谱色图</translation>
    </message>
    <message>
        <source>Fonts and Colors</source>
        <translation>字体和颜色</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>键盘快捷键</translation>
    </message>
    <message>
        <source>Slider Settings</source>
        <translation>滑块设置</translation>
    </message>
    <message>
        <source>Slider Layout</source>
        <translation>滑块布局</translation>
    </message>
    <message>
        <source>Rulers and Filters</source>
        <translation>标尺和滤波器</translation>
    </message>
    <message>
        <source>Analyzer Settings</source>
        <translation>分析器设置</translation>
    </message>
    <message>
        <source>Fundamental Ranges</source>
        <translation>基频范围</translation>
    </message>
    <message>
        <source>Statistics Panel</source>
        <translation>统计面板</translation>
    </message>
    <message>
        <source>Outer Window Layout</source>
        <translation>外部窗口布局</translation>
    </message>
    <message>
        <source>Pointer &amp; Selection</source>
        <translation>指针与选择</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>频率</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>强度</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>音符</translation>
    </message>
    <message>
        <source>no MIDI input</source>
        <translation>无 MIDI 输入</translation>
    </message>
    <message>
        <source>no MIDI output</source>
        <translation>无 MIDI 输出</translation>
    </message>
    <message>
        <source>Pitch:</source>
        <translation>音高：</translation>
    </message>
    <message>
        <source>Cursor:</source>
        <translation>光标：</translation>
    </message>
    <message>
        <source>Spectrum:</source>
        <translation>频谱：</translation>
    </message>
    <message>
        <source>Spectrogram:</source>
        <translation>语谱图：</translation>
    </message>
    <message>
        <source>Spectrum (smoothed):</source>
        <translation>频谱 (平滑)：</translation>
    </message>
    <message>
        <source>LTAS:</source>
        <translation>LTAS：</translation>
    </message>
    <message>
        <source>LTAS (smoothed):</source>
        <translation>LTAS (平滑)：</translation>
    </message>
    <message>
        <source>Marker &quot;%1&quot;:</source>
        <translation>标记“%1”：</translation>
    </message>
    <message>
        <source>Marker &quot;%1&quot; (smoothed):</source>
        <translation>标记“%1” (平滑)：</translation>
    </message>
    <message>
        <source>Spectral Peaks</source>
        <translation>频谱峰值</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>谐波</translation>
    </message>
    <message>
        <source>Marked Frequencies</source>
        <translation>标记的频率</translation>
    </message>
    <message>
        <source>Time Position:</source>
        <translation>时间位置：</translation>
    </message>
    <message>
        <source>&lt;strong&gt;Selection:&lt;/strong&gt;</source>
        <translation>&lt;strong&gt;选区：&lt;/strong&gt;</translation>
    </message>
    <message>
        <source>&lt;strong&gt;Length:&lt;/strong&gt; %.3fs</source>
        <translation>&lt;strong&gt;长度：&lt;/strong&gt; %.3fs</translation>
    </message>
    <message>
        <source>&lt;strong&gt;Period:&lt;/strong&gt; %.3fs (&lt;strong&gt;Frequency:&lt;/strong&gt; %.2f Hz)</source>
        <translation>&lt;strong&gt;周期：&lt;/strong&gt; %.3fs (&lt;strong&gt;频率：&lt;/strong&gt; %.2f Hz)</translation>
    </message>
    <message>
        <source>Long-Term Average Spectrum of&lt;br/&gt;&lt;strong&gt;Marker&lt;/strong&gt;</source>
        <translation>长时平均频谱：&lt;br/&gt;&lt;strong&gt;标记&lt;/strong&gt;</translation>
    </message>
    <message>
        <source>Planetary Tone</source>
        <translation>行星音</translation>
    </message>
    <message>
        <source>mono</source>
        <translation>单声道</translation>
    </message>
    <message>
        <source>stereo</source>
        <translation>立体声</translation>
    </message>
    <message>
        <source>mixed stereo</source>
        <translation>混合立体声</translation>
    </message>
    <message>
        <source>left stereo channel</source>
        <translation>左立体声声道</translation>
    </message>
    <message>
        <source>right stereo channel</source>
        <translation>右立体声声道</translation>
    </message>
    <message>
        <source>Audio left; EGG right</source>
        <translation>音频在左；EGG 在右</translation>
    </message>
    <message>
        <source>EGG left; Audio right</source>
        <translation>EGG 在左；音频在右</translation>
    </message>
    <message>
        <source>Display %1</source>
        <translation>显示 %1</translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation>录制 %1</translation>
    </message>
    <message>
        <source>Select temp folder</source>
        <translation>选择临时文件夹</translation>
    </message>
    <message>
        <source>The selected temp folder &apos;%s&apos; does not exist.
Would you like to create it?</source>
        <translation>所选临时文件夹“%s”不存在。
要创建它吗？</translation>
    </message>
    <message>
        <source>Could not create the folder &apos;%s&apos;. Please select another folder.</source>
        <translation>无法创建文件夹“%s”。请选择其他文件夹。</translation>
    </message>
    <message>
        <source>The selected recording format is not supported by your soundcard.
Please select a different format.</source>
        <translation>你的声卡不支持所选的录音格式。
请选择其他格式。</translation>
    </message>
    <message>
        <source>Pure Sine Wave</source>
        <translation>纯正弦波</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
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
        <translation>高斯</translation>
    </message>
    <message>
        <source>(%i points per transform)</source>
        <translation>(每次变换 %i 点)</translation>
    </message>
    <message>
        <source>%1 ms, %2 samples</source>
        <translation>%1 ms，%2 个采样点</translation>
    </message>
    <message>
        <source>Helmholtz (C2-C,c-c5, Concert A = a1)</source>
        <translation>亥姆霍兹 (C2-C,c-c5，标准音 A = a1)</translation>
    </message>
    <message>
        <source>Scientific (C0-C7, Concert A = A4)</source>
        <translation>科学音高 (C0-C7，标准音 A = A4)</translation>
    </message>
    <message>
        <source>Piano with 88 Keys (A1-C88, Concert A = A49)</source>
        <translation>88 键钢琴 (A1-C88，标准音 A = A49)</translation>
    </message>
    <message>
        <source>Solfège - do re mi fa sol la si</source>
        <translation>唱名 - do re mi fa sol la si</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>波形</translation>
    </message>
    <message>
        <source>Waveform uses Decibel</source>
        <translation>波形使用分贝</translation>
    </message>
    <message>
        <source>Use symmetric waveform</source>
        <translation>使用对称波形</translation>
    </message>
    <message>
        <source>Scales</source>
        <translation>刻度</translation>
    </message>
    <message>
        <source>Use vertical scale labels</source>
        <translation>使用纵向刻度标签</translation>
    </message>
    <message>
        <source>Show only scale units (such as Hz or dB)</source>
        <translation>仅显示刻度单位 (如 Hz 或 dB)</translation>
    </message>
    <message>
        <source>Markers</source>
        <translation>标记</translation>
    </message>
    <message>
        <source>Draw marker heads on timeline</source>
        <translation>在时间轴上绘制标记头</translation>
    </message>
    <message>
        <source>Show markers above spectrogram.</source>
        <translation>在语谱图上方显示标记。</translation>
    </message>
    <message>
        <source>Initial Time Range (in seconds)</source>
        <translation>初始时间范围 (秒)</translation>
    </message>
    <message>
        <source>Fixed Timeline Range (in minutes)</source>
        <translation>固定时间轴范围 (分钟)</translation>
    </message>
    <message>
        <source>Initial number of note sliders</source>
        <translation>初始音符滑块数量</translation>
    </message>
    <message>
        <source>Show Timeline on top</source>
        <translation>在顶部显示时间轴</translation>
    </message>
    <message>
        <source>Decibel distance for background lines on spectrum</source>
        <translation>频谱背景线的分贝间距</translation>
    </message>
    <message>
        <source>Decibel range of normalized spectrum</source>
        <translation>归一化频谱的分贝范围</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>录音</translation>
    </message>
    <message>
        <source>Insert silence after each take (in seconds)</source>
        <translation>每次录音后插入静音 (秒)</translation>
    </message>
    <message>
        <source>Automatically start recording when program starts</source>
        <translation>程序启动时自动开始录音</translation>
    </message>
    <message>
        <source>Clear recording after this many minutes and start over</source>
        <translation>在此分钟数后清除录音并重新开始</translation>
    </message>
    <message>
        <source>Signal Generator</source>
        <translation>信号发生器</translation>
    </message>
    <message>
        <source>Play signal while recording</source>
        <translation>录音时播放信号</translation>
    </message>
    <message>
        <source>Wave Output Device</source>
        <translation>波形输出设备</translation>
    </message>
    <message>
        <source>Frequency (Hz)</source>
        <translation>频率 (Hz)</translation>
    </message>
    <message>
        <source>Signal Phase Ratio</source>
        <translation>信号相位比</translation>
    </message>
    <message>
        <source>Cursor Lines</source>
        <translation>光标线</translation>
    </message>
    <message>
        <source>Show Time Cursor Line</source>
        <translation>显示时间光标线</translation>
    </message>
    <message>
        <source>Show Playback Cursor Line</source>
        <translation>显示播放光标线</translation>
    </message>
    <message>
        <source>Show Frequency Cursor Line</source>
        <translation>显示频率光标线</translation>
    </message>
    <message>
        <source>Show Intensity Cursor Line</source>
        <translation>显示强度光标线</translation>
    </message>
    <message>
        <source>Show time range on crosshair</source>
        <translation>在十字准线上显示时间范围</translation>
    </message>
    <message>
        <source>Vowel Chart</source>
        <translation>元音图</translation>
    </message>
    <message>
        <source>fR1 Min (Hz)</source>
        <translation>fR1 最小 (Hz)</translation>
    </message>
    <message>
        <source>fR1 Max (Hz)</source>
        <translation>fR1 最大 (Hz)</translation>
    </message>
    <message>
        <source>fR2 Min (Hz)</source>
        <translation>fR2 最小 (Hz)</translation>
    </message>
    <message>
        <source>fR2 Max (Hz)</source>
        <translation>fR2 最大 (Hz)</translation>
    </message>
    <message>
        <source>Show harmonic vowels</source>
        <translation>显示谐波元音</translation>
    </message>
    <message>
        <source>Audio Performance</source>
        <translation>音频性能</translation>
    </message>
    <message>
        <source>Enable WASAPI Audio API</source>
        <translation>启用 WASAPI 音频 API</translation>
    </message>
    <message>
        <source>Recording Latency (ms)</source>
        <translation>录音延迟 (ms)</translation>
    </message>
    <message>
        <source>File Playback Latency (ms)</source>
        <translation>文件播放延迟 (ms)</translation>
    </message>
    <message>
        <source>Fade-In/Out Duration (ms)</source>
        <translation>淡入/淡出时长 (ms)</translation>
    </message>
    <message>
        <source>Sound Generator</source>
        <translation>声音发生器</translation>
    </message>
    <message>
        <source>Playback Latency (ms)</source>
        <translation>播放延迟 (ms)</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Reopen last session at startup</source>
        <translation>启动时重新打开上次会话</translation>
    </message>
    <message>
        <source>Number of uncompressed files to cache</source>
        <translation>要缓存的未压缩文件数</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>自动检查更新</translation>
    </message>
    <message>
        <source>Input Level Meter</source>
        <translation>输入电平表</translation>
    </message>
    <message>
        <source>Enable monitoring</source>
        <translation>启用监听</translation>
    </message>
    <message>
        <source>Displayed range (in dB)</source>
        <translation>显示范围 (dB)</translation>
    </message>
    <message>
        <source>Max. updates per second</source>
        <translation>每秒最多更新次数</translation>
    </message>
    <message>
        <source>Peak History (seconds)</source>
        <translation>峰值历史 (秒)</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>类别</translation>
    </message>
    <message>
        <source>Display Singing Voice Ranges</source>
        <translation>显示歌唱音域</translation>
    </message>
    <message>
        <source>Display staff lines and clef</source>
        <translation>显示谱线和谱号</translation>
    </message>
    <message>
        <source>Cent Radius</source>
        <translation>音分半径</translation>
    </message>
    <message>
        <source>Repeat all octaves</source>
        <translation>重复所有八度</translation>
    </message>
    <message>
        <source>Show cent distance on Slider labels</source>
        <translation>在滑块标签上显示音分差</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Period plus octave</source>
        <translation>周期加八度</translation>
    </message>
    <message>
        <source>Octave</source>
        <translation>八度</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>The keyboard shortcut &quot;%1&quot; is already used by &quot;%2&quot;.
Assign it to &quot;%3&quot; instead?</source>
        <translation>键盘快捷键“%1”已被“%2”使用。
改为分配给“%3”吗？</translation>
    </message>
    <message>
        <source>Saving file</source>
        <translation>正在保存文件</translation>
    </message>
    <message>
        <source>Opening file</source>
        <translation>正在打开文件</translation>
    </message>
    <message>
        <source>No Spectral Peaks found.</source>
        <translation>未找到频谱峰值。</translation>
    </message>
    <message>
        <source>%1 updates / second (%2 ms, %3 samples)</source>
        <translation>%1 次更新/秒 (%2 ms，%3 个采样点)</translation>
    </message>
    <message>
        <source>Internal software synthesizer</source>
        <translation>内置软件合成器</translation>
    </message>
    <message>
        <source>File is empty.</source>
        <translation>文件为空。</translation>
    </message>
    <message>
        <source>Please change the channel display to &quot;L:Audio R:EGG&quot; or &quot;L:EGG R:Audio&quot; to view EGG content.</source>
        <translation>请将声道显示更改为“L:Audio R:EGG”或“L:EGG R:Audio”以查看 EGG 内容。</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>不适用</translation>
    </message>
    <message>
        <source>Mean Pitch:</source>
        <translation>平均音高：</translation>
    </message>
    <message>
        <source>Mean Pitch at pos:</source>
        <translation>位置处平均音高：</translation>
    </message>
    <message>
        <source>Mean Vibrato Rate:</source>
        <translation>平均颤音速率：</translation>
    </message>
    <message>
        <source>Mean Vibrato Extent:</source>
        <translation>平均颤音幅度：</translation>
    </message>
    <message>
        <source>Vibrato Rate:</source>
        <translation>颤音速率：</translation>
    </message>
    <message>
        <source>Vibrato Extent:</source>
        <translation>颤音幅度：</translation>
    </message>
    <message>
        <source>Vibrato Jitter:</source>
        <translation>颤音频率微扰：</translation>
    </message>
    <message>
        <source>Vibrato Shimmer</source>
        <translation>颤音振幅微扰</translation>
    </message>
</context>
<context>
    <name>SystemCheckDialog</name>
    <message>
        <source>Checking the devices</source>
        <translation>正在检查设备</translation>
    </message>
    <message>
        <source>Recording test %1 of %2</source>
        <translation>录音测试 %1 / %2</translation>
    </message>
    <message>
        <source>System Check</source>
        <translation>系统检查</translation>
    </message>
    <message>
        <source>&lt;p&gt;Tools that measure how well this computer handles real-time audio and video.&lt;/p&gt;&lt;p&gt;Only needed when technical support asks for it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;用于测量此计算机处理实时音频和视频能力的工具。&lt;/p&gt;&lt;p&gt;仅在技术支持要求时需要。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Intro</source>
        <translation>简介</translation>
    </message>
    <message>
        <source>Benchmarks:</source>
        <translation>基准测试：</translation>
    </message>
    <message>
        <source>CPU Benchmark</source>
        <translation>CPU 基准测试</translation>
    </message>
    <message>
        <source>Input Devices:</source>
        <translation>输入设备：</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>时长：</translation>
    </message>
    <message>
        <source>Recording Timing</source>
        <translation>录音时序</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Run Tests</source>
        <translation>运行测试</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>mono</source>
        <translation>单声道</translation>
    </message>
    <message>
        <source>stereo</source>
        <translation>立体声</translation>
    </message>
</context>
<context>
    <name>TextViewer</name>
    <message>
        <source>Text Viewer</source>
        <translation>文本查看器</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorDialogBase</name>
    <message>
        <source>Fundamental &amp;&amp; Overtones</source>
        <translation>基频 &amp;&amp; 泛音</translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation>调制</translation>
    </message>
    <message>
        <source>Resonances</source>
        <translation>共振</translation>
    </message>
    <message>
        <source>Generate Sound</source>
        <translation>生成声音</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>配置文件：</translation>
    </message>
    <message>
        <source>Load a predefined or saved settings profile.</source>
        <translation>加载预定义或已保存的设置配置文件。</translation>
    </message>
    <message>
        <source>Saved Profiles</source>
        <translation>已保存的配置文件</translation>
    </message>
    <message>
        <source>Manage Profile</source>
        <translation>管理配置文件</translation>
    </message>
    <message>
        <source>Reload the last selected profile.</source>
        <translation>重新加载上次选择的配置文件。</translation>
    </message>
    <message>
        <source>Transparency:</source>
        <translation>透明度：</translation>
    </message>
    <message>
        <source>Make the Sound Generator transparent.</source>
        <translation>使声音发生器透明。</translation>
    </message>
    <message>
        <source>Set the amount of transparency for the Sound Generator.</source>
        <translation>设置声音发生器的透明度。</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>时长：</translation>
    </message>
    <message>
        <source>Specify the duration of the generated sound.</source>
        <translation>指定生成声音的时长。</translation>
    </message>
    <message>
        <source>Live playback</source>
        <translation>实时播放</translation>
    </message>
    <message>
        <source>Play the sound as soon as it is generated.</source>
        <translation>声音生成后立即播放。</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>生成</translation>
    </message>
    <message>
        <source>Generate the sound and append it to the recording.</source>
        <translation>生成声音并追加到录音末尾。</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>重新加载</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Is read-only</source>
        <translation>只读</translation>
    </message>
    <message>
        <source>Import / Export…</source>
        <translation>导入 / 导出…</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Reload &quot;%1&quot;</source>
        <translation>重新加载“%1”</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; contains resonances that will overwrite your current ones.</source>
        <translation>配置文件“%1”包含的共振将覆盖你当前的共振。</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>你想怎么做？</translation>
    </message>
    <message>
        <source>Keep current</source>
        <translation>保留当前</translation>
    </message>
    <message>
        <source>Load from profile</source>
        <translation>从配置文件加载</translation>
    </message>
    <message>
        <source>Save current settings into a profile</source>
        <translation>将当前设置保存到配置文件</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorFundamental</name>
    <message>
        <source>Constant Pitch</source>
        <translation>恒定音高</translation>
    </message>
    <message>
        <source>Single Step</source>
        <translation>单步</translation>
    </message>
    <message>
        <source>Use note sliders</source>
        <translation>使用音符滑块</translation>
    </message>
    <message>
        <source>Major triad</source>
        <translation>大三和弦</translation>
    </message>
    <message>
        <source>Major scale</source>
        <translation>大调音阶</translation>
    </message>
    <message>
        <source>Minor triad</source>
        <translation>小三和弦</translation>
    </message>
    <message>
        <source>Minor scale</source>
        <translation>小调音阶</translation>
    </message>
    <message>
        <source>Fifth + Fourth</source>
        <translation>五度 + 四度</translation>
    </message>
    <message>
        <source>Intervals</source>
        <translation>音程</translation>
    </message>
    <message>
        <source>Sweep (linear)</source>
        <translation>扫频 (线性)</translation>
    </message>
    <message>
        <source>Sweep (log)</source>
        <translation>扫频 (对数)</translation>
    </message>
    <message>
        <source>Semitone steps</source>
        <translation>半音步进</translation>
    </message>
    <message>
        <source>Click Track</source>
        <translation>节拍音轨</translation>
    </message>
    <message>
        <source>Match harmonics of current spectrum</source>
        <translation>匹配当前频谱的谐波</translation>
    </message>
    <message>
        <source>Resonances are applied</source>
        <translation>已应用共振</translation>
    </message>
    <message>
        <source>Read the notes from your note sliders into the list below, and use them as the pitch sequence for playback.</source>
        <translation>将音符滑块中的音符读入下方列表，并用作播放的音高序列。</translation>
    </message>
    <message>
        <source>Fundamental &amp; Overtones</source>
        <translation>基频与泛音</translation>
    </message>
    <message>
        <source>The waveform the sound is built from.</source>
        <translation>构成声音的波形。</translation>
    </message>
    <message>
        <source>White Noise (Breathiness):</source>
        <translation>白噪声 (气息声)：</translation>
    </message>
    <message>
        <source>Amount of white noise, for example to simulate a breathy voice.</source>
        <translation>白噪声的量，例如用于模拟气息声。</translation>
    </message>
    <message>
        <source>Fundamental:</source>
        <translation>基频：</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>音高</translation>
    </message>
    <message>
        <source>Select the movement of the pitch between the &lt;b&gt;from&lt;/b&gt; and the &lt;b&gt;to&lt;/b&gt; note.</source>
        <translation>选择音高在&lt;b&gt;起始&lt;/b&gt;音与&lt;b&gt;结束&lt;/b&gt;音之间的运动方式。</translation>
    </message>
    <message>
        <source>Smoothness:</source>
        <translation>平滑度：</translation>
    </message>
    <message>
        <source>How gradually the pitch moves from one note to the next.</source>
        <translation>音高从一个音过渡到下一个音的缓慢程度。</translation>
    </message>
    <message>
        <source>Load from Note Sliders</source>
        <translation>从音符滑块加载</translation>
    </message>
    <message>
        <source>Return to start</source>
        <translation>返回起点</translation>
    </message>
    <message>
        <source>Move back to the &lt;b&gt;from&lt;/b&gt; note after reaching the &lt;b&gt;to&lt;/b&gt; note.</source>
        <translation>到达&lt;b&gt;结束&lt;/b&gt;音后回到&lt;b&gt;起始&lt;/b&gt;音。</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>类型：</translation>
    </message>
    <message>
        <source>from:</source>
        <translation>从：</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>到：</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>音符：</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>频率：</translation>
    </message>
    <message>
        <source>Set note from which the pitch movement starts.</source>
        <translation>设置音高运动开始的音符。</translation>
    </message>
    <message>
        <source>Set the note where the pitch movement ends.</source>
        <translation>设置音高运动结束的音符。</translation>
    </message>
    <message>
        <source>Set the frequency where the pitch movement starts.</source>
        <translation>设置音高运动开始的频率。</translation>
    </message>
    <message>
        <source>Set the frequency where the pitch movement ends.</source>
        <translation>设置音高运动结束的频率。</translation>
    </message>
    <message>
        <source>Swap from and to</source>
        <translation>交换起止</translation>
    </message>
    <message>
        <source>One octave</source>
        <translation>一个八度</translation>
    </message>
    <message>
        <source>The pitch movement spans exactly one octave.</source>
        <translation>音高运动恰好跨越一个八度。</translation>
    </message>
    <message>
        <source>Add slider for each note</source>
        <translation>为每个音符添加滑块</translation>
    </message>
    <message>
        <source>Insert a note slider for each generated note.</source>
        <translation>为每个生成的音符插入一个音符滑块。</translation>
    </message>
    <message>
        <source>Tempo (Beats per Minute):</source>
        <translation>速度 (每分钟拍数)：</translation>
    </message>
    <message>
        <source>Beats per Measure:</source>
        <translation>每小节拍数：</translation>
    </message>
    <message>
        <source>Minimum Click Duration:</source>
        <translation>最短滴答时长：</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>谐波</translation>
    </message>
    <message>
        <source>Number of overtones: from 1 (the fundamental only) to all below the maximum frequency.</source>
        <translation>泛音数量：从 1 (仅基频) 到低于最高频率的全部。</translation>
    </message>
    <message>
        <source>Distance or ratio between successive overtones.</source>
        <translation>相邻泛音之间的间距或比率。</translation>
    </message>
    <message>
        <source>Intensity change between successive overtones, in dB. 0: all equally loud; negative: higher overtones are quieter.</source>
        <translation>相邻泛音之间的强度变化 (dB)。0：全部同样响；负值：越高的泛音越轻。</translation>
    </message>
    <message>
        <source>Specify the change of intensity (in dB) of successive overtones.</source>
        <translation>指定相邻泛音的强度变化 (dB)。</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>数量：</translation>
    </message>
    <message>
        <source>Spacing:</source>
        <translation>间距：</translation>
    </message>
    <message>
        <source>Amplitude:</source>
        <translation>振幅：</translation>
    </message>
    <message>
        <source>Sine Wave</source>
        <translation>正弦波</translation>
    </message>
    <message>
        <source>White Noise</source>
        <translation>白噪声</translation>
    </message>
    <message>
        <source>Specify max amount:</source>
        <translation>指定最大量：</translation>
    </message>
    <message>
        <source>Up to maximum</source>
        <translation>直到最大</translation>
    </message>
    <message>
        <source>Up to frequency:</source>
        <translation>直到频率：</translation>
    </message>
    <message>
        <source>Harmonic Series</source>
        <translation>谐波列</translation>
    </message>
    <message>
        <source>Octaves</source>
        <translation>八度</translation>
    </message>
    <message>
        <source>Multiply by:</source>
        <translation>乘以：</translation>
    </message>
    <message>
        <source>Fundamental factor:</source>
        <translation>基频系数：</translation>
    </message>
    <message>
        <source>Tilt (dB/Octave):</source>
        <translation>倾斜 (dB/八度)：</translation>
    </message>
    <message>
        <source>dB/Overtone:</source>
        <translation>dB/泛音：</translation>
    </message>
    <message>
        <source>Half intensity/Octave</source>
        <translation>每八度强度减半</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>平直</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Strong click:</source>
        <translation>强拍滴答：</translation>
    </message>
    <message>
        <source>Weak click:</source>
        <translation>弱拍滴答：</translation>
    </message>
    <message>
        <source>Add overtones up to this frequency (or half the sampling rate, whichever is lower).</source>
        <translation>添加泛音直到此频率 (或采样率的一半，取较低者)。</translation>
    </message>
    <message>
        <source>&lt;p&gt;A factor of 2.0 gives octaves.&lt;/p&gt;&lt;p&gt;&lt;code&gt;frequency(n)&amp;nbsp;=&amp;nbsp;factor*frequency(n-1)&lt;/code&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;系数为 2.0 时得到八度。&lt;/p&gt;&lt;p&gt;&lt;code&gt;frequency(n)&amp;nbsp;=&amp;nbsp;factor*frequency(n-1)&lt;/code&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A factor of 1.0 gives the harmonic series.&lt;/p&gt;&lt;p&gt;&lt;code&gt;frequency(n)&amp;nbsp;=&amp;nbsp;n*factor*fundamental&lt;/code&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;系数为 1.0 时得到谐波列。&lt;/p&gt;&lt;p&gt;&lt;code&gt;frequency(n)&amp;nbsp;=&amp;nbsp;n*factor*fundamental&lt;/code&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Create some note sliders, then click &quot;Load from note sliders&quot; to import them.</source>
        <translation>先创建一些音符滑块，然后点击“从音符滑块加载”导入它们。</translation>
    </message>
    <message>
        <source>Match harmonics</source>
        <translation>匹配谐波</translation>
    </message>
    <message>
        <source>To match the harmonics, show the spectrum and place the cursor on a pitch.</source>
        <translation>要匹配谐波，请显示频谱并将光标放在某个音高上。</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorModulation</name>
    <message>
        <source>Apply modifiers to the pitch of the generated sound.</source>
        <translation>对生成声音的音高应用修饰。</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>对&lt;b&gt;音高&lt;/b&gt;应用&lt;b&gt;不规则性&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>对&lt;b&gt;音高&lt;/b&gt;应用&lt;b&gt;正弦波&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Apply modifiers to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>对应用于&lt;b&gt;音高&lt;/b&gt;的&lt;b&gt;正弦波&lt;/b&gt;的&lt;br/&gt;&lt;b&gt;频率&lt;/b&gt;应用修饰。</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>对应用于&lt;b&gt;音高&lt;/b&gt;的&lt;b&gt;正弦波&lt;/b&gt;的&lt;br/&gt;&lt;b&gt;频率&lt;/b&gt;应用&lt;b&gt;渐变&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>对应用于&lt;b&gt;音高&lt;/b&gt;的&lt;b&gt;正弦波&lt;/b&gt;的&lt;br/&gt;&lt;b&gt;频率&lt;/b&gt;应用&lt;b&gt;不规则性&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>对应用于&lt;b&gt;音高&lt;/b&gt;的&lt;b&gt;正弦波&lt;/b&gt;的&lt;br/&gt;&lt;b&gt;频率&lt;/b&gt;应用&lt;b&gt;正弦波&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Apply modifiers to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>对应用于&lt;b&gt;音高&lt;/b&gt;的&lt;b&gt;正弦波&lt;/b&gt;的&lt;br/&gt;&lt;b&gt;振幅&lt;/b&gt;应用修饰。</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>对应用于&lt;b&gt;音高&lt;/b&gt;的&lt;b&gt;正弦波&lt;/b&gt;的&lt;br/&gt;&lt;b&gt;振幅&lt;/b&gt;应用&lt;b&gt;渐变&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>对应用于&lt;b&gt;音高&lt;/b&gt;的&lt;b&gt;正弦波&lt;/b&gt;的&lt;br/&gt;&lt;b&gt;振幅&lt;/b&gt;应用&lt;b&gt;不规则性&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>对应用于&lt;b&gt;音高&lt;/b&gt;的&lt;b&gt;正弦波&lt;/b&gt;的&lt;br/&gt;&lt;b&gt;振幅&lt;/b&gt;应用&lt;b&gt;正弦波&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>How the volume of the generated sound is normalized.</source>
        <translation>生成声音的音量如何归一化。</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>对&lt;b&gt;音量&lt;/b&gt;应用&lt;b&gt;渐变&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>对&lt;b&gt;音量&lt;/b&gt;应用&lt;b&gt;不规则性&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>对&lt;b&gt;音量&lt;/b&gt;应用&lt;b&gt;正弦波&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Apply modifiers to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>对应用于&lt;b&gt;音量&lt;/b&gt;的&lt;b&gt;正弦波&lt;/b&gt;的&lt;br/&gt;&lt;b&gt;频率&lt;/b&gt;应用修饰。</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>对应用于&lt;b&gt;音量&lt;/b&gt;的&lt;b&gt;正弦波&lt;/b&gt;的&lt;br/&gt;&lt;b&gt;频率&lt;/b&gt;应用&lt;b&gt;渐变&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>对应用于&lt;b&gt;音量&lt;/b&gt;的&lt;b&gt;正弦波&lt;/b&gt;的&lt;br/&gt;&lt;b&gt;频率&lt;/b&gt;应用&lt;b&gt;不规则性&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>对应用于&lt;b&gt;音量&lt;/b&gt;的&lt;b&gt;正弦波&lt;/b&gt;的&lt;br/&gt;&lt;b&gt;频率&lt;/b&gt;应用&lt;b&gt;正弦波&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Apply modifiers to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>对应用于&lt;b&gt;音量&lt;/b&gt;的&lt;b&gt;正弦波&lt;/b&gt;的&lt;br/&gt;&lt;b&gt;振幅&lt;/b&gt;应用修饰。</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>对应用于&lt;b&gt;音量&lt;/b&gt;的&lt;b&gt;正弦波&lt;/b&gt;的&lt;br/&gt;&lt;b&gt;振幅&lt;/b&gt;应用&lt;b&gt;渐变&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>对应用于&lt;b&gt;音量&lt;/b&gt;的&lt;b&gt;正弦波&lt;/b&gt;的&lt;br/&gt;&lt;b&gt;振幅&lt;/b&gt;应用&lt;b&gt;不规则性&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>对应用于&lt;b&gt;音量&lt;/b&gt;的&lt;b&gt;正弦波&lt;/b&gt;的&lt;br/&gt;&lt;b&gt;振幅&lt;/b&gt;应用&lt;b&gt;正弦波&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Straight line</source>
        <translation>直线</translation>
    </message>
    <message>
        <source>Bell curve</source>
        <translation>钟形曲线</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>阶梯</translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation>调制</translation>
    </message>
    <message>
        <source>Modifiers:</source>
        <translation>修饰：</translation>
    </message>
    <message>
        <source>uncheck all</source>
        <translation>全部取消勾选</translation>
    </message>
    <message>
        <source>Check a modifier to apply it to the generated sound, and select it to change its settings.</source>
        <translation>勾选修饰可将其应用于生成的声音，选中它可更改其设置。</translation>
    </message>
    <message>
        <source>Frequency of the generated coherent noise.</source>
        <translation>生成的相干噪声的频率。</translation>
    </message>
    <message>
        <source>Maximum change caused by the noise: in cents for a frequency (1 octave = 1200 cents), in percent for an amplitude.</source>
        <translation>噪声引起的最大变化：频率以音分计 (1 八度 = 1200 音分)，振幅以百分比计。</translation>
    </message>
    <message>
        <source>Number of overtones of the noise, for example to combine low and high frequency noise.</source>
        <translation>噪声的泛音数量，例如用于组合低频和高频噪声。</translation>
    </message>
    <message>
        <source>Frequency ratio of successive overtones, like &lt;b&gt;multiply by&lt;/b&gt; for the fundamental.</source>
        <translation>相邻泛音的频率比，类似基频的&lt;b&gt;乘以&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Intensity change from one noise overtone to the next, in dB, like &lt;b&gt;dB / Overtone&lt;/b&gt; for the fundamental.</source>
        <translation>噪声泛音之间的强度变化 (dB)，类似基频的&lt;b&gt;dB / 泛音&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>频率：</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>范围：</translation>
    </message>
    <message>
        <source>Overtones:</source>
        <translation>泛音：</translation>
    </message>
    <message>
        <source>Lacunarity:</source>
        <translation>空隙度：</translation>
    </message>
    <message>
        <source>dB Delta:</source>
        <translation>dB 差：</translation>
    </message>
    <message>
        <source>Frequency of the generated sine wave.</source>
        <translation>生成的正弦波的频率。</translation>
    </message>
    <message>
        <source>Amplitude:</source>
        <translation>振幅：</translation>
    </message>
    <message>
        <source>Select the movement of the gradient curve between the &lt;b&gt;from&lt;/b&gt; and the &lt;b&gt;to&lt;/b&gt; values.</source>
        <translation>选择渐变曲线在&lt;b&gt;起始&lt;/b&gt;值与&lt;b&gt;结束&lt;/b&gt;值之间的运动方式。</translation>
    </message>
    <message>
        <source>Return to start</source>
        <translation>返回起点</translation>
    </message>
    <message>
        <source>Move back to the &lt;b&gt;from&lt;/b&gt; value after reaching the &lt;b&gt;to&lt;/b&gt; value.</source>
        <translation>到达&lt;b&gt;结束&lt;/b&gt;值后回到&lt;b&gt;起始&lt;/b&gt;值。</translation>
    </message>
    <message>
        <source>Lin (%)</source>
        <translation>线性 (%)</translation>
    </message>
    <message>
        <source>Linear: percent of the value; 100% leaves it unchanged.</source>
        <translation>线性：值的百分比；100% 表示不变。</translation>
    </message>
    <message>
        <source>Logarithmic: dB for the volume, cents for a frequency.</source>
        <translation>对数：音量以 dB 计，频率以音分计。</translation>
    </message>
    <message>
        <source>Set the value where the gradient curve starts.</source>
        <translation>设置渐变曲线开始的值。</translation>
    </message>
    <message>
        <source>Set the value where the gradient curve ends.</source>
        <translation>设置渐变曲线结束的值。</translation>
    </message>
    <message>
        <source>Swap from and to</source>
        <translation>交换起止</translation>
    </message>
    <message>
        <source>Steps:</source>
        <translation>步数：</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>大小：</translation>
    </message>
    <message>
        <source>The size of each step, in the unit of &lt;b&gt;from&lt;/b&gt; and &lt;b&gt;to&lt;/b&gt;.</source>
        <translation>每一步的大小，单位与&lt;b&gt;起始&lt;/b&gt;和&lt;b&gt;结束&lt;/b&gt;相同。</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>类型：</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>缩放：</translation>
    </message>
    <message>
        <source>from:</source>
        <translation>从：</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>到：</translation>
    </message>
    <message>
        <source>Effective Range:</source>
        <translation>有效范围：</translation>
    </message>
    <message>
        <source>Normalize before resonance filters</source>
        <translation>在共振滤波器之前归一化</translation>
    </message>
    <message>
        <source>Compare resonance settings by their relative strength. Start with a low level, such as -40 dB, to avoid clipping.</source>
        <translation>按相对强度比较共振设置。请从较低电平开始，例如 -40 dB，以避免削波。</translation>
    </message>
    <message>
        <source>Normalize after resonance filters</source>
        <translation>在共振滤波器之后归一化</translation>
    </message>
    <message>
        <source>Don&apos;t normalize</source>
        <translation>不归一化</translation>
    </message>
    <message>
        <source>Target level of the normalization, in dB.</source>
        <translation>归一化的目标电平 (dB)。</translation>
    </message>
    <message>
        <source>Compress dynamic range</source>
        <translation>压缩动态范围</translation>
    </message>
    <message>
        <source>Normalize the volume over the interval below.</source>
        <translation>在下方的时间间隔内归一化音量。</translation>
    </message>
    <message>
        <source>Time over which the volume is normalized: short flattens the volume, long keeps the dynamics.</source>
        <translation>音量归一化的时间：短则音量趋平，长则保留强弱变化。</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>电平：</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>间隔：</translation>
    </message>
    <message>
        <source>Frequency (Pitch)</source>
        <translation>频率 (音高)</translation>
    </message>
    <message>
        <source>Amplitude (Volume)</source>
        <translation>振幅 (音量)</translation>
    </message>
    <message>
        <source>Irregularity</source>
        <translation>不规则性</translation>
    </message>
    <message>
        <source>Sine Wave</source>
        <translation>正弦波</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>频率</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>振幅</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>渐变</translation>
    </message>
    <message>
        <source>How far the frequency goes up and down, in cents (1 octave = 1200 cents).</source>
        <translation>频率上下变化的幅度，以音分计 (1 八度 = 1200 音分)。</translation>
    </message>
    <message>
        <source>How far the volume goes up and down, in dB.</source>
        <translation>音量上下变化的幅度，以 dB 计。</translation>
    </message>
    <message>
        <source>How far the amplitude goes up and down, in percent.</source>
        <translation>振幅上下变化的幅度，以百分比计。</translation>
    </message>
    <message>
        <source>Steps (from pitch):</source>
        <translation>步数 (来自音高)：</translation>
    </message>
    <message>
        <source>Number of steps is determined by the Fundamental Pitch Type.</source>
        <translation>步数由基频音高类型决定。</translation>
    </message>
    <message>
        <source>Number of discrete steps in the gradient.</source>
        <translation>渐变中离散步的数量。</translation>
    </message>
    <message>
        <source>cent</source>
        <translation>音分</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>log (%1)</source>
        <translation>对数 (%1)</translation>
    </message>
    <message>
        <source>%1 dB to %2 dB</source>
        <translation>%1 dB 至 %2 dB</translation>
    </message>
    <message>
        <source>%1 cent to %2 cent</source>
        <translation>%1 音分至 %2 音分</translation>
    </message>
    <message>
        <source>(%1 Hz to %2 Hz)</source>
        <translation>(%1 Hz 至 %2 Hz)</translation>
    </message>
    <message>
        <source>%1% to %2%</source>
        <translation>%1% 至 %2%</translation>
    </message>
    <message>
        <source>(%1 to %2 dB)</source>
        <translation>(%1 至 %2 dB)</translation>
    </message>
    <message>
        <source>(%1 cent to %2 cent)</source>
        <translation>(%1 音分至 %2 音分)</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorProfiles</name>
    <message>
        <source>Imported the profile &quot;%1&quot;.</source>
        <translation>已导入配置文件“%1”。</translation>
    </message>
    <message>
        <source>Imported %1 profiles.</source>
        <translation>已导入 %1 个配置文件。</translation>
    </message>
    <message>
        <source>%1 items were skipped because they already exist.</source>
        <translation>已跳过 %1 个已存在的项目。</translation>
    </message>
    <message>
        <source>Errors:</source>
        <translation>错误：</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Generator Profiles</source>
        <translation>发生器配置文件</translation>
    </message>
    <message>
        <source>Import profiles from a file.</source>
        <translation>从文件导入配置文件。</translation>
    </message>
    <message>
        <source>Export selected profiles to a file.</source>
        <translation>将所选配置文件导出到文件。</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Open the online manual for this dialog.</source>
        <translation>打开此对话框的在线手册。</translation>
    </message>
    <message>
        <source>Selected: &quot;%1&quot;</source>
        <translation>已选择：“%1”</translation>
    </message>
    <message>
        <source>%1 items selected</source>
        <translation>已选择 %1 项</translation>
    </message>
    <message>
        <source>No items selected</source>
        <translation>未选择任何项</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>确认删除</translation>
    </message>
    <message>
        <source>Delete selected %1 profiles?</source>
        <translation>删除所选的 %1 个配置文件吗？</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>删除“%1”？</translation>
    </message>
    <message>
        <source>Export File</source>
        <translation>导出文件</translation>
    </message>
    <message>
        <source>Export Profiles</source>
        <translation>导出配置文件</translation>
    </message>
    <message>
        <source>Import File</source>
        <translation>导入文件</translation>
    </message>
    <message>
        <source>Profile Import</source>
        <translation>配置文件导入</translation>
    </message>
    <message>
        <source>No profiles were imported. The file may have been invalid or empty.</source>
        <translation>未导入任何配置文件。文件可能无效或为空。</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorResonances</name>
    <message>
        <source>&lt;p&gt;To create resonance path nodes, click the %1 icon, then the &lt;b&gt;Vowel Chart&lt;/b&gt;. Click a node to set its resonances.&lt;/p&gt;</source>
        <translation>&lt;p&gt;要创建共振路径节点，请点击 %1 图标，然后点击&lt;b&gt;元音图&lt;/b&gt;。点击节点可设置其共振。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Match smoothed spectrum</source>
        <translation>匹配平滑频谱</translation>
    </message>
    <message>
        <source>Load default resonances</source>
        <translation>加载默认共振</translation>
    </message>
    <message>
        <source>Reset Bandwidths</source>
        <translation>重置带宽</translation>
    </message>
    <message>
        <source>Reset Gains</source>
        <translation>重置增益</translation>
    </message>
    <message>
        <source>Resonances</source>
        <translation>共振</translation>
    </message>
    <message>
        <source>Apply resonances</source>
        <translation>应用共振</translation>
    </message>
    <message>
        <source>Filter the generated sound through these resonances.</source>
        <translation>让生成的声音通过这些共振进行滤波。</translation>
    </message>
    <message>
        <source>Show Vowel Chart</source>
        <translation>显示元音图</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>时间轴</translation>
    </message>
    <message>
        <source>Selected:</source>
        <translation>已选择：</translation>
    </message>
    <message>
        <source>(5.0 s)</source>
        <translation>(5.0 秒)</translation>
    </message>
    <message>
        <source>Transition Smoothness:</source>
        <translation>过渡平滑度：</translation>
    </message>
    <message>
        <source>How gradually the resonances change from this node to the next.</source>
        <translation>共振从此节点变化到下一个节点的缓慢程度。</translation>
    </message>
    <message>
        <source>Load Pitch Steps</source>
        <translation>加载音高步进</translation>
    </message>
    <message>
        <source>Show resonance curve</source>
        <translation>显示共振曲线</translation>
    </message>
    <message>
        <source>Show rulers for the resonances on the Frequency Scale; drag them to change the resonances.</source>
        <translation>在频率刻度上显示共振的标尺；拖动它们可更改共振。</translation>
    </message>
    <message>
        <source>Manage Resonances</source>
        <translation>管理共振</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>To use this button, select a stepwise fundamental pitch type.</source>
        <translation>要使用此按钮，请选择一种分步的基频音高类型。</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorSettings</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>采样率：</translation>
    </message>
    <message>
        <source>Resonance Intensity Scale</source>
        <translation>共振强度刻度</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>上限：</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>范围：</translation>
    </message>
</context>
<context>
    <name>TrackpadDialog</name>
    <message>
        <source>Zoom the axis you pinch along: horizontal for time, vertical for frequency, diagonal for both.</source>
        <translation>缩放你捏合方向的轴：水平为时间，垂直为频率，对角为两者。</translation>
    </message>
    <message>
        <source>Ignore the pinch direction and zoom the primary axis, like the mouse wheel.</source>
        <translation>忽略捏合方向，像鼠标滚轮一样缩放主轴。</translation>
    </message>
    <message>
        <source>While pinching or scrolling, show an arrow over the view that names what the gesture changes.</source>
        <translation>捏合或滚动时，在视图上方显示一个箭头，说明手势改变的内容。</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Pinch sensitivity: %1%</source>
        <translation>捏合灵敏度：%1%</translation>
    </message>
    <message>
        <source>Zoom the axis you pinch along</source>
        <translation>缩放捏合方向的轴</translation>
    </message>
    <message>
        <source>Hold %1 while pinching to zoom the other axis: a horizontal pinch then zooms the vertical axis, and a vertical pinch the horizontal one.</source>
        <translation>捏合时按住 %1 可缩放另一个轴：此时水平捏合缩放纵轴，垂直捏合缩放横轴。</translation>
    </message>
    <message>
        <source>Zoom primary axis</source>
        <translation>缩放主轴</translation>
    </message>
    <message>
        <source>Hold %1 while pinching to zoom the other axis: frequency on the spectrogram, intensity on the spectrum.</source>
        <translation>捏合时按住 %1 可缩放另一个轴：语谱图上为频率，频谱上为强度。</translation>
    </message>
</context>
<context>
    <name>TrackpadForm</name>
    <message>
        <source>Trackpad</source>
        <translation>触控板</translation>
    </message>
    <message>
        <source>Pinch to Zoom</source>
        <translation>捏合缩放</translation>
    </message>
    <message>
        <source>Pinch to zoom is turned off in System Settings › Trackpad › Scroll &amp; Zoom, so pinching has no effect here.</source>
        <translation>“系统设置 › 触控板 › 滚动与缩放”中已关闭捏合缩放，因此在这里捏合无效。</translation>
    </message>
    <message>
        <source>Directional pinch</source>
        <translation>定向捏合</translation>
    </message>
    <message>
        <source>distinguish vertical, horizontal, and diagonal pinch</source>
        <translation>区分垂直、水平和对角捏合</translation>
    </message>
    <message>
        <source>Simple pinch</source>
        <translation>简单捏合</translation>
    </message>
    <message>
        <source>any pinch zooms the primary axis</source>
        <translation>任何捏合都缩放主轴</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>灵敏度</translation>
    </message>
    <message>
        <source>100 %</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>Keyboard Modifiers</source>
        <translation>键盘修饰键</translation>
    </message>
    <message>
        <source>Pinch</source>
        <translation>捏合</translation>
    </message>
    <message>
        <source>(no modifier)</source>
        <translation>(无修饰键)</translation>
    </message>
    <message>
        <source>Zoom the other axis</source>
        <translation>缩放另一个轴</translation>
    </message>
    <message>
        <source>Gesture Help</source>
        <translation>手势帮助</translation>
    </message>
    <message>
        <source>Show help overlay</source>
        <translation>显示帮助叠加层</translation>
    </message>
    <message>
        <source>(also on the Help menu)</source>
        <translation>(也在“帮助”菜单中)</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>恢复默认值</translation>
    </message>
</context>
<context>
    <name>TrevalonGraphView</name>
    <message>
        <source>The selected file is read-only and cannot be modified.
Please pick a different name.</source>
        <translation>所选文件为只读，无法修改。
请选择其他名称。</translation>
    </message>
    <message>
        <source>Saving as a Project</source>
        <translation>另存为项目</translation>
    </message>
    <message>
        <source>Your edits are kept in a project, so your original file stays untouched and you can keep editing.</source>
        <translation>你的编辑保存在项目中，因此原始文件保持不变，并且可以继续编辑。</translation>
    </message>
    <message>
        <source>To create a finished video file you can share, use the Export Video command.</source>
        <translation>要创建可分享的成品视频文件，请使用“导出视频”命令。</translation>
    </message>
    <message>
        <source>To create a finished audio file you can share, use the Export Audio command.</source>
        <translation>要创建可分享的成品音频文件，请使用“导出音频”命令。</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>不再显示</translation>
    </message>
    <message>
        <source>Wav - uncompressed (*.wav)</source>
        <translation>Wav - 无压缩 (*.wav)</translation>
    </message>
    <message>
        <source>Flac - lossless compression (*.flac)</source>
        <translation>Flac - 无损压缩 (*.flac)</translation>
    </message>
    <message>
        <source>MP3 - lossy compression (*.mp3)</source>
        <translation>MP3 - 有损压缩 (*.mp3)</translation>
    </message>
    <message>
        <source>Ogg - lossy compression (*.ogg *.oga)</source>
        <translation>Ogg - 有损压缩 (*.ogg *.oga)</translation>
    </message>
</context>
<context>
    <name>UndoRedoMenu</name>
    <message numerus="yes">
        <source>Redo %n action(s)</source>
        <translation>
            <numerusform>重做 %n 个操作</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undo %n action(s)</source>
        <translation>
            <numerusform>撤销 %n 个操作</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>You are up to date: no newer version is available.</source>
        <translation>已是最新：没有更新的版本。</translation>
    </message>
    <message>
        <source>Version %1 is available. Download it now?</source>
        <translation>版本 %1 可用。现在下载吗？</translation>
    </message>
</context>
<context>
    <name>UserContentTranslator</name>
    <message>
        <source>01 Sine Wave</source>
        <translation>01 正弦波</translation>
    </message>
    <message>
        <source>02a Sawtooth Wave</source>
        <translation>02a 锯齿波</translation>
    </message>
    <message>
        <source>02b Smooth Sawtooth Wave</source>
        <translation>02b 平滑锯齿波</translation>
    </message>
    <message>
        <source>03 Impulse Train</source>
        <translation>03 脉冲串</translation>
    </message>
    <message>
        <source>04 Square Wave</source>
        <translation>04 方波</translation>
    </message>
    <message>
        <source>05 Stepped Intensity Scale</source>
        <translation>05 阶梯强度音阶</translation>
    </message>
    <message>
        <source>1 Minimal Toolbar</source>
        <translation>1 极简工具栏</translation>
    </message>
    <message>
        <source>1.Resonance Frequency</source>
        <translation>第一共振频率</translation>
    </message>
    <message>
        <source>2 Single Row Toolbar</source>
        <translation>2 单行工具栏</translation>
    </message>
    <message>
        <source>2.Resonance Frequency</source>
        <translation>第二共振频率</translation>
    </message>
    <message>
        <source>3 Standard Toolbar</source>
        <translation>3 标准工具栏</translation>
    </message>
    <message>
        <source>3.Resonance Frequency</source>
        <translation>第三共振频率</translation>
    </message>
    <message>
        <source>4 Full Toolbar</source>
        <translation>4 完整工具栏</translation>
    </message>
    <message>
        <source>All Planetary Tones</source>
        <translation>所有行星音</translation>
    </message>
    <message>
        <source>All harmonics have same intensity, to simulate Vocal Fry</source>
        <translation>所有谐波强度相同，用于模拟气泡音</translation>
    </message>
    <message>
        <source>All toolbars and buttons shown</source>
        <translation>显示所有工具栏和按钮</translation>
    </message>
    <message>
        <source>Alpha Waves</source>
        <translation>α 波</translation>
    </message>
    <message>
        <source>Alto</source>
        <translation>女低音</translation>
    </message>
    <message>
        <source>American vowels</source>
        <translation>美式英语元音</translation>
    </message>
    <message>
        <source>Analyze non-harmonic sounds with highest frequency accuracy (Ultra-Narrowband)</source>
        <translation>以最高频率精度分析非谐波声音 (超窄带)</translation>
    </message>
    <message>
        <source>Analyze the singing voice with a narrowband spectrum to show the harmonics</source>
        <translation>用窄带频谱分析歌唱嗓音以显示谐波</translation>
    </message>
    <message>
        <source>Apsides Rotation</source>
        <translation>拱线旋转</translation>
    </message>
    <message>
        <source>Basic Waveforms</source>
        <translation>基本波形</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>男低音</translation>
    </message>
    <message>
        <source>Bio-Rhythm Body</source>
        <translation>生物节律 (身体)</translation>
    </message>
    <message>
        <source>Bio-Rhythm Soul</source>
        <translation>生物节律 (心灵)</translation>
    </message>
    <message>
        <source>Black and White</source>
        <translation>黑白</translation>
    </message>
    <message>
        <source>Black on White Background</source>
        <translation>白底黑色</translation>
    </message>
    <message>
        <source>Black on White Background 2</source>
        <translation>白底黑色 2</translation>
    </message>
    <message>
        <source>Blue-Dark Orange</source>
        <translation>蓝-深橙</translation>
    </message>
    <message>
        <source>Blue-Green</source>
        <translation>蓝-绿</translation>
    </message>
    <message>
        <source>Blue-Orange</source>
        <translation>蓝-橙</translation>
    </message>
    <message>
        <source>Broadband spectrum with very high temporal resolution that emphasizes glottal cycles and formants</source>
        <translation>时间分辨率极高的宽带频谱，突出声门周期和共振峰</translation>
    </message>
    <message>
        <source>Brown-Blue</source>
        <translation>棕-蓝</translation>
    </message>
    <message>
        <source>C2-C8 / 65-4186 Hz, log</source>
        <translation>C2-C8 / 65-4186 Hz，对数</translation>
    </message>
    <message>
        <source>CMRMap</source>
        <translation>CMRMap</translation>
    </message>
    <message>
        <source>Cherry</source>
        <translation>樱桃</translation>
    </message>
    <message>
        <source>Chiron</source>
        <translation>凯龙星</translation>
    </message>
    <message>
        <source>Continuous tone with slight vibrato</source>
        <translation>带轻微颤音的持续音</translation>
    </message>
    <message>
        <source>Culmination Period</source>
        <translation>中天周期</translation>
    </message>
    <message>
        <source>Dark Orange</source>
        <translation>深橙</translation>
    </message>
    <message>
        <source>Default Settings</source>
        <translation>默认设置</translation>
    </message>
    <message>
        <source>Dolphin</source>
        <translation>海豚</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>地球</translation>
    </message>
    <message>
        <source>Earth (OM)</source>
        <translation>地球 (OM)</translation>
    </message>
    <message>
        <source>Earth Tones</source>
        <translation>地球音</translation>
    </message>
    <message>
        <source>Earth: Platonic Year</source>
        <translation>地球：柏拉图年</translation>
    </message>
    <message>
        <source>Earth: Sideric Day</source>
        <translation>地球：恒星日</translation>
    </message>
    <message>
        <source>Earth: Sideric Year (OM)</source>
        <translation>地球：恒星年 (OM)</translation>
    </message>
    <message>
        <source>Earth: Synodic Day</source>
        <translation>地球：朔望日</translation>
    </message>
    <message>
        <source>Earth: Tropical Year</source>
        <translation>地球：回归年</translation>
    </message>
    <message>
        <source>Empty vowel chart</source>
        <translation>空元音图</translation>
    </message>
    <message>
        <source>Eros</source>
        <translation>爱神星</translation>
    </message>
    <message>
        <source>Factory Settings</source>
        <translation>出厂设置</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>女声</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>火焰</translation>
    </message>
    <message>
        <source>French vowels</source>
        <translation>法语元音</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>完整</translation>
    </message>
    <message>
        <source>Geomagnetic Field</source>
        <translation>地磁场</translation>
    </message>
    <message>
        <source>German vowels</source>
        <translation>德语元音</translation>
    </message>
    <message>
        <source>Gongs / Singing Bowls</source>
        <translation>锣 / 颂钵</translation>
    </message>
    <message>
        <source>Grey-Blue</source>
        <translation>灰-蓝</translation>
    </message>
    <message>
        <source>High clarity threshold for analyzing speech</source>
        <translation>用于分析言语的高清晰度阈值</translation>
    </message>
    <message>
        <source>Hopi Heart Tone</source>
        <translation>霍皮心音</translation>
    </message>
    <message>
        <source>Hydrogen Gamma</source>
        <translation>氢伽马</translation>
    </message>
    <message>
        <source>Inferno</source>
        <translation>Inferno</translation>
    </message>
    <message>
        <source>Infinite harmonics with -6 dB per overtone</source>
        <translation>每个泛音 -6 dB 的无限谐波</translation>
    </message>
    <message>
        <source>Infinite harmonics with half intensity per octave</source>
        <translation>每八度强度减半的无限谐波</translation>
    </message>
    <message>
        <source>Italian vowels</source>
        <translation>意大利语元音</translation>
    </message>
    <message>
        <source>Japanese vowels</source>
        <translation>日语元音</translation>
    </message>
    <message>
        <source>Jet</source>
        <translation>Jet</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>木星</translation>
    </message>
    <message>
        <source>Just the earth tones</source>
        <translation>仅地球音</translation>
    </message>
    <message>
        <source>Just the moon tones</source>
        <translation>仅月亮音</translation>
    </message>
    <message>
        <source>L/R/J-Technique</source>
        <translation>L/R/J 技术</translation>
    </message>
    <message>
        <source>Lilith</source>
        <translation>莉莉丝</translation>
    </message>
    <message>
        <source>Linear frequency scale and horizontal spectrum</source>
        <translation>线性频率刻度和横向频谱</translation>
    </message>
    <message>
        <source>Logarithmic frequency scale and vertical spectrum</source>
        <translation>对数频率刻度和纵向频谱</translation>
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
        <translation>大三和弦</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>男声</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>火星</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>水星</translation>
    </message>
    <message>
        <source>Metonic Cycle</source>
        <translation>默冬周期</translation>
    </message>
    <message>
        <source>Minimal</source>
        <translation>极简</translation>
    </message>
    <message>
        <source>Minimalistic toolbar with very few buttons</source>
        <translation>按钮极少的极简工具栏</translation>
    </message>
    <message>
        <source>Minor triad (female)</source>
        <translation>小三和弦 (女声)</translation>
    </message>
    <message>
        <source>Minor triad (male)</source>
        <translation>小三和弦 (男声)</translation>
    </message>
    <message>
        <source>Moon Knot</source>
        <translation>月交点</translation>
    </message>
    <message>
        <source>Moon Tones</source>
        <translation>月亮音</translation>
    </message>
    <message>
        <source>Moon: Apsides Rotation</source>
        <translation>月亮：拱线旋转</translation>
    </message>
    <message>
        <source>Moon: Culmination Period</source>
        <translation>月亮：中天周期</translation>
    </message>
    <message>
        <source>Moon: Metonic Cycle</source>
        <translation>月亮：默冬周期</translation>
    </message>
    <message>
        <source>Moon: Saros Period</source>
        <translation>月亮：沙罗周期</translation>
    </message>
    <message>
        <source>Moon: Sideric Month</source>
        <translation>月亮：恒星月</translation>
    </message>
    <message>
        <source>Moon: Synodic Month</source>
        <translation>月亮：朔望月</translation>
    </message>
    <message>
        <source>Moving second resonance across harmonic scale</source>
        <translation>第二共振沿谐波音阶移动</translation>
    </message>
    <message>
        <source>NG-Techn.</source>
        <translation>NG 技术</translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation>海王星</translation>
    </message>
    <message>
        <source>OneLine</source>
        <translation>单行</translation>
    </message>
    <message>
        <source>Overtones</source>
        <translation>泛音</translation>
    </message>
    <message>
        <source>Planetary Tones</source>
        <translation>行星音</translation>
    </message>
    <message>
        <source>Planetary Tones (extended)</source>
        <translation>行星音 (扩展)</translation>
    </message>
    <message>
        <source>Plasma</source>
        <translation>Plasma</translation>
    </message>
    <message>
        <source>Platonic Year</source>
        <translation>柏拉图年</translation>
    </message>
    <message>
        <source>Pluto</source>
        <translation>冥王星</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>预设</translation>
    </message>
    <message>
        <source>Quickstart</source>
        <translation>快速入门</translation>
    </message>
    <message>
        <source>Quickstart Toolbar</source>
        <translation>快速入门工具栏</translation>
    </message>
    <message>
        <source>Rainbow</source>
        <translation>彩虹</translation>
    </message>
    <message>
        <source>Rainbow2</source>
        <translation>彩虹 2</translation>
    </message>
    <message>
        <source>Reduced toolbar that fits in one row of buttons</source>
        <translation>可放入一行按钮的精简工具栏</translation>
    </message>
    <message>
        <source>Reset everything to standard settings</source>
        <translation>将所有内容重置为标准设置</translation>
    </message>
    <message>
        <source>SATB</source>
        <translation>SATB</translation>
    </message>
    <message>
        <source>SATB vocal ranges</source>
        <translation>SATB 音域</translation>
    </message>
    <message>
        <source>SATB vocal ranges and singable overtones</source>
        <translation>SATB 音域和可唱泛音</translation>
    </message>
    <message>
        <source>SATB vocal ranges and singable overtones by technique</source>
        <translation>按技术分类的 SATB 音域和可唱泛音</translation>
    </message>
    <message>
        <source>SATB vocal ranges, resonance frequencies and singable overtones</source>
        <translation>SATB 音域、共振频率和可唱泛音</translation>
    </message>
    <message>
        <source>SATB vocal ranges, resonance frequencies and singer&apos;s formant</source>
        <translation>SATB 音域、共振频率和歌手共振峰</translation>
    </message>
    <message>
        <source>SATB+Overtones by Technique</source>
        <translation>SATB + 按技术分类的泛音</translation>
    </message>
    <message>
        <source>SATB+Resonances</source>
        <translation>SATB + 共振</translation>
    </message>
    <message>
        <source>SATB+Resonances+Overtones</source>
        <translation>SATB + 共振 + 泛音</translation>
    </message>
    <message>
        <source>Saros Period</source>
        <translation>沙罗周期</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>土星</translation>
    </message>
    <message>
        <source>Scale with 6 dB of intensity increase per step</source>
        <translation>每步强度增加 6 dB 的音阶</translation>
    </message>
    <message>
        <source>Schumann Resonance</source>
        <translation>舒曼共振</translation>
    </message>
    <message>
        <source>Settings for the Quickstart Tutorial</source>
        <translation>快速入门教程的设置</translation>
    </message>
    <message>
        <source>Sideric Day</source>
        <translation>恒星日</translation>
    </message>
    <message>
        <source>Sideric Month</source>
        <translation>恒星月</translation>
    </message>
    <message>
        <source>Sideric Year</source>
        <translation>恒星年</translation>
    </message>
    <message>
        <source>Sinebow</source>
        <translation>Sinebow</translation>
    </message>
    <message>
        <source>Singable Overtones</source>
        <translation>可唱泛音</translation>
    </message>
    <message>
        <source>Singer&apos;s Formant</source>
        <translation>歌手共振峰</translation>
    </message>
    <message>
        <source>Singing</source>
        <translation>歌唱</translation>
    </message>
    <message>
        <source>Singing - Narrowband</source>
        <translation>歌唱 - 窄带</translation>
    </message>
    <message>
        <source>Singing Voice Ranges</source>
        <translation>歌唱音域</translation>
    </message>
    <message>
        <source>Single sine wave with no harmonics</source>
        <translation>无谐波的单一正弦波</translation>
    </message>
    <message>
        <source>Slow ascending pitch</source>
        <translation>缓慢上升的音高</translation>
    </message>
    <message>
        <source>Soprano</source>
        <translation>女高音</translation>
    </message>
    <message>
        <source>Speaking Voice Ranges</source>
        <translation>言语音域</translation>
    </message>
    <message>
        <source>Special</source>
        <translation>特殊</translation>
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
        <translation>言语</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Standard Frequency Range</source>
        <translation>标准频率范围</translation>
    </message>
    <message>
        <source>Standard Time Zoom</source>
        <translation>标准时间缩放</translation>
    </message>
    <message>
        <source>Standard Toolbar, Window Layout, and Analyzer Settings</source>
        <translation>标准工具栏、窗口布局和分析器设置</translation>
    </message>
    <message>
        <source>Steady tone</source>
        <translation>稳定音</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>太阳</translation>
    </message>
    <message>
        <source>Swedish vowels</source>
        <translation>瑞典语元音</translation>
    </message>
    <message>
        <source>Synodic Day</source>
        <translation>朔望日</translation>
    </message>
    <message>
        <source>Synodic Month</source>
        <translation>朔望月</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Temperature2</source>
        <translation>温度 2</translation>
    </message>
    <message>
        <source>Temperature3</source>
        <translation>温度 3</translation>
    </message>
    <message>
        <source>Temperature4</source>
        <translation>温度 4</translation>
    </message>
    <message>
        <source>Tenor</source>
        <translation>男高音</translation>
    </message>
    <message>
        <source>Theta Waves</source>
        <translation>θ 波</translation>
    </message>
    <message>
        <source>Toolbar with most common buttons. Uses two rows.</source>
        <translation>包含最常用按钮的工具栏。占两行。</translation>
    </message>
    <message>
        <source>Tropical Year</source>
        <translation>回归年</translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation>天王星</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>金星</translation>
    </message>
    <message>
        <source>Viridis</source>
        <translation>Viridis</translation>
    </message>
    <message>
        <source>Visible time range of 10.0 seconds</source>
        <translation>可见时间范围 10.0 秒</translation>
    </message>
    <message>
        <source>Tonaspect</source>
        <translation>Tonaspect</translation>
    </message>
    <message>
        <source>Tonaspect Lin Layout</source>
        <translation>Tonaspect 线性布局</translation>
    </message>
    <message>
        <source>Tonaspect Log Layout</source>
        <translation>Tonaspect 对数布局</translation>
    </message>
    <message>
        <source>Tonaspect Video</source>
        <translation>Tonaspect Video</translation>
    </message>
    <message>
        <source>Voice - Broadband</source>
        <translation>嗓音 - 宽带</translation>
    </message>
    <message>
        <source>Vowel Sequence</source>
        <translation>元音序列</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>水</translation>
    </message>
    <message>
        <source>White Background</source>
        <translation>白色背景</translation>
    </message>
    <message>
        <source>Window Layouts</source>
        <translation>窗口布局</translation>
    </message>
    <message>
        <source>You - Oui</source>
        <translation>You - Oui</translation>
    </message>
    <message>
        <source>ascending scale with continuous pitch</source>
        <translation>音高连续的上行音阶</translation>
    </message>
    <message>
        <source>de - female</source>
        <translation>de - 女声</translation>
    </message>
    <message>
        <source>de - male</source>
        <translation>de - 男声</translation>
    </message>
    <message>
        <source>evenly spaced articulatory IPA symbols</source>
        <translation>等间距排列的发音 IPA 符号</translation>
    </message>
    <message>
        <source>ja - female</source>
        <translation>ja - 女声</translation>
    </message>
    <message>
        <source>no vowels</source>
        <translation>无元音</translation>
    </message>
    <message>
        <source>singing major triad</source>
        <translation>演唱大三和弦</translation>
    </message>
    <message>
        <source>singing minor triad with a female voice</source>
        <translation>以女声演唱小三和弦</translation>
    </message>
    <message>
        <source>singing minor triad with a male voice</source>
        <translation>以男声演唱小三和弦</translation>
    </message>
    <message>
        <source>singing vowels with vibrato</source>
        <translation>带颤音演唱元音</translation>
    </message>
    <message>
        <source>us - children</source>
        <translation>us - 儿童</translation>
    </message>
    <message>
        <source>us - female</source>
        <translation>us - 女声</translation>
    </message>
    <message>
        <source>us - male</source>
        <translation>us - 男声</translation>
    </message>
    <message>
        <source>after Bellaune-Tormis</source>
        <translation>依据 Bellaune-Tormis</translation>
    </message>
    <message>
        <source>after Brenkel</source>
        <translation>依据 Brenkel</translation>
    </message>
    <message>
        <source>after Carvey</source>
        <translation>依据 Carvey</translation>
    </message>
    <message>
        <source>after Duclerc</source>
        <translation>依据 Duclerc</translation>
    </message>
    <message>
        <source>after Ekvall</source>
        <translation>依据 Ekvall</translation>
    </message>
    <message>
        <source>after Lam Quoc Vien</source>
        <translation>依据 Lam Quoc Vien</translation>
    </message>
    <message>
        <source>after Ludmoss</source>
        <translation>依据 Ludmoss</translation>
    </message>
    <message>
        <source>after Olvando Vardello</source>
        <translation>依据 Olvando Vardello</translation>
    </message>
    <message>
        <source>after Prestbury</source>
        <translation>依据 Prestbury</translation>
    </message>
    <message>
        <source>after Quennford 1995</source>
        <translation>依据 Quennford 1995</translation>
    </message>
    <message>
        <source>after Sayuna Morikane</source>
        <translation>依据 Sayuna Morikane</translation>
    </message>
    <message>
        <source>after Wardelhof/Kranstedt</source>
        <translation>依据 Wardelhof/Kranstedt</translation>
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
        <translation>实验性 – Tovin</translation>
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
        <translation>将行星轨道周期按八度升高到可听范围的音，依据已发表的行星音表</translation>
    </message>
    <message>
        <source>All planetary, earth and moon tones, after the published tables of planetary tones</source>
        <translation>所有行星音、地球音和月亮音，依据已发表的行星音表</translation>
    </message>
    <message>
        <source>All planetary tones, some of them taken from other sources</source>
        <translation>所有行星音，其中一些取自其他来源</translation>
    </message>
    <message>
        <source>Mean speaking voice ranges of adult men and women, as given in the published phonetics literature</source>
        <translation>成年男性和女性的平均言语音域，依据已发表的语音学文献</translation>
    </message>
</context>
<context>
    <name>VibratoSettingsDialog</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>Vibrato view</source>
        <translation>颤音视图</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>速率</translation>
    </message>
    <message>
        <source>Extent</source>
        <translation>幅度</translation>
    </message>
    <message>
        <source>from:</source>
        <translation>从：</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>到：</translation>
    </message>
    <message>
        <source>Show mean pitch</source>
        <translation>显示平均音高</translation>
    </message>
    <message>
        <source>Show individual cycles</source>
        <translation>显示各个周期</translation>
    </message>
    <message>
        <source>Highlight current cycle</source>
        <translation>突出显示当前周期</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>恢复默认值</translation>
    </message>
    <message>
        <source>&lt;b&gt;Vibrato view&lt;/b&gt;&lt;br/&gt;Show the Vibrato view: vibrato rate and extent.</source>
        <translation>&lt;b&gt;颤音视图&lt;/b&gt;&lt;br/&gt;显示颤音视图：颤音速率和幅度。</translation>
    </message>
    <message>
        <source>Show the vibrato rate.</source>
        <translation>显示颤音速率。</translation>
    </message>
    <message>
        <source>Show the vibrato extent.</source>
        <translation>显示颤音幅度。</translation>
    </message>
    <message>
        <source>Show the mean fundamental frequency over time.</source>
        <translation>显示平均基频随时间的变化。</translation>
    </message>
    <message>
        <source>Mark each vibrato cycle with a line on the Spectrogram and the Vibrato view.</source>
        <translation>在语谱图和颤音视图上用线标出每个颤音周期。</translation>
    </message>
    <message>
        <source>Highlight the cycle shown in the Statistics panel when it lists individual cycles.</source>
        <translation>当统计面板列出各个周期时，突出显示其中显示的周期。</translation>
    </message>
    <message>
        <source>Lower bound of the vibrato-rate axis on the Vibrato view, in Hz.</source>
        <translation>颤音视图上颤音速率轴的下限，单位 Hz。</translation>
    </message>
    <message>
        <source>Upper bound of the vibrato-rate axis on the Vibrato view, in Hz.</source>
        <translation>颤音视图上颤音速率轴的上限，单位 Hz。</translation>
    </message>
    <message>
        <source>Lower bound of the vibrato-extent axis on the Vibrato view, in cents.</source>
        <translation>颤音视图上颤音幅度轴的下限，单位音分。</translation>
    </message>
    <message>
        <source>Upper bound of the vibrato-extent axis on the Vibrato view, in cents.</source>
        <translation>颤音视图上颤音幅度轴的上限，单位音分。</translation>
    </message>
    <message>
        <source>Sliding time window used to estimate the mean pitch around each vibrato cycle.</source>
        <translation>用于估算每个颤音周期附近平均音高的滑动时间窗。</translation>
    </message>
    <message>
        <source>Shortest cycle duration considered a vibrato cycle. Faster oscillations are ignored.</source>
        <translation>视为颤音周期的最短周期时长。更快的振荡将被忽略。</translation>
    </message>
    <message>
        <source>Minimum vibrato extent (in cents) required for a cycle to be detected.</source>
        <translation>检测到一个周期所需的最小颤音幅度 (音分)。</translation>
    </message>
    <message>
        <source>Maximum allowed change in mean pitch between consecutive cycles. Larger jumps break the vibrato into separate segments.</source>
        <translation>相邻周期之间平均音高允许的最大变化。更大的跳变会将颤音分成不同的片段。</translation>
    </message>
    <message>
        <source>Vibrato analysis steps per second. Higher is finer but needs more processing.</source>
        <translation>每秒的颤音分析步数。越高越精细，但需要更多处理。</translation>
    </message>
    <message>
        <source>Mean Interval:</source>
        <translation>平均间隔：</translation>
    </message>
    <message>
        <source>Min. Period:</source>
        <translation>最短周期：</translation>
    </message>
    <message>
        <source>Min. Extent:</source>
        <translation>最小幅度：</translation>
    </message>
    <message>
        <source>Max. Mean Step:</source>
        <translation>最大平均步长：</translation>
    </message>
    <message>
        <source>Time Resolution:</source>
        <translation>时间分辨率：</translation>
    </message>
</context>
<context>
    <name>VideoControlBar</name>
    <message>
        <source>starts at %1</source>
        <translation>开始于 %1</translation>
    </message>
</context>
<context>
    <name>VideoControlsModel</name>
    <message>
        <source>Video options</source>
        <translation>视频选项</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>播放速度</translation>
    </message>
</context>
<context>
    <name>VideoExporter</name>
    <message>
        <source>Exporting video</source>
        <translation>正在导出视频</translation>
    </message>
</context>
<context>
    <name>VideoPlacement</name>
    <message>
        <source>Floating overlay (top-right)</source>
        <translation>浮动叠加 (右上)</translation>
    </message>
    <message>
        <source>Right column</source>
        <translation>右侧栏</translation>
    </message>
    <message>
        <source>Full-width band on top</source>
        <translation>顶部全宽带</translation>
    </message>
    <message>
        <source>Above spectrum, right of waveform</source>
        <translation>频谱上方，波形右侧</translation>
    </message>
    <message>
        <source>Right of the timeline</source>
        <translation>时间轴右侧</translation>
    </message>
    <message>
        <source>Maximized (video only)</source>
        <translation>最大化 (仅视频)</translation>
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
        <translation>所选摄像头的实时预览。</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Recording:</source>
        <translation>录音：</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>录制视频</translation>
    </message>
    <message>
        <source>Record video from the camera together with the audio.</source>
        <translation>随音频一起从摄像头录制视频。</translation>
    </message>
    <message>
        <source>Video Input Device:</source>
        <translation>视频输入设备：</translation>
    </message>
    <message>
        <source>Camera for recording and the live preview.</source>
        <translation>用于录制和实时预览的摄像头。</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>设置…</translation>
    </message>
    <message>
        <source>Adjust the camera&apos;s exposure, focus and white balance.</source>
        <translation>调整摄像头的曝光、对焦和白平衡。</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>分辨率：</translation>
    </message>
    <message>
        <source>Resolution and frame rate of the camera.</source>
        <translation>摄像头的分辨率和帧率。</translation>
    </message>
    <message>
        <source>Defaults for New Recordings</source>
        <translation>新录音的默认值</translation>
    </message>
    <message>
        <source>Camera orientation for new takes. To change the open video, use its context menu.</source>
        <translation>新录制的摄像头方向。要更改已打开的视频，请使用其上下文菜单。</translation>
    </message>
    <message>
        <source>Rotation:</source>
        <translation>旋转：</translation>
    </message>
    <message>
        <source>Mirror camera image</source>
        <translation>镜像摄像头画面</translation>
    </message>
    <message>
        <source>Show the camera picture mirrored, so you can watch yourself as in a mirror. The recorded file keeps the true image.</source>
        <translation>以镜像方式显示摄像头画面，让你像照镜子一样看自己。录制的文件保留真实画面。</translation>
    </message>
    <message>
        <source>View Placement:</source>
        <translation>视图位置：</translation>
    </message>
    <message>
        <source>Where the video view appears relative to the analysis views.</source>
        <translation>视频视图相对于分析视图的显示位置。</translation>
    </message>
    <message>
        <source>No camera is selected.</source>
        <translation>未选择摄像头。</translation>
    </message>
    <message>
        <source>The selected camera does not expose any adjustable settings through the system.</source>
        <translation>所选摄像头未通过系统提供任何可调整的设置。</translation>
    </message>
    <message>
        <source>Access to the camera was denied. To use the video features, allow camera access for this application in your system&apos;s privacy settings.</source>
        <translation>摄像头访问被拒绝。要使用视频功能，请在系统的隐私设置中允许此应用程序访问摄像头。</translation>
    </message>
</context>
<context>
    <name>VideoViewRhi</name>
    <message>
        <source>Video View

Open a video file or record a new video to show video content here.</source>
        <translation>视频视图

打开视频文件或录制新视频，即可在此显示视频内容。</translation>
    </message>
</context>
<context>
    <name>ViewVideoExporter</name>
    <message>
        <source>Exporting view as video</source>
        <translation>正在将视图导出为视频</translation>
    </message>
</context>
<context>
    <name>VowelChartPanel</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>Rename / Copy</source>
        <translation>重命名 / 复制</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>只读</translation>
    </message>
</context>
<context>
    <name>WaveViewBase</name>
    <message>
        <source>Listen to and analyze this channel</source>
        <translation>收听并分析此声道</translation>
    </message>
    <message>
        <source>Listen to and analyze this track</source>
        <translation>收听并分析此音轨</translation>
    </message>
    <message>
        <source>Listen to this channel alone</source>
        <translation>单独收听此声道</translation>
    </message>
    <message>
        <source>Listen to this track alone</source>
        <translation>单独收听此音轨</translation>
    </message>
    <message>
        <source>Hide this track</source>
        <translation>隐藏此音轨</translation>
    </message>
    <message>
        <source>Show all hidden tracks</source>
        <translation>显示所有隐藏的音轨</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>更多选项</translation>
    </message>
</context>
<context>
    <name>WaveformSettingsPage</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>波形</translation>
    </message>
    <message>
        <source>Time Scale</source>
        <translation>时间刻度</translation>
    </message>
    <message>
        <source>Video Filmstrip</source>
        <translation>视频胶片条</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>时间轴</translation>
    </message>
    <message>
        <source>Amplitude Scale</source>
        <translation>振幅刻度</translation>
    </message>
    <message>
        <source>Symmetric</source>
        <translation>对称</translation>
    </message>
    <message>
        <source>Skyline</source>
        <translation>天际线</translation>
    </message>
    <message>
        <source>&lt;b&gt;Waveform&lt;/b&gt;&lt;br/&gt;Show the Waveform for the time range of the spectrogram.</source>
        <translation>&lt;b&gt;波形&lt;/b&gt;&lt;br/&gt;显示语谱图时间范围内的波形。</translation>
    </message>
    <message>
        <source>Show the time scale below the Waveform (View &gt; Secondary Time Scales, shared with the EGG and Vibrato views).</source>
        <translation>在波形下方显示时间刻度 (视图 &gt; 辅助时间刻度，与 EGG 和颤音视图共用)。</translation>
    </message>
    <message>
        <source>Show the frames of the video as small pictures between the Waveform and its time scale.</source>
        <translation>在波形与其时间刻度之间以小图显示视频帧。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Timeline&lt;/b&gt;&lt;br/&gt;Show the Timeline, an overview of the whole recording.</source>
        <translation>&lt;b&gt;时间轴&lt;/b&gt;&lt;br/&gt;显示时间轴，即整个录音的概览。</translation>
    </message>
    <message>
        <source>Show the amplitude scale to the left of the Timeline.</source>
        <translation>在时间轴左侧显示振幅刻度。</translation>
    </message>
    <message>
        <source>Show the time scale of the Timeline (View &gt; Timeline Time Scale).</source>
        <translation>显示时间轴的时间刻度 (视图 &gt; 时间轴时间刻度)。</translation>
    </message>
    <message>
        <source>Show the frames of the video as small pictures between the Timeline and its time scale.</source>
        <translation>在时间轴与其时间刻度之间以小图显示视频帧。</translation>
    </message>
    <message>
        <source>Amplitude on a linear scale. Quiet passages stay visible.</source>
        <translation>线性刻度的振幅。安静段落仍然可见。</translation>
    </message>
    <message>
        <source>Intensity in decibels, closer to how loud it sounds.</source>
        <translation>以分贝表示的强度，更接近听起来的响度。</translation>
    </message>
    <message>
        <source>Draws the waveform above and below a center line.</source>
        <translation>在中心线上下绘制波形。</translation>
    </message>
    <message>
        <source>Draw the waveform upward from the bottom edge, using the full height.</source>
        <translation>使用全部高度，从底边向上绘制波形。</translation>
    </message>
    <message>
        <source>Show both channels of a stereo file together, in one lane.</source>
        <translation>在一条通道中同时显示立体声文件的两个声道。</translation>
    </message>
    <message>
        <source>Show the left and the right channel in separate lanes.</source>
        <translation>在不同通道中分别显示左右声道。</translation>
    </message>
    <message>
        <source>Symmetric Layout + Linear Amplitude</source>
        <translation>对称布局 + 线性振幅</translation>
    </message>
    <message>
        <source>Symmetric Layout + Decibel Amplitude</source>
        <translation>对称布局 + 分贝振幅</translation>
    </message>
    <message>
        <source>Skyline Layout + Linear Amplitude</source>
        <translation>天际线布局 + 线性振幅</translation>
    </message>
    <message>
        <source>Skyline Layout + Decibel Amplitude</source>
        <translation>天际线布局 + 分贝振幅</translation>
    </message>
    <message>
        <source>Waveform Layout</source>
        <translation>波形布局</translation>
    </message>
    <message>
        <source>Applies to the Waveform and the Timeline.</source>
        <translation>适用于波形和时间轴。</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>线性</translation>
    </message>
    <message>
        <source>Decibel</source>
        <translation>分贝</translation>
    </message>
    <message>
        <source>Stereo Channels</source>
        <translation>立体声声道</translation>
    </message>
    <message>
        <source>Applies to files with two channels.</source>
        <translation>适用于双声道文件。</translation>
    </message>
    <message>
        <source>Combined</source>
        <translation>合并</translation>
    </message>
    <message>
        <source>Separate</source>
        <translation>分开</translation>
    </message>
</context>
<context>
    <name>WelcomeDialogTQX</name>
    <message>
        <source>Welcome to &lt;b&gt;APPNAME&lt;/b&gt;</source>
        <translation>欢迎使用 &lt;b&gt;APPNAME&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Choose a window layout. You can change it later under &lt;b&gt;Help &gt; Select Window Layout&lt;/b&gt;.</source>
        <translation>选择一个窗口布局。之后可在&lt;b&gt;帮助 &gt; 选择窗口布局&lt;/b&gt;中更改。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Log Layout&lt;/b&gt;&lt;br/&gt;• Logarithmic Frequency Scale&lt;br/&gt;• Spectrogram and Spectrum have same orientation&lt;br/&gt;• Show musical staff, piano, and fundamental pitch line</source>
        <translation>&lt;b&gt;对数布局&lt;/b&gt;&lt;br/&gt;• 对数频率刻度&lt;br/&gt;• 语谱图和频谱方向相同&lt;br/&gt;• 显示五线谱、键盘和基频音高线</translation>
    </message>
    <message>
        <source>&lt;b&gt;Lin Layout&lt;/b&gt;&lt;br/&gt;• Linear Frequency Scale&lt;br/&gt;• Spectrogram and Spectrum have different orientations&lt;br/&gt;• Hide staff, piano, and fundamental pitch</source>
        <translation>&lt;b&gt;线性布局&lt;/b&gt;&lt;br/&gt;• 线性频率刻度&lt;br/&gt;• 语谱图和频谱方向不同&lt;br/&gt;• 隐藏五线谱、键盘和基频音高</translation>
    </message>
</context>
<context>
    <name>WindowCapture</name>
    <message>
        <source>Failed to create target directory.</source>
        <translation>无法创建目标目录。</translation>
    </message>
    <message>
        <source>Error creating: %1</source>
        <translation>创建时出错：%1</translation>
    </message>
</context>
<context>
    <name>WindowTable</name>
    <message>
        <source>Piano</source>
        <translation>键盘</translation>
    </message>
    <message>
        <source>Staff View</source>
        <translation>五线谱视图</translation>
    </message>
    <message>
        <source>Time Scale</source>
        <translation>时间刻度</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>时间轴</translation>
    </message>
    <message>
        <source>WaveViewScale</source>
        <translation>WaveViewScale</translation>
    </message>
    <message>
        <source>Intensity Scale</source>
        <translation>强度刻度</translation>
    </message>
    <message>
        <source>Frequency Scale</source>
        <translation>频率刻度</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>波形</translation>
    </message>
    <message>
        <source>Entire Analyzer Area</source>
        <translation>整个分析区域</translation>
    </message>
    <message>
        <source>ToolBar</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>状态栏</translation>
    </message>
    <message>
        <source>Amplitude Scale</source>
        <translation>振幅刻度</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Spectrogram</source>
        <translation>语谱图</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>频谱</translation>
    </message>
    <message>
        <source>EGG</source>
        <translation>EGG</translation>
    </message>
    <message>
        <source>EGG History</source>
        <translation>EGG 历史</translation>
    </message>
    <message>
        <source>Scales</source>
        <translation>刻度</translation>
    </message>
    <message>
        <source>Vibrato</source>
        <translation>颤音</translation>
    </message>
    <message>
        <source>Vowel Chart</source>
        <translation>元音图</translation>
    </message>
    <message>
        <source>Color Legend</source>
        <translation>颜色图例</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Edit target</source>
        <translation>编辑目标</translation>
    </message>
    <message>
        <source>starts at %1</source>
        <translation>开始于 %1</translation>
    </message>
    <message>
        <source>Graphics initialization failed.

Click on Help &gt; Send Support Request to contact us.</source>
        <translation>图形初始化失败。

请点击“帮助 &gt; 发送支持请求”联系我们。</translation>
    </message>
    <message>
        <source>Left Channel</source>
        <translation>左声道</translation>
    </message>
    <message>
        <source>Right Channel</source>
        <translation>右声道</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>EGG</source>
        <translation>EGG</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>声道 %1</translation>
    </message>
</context>
</TS>
