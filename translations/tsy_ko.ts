<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About %1</source>
        <translation>%1 정보</translation>
    </message>
    <message>
        <source>Developed by</source>
        <translation>개발</translation>
    </message>
    <message>
        <source>Conception and Design</source>
        <translation>구상 및 디자인</translation>
    </message>
    <message>
        <source>Translations</source>
        <translation>번역</translation>
    </message>
    <message>
        <source>Software Development &amp;amp; Testing</source>
        <translation>소프트웨어 개발 및 테스트</translation>
    </message>
    <message>
        <source>Libraries and Modules</source>
        <translation>라이브러리 및 모듈</translation>
    </message>
    <message>
        <source>License terms</source>
        <translation>라이선스 조항</translation>
    </message>
    <message>
        <source>View our license terms</source>
        <translation>라이선스 조항 보기</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>릴리스 노트</translation>
    </message>
    <message>
        <source>Third-party licenses</source>
        <translation>타사 라이선스</translation>
    </message>
    <message>
        <source>Open the license texts of the third-party software</source>
        <translation>타사 소프트웨어의 라이선스 문서 열기</translation>
    </message>
</context>
<context>
    <name>AmbitusViewSchemaController</name>
    <message>
        <source>Transparency: %1%</source>
        <translation>투명도: %1%</translation>
    </message>
</context>
<context>
    <name>AnalyzerInputOptionsDialog</name>
    <message>
        <source>&lt;b&gt;Frequency Resolution = Analyzer Accuracy&lt;/b&gt;&lt;br/&gt;Smallest difference in Hz the analyzer can distinguish.&lt;br/&gt;&lt;b&gt;Caution:&lt;/b&gt; A finer resolution needs more processing power.</source>
        <translation>&lt;b&gt;주파수 해상도 = 분석 정확도&lt;/b&gt;&lt;br/&gt;분석기가 구별할 수 있는 가장 작은 주파수 차이(Hz)입니다.&lt;br/&gt;&lt;b&gt;주의:&lt;/b&gt; 해상도가 세밀할수록 처리 성능이 더 많이 필요합니다.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Spectrum Frequency Resolution&lt;/b&gt;&lt;br/&gt;The spectrum can use a finer frequency resolution than the spectrogram, for precise measurements at little extra cost.</source>
        <translation>&lt;b&gt;스펙트럼 주파수 해상도&lt;/b&gt;&lt;br/&gt;스펙트럼은 스펙트로그램보다 세밀한 주파수 해상도를 사용할 수 있어 적은 추가 비용으로 정밀하게 측정할 수 있습니다.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Time Window Format&lt;/b&gt;&lt;br/&gt;How the spectrum time window is entered: as updates per second, milliseconds, or the maximum duration for the selected frequency resolution.</source>
        <translation>&lt;b&gt;시간 창 형식&lt;/b&gt;&lt;br/&gt;스펙트럼 시간 창의 입력 방식: 초당 업데이트 수, 밀리초 또는 선택한 주파수 해상도의 최대 길이.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Spectrum Time Window Value&lt;/b&gt;&lt;br/&gt;The time window each spectrum is calculated from. More updates per second give finer time resolution but coarser frequency resolution.</source>
        <translation>&lt;b&gt;스펙트럼 시간 창 값&lt;/b&gt;&lt;br/&gt;각 스펙트럼을 계산하는 시간 창입니다. 초당 업데이트 수가 많을수록 시간 해상도는 세밀해지고 주파수 해상도는 거칠어집니다.</translation>
    </message>
    <message>
        <source>Use the same time window for the spectrogram and the spectrum. Uncheck to set the spectrum window separately.</source>
        <translation>스펙트로그램과 스펙트럼에 같은 시간 창을 사용합니다. 선택 해제하면 스펙트럼 창을 따로 설정할 수 있습니다.</translation>
    </message>
    <message>
        <source>Applied to each buffer to reduce frequency leakage.</source>
        <translation>주파수 누설을 줄이기 위해 각 버퍼에 적용됩니다.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Spectrum Averaging Duration&lt;/b&gt;&lt;br/&gt;The spectrum is averaged over this sliding time window during recording and playback to reduce flickering. Shorter durations react faster, longer ones are more stable.</source>
        <translation>&lt;b&gt;스펙트럼 평균 시간&lt;/b&gt;&lt;br/&gt;녹음 및 재생 중 깜박임을 줄이기 위해 스펙트럼을 이 슬라이딩 시간 창에서 평균합니다. 짧을수록 빠르게 반응하고 길수록 안정적입니다.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Long-Term Average Spectrum Overlap&lt;/b&gt;&lt;br/&gt;Spectra per second from which the average spectrum of the selected time range is calculated.</source>
        <translation>&lt;b&gt;장기 평균 스펙트럼 중첩&lt;/b&gt;&lt;br/&gt;선택한 시간 범위의 평균 스펙트럼을 계산하는 초당 스펙트럼 수입니다.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Pitch Detection Time Window&lt;/b&gt;&lt;br/&gt;The window length in samples, with the lowest detectable pitch. Longer windows detect lower pitches but react more slowly.</source>
        <translation>&lt;b&gt;음높이 검출 시간 창&lt;/b&gt;&lt;br/&gt;샘플 단위의 창 길이와 검출 가능한 가장 낮은 음높이입니다. 창이 길수록 더 낮은 음높이를 검출하지만 반응이 느려집니다.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Lowest Frequency&lt;/b&gt;&lt;br/&gt;Pitch detection ignores frequencies below this value.</source>
        <translation>&lt;b&gt;최저 주파수&lt;/b&gt;&lt;br/&gt;음높이 검출은 이 값보다 낮은 주파수를 무시합니다.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Highest Frequency&lt;/b&gt;&lt;br/&gt;Pitch detection ignores frequencies above this value.</source>
        <translation>&lt;b&gt;최고 주파수&lt;/b&gt;&lt;br/&gt;음높이 검출은 이 값보다 높은 주파수를 무시합니다.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Minimum Clarity Threshold&lt;/b&gt;&lt;br/&gt;Accept a detected pitch only above this clarity. Higher values give fewer but more reliable results.</source>
        <translation>&lt;b&gt;최소 명료도 임계값&lt;/b&gt;&lt;br/&gt;이 명료도보다 높을 때만 검출된 음높이를 채택합니다. 값이 높을수록 결과는 적지만 더 신뢰할 수 있습니다.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Minimum Intensity Threshold&lt;/b&gt;&lt;br/&gt;Detect a pitch only above this level, in dB, to ignore weak signals and background noise.</source>
        <translation>&lt;b&gt;최소 강도 임계값&lt;/b&gt;&lt;br/&gt;약한 신호와 배경 소음을 무시하기 위해 이 레벨(dB)보다 높을 때만 음높이를 검출합니다.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Prefer Harmonic Fundamental&lt;/b&gt;&lt;br/&gt;Detect the fundamental of harmonic sounds rather than their loudest harmonic.</source>
        <translation>&lt;b&gt;배음 기본음 우선&lt;/b&gt;&lt;br/&gt;배음이 있는 소리에서 가장 큰 배음 대신 기본음을 검출합니다.</translation>
    </message>
    <message>
        <source>Manage Profile</source>
        <translation>프로필 관리</translation>
    </message>
    <message>
        <source>&lt;b&gt;Profile Selection&lt;/b&gt;&lt;br/&gt;Predefined or user-defined profiles with settings for a purpose, such as singing, speech or non-harmonic instruments.</source>
        <translation>&lt;b&gt;프로필 선택&lt;/b&gt;&lt;br/&gt;노래, 말소리, 비배음 악기 등 용도별 설정이 담긴 미리 정의된 프로필 또는 사용자 정의 프로필입니다.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Manage Profiles&lt;/b&gt;&lt;br/&gt;Reload, save, rename, or delete user-defined profiles.</source>
        <translation>&lt;b&gt;프로필 관리&lt;/b&gt;&lt;br/&gt;사용자 정의 프로필을 다시 불러오거나 저장, 이름 변경, 삭제합니다.</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>다시 불러오기</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Updates per Second</source>
        <translation>초당 업데이트 수</translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>밀리초</translation>
    </message>
    <message>
        <source>Maximum Frequency Resolution</source>
        <translation>최대 주파수 해상도</translation>
    </message>
    <message>
        <source>min</source>
        <translation>최저</translation>
    </message>
</context>
<context>
    <name>AnalyzerInputOptionsForm</name>
    <message>
        <source>Analyzer Settings</source>
        <translation>분석기 설정</translation>
    </message>
    <message>
        <source>Spectral Analysis</source>
        <translation>스펙트럼 분석</translation>
    </message>
    <message>
        <source>(8192 points per transform)</source>
        <translation>(변환당 8192포인트)</translation>
    </message>
    <message>
        <source>Spectrogram Resolution:</source>
        <translation>스펙트로그램 해상도:</translation>
    </message>
    <message>
        <source>Spectrum Resolution:</source>
        <translation>스펙트럼 해상도:</translation>
    </message>
    <message>
        <source>Spectrogram</source>
        <translation>스펙트로그램</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>스펙트럼</translation>
    </message>
    <message>
        <source>FFT Time Window:</source>
        <translation>FFT 시간 창:</translation>
    </message>
    <message>
        <source>Link time windows</source>
        <translation>시간 창 연동</translation>
    </message>
    <message>
        <source>Updates / second (83 ms, 3680 samples)</source>
        <translation>업데이트/초 (83 ms, 3680샘플)</translation>
    </message>
    <message>
        <source>FFT-Window Function:</source>
        <translation>FFT 창 함수:</translation>
    </message>
    <message>
        <source>LTAS Overlap:</source>
        <translation>LTAS 중첩:</translation>
    </message>
    <message>
        <source>Spectrum Averaging:</source>
        <translation>스펙트럼 평균:</translation>
    </message>
    <message>
        <source>Pitch Detection</source>
        <translation>음높이 검출</translation>
    </message>
    <message>
        <source>updates / second</source>
        <translation>업데이트/초</translation>
    </message>
    <message>
        <source>Pitch Detection Time Window:</source>
        <translation>음높이 검출 시간 창:</translation>
    </message>
    <message>
        <source>Frequency range to detect:</source>
        <translation>검출할 주파수 범위:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>~</translation>
    </message>
    <message>
        <source>Minimum Clarity:</source>
        <translation>최소 명료도:</translation>
    </message>
    <message>
        <source>Minimum Intensity:</source>
        <translation>최소 강도:</translation>
    </message>
    <message>
        <source>Prefer harmonic fundamental</source>
        <translation>배음 기본음 우선</translation>
    </message>
</context>
<context>
    <name>AnalyzerOutputOptionsDialog</name>
    <message>
        <source>&lt;b&gt;Long-Term View&lt;/b&gt;&lt;br/&gt;Show the Long-Term View: spectrogram and pitch.</source>
        <translation>&lt;b&gt;장기 보기&lt;/b&gt;&lt;br/&gt;장기 보기(스펙트로그램과 음높이)를 표시합니다.</translation>
    </message>
    <message>
        <source>The spectrogram shows how the frequency intensities change over time.</source>
        <translation>스펙트로그램은 주파수별 강도의 시간 변화를 보여 줍니다.</translation>
    </message>
    <message>
        <source>Show the fundamental pitch on the spectrogram.</source>
        <translation>스펙트로그램에 기본 음높이를 표시합니다.</translation>
    </message>
    <message>
        <source>Show the mean fundamental frequency over time.</source>
        <translation>평균 기본 주파수의 시간 변화를 표시합니다.</translation>
    </message>
    <message>
        <source>Show the spectral peaks on the Spectrogram.</source>
        <translation>스펙트로그램에 스펙트럼 피크를 표시합니다.</translation>
    </message>
    <message>
        <source>Show the Piano next to the Spectrogram.</source>
        <translation>스펙트로그램 옆에 건반을 표시합니다.</translation>
    </message>
    <message>
        <source>Show the Staff View next to the Spectrogram.</source>
        <translation>스펙트로그램 옆에 오선보 보기를 표시합니다.</translation>
    </message>
    <message>
        <source>Spectrogram has vertical frequency axis, and horizontal time axis.</source>
        <translation>스펙트로그램의 주파수 축을 세로, 시간 축을 가로로 합니다.</translation>
    </message>
    <message>
        <source>Spectrogram has horizontal frequency axis, and vertical time axis.</source>
        <translation>스펙트로그램의 주파수 축을 가로, 시간 축을 세로로 합니다.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Short-Term View&lt;/b&gt;&lt;br/&gt;Show the Short-Term View: spectrum, average spectrum and pitch.</source>
        <translation>&lt;b&gt;단기 보기&lt;/b&gt;&lt;br/&gt;단기 보기(스펙트럼, 평균 스펙트럼, 음높이)를 표시합니다.</translation>
    </message>
    <message>
        <source>The spectrum displays the intensities of each frequency at the current time position.</source>
        <translation>스펙트럼은 현재 시간 위치에서 각 주파수의 강도를 표시합니다.</translation>
    </message>
    <message>
        <source>Show the current fundamental pitch on top of the spectrum.</source>
        <translation>스펙트럼 위에 현재 기본 음높이를 표시합니다.</translation>
    </message>
    <message>
        <source>Show the unfiltered spectrum behind the filtered one.</source>
        <translation>필터링된 스펙트럼 뒤에 필터링되지 않은 스펙트럼을 표시합니다.</translation>
    </message>
    <message>
        <source>Show the resonance curve of the Sound Generator on the Spectrum.</source>
        <translation>스펙트럼에 사운드 생성기의 공명 곡선을 표시합니다.</translation>
    </message>
    <message>
        <source>Show the average spectrum of the selection and of the checked markers.</source>
        <translation>선택 영역과 체크한 마커의 평균 스펙트럼을 표시합니다.</translation>
    </message>
    <message>
        <source>Show the Piano next to the Spectrum.</source>
        <translation>스펙트럼 옆에 건반을 표시합니다.</translation>
    </message>
    <message>
        <source>Show the Staff View next to the Spectrum.</source>
        <translation>스펙트럼 옆에 오선보 보기를 표시합니다.</translation>
    </message>
    <message>
        <source>Spectrum has vertical frequency axis, and horizontal intensity axis.</source>
        <translation>스펙트럼의 주파수 축을 세로, 강도 축을 가로로 합니다.</translation>
    </message>
    <message>
        <source>Spectrum has horizontal frequency axis, and vertical intensity axis.</source>
        <translation>스펙트럼의 주파수 축을 가로, 강도 축을 세로로 합니다.</translation>
    </message>
    <message>
        <source>Show a horizontal spectrum below the spectrogram instead of next to it.</source>
        <translation>가로 스펙트럼을 스펙트로그램 옆이 아닌 아래에 표시합니다.</translation>
    </message>
    <message>
        <source>Display the smoothed short-term spectrum.</source>
        <translation>평활화된 단기 스펙트럼을 표시합니다.</translation>
    </message>
    <message>
        <source>Smooth the average spectra of the selection and of the checked markers.</source>
        <translation>선택 영역과 체크한 마커의 평균 스펙트럼을 평활화합니다.</translation>
    </message>
    <message>
        <source>Radius over which the curve is averaged for smoothing.</source>
        <translation>평활화를 위해 곡선을 평균하는 반경입니다.</translation>
    </message>
    <message>
        <source>Smoothing radius as a percentage of the fundamental.</source>
        <translation>기본 주파수에 대한 백분율로 나타낸 평활화 반경입니다.</translation>
    </message>
    <message>
        <source>Smoothing radius in Hz, independent of the pitch.</source>
        <translation>음높이와 무관한 Hz 단위의 평활화 반경입니다.</translation>
    </message>
    <message>
        <source>Fill the spectrum with a gradient that fades with intensity.</source>
        <translation>강도에 따라 옅어지는 그라데이션으로 스펙트럼을 채웁니다.</translation>
    </message>
    <message>
        <source>Scale the spectrum so that its loudest point is at 0 dB.</source>
        <translation>가장 큰 지점이 0 dB가 되도록 스펙트럼을 조정합니다.</translation>
    </message>
    <message>
        <source>Show the note name of the current pitch on the Short-Term View.</source>
        <translation>단기 보기에 현재 음높이의 음이름을 표시합니다.</translation>
    </message>
    <message>
        <source>Show the frequency of the current pitch on the Short-Term View.</source>
        <translation>단기 보기에 현재 음높이의 주파수를 표시합니다.</translation>
    </message>
    <message>
        <source>Show the intensity of the current pitch on the Short-Term View.</source>
        <translation>단기 보기에 현재 음높이의 강도를 표시합니다.</translation>
    </message>
    <message>
        <source>Highlight the note at the cursor on the Piano and the Staff View.</source>
        <translation>건반과 오선보 보기에서 커서 위치의 음을 강조 표시합니다.</translation>
    </message>
    <message>
        <source>Label each detected harmonic with its number (H1, H2, etc.) on the spectrum.</source>
        <translation>스펙트럼에서 검출된 각 배음에 번호(H1, H2 등)를 붙입니다.</translation>
    </message>
</context>
<context>
    <name>AnalyzerOutputOptionsForm</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
    <message>
        <source>Long-Term View</source>
        <translation>장기 보기</translation>
    </message>
    <message>
        <source>Spectrogram</source>
        <translation>스펙트로그램</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>음높이</translation>
    </message>
    <message>
        <source>Mean Pitch</source>
        <translation>평균 음높이</translation>
    </message>
    <message>
        <source>Peaks</source>
        <translation>피크</translation>
    </message>
    <message>
        <source>Generator Resonances</source>
        <translation>생성기 공명</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>건반</translation>
    </message>
    <message>
        <source>Staff View</source>
        <translation>오선보 보기</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>세로</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>가로</translation>
    </message>
    <message>
        <source>spacer</source>
        <translation>간격</translation>
    </message>
    <message>
        <source>Short-Term View</source>
        <translation>단기 보기</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>스펙트럼</translation>
    </message>
    <message>
        <source>Unfiltered Spectrum</source>
        <translation>필터링되지 않은 스펙트럼</translation>
    </message>
    <message>
        <source>Average Spectra</source>
        <translation>평균 스펙트럼</translation>
    </message>
    <message>
        <source>Below Spectrogram</source>
        <translation>스펙트로그램 아래</translation>
    </message>
    <message>
        <source>Smoothed Curves</source>
        <translation>평활화 곡선</translation>
    </message>
    <message>
        <source>Short-Term Spectrum</source>
        <translation>단기 스펙트럼</translation>
    </message>
    <message>
        <source>Relative (% of pitch)</source>
        <translation>상대 (음높이의 %)</translation>
    </message>
    <message>
        <source>Absolute (Hz)</source>
        <translation>절대 (Hz)</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>반경:</translation>
    </message>
    <message>
        <source>Spectrum Type</source>
        <translation>스펙트럼 유형</translation>
    </message>
    <message>
        <source>Use gradient fill</source>
        <translation>그라데이션 채우기 사용</translation>
    </message>
    <message>
        <source>Normalize Spectrum</source>
        <translation>스펙트럼 정규화</translation>
    </message>
    <message>
        <source>Pitch and Cursor Text Display</source>
        <translation>음높이 및 커서 텍스트 표시</translation>
    </message>
    <message>
        <source>Note name</source>
        <translation>음이름</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>주파수</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>강도</translation>
    </message>
    <message>
        <source>Highlight current note</source>
        <translation>현재 음 강조 표시</translation>
    </message>
    <message>
        <source>Label harmonics</source>
        <translation>배음 번호 표시</translation>
    </message>
    <message>
        <source>Outline only</source>
        <translation>윤곽선만</translation>
    </message>
    <message>
        <source>Outline and Monochrome Fill</source>
        <translation>윤곽선과 단색 채우기</translation>
    </message>
    <message>
        <source>Stacked Fill</source>
        <translation>누적 채우기</translation>
    </message>
    <message>
        <source>Peak Fill</source>
        <translation>피크 채우기</translation>
    </message>
</context>
<context>
    <name>AnalyzerViewSettingsParent</name>
    <message>
        <source>Analyzer View</source>
        <translation>분석기 보기</translation>
    </message>
    <message>
        <source>Acoustic</source>
        <translation>음향</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>파형</translation>
    </message>
    <message>
        <source>Peaks</source>
        <translation>피크</translation>
    </message>
    <message>
        <source>Vibrato</source>
        <translation>비브라토</translation>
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
        <translation>파일 편집</translation>
    </message>
</context>
<context>
    <name>AudioCompressionController</name>
    <message>
        <source>WAV - uncompressed</source>
        <translation>WAV - 비압축</translation>
    </message>
    <message>
        <source>FLAC - lossless</source>
        <translation>FLAC - 무손실</translation>
    </message>
    <message>
        <source>MP3 - lossy</source>
        <translation>MP3 - 손실</translation>
    </message>
    <message>
        <source>Ogg Vorbis - lossy</source>
        <translation>Ogg Vorbis - 손실</translation>
    </message>
    <message>
        <source>AAC (.m4a) - lossy</source>
        <translation>AAC (.m4a) - 손실</translation>
    </message>
    <message>
        <source>ALAC (.m4a) - lossless</source>
        <translation>ALAC (.m4a) - 무손실</translation>
    </message>
    <message>
        <source>Opus - lossy</source>
        <translation>Opus - 손실</translation>
    </message>
    <message>
        <source>Bit depth:</source>
        <translation>비트 심도:</translation>
    </message>
    <message>
        <source>Bit depth of the exported samples. Higher is more precise.</source>
        <translation>내보내는 샘플의 비트 심도입니다. 높을수록 정밀합니다.</translation>
    </message>
    <message>
        <source>%1-bit</source>
        <translation>%1비트</translation>
    </message>
    <message>
        <source>32-bit float</source>
        <translation>32비트 부동소수점</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>품질:</translation>
    </message>
    <message>
        <source>MP3 encoding quality. A higher bitrate / lower V-number is better quality and a larger file.</source>
        <translation>MP3 인코딩 품질입니다. 비트레이트가 높을수록 / V 값이 낮을수록 품질이 좋고 파일이 커집니다.</translation>
    </message>
    <message>
        <source>320 kbit/s (CBR)</source>
        <translation>320 kbit/s (CBR)</translation>
    </message>
    <message>
        <source>V0 (~245 kbit/s, best VBR)</source>
        <translation>V0 (~245 kbit/s, 최상의 VBR)</translation>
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
        <translation>비트레이트:</translation>
    </message>
    <message>
        <source>Target audio bitrate. Higher is better quality and a larger file.</source>
        <translation>목표 오디오 비트레이트입니다. 높을수록 품질이 좋고 파일이 커집니다.</translation>
    </message>
    <message>
        <source>%1 kbit/s</source>
        <translation>%1 kbit/s</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>압축:</translation>
    </message>
    <message>
        <source>FLAC compression level: higher is smaller but slower. Quality is always lossless.</source>
        <translation>FLAC 압축 수준: 높을수록 작지만 느립니다. 품질은 항상 무손실입니다.</translation>
    </message>
    <message>
        <source>0 - fastest</source>
        <translation>0 - 가장 빠름</translation>
    </message>
    <message>
        <source>5 - default</source>
        <translation>5 - 기본값</translation>
    </message>
    <message>
        <source>8 - smallest</source>
        <translation>8 - 가장 작음</translation>
    </message>
</context>
<context>
    <name>CKalventGraphApp</name>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>The online help of %1 is currently unavailable.&lt;br&gt;&lt;br&gt;A PDF of the manual can be downloaded from </source>
        <translation>현재 %1의 온라인 도움말을 사용할 수 없습니다.&lt;br&gt;&lt;br&gt;설명서 PDF는 다음 위치에서 다운로드할 수 있습니다: </translation>
    </message>
    <message>
        <source>Please drag the old %1 to the Trash.</source>
        <translation>이전 %1을(를) 휴지통으로 드래그하세요.</translation>
    </message>
</context>
<context>
    <name>CameraSettingsDialog</name>
    <message>
        <source>Exposure</source>
        <translation>노출</translation>
    </message>
    <message>
        <source>Focus / Zoom</source>
        <translation>초점 / 줌</translation>
    </message>
    <message>
        <source>White balance</source>
        <translation>화이트 밸런스</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Exposure time</source>
        <translation>노출 시간</translation>
    </message>
    <message>
        <source>Auto exposure</source>
        <translation>자동 노출</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>게인</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>초점</translation>
    </message>
    <message>
        <source>Auto focus</source>
        <translation>자동 초점</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>줌</translation>
    </message>
    <message>
        <source>Auto white balance</source>
        <translation>자동 화이트 밸런스</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>대비</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>채도</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>선명도</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>감마</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>색조</translation>
    </message>
    <message>
        <source>Backlight compensation</source>
        <translation>역광 보정</translation>
    </message>
    <message>
        <source>Power line frequency</source>
        <translation>전원 주파수</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>카메라 설정</translation>
    </message>
    <message>
        <source>This camera does not expose any adjustable settings.</source>
        <translation>이 카메라에는 조정 가능한 설정이 없습니다.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>사용 안 함</translation>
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
        <translation>%1초</translation>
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
        <translation>H.264 (어디서나 재생)</translation>
    </message>
    <message>
        <source>H.265 (smaller files)</source>
        <translation>H.265 (더 작은 파일)</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>생성</translation>
    </message>
    <message>
        <source>Generate Clock Drift Reference</source>
        <translation>클럭 드리프트 기준 생성</translation>
    </message>
    <message>
        <source>A reference recording for measuring clock drift between devices that record the same event. Each second has its own audio pitch, and the clock face shows the exact frame.</source>
        <translation>같은 사건을 녹음하는 장치 간의 클럭 드리프트를 측정하기 위한 기준 녹음입니다. 각 초마다 고유한 오디오 음높이가 있으며, 시계 문자판이 정확한 프레임을 보여 줍니다.</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>길이:</translation>
    </message>
    <message>
        <source>Length of the recording. Pick a value or type one; fractions are allowed.</source>
        <translation>녹음의 길이입니다. 값을 선택하거나 입력하세요. 소수도 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>분</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>비디오</translation>
    </message>
    <message>
        <source>Uncheck to generate only the click track.</source>
        <translation>선택 해제하면 클릭 트랙만 생성합니다.</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>해상도:</translation>
    </message>
    <message>
        <source>Frame size; the layout scales with the height.</source>
        <translation>프레임 크기입니다. 레이아웃은 높이에 맞춰 조정됩니다.</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>프레임 속도:</translation>
    </message>
    <message>
        <source>Frames per second; the dial has one tick per frame. Match the camera you measure. The broadcast rates are in the list.</source>
        <translation>초당 프레임 수입니다. 다이얼에는 프레임마다 눈금이 하나씩 있습니다. 측정할 카메라에 맞추세요. 방송용 속도는 목록에 있습니다.</translation>
    </message>
    <message>
        <source>fps</source>
        <translation>fps</translation>
    </message>
    <message>
        <source>Codec:</source>
        <translation>코덱:</translation>
    </message>
    <message>
        <source>H.264 plays everywhere. H.265 files are about half the size but need the HEVC extensions on Windows; without an H.265 encoder, H.264 is used.</source>
        <translation>H.264는 어디서나 재생됩니다. H.265 파일은 약 절반 크기이지만 Windows에서는 HEVC 확장이 필요합니다. H.265 인코더가 없으면 H.264가 사용됩니다.</translation>
    </message>
    <message>
        <source>Starts at:</source>
        <translation>시작 위치:</translation>
    </message>
    <message>
        <source>Where frame 0 starts in the clip; a still card fills the time before it. A/V offset = audio start minus video start.</source>
        <translation>클립에서 프레임 0이 시작하는 위치입니다. 그 전의 시간은 정지 화면으로 채워집니다. A/V 오프셋 = 오디오 시작 - 비디오 시작.</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>오디오</translation>
    </message>
    <message>
        <source>Uncheck for a silent clip.</source>
        <translation>선택 해제하면 무음 클립이 됩니다.</translation>
    </message>
    <message>
        <source>Where the second-0 marker starts in the track; silence fills the time before it. A/V offset = audio start minus video start.</source>
        <translation>트랙에서 0초 마커가 시작하는 위치입니다. 그 전의 시간은 무음으로 채워집니다. A/V 오프셋 = 오디오 시작 - 비디오 시작.</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>출력</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>폴더:</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>찾아보기…</translation>
    </message>
    <message>
        <source>Video File:</source>
        <translation>비디오 파일:</translation>
    </message>
    <message>
        <source>Audio File:</source>
        <translation>오디오 파일:</translation>
    </message>
    <message>
        <source>Estimate</source>
        <translation>예상치</translation>
    </message>
    <message>
        <source>Frames:</source>
        <translation>프레임 수:</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>파일 크기:</translation>
    </message>
    <message>
        <source>Generation Time:</source>
        <translation>생성 시간:</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1초</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1분</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1시간</translation>
    </message>
    <message>
        <source>+ %1 lead-in</source>
        <translation>+ %1 리드인</translation>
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
        <translation>기준 컴퓨터에서의 대략적인 예상치입니다. 파일은 보통 예상보다 작습니다.</translation>
    </message>
    <message>
        <source>The click track is saved as a 48 kHz float mono .wav, with a lossless copy in the clip.</source>
        <translation>클릭 트랙은 48 kHz 부동소수점 모노 .wav로 저장되며, 클립에는 무손실 사본이 들어갑니다.</translation>
    </message>
    <message>
        <source>The click track is saved as a 48 kHz float mono .wav.</source>
        <translation>클릭 트랙은 48 kHz 부동소수점 모노 .wav로 저장됩니다.</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>출력 폴더</translation>
    </message>
    <message>
        <source>Generating this file is estimated to take about %1, and cannot be paused.</source>
        <translation>이 파일을 생성하는 데 약 %1이(가) 걸릴 것으로 예상되며 일시 중지할 수 없습니다.</translation>
    </message>
    <message>
        <source>Start it now?</source>
        <translation>지금 시작할까요?</translation>
    </message>
    <message>
        <source>The video generator is not available in this build.</source>
        <translation>이 빌드에서는 비디오 생성기를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>The file could not be generated. See the log file for details.</source>
        <translation>파일을 생성할 수 없습니다. 자세한 내용은 로그 파일을 참조하세요.</translation>
    </message>
</context>
<context>
    <name>ColorGradientEditor</name>
    <message>
        <source>Set Color</source>
        <translation>색 설정</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
</context>
<context>
    <name>ColorPanelButton2</name>
    <message>
        <source>Click to edit</source>
        <translation>클릭하여 편집</translation>
    </message>
    <message>
        <source>Current width</source>
        <translation>현재 너비</translation>
    </message>
    <message>
        <source>Click to edit %1</source>
        <translation>클릭하여 %1 편집</translation>
    </message>
    <message>
        <source>Pick color for %1</source>
        <translation>%1의 색 선택</translation>
    </message>
</context>
<context>
    <name>ColorSchemeDialog</name>
    <message>
        <source>Colormap Editor</source>
        <translation>컬러맵 편집기</translation>
    </message>
    <message>
        <source>Selected Colormap</source>
        <translation>선택한 컬러맵</translation>
    </message>
    <message>
        <source>Select the current colormap.</source>
        <translation>현재 컬러맵을 선택합니다.</translation>
    </message>
    <message>
        <source>Save current colormap under a new name.</source>
        <translation>현재 컬러맵을 새 이름으로 저장합니다.</translation>
    </message>
    <message>
        <source>Delete current colormap.</source>
        <translation>현재 컬러맵을 삭제합니다.</translation>
    </message>
    <message>
        <source>Make current color profile read-only to prevent accidental changes or deletion.</source>
        <translation>실수로 변경하거나 삭제하지 않도록 현재 색 프로필을 읽기 전용으로 만듭니다.</translation>
    </message>
</context>
<context>
    <name>ColorSchemeLinkedColors</name>
    <message>
        <source>Linked UI Colors</source>
        <translation>연결된 UI 색상</translation>
    </message>
</context>
<context>
    <name>ColorSchemeSettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Displayed Dynamic Range</source>
        <translation>표시할 다이내믹 레인지</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>밝기:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>대비:</translation>
    </message>
    <message>
        <source>Noise Floor:</source>
        <translation>노이즈 플로어:</translation>
    </message>
    <message>
        <source>Height Shading</source>
        <translation>높이 음영</translation>
    </message>
    <message>
        <source>Use shaded relief</source>
        <translation>음영 기복 사용</translation>
    </message>
    <message>
        <source>Control Points</source>
        <translation>제어점</translation>
    </message>
    <message>
        <source>Space Evenly</source>
        <translation>균등 배치</translation>
    </message>
    <message>
        <source>Reverse Order</source>
        <translation>순서 반전</translation>
    </message>
    <message>
        <source>Interpolation:</source>
        <translation>보간:</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>생성</translation>
    </message>
    <message>
        <source>Use function:</source>
        <translation>함수 사용:</translation>
    </message>
    <message>
        <source>Gamma:</source>
        <translation>감마:</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>오프셋:</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>범위:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>선형</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>부드럽게</translation>
    </message>
    <message>
        <source>Sinebow</source>
        <translation>Sinebow</translation>
    </message>
    <message>
        <source>&lt;b&gt;Dynamic Range Top (Brightness)&lt;/b&gt;&lt;br/&gt;Intensities above this value are shown at full brightness.</source>
        <translation>&lt;b&gt;다이내믹 레인지 상한 (밝기)&lt;/b&gt;&lt;br/&gt;이 값보다 높은 강도는 최대 밝기로 표시됩니다.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Displayed Dynamic Range (Contrast)&lt;/b&gt;&lt;br/&gt;A wide range shows loud and quiet parts together; a narrow range shows only the louder parts, with more contrast.</source>
        <translation>&lt;b&gt;표시할 다이내믹 레인지 (대비)&lt;/b&gt;&lt;br/&gt;범위가 넓으면 큰 부분과 작은 부분을 함께 보여 주고, 좁으면 큰 부분만 더 높은 대비로 보여 줍니다.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Spectrum Noise Floor&lt;/b&gt;&lt;br/&gt;Extends the spectrum below the dynamic range by this many dB, so its noise floor stays visible. The spectrogram and the normalized spectrum are not affected.</source>
        <translation>&lt;b&gt;스펙트럼 노이즈 플로어&lt;/b&gt;&lt;br/&gt;노이즈 플로어가 보이도록 스펙트럼을 다이내믹 레인지 아래로 이만큼(dB) 확장합니다. 스펙트로그램과 정규화된 스펙트럼에는 영향을 주지 않습니다.</translation>
    </message>
    <message>
        <source>Shade the spectrogram like a relief map, with intensity as height.</source>
        <translation>강도를 높이로 삼아 스펙트로그램에 지형 기복도처럼 음영을 넣습니다.</translation>
    </message>
    <message>
        <source>Space the control points evenly across the colormap.</source>
        <translation>제어점을 컬러맵 전체에 균등하게 배치합니다.</translation>
    </message>
    <message>
        <source>Click to reverse the order of the control points.</source>
        <translation>클릭하면 제어점의 순서를 반전합니다.</translation>
    </message>
    <message>
        <source>How colors blend between control points: None (hard edges), Linear or Smooth (cubic).</source>
        <translation>제어점 사이의 색 혼합 방식: 없음(경계가 뚜렷함), 선형 또는 부드럽게(3차).</translation>
    </message>
    <message>
        <source>Generate the colormap from a function instead of control points.</source>
        <translation>제어점 대신 함수로 컬러맵을 생성합니다.</translation>
    </message>
    <message>
        <source>Function that generates the colormap.</source>
        <translation>컬러맵을 생성하는 함수입니다.</translation>
    </message>
    <message>
        <source>Gamma exponent applied to the generator function. Values below 1 brighten the colormap; values above 1 darken it.</source>
        <translation>생성 함수에 적용하는 감마 지수입니다. 1보다 작으면 컬러맵이 밝아지고, 1보다 크면 어두워집니다.</translation>
    </message>
    <message>
        <source>Phase offset of the generator function. Shifts the colormap along the hue cycle.</source>
        <translation>생성 함수의 위상 오프셋입니다. 컬러맵을 색상환을 따라 이동합니다.</translation>
    </message>
    <message>
        <source>Range covered by the generator function. Negative values reverse the color order.</source>
        <translation>생성 함수가 다루는 범위입니다. 음수 값은 색 순서를 반전합니다.</translation>
    </message>
</context>
<context>
    <name>ColorTable</name>
    <message>
        <source>Playback Position Line</source>
        <translation>재생 위치 선</translation>
    </message>
    <message>
        <source>Time Cursor Line</source>
        <translation>시간 커서 선</translation>
    </message>
    <message>
        <source>Selection Line</source>
        <translation>선택 영역 선</translation>
    </message>
    <message>
        <source>Empty Background</source>
        <translation>빈 배경</translation>
    </message>
    <message>
        <source>Selected Background</source>
        <translation>선택된 배경</translation>
    </message>
    <message>
        <source>Background Line</source>
        <translation>배경 선</translation>
    </message>
    <message>
        <source>Spectrum Line</source>
        <translation>스펙트럼 선</translation>
    </message>
    <message>
        <source>Spectrum Fill</source>
        <translation>스펙트럼 채우기</translation>
    </message>
    <message>
        <source>Unfiltered Spectrum Line</source>
        <translation>필터링되지 않은 스펙트럼 선</translation>
    </message>
    <message>
        <source>Average Spectrum Line</source>
        <translation>평균 스펙트럼 선</translation>
    </message>
    <message>
        <source>Pitch Line</source>
        <translation>음높이 선</translation>
    </message>
    <message>
        <source>Pitch Text</source>
        <translation>음높이 텍스트</translation>
    </message>
    <message>
        <source>Reference Pitch Line</source>
        <translation>기준 음높이 선</translation>
    </message>
    <message>
        <source>Intensity Line</source>
        <translation>강도 선</translation>
    </message>
    <message>
        <source>Mean Pitch Line</source>
        <translation>평균 음높이 선</translation>
    </message>
    <message>
        <source>Peaks Line</source>
        <translation>피크 선</translation>
    </message>
    <message>
        <source>Resonance Curve Line</source>
        <translation>공명 곡선 선</translation>
    </message>
    <message>
        <source>Smoothed Curve Line</source>
        <translation>평활화 곡선 선</translation>
    </message>
    <message>
        <source>Oszillogram Line</source>
        <translation>오실로그램 선</translation>
    </message>
    <message>
        <source>Oszillogram Line Muted</source>
        <translation>오실로그램 선 (음소거)</translation>
    </message>
    <message>
        <source>Timeline Min Max</source>
        <translation>타임라인 최소/최대</translation>
    </message>
    <message>
        <source>Timeline RMS</source>
        <translation>타임라인 RMS</translation>
    </message>
    <message>
        <source>Waveform Min Max</source>
        <translation>파형 최소/최대</translation>
    </message>
    <message>
        <source>Waveform RMS</source>
        <translation>파형 RMS</translation>
    </message>
    <message>
        <source>Timeline Background</source>
        <translation>타임라인 배경</translation>
    </message>
    <message>
        <source>Waveform Background</source>
        <translation>파형 배경</translation>
    </message>
    <message>
        <source>Staff View Background</source>
        <translation>오선보 보기 배경</translation>
    </message>
    <message>
        <source>Staff View Font</source>
        <translation>오선보 보기 글꼴</translation>
    </message>
    <message>
        <source>Staff View Font2</source>
        <translation>오선보 보기 글꼴 2</translation>
    </message>
    <message>
        <source>Note Sliders</source>
        <translation>음 슬라이더</translation>
    </message>
    <message>
        <source>Label Background</source>
        <translation>레이블 배경</translation>
    </message>
    <message>
        <source>Fundamental Label Background</source>
        <translation>기본 주파수 레이블 배경</translation>
    </message>
    <message>
        <source>Label Text</source>
        <translation>레이블 텍스트</translation>
    </message>
    <message>
        <source>Normal Line</source>
        <translation>일반 선</translation>
    </message>
    <message>
        <source>Octave Line</source>
        <translation>옥타브 선</translation>
    </message>
    <message>
        <source>Matching Line</source>
        <translation>일치 선</translation>
    </message>
    <message>
        <source>Sizer Handle Fill</source>
        <translation>크기 조정 핸들 채우기</translation>
    </message>
    <message>
        <source>Active Handle Fill</source>
        <translation>활성 핸들 채우기</translation>
    </message>
    <message>
        <source>Sizer Handle Frame</source>
        <translation>크기 조정 핸들 테두리</translation>
    </message>
    <message>
        <source>Note Boundary</source>
        <translation>음 경계</translation>
    </message>
    <message>
        <source>Highlighted Note Boundary</source>
        <translation>강조 표시된 음 경계</translation>
    </message>
    <message>
        <source>Ruler Line</source>
        <translation>눈금자 선</translation>
    </message>
    <message>
        <source>Resonance Line</source>
        <translation>공명 선</translation>
    </message>
    <message>
        <source>Frequency Filter Frame Line</source>
        <translation>주파수 필터 테두리 선</translation>
    </message>
    <message>
        <source>Disabled Frequency Filter</source>
        <translation>비활성 주파수 필터</translation>
    </message>
    <message>
        <source>File Marker Text</source>
        <translation>파일 마커 텍스트</translation>
    </message>
    <message>
        <source>Auto Marker</source>
        <translation>자동 마커</translation>
    </message>
    <message>
        <source>Auto Marker Edge Line</source>
        <translation>자동 마커 가장자리 선</translation>
    </message>
    <message>
        <source>Point Marker</source>
        <translation>지점 마커</translation>
    </message>
    <message>
        <source>Point Marker Edge Line</source>
        <translation>지점 마커 가장자리 선</translation>
    </message>
    <message>
        <source>Range Marker</source>
        <translation>범위 마커</translation>
    </message>
    <message>
        <source>Range Marker Edge Line</source>
        <translation>범위 마커 가장자리 선</translation>
    </message>
    <message>
        <source>Selected Marker Edge Line</source>
        <translation>선택한 마커 가장자리 선</translation>
    </message>
    <message>
        <source>Marker View Group Text</source>
        <translation>마커 보기 그룹 텍스트</translation>
    </message>
    <message>
        <source>Marker View Group Text (Dark Mode)</source>
        <translation>마커 보기 그룹 텍스트 (다크 모드)</translation>
    </message>
    <message>
        <source>Scale Background</source>
        <translation>눈금 배경</translation>
    </message>
    <message>
        <source>Selected Scale Background</source>
        <translation>선택된 눈금 배경</translation>
    </message>
    <message>
        <source>Scale Font</source>
        <translation>눈금 글꼴</translation>
    </message>
    <message>
        <source>Scale Ticks</source>
        <translation>눈금 표시</translation>
    </message>
    <message>
        <source>Scale Center Line</source>
        <translation>눈금 중심선</translation>
    </message>
    <message>
        <source>Time Range Slider</source>
        <translation>시간 범위 슬라이더</translation>
    </message>
    <message>
        <source>Window Divider</source>
        <translation>창 구분선</translation>
    </message>
    <message>
        <source>Vowel Chart Background</source>
        <translation>모음도 배경</translation>
    </message>
    <message>
        <source>Vowel Chart Invalid Background</source>
        <translation>모음도 무효 배경</translation>
    </message>
    <message>
        <source>Vowel Background</source>
        <translation>모음 배경</translation>
    </message>
    <message>
        <source>Cursor Line</source>
        <translation>커서 선</translation>
    </message>
    <message>
        <source>White Keys</source>
        <translation>흰 건반</translation>
    </message>
    <message>
        <source>Black Keys</source>
        <translation>검은 건반</translation>
    </message>
    <message>
        <source>Key Text</source>
        <translation>건반 텍스트</translation>
    </message>
    <message>
        <source>Vibrato Rate Line</source>
        <translation>비브라토 속도 선</translation>
    </message>
    <message>
        <source>Vibrato Extent Line</source>
        <translation>비브라토 폭 선</translation>
    </message>
    <message>
        <source>Short Term Audio EGG Background</source>
        <translation>단기 오디오 EGG 배경</translation>
    </message>
    <message>
        <source>EGG and Audio Line</source>
        <translation>EGG 및 오디오 선</translation>
    </message>
    <message>
        <source>Derivative Line</source>
        <translation>미분 선</translation>
    </message>
    <message>
        <source>dEGG Minimum Line</source>
        <translation>dEGG 최소값 선</translation>
    </message>
    <message>
        <source>dEGG Maximum Line</source>
        <translation>dEGG 최대값 선</translation>
    </message>
    <message>
        <source>Measurement Line</source>
        <translation>측정 선</translation>
    </message>
    <message>
        <source>Criterion Level Line</source>
        <translation>기준 레벨 선</translation>
    </message>
    <message>
        <source>CQ History Line</source>
        <translation>CQ 기록 선</translation>
    </message>
    <message>
        <source>dEGG Minimum History Line</source>
        <translation>dEGG 최소값 기록 선</translation>
    </message>
    <message>
        <source>dEGG Maximum History Line</source>
        <translation>dEGG 최대값 기록 선</translation>
    </message>
    <message>
        <source>Analyzer View</source>
        <translation>분석기 보기</translation>
    </message>
</context>
<context>
    <name>CombineMonoToStereoDialog</name>
    <message>
        <source>Combine Mono to Stereo</source>
        <translation>모노를 스테레오로 합치기</translation>
    </message>
    <message>
        <source>Select two mono files to be combined into a stereo file:</source>
        <translation>스테레오 파일로 합칠 모노 파일 두 개를 선택하세요:</translation>
    </message>
    <message>
        <source>Left Channel:</source>
        <translation>왼쪽 채널:</translation>
    </message>
    <message>
        <source>Right Channel:</source>
        <translation>오른쪽 채널:</translation>
    </message>
    <message>
        <source>Please select files with the same sampling rate.</source>
        <translation>샘플링 레이트가 같은 파일을 선택하세요.</translation>
    </message>
</context>
<context>
    <name>CustomizeAmbitusDataCtrl</name>
    <message>
        <source>Inner and outer end</source>
        <translation>안쪽 끝과 바깥쪽 끝</translation>
    </message>
    <message>
        <source>Single frequency</source>
        <translation>단일 주파수</translation>
    </message>
    <message>
        <source>Period plus octave</source>
        <translation>주기와 옥타브</translation>
    </message>
    <message>
        <source>Overtone</source>
        <translation>배음</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>목소리</translation>
    </message>
    <message>
        <source>Custom Color</source>
        <translation>사용자 지정 색</translation>
    </message>
    <message>
        <source>Start color to end color</source>
        <translation>시작 색에서 끝 색까지</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>투명</translation>
    </message>
    <message>
        <source>Range type</source>
        <translation>범위 유형</translation>
    </message>
    <message>
        <source>Number of Tracks</source>
        <translation>트랙 수</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>트랙</translation>
    </message>
    <message>
        <source>Color Type</source>
        <translation>색 유형</translation>
    </message>
    <message>
        <source>Start Color</source>
        <translation>시작 색</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>색</translation>
    </message>
    <message>
        <source>End Color</source>
        <translation>끝 색</translation>
    </message>
    <message>
        <source>Outer End</source>
        <translation>바깥쪽 끝</translation>
    </message>
    <message>
        <source>Inner End</source>
        <translation>안쪽 끝</translation>
    </message>
    <message>
        <source>Inner Start</source>
        <translation>안쪽 시작</translation>
    </message>
    <message>
        <source>Outer Start</source>
        <translation>바깥쪽 시작</translation>
    </message>
</context>
<context>
    <name>CustomizeAmbitusViewDialog</name>
    <message>
        <source>Fundamental Ranges</source>
        <translation>기본 주파수 범위</translation>
    </message>
    <message>
        <source>Uncheck &quot;Show in list&quot; to hide this category from the list on the Staff View.</source>
        <translation>오선보 보기의 목록에서 이 범주를 숨기려면 &quot;목록에 표시&quot;를 선택 해제하세요.</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>프로필:</translation>
    </message>
    <message>
        <source>Rename / Copy</source>
        <translation>이름 변경 / 복사</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>읽기 전용</translation>
    </message>
    <message>
        <source>Show in list</source>
        <translation>목록에 표시</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>범위</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>위로 이동</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>아래로 이동</translation>
    </message>
</context>
<context>
    <name>CustomizeFontsAndColorsCtrl</name>
    <message>
        <source>Thickness</source>
        <translation>두께</translation>
    </message>
</context>
<context>
    <name>CustomizeFontsAndColorsCtrlForm</name>
    <message>
        <source>Fonts and Colors</source>
        <translation>글꼴 및 색</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>프로필:</translation>
    </message>
    <message>
        <source>Rename / Copy</source>
        <translation>이름 변경 / 복사</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>읽기 전용</translation>
    </message>
</context>
<context>
    <name>CustomizeFontsAndColorsDialog</name>
    <message>
        <source>Fonts and Colors</source>
        <translation>글꼴 및 색</translation>
    </message>
</context>
<context>
    <name>CustomizeHotkeysCtrl</name>
    <message>
        <source>Command</source>
        <translation>명령</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>단축키</translation>
    </message>
</context>
<context>
    <name>CustomizeHotkeysDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>키보드 단축키</translation>
    </message>
    <message>
        <source>Keyboard Shortcut</source>
        <translation>키보드 단축키</translation>
    </message>
    <message>
        <source>Add Key</source>
        <translation>키 추가</translation>
    </message>
    <message>
        <source>Clear Key</source>
        <translation>키 지우기</translation>
    </message>
</context>
<context>
    <name>CustomizeOtherDialog</name>
    <message>
        <source>Advanced Settings</source>
        <translation>고급 설정</translation>
    </message>
</context>
<context>
    <name>CustomizeOtherOptionsCtrl</name>
    <message>
        <source>Extra Small</source>
        <translation>아주 작게</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>작게</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>크게</translation>
    </message>
    <message>
        <source>Extra Large</source>
        <translation>아주 크게</translation>
    </message>
    <message>
        <source>User Interface</source>
        <translation>사용자 인터페이스</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>모양</translation>
    </message>
    <message>
        <source>Follow System</source>
        <translation>시스템 설정 따르기</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>밝게</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>어둡게</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Reopen files at their last time range</source>
        <translation>파일을 마지막 시간 범위로 다시 열기</translation>
    </message>
    <message>
        <source>Unchecked: files open at the initial time range. Video zoom and pan are always remembered.</source>
        <translation>선택 해제: 파일이 초기 시간 범위로 열립니다. 비디오 확대/축소와 이동은 항상 기억됩니다.</translation>
    </message>
    <message>
        <source>Cache Folder</source>
        <translation>캐시 폴더</translation>
    </message>
    <message>
        <source>Select command</source>
        <translation>명령 선택</translation>
    </message>
    <message>
        <source>Clear Cache Folder</source>
        <translation>캐시 폴더 비우기</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>Finder에서 보기</translation>
    </message>
    <message>
        <source>Logging Level</source>
        <translation>로그 수준</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>메시지</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>디버그</translation>
    </message>
    <message>
        <source>Debug + Graphics</source>
        <translation>디버그 + 그래픽</translation>
    </message>
    <message>
        <source>Debug + Audio</source>
        <translation>디버그 + 오디오</translation>
    </message>
    <message>
        <source>Debug + Gestures</source>
        <translation>디버그 + 제스처</translation>
    </message>
    <message>
        <source>Debug + Everything</source>
        <translation>디버그 + 전체</translation>
    </message>
    <message>
        <source>Encoders</source>
        <translation>인코더</translation>
    </message>
    <message>
        <source>Default File Type</source>
        <translation>기본 파일 형식</translation>
    </message>
    <message>
        <source>MP3 Compression Quality</source>
        <translation>MP3 압축 품질</translation>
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
        <translation>모든 보조 시간 눈금 표시 (파형, EGG, 비브라토)</translation>
    </message>
    <message>
        <source>Spectrogram Scroll Mode</source>
        <translation>스펙트로그램 스크롤 모드</translation>
    </message>
    <message>
        <source>Scrolling</source>
        <translation>스크롤</translation>
    </message>
    <message>
        <source>Paging</source>
        <translation>페이지 넘김</translation>
    </message>
    <message>
        <source>Show Spectrogram Orientation Buttons</source>
        <translation>스펙트로그램 방향 버튼 표시</translation>
    </message>
    <message>
        <source>Toolbars are floatable</source>
        <translation>도구 모음을 떠 있게 할 수 있음</translation>
    </message>
    <message>
        <source>Toolbar Icon Size</source>
        <translation>도구 모음 아이콘 크기</translation>
    </message>
    <message>
        <source>Show context menu titles</source>
        <translation>컨텍스트 메뉴 제목 표시</translation>
    </message>
    <message>
        <source>Cache folder was emptied (some files that are in use may remain).</source>
        <translation>캐시 폴더를 비웠습니다(사용 중인 일부 파일은 남아 있을 수 있음).</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>비어 있음</translation>
    </message>
    <message>
        <source>Cache Folder (%1)</source>
        <translation>캐시 폴더 (%1)</translation>
    </message>
    <message>
        <source>Clear recording after this many seconds</source>
        <translation>이 시간(초)이 지나면 녹음 지우기</translation>
    </message>
    <message>
        <source>Close unsaved files without confirmation</source>
        <translation>저장하지 않은 파일을 확인 없이 닫기</translation>
    </message>
    <message>
        <source>Open Web Links</source>
        <translation>웹 링크 열기</translation>
    </message>
    <message>
        <source>Auto paste weblinks when opening web link dialog</source>
        <translation>웹 링크 대화 상자를 열 때 웹 링크 자동 붙여넣기</translation>
    </message>
    <message>
        <source>File Export</source>
        <translation>파일 내보내기</translation>
    </message>
    <message>
        <source>Show exported files in Finder</source>
        <translation>내보낸 파일을 Finder에서 보기</translation>
    </message>
    <message>
        <source>Save an export profile (.tqshot) next to exported images, videos and data (experimental)</source>
        <translation>내보낸 이미지, 비디오, 데이터 옆에 내보내기 프로필(.tqshot) 저장 (실험적)</translation>
    </message>
    <message>
        <source>Show Vowel Chart Toolbar</source>
        <translation>모음도 도구 모음 표시</translation>
    </message>
    <message>
        <source>Show Harmonic Matrix</source>
        <translation>배음 행렬 표시</translation>
    </message>
    <message>
        <source>Show Harmonic Vowels</source>
        <translation>배음 모음 표시</translation>
    </message>
    <message>
        <source>Show note names for f1/f2</source>
        <translation>f1/f2의 음이름 표시</translation>
    </message>
    <message>
        <source>Scale Mode</source>
        <translation>눈금 모드</translation>
    </message>
    <message>
        <source>linear</source>
        <translation>선형</translation>
    </message>
    <message>
        <source>logarithmic</source>
        <translation>로그</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>가로세로 비율 고정</translation>
    </message>
    <message>
        <source>Play Vowels</source>
        <translation>모음 재생</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Backend P</source>
        <translation>백엔드 P</translation>
    </message>
    <message>
        <source>Backend R</source>
        <translation>백엔드 R</translation>
    </message>
    <message>
        <source>Audio Backend</source>
        <translation>오디오 백엔드</translation>
    </message>
    <message>
        <source>List per-app audio sources</source>
        <translation>앱별 오디오 소스 나열</translation>
    </message>
    <message>
        <source>Disable sleep for recording and playback</source>
        <translation>녹음 및 재생 중 절전 방지</translation>
    </message>
    <message>
        <source>Frequency Filters</source>
        <translation>주파수 필터</translation>
    </message>
    <message>
        <source>Filter Size</source>
        <translation>필터 크기</translation>
    </message>
    <message>
        <source>Sampling Rate</source>
        <translation>샘플링 레이트</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>비디오</translation>
    </message>
    <message>
        <source>Show video view when recording</source>
        <translation>녹음할 때 비디오 보기 표시</translation>
    </message>
    <message>
        <source>Use hardware video decoding</source>
        <translation>하드웨어 비디오 디코딩 사용</translation>
    </message>
    <message>
        <source>Highlight cached frames in filmstrips</source>
        <translation>필름 스트립에서 캐시된 프레임 강조 표시</translation>
    </message>
    <message>
        <source>Frames the video decoder keeps in memory for stepping are drawn in green on the video filmstrips.</source>
        <translation>비디오 디코더가 프레임 단위 이동을 위해 메모리에 보관하는 프레임은 비디오 필름 스트립에 녹색으로 그려집니다.</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>기본값으로 재설정</translation>
    </message>
</context>
<context>
    <name>CustomizeToolbarsDialog</name>
    <message>
        <source>Transport</source>
        <translation>트랜스포트</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>표시</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>도구</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Filters / Rulers</source>
        <translation>필터 / 눈금자</translation>
    </message>
    <message>
        <source>Sliders</source>
        <translation>슬라이더</translation>
    </message>
    <message>
        <source>Vowel Chart</source>
        <translation>모음도</translation>
    </message>
    <message>
        <source>Customize Toolbars</source>
        <translation>도구 모음 사용자 지정</translation>
    </message>
    <message>
        <source>Available Elements:</source>
        <translation>사용 가능한 요소:</translation>
    </message>
    <message>
        <source>Current Toolbar:</source>
        <translation>현재 도구 모음:</translation>
    </message>
    <message>
        <source>Drag items from here to the current toolbar.</source>
        <translation>여기에서 현재 도구 모음으로 항목을 드래그하세요.</translation>
    </message>
    <message>
        <source>Drop items here, or rearrange them with the mouse.</source>
        <translation>여기에 항목을 놓거나 마우스로 재배열하세요.</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>행 수:</translation>
    </message>
    <message>
        <source>Toolbars are floatable</source>
        <translation>도구 모음을 떠 있게 할 수 있음</translation>
    </message>
    <message>
        <source>Toolbars can be detached from the main window or docked at its other edges.</source>
        <translation>도구 모음은 기본 창에서 분리하거나 창의 다른 가장자리에 도킹할 수 있습니다.</translation>
    </message>
    <message>
        <source>Icon Size:</source>
        <translation>아이콘 크기:</translation>
    </message>
    <message>
        <source>Toolbar Controls</source>
        <translation>도구 모음 컨트롤</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>%1행</translation>
    </message>
</context>
<context>
    <name>DocumentSliderFileSession</name>
    <message>
        <source>Could not write the MIDI file %1</source>
        <translation>MIDI 파일 %1을(를) 쓸 수 없습니다</translation>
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
        <translation>샘플</translation>
    </message>
    <message>
        <source>Adjust Track Offsets</source>
        <translation>트랙 오프셋 조정</translation>
    </message>
    <message>
        <source>Check the streams to move. Click a Starts at value to edit it.</source>
        <translation>이동할 스트림을 체크하세요. 시작 위치 값을 클릭하면 편집할 수 있습니다.</translation>
    </message>
    <message>
        <source>Start Every Stream at Zero</source>
        <translation>모든 스트림을 0에서 시작</translation>
    </message>
    <message>
        <source>Undo all alignment, including the import&apos;s, for every stream, checked or not.</source>
        <translation>체크 여부와 관계없이 모든 스트림에 대해 가져오기 시의 정렬을 포함한 모든 정렬을 취소합니다.</translation>
    </message>
    <message>
        <source>Auto-Align Audio Tracks</source>
        <translation>오디오 트랙 자동 정렬</translation>
    </message>
    <message>
        <source>Align the first audio track to the second by cross-correlation, as Add Second Audio Track does. Needs two audio tracks.</source>
        <translation>두 번째 오디오 트랙 추가와 마찬가지로 상호 상관을 이용해 첫 번째 오디오 트랙을 두 번째에 맞춥니다. 오디오 트랙이 두 개 필요합니다.</translation>
    </message>
    <message>
        <source>Move By</source>
        <translation>이동량</translation>
    </message>
    <message>
        <source>How far to move the checked streams.</source>
        <translation>체크한 스트림을 이동할 양입니다.</translation>
    </message>
    <message>
        <source>Unit of the amount. Changing it converts the amount.</source>
        <translation>양의 단위입니다. 바꾸면 양이 환산됩니다.</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>앞으로</translation>
    </message>
    <message>
        <source>Move the checked streams earlier on the timeline.</source>
        <translation>체크한 스트림을 타임라인에서 앞으로 이동합니다.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Move the checked streams later on the timeline.</source>
        <translation>체크한 스트림을 타임라인에서 뒤로 이동합니다.</translation>
    </message>
    <message>
        <source>Microphone Distance</source>
        <translation>마이크 거리</translation>
    </message>
    <message>
        <source>Distance from the Sound Source:</source>
        <translation>음원과의 거리:</translation>
    </message>
    <message>
        <source>How far the microphone stood from what it recorded.</source>
        <translation>마이크가 녹음 대상에서 떨어져 있던 거리입니다.</translation>
    </message>
    <message>
        <source>Move Earlier by This Delay</source>
        <translation>이 지연만큼 앞으로 이동</translation>
    </message>
    <message>
        <source>Move the checked streams earlier by the time sound takes to travel this distance.</source>
        <translation>체크한 스트림을 소리가 이 거리를 이동하는 데 걸리는 시간만큼 앞으로 이동합니다.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>%1%2 %3</source>
        <translation>%1%2 %3</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>비디오</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Starts at</source>
        <translation>시작 위치</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>오디오</translation>
    </message>
    <message>
        <source>Where this stream starts on the timeline, in the Move By unit. Negative values cut off its beginning. Click to edit.</source>
        <translation>이 스트림이 타임라인에서 시작하는 위치(이동량 단위)입니다. 음수 값은 시작 부분을 잘라냅니다. 클릭하여 편집합니다.</translation>
    </message>
    <message>
        <source>video frames</source>
        <translation>비디오 프레임</translation>
    </message>
    <message>
        <source>No file is open.</source>
        <translation>열린 파일이 없습니다.</translation>
    </message>
    <message>
        <source>Check at least one stream to move.</source>
        <translation>이동할 스트림을 하나 이상 체크하세요.</translation>
    </message>
    <message>
        <source>Every stream is checked, so there is nothing left for them to move against.</source>
        <translation>모든 스트림이 체크되어 있어 기준이 될 스트림이 남아 있지 않습니다.</translation>
    </message>
    <message>
        <source>= %1 ms</source>
        <translation>= %1 ms</translation>
    </message>
    <message>
        <source>Could not adjust the offset. See the log for details.</source>
        <translation>오프셋을 조정할 수 없습니다. 자세한 내용은 로그를 참조하세요.</translation>
    </message>
    <message>
        <source>Auto-align was canceled. Nothing changed.</source>
        <translation>자동 정렬이 취소되었습니다. 변경된 내용이 없습니다.</translation>
    </message>
    <message>
        <source>Auto-aligned: %1 now starts %2 ms %3. Confidence %4%.</source>
        <translation>자동 정렬됨: %1이(가) 이제 %2 ms %3 시작합니다. 신뢰도 %4%.</translation>
    </message>
    <message>
        <source>later</source>
        <translation>늦게</translation>
    </message>
    <message>
        <source>earlier</source>
        <translation>일찍</translation>
    </message>
    <message>
        <source>The audio tracks are already aligned.</source>
        <translation>오디오 트랙이 이미 정렬되어 있습니다.</translation>
    </message>
    <message>
        <source>The two audio tracks do not appear to correlate. Nothing changed.</source>
        <translation>두 오디오 트랙의 상관관계가 보이지 않습니다. 변경된 내용이 없습니다.</translation>
    </message>
</context>
<context>
    <name>EggSettingsDialog</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>EGG History</source>
        <translation>EGG 기록</translation>
    </message>
    <message>
        <source>EGG Wavegram</source>
        <translation>EGG 웨이브그램</translation>
    </message>
    <message>
        <source>dEGG Wavegram</source>
        <translation>dEGG 웨이브그램</translation>
    </message>
    <message>
        <source>Contact Quotient (CQ)</source>
        <translation>접촉률 (CQ)</translation>
    </message>
    <message>
        <source>Close / dEGG Max</source>
        <translation>닫힘 / dEGG 최대</translation>
    </message>
    <message>
        <source>Open / dEGG Min</source>
        <translation>열림 / dEGG 최소</translation>
    </message>
    <message>
        <source>Mini Short-Term EGG</source>
        <translation>미니 단기 EGG</translation>
    </message>
    <message>
        <source>Short-Term Audio / EGG</source>
        <translation>단기 오디오 / EGG</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>오디오</translation>
    </message>
    <message>
        <source>Audio Derivative</source>
        <translation>오디오 미분</translation>
    </message>
    <message>
        <source>Electroglottograph (EGG)</source>
        <translation>전기성문파형 (EGG)</translation>
    </message>
    <message>
        <source>EGG Derivative (dEGG)</source>
        <translation>EGG 미분 (dEGG)</translation>
    </message>
    <message>
        <source>Cursor Line</source>
        <translation>커서 선</translation>
    </message>
    <message>
        <source>EGG on top</source>
        <translation>EGG를 위에</translation>
    </message>
    <message>
        <source>Audio Delay:</source>
        <translation>오디오 지연:</translation>
    </message>
    <message>
        <source>Periods Shown:</source>
        <translation>표시할 주기 수:</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>신호</translation>
    </message>
    <message>
        <source>EGG</source>
        <translation>EGG</translation>
    </message>
    <message>
        <source>Invert Displayed Polarity:</source>
        <translation>표시 극성 반전:</translation>
    </message>
    <message>
        <source>Smoothing Radius:</source>
        <translation>평활화 반경:</translation>
    </message>
    <message>
        <source>Contact Quotient Determination</source>
        <translation>접촉률 결정 방식</translation>
    </message>
    <message>
        <source>Use dEGG peaks</source>
        <translation>dEGG 피크 사용</translation>
    </message>
    <message>
        <source>Criterion Level:</source>
        <translation>기준 레벨:</translation>
    </message>
    <message>
        <source>Wavegrams</source>
        <translation>웨이브그램</translation>
    </message>
    <message>
        <source>EGG Wavegram Colormap:</source>
        <translation>EGG 웨이브그램 컬러맵:</translation>
    </message>
    <message>
        <source>dEGG Wavegram Colormap:</source>
        <translation>dEGG 웨이브그램 컬러맵:</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>기본값으로 재설정</translation>
    </message>
    <message>
        <source>&lt;b&gt;EGG History&lt;/b&gt;&lt;br/&gt;Show the EGG History: Contact Quotient and Wavegram over time.</source>
        <translation>&lt;b&gt;EGG 기록&lt;/b&gt;&lt;br/&gt;EGG 기록(시간에 따른 접촉률과 웨이브그램)을 표시합니다.</translation>
    </message>
    <message>
        <source>Show the EGG signal as a Wavegram.</source>
        <translation>EGG 신호를 웨이브그램으로 표시합니다.</translation>
    </message>
    <message>
        <source>Show the dEGG signal as a Wavegram.</source>
        <translation>dEGG 신호를 웨이브그램으로 표시합니다.</translation>
    </message>
    <message>
        <source>Show the Contact Quotient over time.</source>
        <translation>시간에 따른 접촉률을 표시합니다.</translation>
    </message>
    <message>
        <source>Show the peak closing velocities over time.</source>
        <translation>시간에 따른 닫힘 속도 피크를 표시합니다.</translation>
    </message>
    <message>
        <source>Show the peak opening velocities over time.</source>
        <translation>시간에 따른 열림 속도 피크를 표시합니다.</translation>
    </message>
    <message>
        <source>Show a small Short-Term EGG view next to the Wavegrams of the EGG History.</source>
        <translation>EGG 기록의 웨이브그램 옆에 작은 단기 EGG 보기를 표시합니다.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Short-Term Audio / EGG&lt;/b&gt;&lt;br/&gt;Show a Short-Term View of the audio and EGG signals.</source>
        <translation>&lt;b&gt;단기 오디오 / EGG&lt;/b&gt;&lt;br/&gt;오디오와 EGG 신호의 단기 보기를 표시합니다.</translation>
    </message>
    <message>
        <source>Show the audio waveform.</source>
        <translation>오디오 파형을 표시합니다.</translation>
    </message>
    <message>
        <source>Show the derivative of the audio waveform.</source>
        <translation>오디오 파형의 미분을 표시합니다.</translation>
    </message>
    <message>
        <source>Show the EGG signal.</source>
        <translation>EGG 신호를 표시합니다.</translation>
    </message>
    <message>
        <source>Show the derivative of the EGG signal (dEGG).</source>
        <translation>EGG 신호의 미분(dEGG)을 표시합니다.</translation>
    </message>
    <message>
        <source>Draw the EGG signal on top of the audio waveform on the Short-Term View.</source>
        <translation>단기 보기에서 EGG 신호를 오디오 파형 위에 그립니다.</translation>
    </message>
    <message>
        <source>Audio offset that compensates for the delay between the EGG and the microphone.</source>
        <translation>EGG와 마이크 사이의 지연을 보정하는 오디오 오프셋입니다.</translation>
    </message>
    <message>
        <source>How many periods the Short-Term View shows. Scrolling or pinching on the view changes it too.</source>
        <translation>단기 보기에 표시할 주기 수입니다. 보기에서 스크롤하거나 핀치해도 바뀝니다.</translation>
    </message>
    <message>
        <source>Invert the displayed polarity of the audio waveform on the Short-Term View.</source>
        <translation>단기 보기에서 오디오 파형의 표시 극성을 반전합니다.</translation>
    </message>
    <message>
        <source>Invert the displayed polarity of the EGG signal on the Short-Term View.</source>
        <translation>단기 보기에서 EGG 신호의 표시 극성을 반전합니다.</translation>
    </message>
    <message>
        <source>Smoothing applied to the EGG signal before computing derivatives, as a percentage of the cycle length.</source>
        <translation>미분을 계산하기 전에 EGG 신호에 적용하는 평활화로, 주기 길이에 대한 백분율입니다.</translation>
    </message>
    <message>
        <source>Find the glottal closing and opening from the dEGG peaks instead of the Criterion Level.</source>
        <translation>기준 레벨 대신 dEGG 피크로 성문 닫힘과 열림을 찾습니다.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Criterion Level&lt;/b&gt;&lt;br/&gt;The EGG signal counts as closed above this level and as open below it.</source>
        <translation>&lt;b&gt;기준 레벨&lt;/b&gt;&lt;br/&gt;EGG 신호가 이 레벨보다 위이면 닫힘, 아래이면 열림으로 간주합니다.</translation>
    </message>
    <message>
        <source>Reset the Smoothing Radius and the Contact Quotient Determination to their defaults.</source>
        <translation>평활화 반경과 접촉률 결정 방식을 기본값으로 재설정합니다.</translation>
    </message>
</context>
<context>
    <name>ExportAudioDialog</name>
    <message>
        <source>audio</source>
        <translation>오디오</translation>
    </message>
    <message>
        <source>Export Now</source>
        <translation>지금 내보내기</translation>
    </message>
    <message>
        <source>Export Audio</source>
        <translation>오디오 내보내기</translation>
    </message>
    <message>
        <source>Output Audio File</source>
        <translation>출력 오디오 파일</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>내용</translation>
    </message>
    <message>
        <source>Edited file (as saved)</source>
        <translation>편집한 파일 (저장한 그대로)</translation>
    </message>
    <message>
        <source>Export the edited recording exactly as the Save command writes it: original speed, no playback filters.</source>
        <translation>편집한 녹음을 저장 명령이 기록하는 그대로 내보냅니다: 원래 속도, 재생 필터 없음.</translation>
    </message>
    <message>
        <source>What you hear (as played)</source>
        <translation>들리는 그대로 (재생한 그대로)</translation>
    </message>
    <message>
        <source>Export the audio as you hear it, with the current playback speed and filters.</source>
        <translation>현재 재생 속도와 필터를 적용하여 들리는 그대로 오디오를 내보냅니다.</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>형식:</translation>
    </message>
    <message>
        <source>Audio file format to export.</source>
        <translation>내보낼 오디오 파일 형식입니다.</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>품질:</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>압축:</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Export the audio now.</source>
        <translation>지금 오디오를 내보냅니다.</translation>
    </message>
    <message>
        <source>Please specify a folder for exporting audio.</source>
        <translation>오디오를 내보낼 폴더를 지정하세요.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open in this session and cannot be replaced by the &quot;What you hear&quot; export.
Choose a different file name.</source>
        <translation>&quot;%1&quot;은(는) 이 세션에서 열려 있으므로 &quot;들리는 그대로&quot; 내보내기로 바꿀 수 없습니다.
다른 파일 이름을 선택하세요.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open in this session and cannot be replaced by a partial export.
Choose a different file name.</source>
        <translation>&quot;%1&quot;은(는) 이 세션에서 열려 있으므로 부분 내보내기로 바꿀 수 없습니다.
다른 파일 이름을 선택하세요.</translation>
    </message>
    <message>
        <source>There is no open recording to export.</source>
        <translation>내보낼 열린 녹음이 없습니다.</translation>
    </message>
    <message>
        <source>There was an error exporting the audio: %1</source>
        <translation>오디오를 내보내는 중 오류가 발생했습니다: %1</translation>
    </message>
</context>
<context>
    <name>ExportDialogBase</name>
    <message>
        <source>Keep dialog open</source>
        <translation>대화 상자 열어 두기</translation>
    </message>
    <message>
        <source>Keep this dialog open after exporting so you can export again.</source>
        <translation>내보낸 후에도 이 대화 상자를 열어 두어 다시 내보낼 수 있습니다.</translation>
    </message>
    <message>
        <source>Export with Keyboard Shortcut (%1)</source>
        <translation>키보드 단축키로 내보내기 (%1)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>No Keyboard Shortcut Set</source>
        <translation>키보드 단축키가 설정되지 않음</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>출력 폴더:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>파일 이름:</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>내보내기 오류</translation>
    </message>
    <message>
        <source>Confirm Export</source>
        <translation>내보내기 확인</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>&quot;%1&quot; 파일이 이미 있습니다.
바꾸시겠습니까?</translation>
    </message>
</context>
<context>
    <name>ExportFileNamesController</name>
    <message>
        <source>Folder where the exported %1 will be saved.</source>
        <translation>내보낸 %1을(를) 저장할 폴더입니다.</translation>
    </message>
    <message>
        <source>Browse for the output folder.</source>
        <translation>출력 폴더를 찾아봅니다.</translation>
    </message>
    <message>
        <source>Use location of current recording</source>
        <translation>현재 녹음의 위치 사용</translation>
    </message>
    <message>
        <source>Save the %1 in the same folder as the current recording.</source>
        <translation>%1을(를) 현재 녹음과 같은 폴더에 저장합니다.</translation>
    </message>
    <message>
        <source>Open folder on export</source>
        <translation>내보낼 때 폴더 열기</translation>
    </message>
    <message>
        <source>Open the output folder after exporting.</source>
        <translation>내보낸 후 출력 폴더를 엽니다.</translation>
    </message>
    <message>
        <source>Name of the exported %1 file.</source>
        <translation>내보낸 %1 파일의 이름입니다.</translation>
    </message>
    <message>
        <source>Browse to choose the output file name and location.</source>
        <translation>찾아보기로 출력 파일의 이름과 위치를 선택합니다.</translation>
    </message>
    <message>
        <source>Use name of current recording</source>
        <translation>현재 녹음의 이름 사용</translation>
    </message>
    <message>
        <source>Use the name of the current recording for the exported %1.</source>
        <translation>내보낸 %1에 현재 녹음의 이름을 사용합니다.</translation>
    </message>
    <message>
        <source>Invalid Location</source>
        <translation>잘못된 위치</translation>
    </message>
    <message>
        <source>Invalid target folder. Please choose a folder in your Documents or another location.</source>
        <translation>대상 폴더가 잘못되었습니다. 문서 폴더나 다른 위치의 폴더를 선택하세요.</translation>
    </message>
    <message>
        <source>The output folder cannot be created or is not writable:
%1</source>
        <translation>출력 폴더를 만들 수 없거나 쓸 수 없습니다:
%1</translation>
    </message>
    <message>
        <source>Invalid File Name</source>
        <translation>잘못된 파일 이름</translation>
    </message>
    <message>
        <source>The file name must not contain &quot;/&quot;, &quot;\&quot; or name a folder (&quot;.&quot;, &quot;..&quot;).</source>
        <translation>파일 이름에 &quot;/&quot;, &quot;\&quot;를 포함하거나 폴더(&quot;.&quot;, &quot;..&quot;)를 지정할 수 없습니다.</translation>
    </message>
    <message>
        <source>Please specify a file name.</source>
        <translation>파일 이름을 지정하세요.</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>폴더 선택</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>Please choose another location, such as your Documents folder.</source>
        <translation>문서 폴더 등 다른 위치를 선택하세요.</translation>
    </message>
</context>
<context>
    <name>ExportFrameRateController</name>
    <message>
        <source>(no source video)</source>
        <translation>(원본 비디오 없음)</translation>
    </message>
    <message>
        <source>%1 fps  (source %2, %3x speed)</source>
        <translation>%1 fps  (원본 %2, %3배속)</translation>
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
        <translation>키보드 단축키로 내보내기</translation>
    </message>
    <message>
        <source>Settings saved. Press %1 at any time to capture an image.</source>
        <translation>설정을 저장했습니다. 언제든 %1을(를) 누르면 이미지를 캡처합니다.</translation>
    </message>
    <message>
        <source>Include mouse cursor in capture</source>
        <translation>캡처에 마우스 커서 포함</translation>
    </message>
</context>
<context>
    <name>ExportImageDialog</name>
    <message>
        <source>video</source>
        <translation>비디오</translation>
    </message>
    <message>
        <source>image</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Check:</source>
        <translation>체크:</translation>
    </message>
    <message>
        <source>Image Size:</source>
        <translation>이미지 크기:</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>출력 폴더:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>파일 이름:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>품질:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>형식:</translation>
    </message>
    <message>
        <source>Export Image</source>
        <translation>이미지 내보내기</translation>
    </message>
    <message>
        <source>Export Area</source>
        <translation>내보낼 영역</translation>
    </message>
    <message>
        <source>Entire window</source>
        <translation>전체 창</translation>
    </message>
    <message>
        <source>Export the whole application window.</source>
        <translation>애플리케이션 창 전체를 내보냅니다.</translation>
    </message>
    <message>
        <source>With menu</source>
        <translation>메뉴 포함</translation>
    </message>
    <message>
        <source>Include the menu bar in the export.</source>
        <translation>내보내기에 메뉴 막대를 포함합니다.</translation>
    </message>
    <message>
        <source>Selected views:</source>
        <translation>선택한 보기:</translation>
    </message>
    <message>
        <source>Export only the views selected in the list below.</source>
        <translation>아래 목록에서 선택한 보기만 내보냅니다.</translation>
    </message>
    <message>
        <source>Select which views are included in the export.</source>
        <translation>내보내기에 포함할 보기를 선택합니다.</translation>
    </message>
    <message>
        <source>all</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Select all views.</source>
        <translation>모든 보기를 선택합니다.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Deselect all views.</source>
        <translation>모든 보기의 선택을 해제합니다.</translation>
    </message>
    <message>
        <source>Size in pixels of the area that will be exported.</source>
        <translation>내보낼 영역의 크기(픽셀)입니다.</translation>
    </message>
    <message>
        <source>Set Size…</source>
        <translation>크기 설정…</translation>
    </message>
    <message>
        <source>Resize the window or selected views to an exact pixel size.</source>
        <translation>창 또는 선택한 보기를 정확한 픽셀 크기로 조정합니다.</translation>
    </message>
    <message>
        <source>Use location of current recording</source>
        <translation>현재 녹음의 위치 사용</translation>
    </message>
    <message>
        <source>Open folder on export</source>
        <translation>내보낼 때 폴더 열기</translation>
    </message>
    <message>
        <source>Use name of current recording</source>
        <translation>현재 녹음의 이름 사용</translation>
    </message>
    <message>
        <source>Exported Time Range</source>
        <translation>내보낼 시간 범위</translation>
    </message>
    <message>
        <source>Selected range:</source>
        <translation>선택한 범위:</translation>
    </message>
    <message>
        <source>Visible range:</source>
        <translation>보이는 범위:</translation>
    </message>
    <message>
        <source>Entire recording:</source>
        <translation>전체 녹음:</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>프레임 속도</translation>
    </message>
    <message>
        <source>Same as source:</source>
        <translation>원본과 같음:</translation>
    </message>
    <message>
        <source>Custom frame rate:</source>
        <translation>사용자 지정 프레임 속도:</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>비디오 설정</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>File type of the exported image. PNG keeps every pixel exactly; JPEG and WebP files are smaller.</source>
        <translation>내보낼 이미지의 파일 형식입니다. PNG는 모든 픽셀을 정확히 유지하며, JPEG와 WebP는 파일이 더 작습니다.</translation>
    </message>
    <message>
        <source>Compression quality. Higher is larger but sharper.</source>
        <translation>압축 품질입니다. 높을수록 파일이 크지만 더 선명합니다.</translation>
    </message>
    <message>
        <source>Export the video now.</source>
        <translation>지금 비디오를 내보냅니다.</translation>
    </message>
    <message>
        <source>Export the image now.</source>
        <translation>지금 이미지를 내보냅니다.</translation>
    </message>
    <message>
        <source>Set up a keyboard shortcut that exports an image without opening this dialog.</source>
        <translation>이 대화 상자를 열지 않고 이미지를 내보내는 키보드 단축키를 설정합니다.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Export View as Video</source>
        <translation>보기를 비디오로 내보내기</translation>
    </message>
    <message>
        <source>Export Video</source>
        <translation>비디오 내보내기</translation>
    </message>
    <message>
        <source>Export Now</source>
        <translation>지금 내보내기</translation>
    </message>
    <message>
        <source>Output Video File</source>
        <translation>출력 비디오 파일</translation>
    </message>
    <message>
        <source>Output Image File</source>
        <translation>출력 이미지 파일</translation>
    </message>
    <message>
        <source>MP4 Video (*.mp4)</source>
        <translation>MP4 비디오 (*.mp4)</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>비어 있음</translation>
    </message>
    <message>
        <source>No keyboard shortcut is set for the image export.
Set one under Settings &gt; Keyboard Shortcuts &gt; %1.</source>
        <translation>이미지 내보내기용 키보드 단축키가 설정되지 않았습니다.
설정 &gt; 키보드 단축키 &gt; %1에서 설정하세요.</translation>
    </message>
    <message>
        <source>Please specify a folder for exporting images.</source>
        <translation>이미지를 내보낼 폴더를 지정하세요.</translation>
    </message>
    <message>
        <source>Please select a window area to be exported.</source>
        <translation>내보낼 창 영역을 선택하세요.</translation>
    </message>
    <message>
        <source>PNG Image</source>
        <translation>PNG 이미지</translation>
    </message>
    <message>
        <source>JPEG Image</source>
        <translation>JPEG 이미지</translation>
    </message>
    <message>
        <source>WebP Image</source>
        <translation>WebP 이미지</translation>
    </message>
</context>
<context>
    <name>ExportMidiFileDialog</name>
    <message>
        <source>Export MIDI File</source>
        <translation>MIDI 파일 내보내기</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>파일 이름:</translation>
    </message>
    <message>
        <source>MIDI Export:</source>
        <translation>MIDI 내보내기:</translation>
    </message>
    <message>
        <source>Only fundamental pitch</source>
        <translation>기본 음높이만</translation>
    </message>
    <message>
        <source>Fundamental and overtones</source>
        <translation>기본음과 배음</translation>
    </message>
    <message>
        <source>Adjust pitch to nearest piano note</source>
        <translation>음높이를 가장 가까운 피아노 음에 맞춤</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>MIDI Files (*.mid);;All Files (*.*)</source>
        <translation>MIDI 파일 (*.mid);;모든 파일 (*.*)</translation>
    </message>
</context>
<context>
    <name>ExportMp3OptionsDialog</name>
    <message>
        <source>Mp3 Export Options</source>
        <translation>MP3 내보내기 옵션</translation>
    </message>
    <message>
        <source>Bitrate (kbit/s):</source>
        <translation>비트레이트 (kbit/s):</translation>
    </message>
    <message>
        <source>Average bitrate. Higher is better quality and a larger file.</source>
        <translation>평균 비트레이트입니다. 높을수록 품질이 좋고 파일이 커집니다.</translation>
    </message>
</context>
<context>
    <name>ExportProfile</name>
    <message>
        <source>Screenshot of %1</source>
        <translation>%1 스크린샷</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>스크린샷</translation>
    </message>
    <message>
        <source>Open Screenshot Profile</source>
        <translation>스크린샷 프로필 열기</translation>
    </message>
    <message>
        <source>The file %1 could not be opened as a screenshot profile.</source>
        <translation>%1 파일을 스크린샷 프로필로 열 수 없습니다.</translation>
    </message>
    <message>
        <source>The screenshot profile %1 was applied, but the picture may differ from the one it was saved with:</source>
        <translation>스크린샷 프로필 %1을(를) 적용했지만, 화면이 저장 당시와 다를 수 있습니다:</translation>
    </message>
    <message>
        <source>Export Profile</source>
        <translation>내보내기 프로필</translation>
    </message>
</context>
<context>
    <name>ExportRangeController</name>
    <message>
        <source>Exported Time Range</source>
        <translation>내보낼 시간 범위</translation>
    </message>
    <message>
        <source>Selected range:</source>
        <translation>선택한 범위:</translation>
    </message>
    <message>
        <source>Visible range:</source>
        <translation>보이는 범위:</translation>
    </message>
    <message>
        <source>Entire recording:</source>
        <translation>전체 녹음:</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>비어 있음</translation>
    </message>
</context>
<context>
    <name>ExportVideoDialog</name>
    <message>
        <source>Encoder quality preset. Higher is larger but better looking.</source>
        <translation>인코더 품질 프리셋입니다. 높을수록 파일이 크지만 더 보기 좋습니다.</translation>
    </message>
    <message>
        <source>MP4 video (*.mp4)</source>
        <translation>MP4 비디오 (*.mp4)</translation>
    </message>
    <message>
        <source>video</source>
        <translation>비디오</translation>
    </message>
    <message>
        <source>Export Now</source>
        <translation>지금 내보내기</translation>
    </message>
    <message>
        <source>Export Video</source>
        <translation>비디오 내보내기</translation>
    </message>
    <message>
        <source>Output Video File</source>
        <translation>출력 비디오 파일</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>내용</translation>
    </message>
    <message>
        <source>Edited file (as saved)</source>
        <translation>편집한 파일 (저장한 그대로)</translation>
    </message>
    <message>
        <source>Export the edited video exactly as saved: original speed, no playback filters.</source>
        <translation>편집한 비디오를 저장한 그대로 내보냅니다: 원래 속도, 재생 필터 없음.</translation>
    </message>
    <message>
        <source>What you hear (as played)</source>
        <translation>들리는 그대로 (재생한 그대로)</translation>
    </message>
    <message>
        <source>Export as you hear it, with the current playback speed and filters. The picture stays in sync.</source>
        <translation>현재 재생 속도와 필터를 적용하여 들리는 그대로 내보냅니다. 화면은 동기화된 상태를 유지합니다.</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>비디오 설정</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>해상도:</translation>
    </message>
    <message>
        <source>Output resolution. Presets scale to the target height, keeping the source aspect ratio.</source>
        <translation>출력 해상도입니다. 프리셋은 원본 가로세로 비율을 유지하면서 목표 높이에 맞춰 조정됩니다.</translation>
    </message>
    <message>
        <source>Custom Size:</source>
        <translation>사용자 지정 크기:</translation>
    </message>
    <message>
        <source>Custom output size. A size whose aspect ratio differs from the source is letterboxed (black bars), never stretched.</source>
        <translation>사용자 지정 출력 크기입니다. 가로세로 비율이 원본과 다르면 늘리지 않고 레터박스(검은 막대)로 처리합니다.</translation>
    </message>
    <message>
        <source>Swap width and height (for vertical video)</source>
        <translation>너비와 높이 바꾸기 (세로 비디오용)</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>품질:</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>프레임 속도</translation>
    </message>
    <message>
        <source>Same as source:</source>
        <translation>원본과 같음:</translation>
    </message>
    <message>
        <source>Keep the source video&apos;s own frame rate.</source>
        <translation>원본 비디오의 프레임 속도를 유지합니다.</translation>
    </message>
    <message>
        <source>Custom frame rate:</source>
        <translation>사용자 지정 프레임 속도:</translation>
    </message>
    <message>
        <source>Output frame rate. Pick a preset or type one, including fractional rates such as 29.97.</source>
        <translation>출력 프레임 속도입니다. 프리셋을 선택하거나 29.97 같은 소수 값을 포함하여 입력하세요.</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>오디오</translation>
    </message>
    <message>
        <source>Include audio track</source>
        <translation>오디오 트랙 포함</translation>
    </message>
    <message>
        <source>Mux the edited audio into the exported video.</source>
        <translation>편집한 오디오를 내보내는 비디오에 다중화합니다.</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>형식:</translation>
    </message>
    <message>
        <source>Audio codec for the muxed track: AAC (lossy, smaller file) or ALAC (lossless, larger file).</source>
        <translation>다중화할 트랙의 오디오 코덱: AAC(손실, 작은 파일) 또는 ALAC(무손실, 큰 파일).</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>비트레이트:</translation>
    </message>
    <message>
        <source>Bitrate for the muxed AAC audio track (not used for lossless ALAC).</source>
        <translation>다중화할 AAC 오디오 트랙의 비트레이트입니다(무손실 ALAC에는 사용되지 않음).</translation>
    </message>
    <message>
        <source>Export the video now.</source>
        <translation>지금 비디오를 내보냅니다.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Open the online manual for this dialog.</source>
        <translation>이 대화 상자의 온라인 설명서를 엽니다.</translation>
    </message>
    <message>
        <source>Same as source</source>
        <translation>원본과 같음</translation>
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
        <translation>사용자 지정…</translation>
    </message>
    <message>
        <source>AAC (lossy)</source>
        <translation>AAC (손실)</translation>
    </message>
    <message>
        <source>ALAC (lossless)</source>
        <translation>ALAC (무손실)</translation>
    </message>
    <message>
        <source>%1 kbit/s</source>
        <translation>%1 kbit/s</translation>
    </message>
    <message>
        <source>Please specify a folder for exporting video.</source>
        <translation>비디오를 내보낼 폴더를 지정하세요.</translation>
    </message>
    <message>
        <source>There is no open recording to export.</source>
        <translation>내보낼 열린 녹음이 없습니다.</translation>
    </message>
    <message>
        <source>This session has no video to export.</source>
        <translation>이 세션에는 내보낼 비디오가 없습니다.</translation>
    </message>
    <message>
        <source>There was an error exporting the video: %1</source>
        <translation>비디오를 내보내는 중 오류가 발생했습니다: %1</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>중간</translation>
    </message>
    <message>
        <source>High</source>
        <translation>높음</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>매우 높음</translation>
    </message>
</context>
<context>
    <name>FailureReasons</name>
    <message>
        <source>No space left on device</source>
        <translation>장치에 남은 공간이 없습니다</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>파일이 너무 큽니다</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>권한이 없습니다</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>읽기 전용 파일 시스템입니다</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>디스크 할당량을 초과했습니다</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>해당 파일이나 디렉터리가 없습니다</translation>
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
        <translation>%1 자체가 아니라 디코딩된 오디오에서 변환합니다.</translation>
    </message>
    <message>
        <source>Convert Format</source>
        <translation>형식 변환</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>파일:</translation>
    </message>
    <message>
        <source>Current:</source>
        <translation>현재:</translation>
    </message>
    <message>
        <source>Change to:</source>
        <translation>변경 후:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>샘플링 레이트:</translation>
    </message>
    <message>
        <source>Bit Depth:</source>
        <translation>비트 심도:</translation>
    </message>
    <message>
        <source>Channel Format:</source>
        <translation>채널 형식:</translation>
    </message>
    <message>
        <source>no change</source>
        <translation>변경 안 함</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>변환</translation>
    </message>
    <message>
        <source>Sampling Rate</source>
        <translation>샘플링 레이트</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>채널</translation>
    </message>
    <message>
        <source>Bit Depth</source>
        <translation>비트 심도</translation>
    </message>
    <message>
        <source>Convert into a new document:</source>
        <translation>새 문서로 변환:</translation>
    </message>
    <message>
        <source>the video</source>
        <translation>비디오</translation>
    </message>
    <message>
        <source>the second audio track</source>
        <translation>두 번째 오디오 트랙</translation>
    </message>
    <message>
        <source>the edit history</source>
        <translation>편집 기록</translation>
    </message>
    <message>
        <source>Audio only - it will not carry over %1.</source>
        <translation>오디오만 - %1은(는) 가져가지 않습니다.</translation>
    </message>
    <message>
        <source>the note sliders</source>
        <translation>음 슬라이더</translation>
    </message>
</context>
<context>
    <name>FileManager</name>
    <message>
        <source>The file %1 was changed by another program after it was opened. Its audio can no longer be read as it was opened; the document is not saved while it reads that file.</source>
        <translation>파일 %1이(가) 열린 후 다른 프로그램에 의해 변경되었습니다. 해당 오디오를 열었을 때처럼 더 이상 읽을 수 없으므로, 이 파일을 읽는 동안에는 문서가 저장되지 않습니다.</translation>
    </message>
</context>
<context>
    <name>FileProgressDialog</name>
    <message>
        <source>Open web link</source>
        <translation>웹 링크 열기</translation>
    </message>
    <message>
        <source>Generating video</source>
        <translation>비디오 생성 중</translation>
    </message>
    <message>
        <source>Add second audio track</source>
        <translation>두 번째 오디오 트랙 추가</translation>
    </message>
    <message>
        <source>Auto-align audio tracks</source>
        <translation>오디오 트랙 자동 정렬</translation>
    </message>
    <message>
        <source>Exporting data</source>
        <translation>데이터 내보내는 중</translation>
    </message>
    <message>
        <source>%i seconds</source>
        <translation>%i초</translation>
    </message>
    <message>
        <source>%i:%02i minutes</source>
        <translation>%i:%02i분</translation>
    </message>
    <message>
        <source>(%1 left)</source>
        <translation>(%1 남음)</translation>
    </message>
</context>
<context>
    <name>FileSession</name>
    <message>
        <source>%1%2 s</source>
        <translation>%1%2초</translation>
    </message>
    <message>
        <source>Reading audio tracks</source>
        <translation>오디오 트랙 읽는 중</translation>
    </message>
    <message>
        <source>Aligning audio tracks</source>
        <translation>오디오 트랙 정렬 중</translation>
    </message>
</context>
<context>
    <name>FilterParamEditor</name>
    <message>
        <source>Frequency</source>
        <translation>주파수</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>대역폭</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>게인</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>강도</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>모델:</translation>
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
        <translation>필터 매개변수</translation>
    </message>
    <message>
        <source>Reset Bandwidths</source>
        <translation>대역폭 재설정</translation>
    </message>
    <message>
        <source>Reset Gains</source>
        <translation>게인 재설정</translation>
    </message>
</context>
<context>
    <name>FontTable</name>
    <message>
        <source>Slider Labels</source>
        <translation>슬라이더 레이블</translation>
    </message>
    <message>
        <source>Scales</source>
        <translation>눈금</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>건반</translation>
    </message>
    <message>
        <source>Staff View</source>
        <translation>오선보 보기</translation>
    </message>
    <message>
        <source>Markers</source>
        <translation>마커</translation>
    </message>
    <message>
        <source>Text Display</source>
        <translation>텍스트 표시</translation>
    </message>
    <message>
        <source>Label Harmonics</source>
        <translation>배음 번호</translation>
    </message>
    <message>
        <source>Vowel Chart</source>
        <translation>모음도</translation>
    </message>
    <message>
        <source>Harmonic Vowels</source>
        <translation>배음 모음</translation>
    </message>
    <message>
        <source>Statistics Panel</source>
        <translation>통계 패널</translation>
    </message>
    <message>
        <source>EGG Display</source>
        <translation>EGG 표시</translation>
    </message>
</context>
<context>
    <name>GestureHelpModel</name>
    <message>
        <source>Zooming the time axis</source>
        <translation>시간 축 확대/축소</translation>
    </message>
    <message>
        <source>Zooming the frequency axis</source>
        <translation>주파수 축 확대/축소</translation>
    </message>
    <message>
        <source>Zooming the intensity range</source>
        <translation>강도 범위 확대/축소</translation>
    </message>
    <message>
        <source>Zooming the amplitude range</source>
        <translation>진폭 범위 확대/축소</translation>
    </message>
    <message>
        <source>Zooming the vibrato rate range</source>
        <translation>비브라토 속도 범위 확대/축소</translation>
    </message>
    <message>
        <source>Zooming the vibrato extent range</source>
        <translation>비브라토 폭 범위 확대/축소</translation>
    </message>
    <message>
        <source>Zooming the video</source>
        <translation>비디오 확대/축소</translation>
    </message>
    <message>
        <source>Changing the number of periods shown</source>
        <translation>표시할 주기 수 변경</translation>
    </message>
    <message>
        <source>Scrolling in time</source>
        <translation>시간 스크롤</translation>
    </message>
    <message>
        <source>Moving the frequency range</source>
        <translation>주파수 범위 이동</translation>
    </message>
    <message>
        <source>Moving the intensity range</source>
        <translation>강도 범위 이동</translation>
    </message>
    <message>
        <source>Moving the amplitude range</source>
        <translation>진폭 범위 이동</translation>
    </message>
    <message>
        <source>Moving the vibrato rate range</source>
        <translation>비브라토 속도 범위 이동</translation>
    </message>
    <message>
        <source>Moving the vibrato extent range</source>
        <translation>비브라토 폭 범위 이동</translation>
    </message>
    <message>
        <source>Moving the video image</source>
        <translation>비디오 화면 이동</translation>
    </message>
    <message>
        <source>This gesture has no effect here</source>
        <translation>이 제스처는 여기에서 효과가 없습니다</translation>
    </message>
    <message>
        <source>time</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>주파수</translation>
    </message>
    <message>
        <source>intensity</source>
        <translation>강도</translation>
    </message>
    <message>
        <source>Horizontal swipe</source>
        <translation>가로 스와이프</translation>
    </message>
    <message>
        <source>Vertical swipe</source>
        <translation>세로 스와이프</translation>
    </message>
    <message>
        <source>Two-finger swipe</source>
        <translation>두 손가락 스와이프</translation>
    </message>
    <message>
        <source>Horizontal pinch</source>
        <translation>가로 핀치</translation>
    </message>
    <message>
        <source>Vertical pinch</source>
        <translation>세로 핀치</translation>
    </message>
    <message>
        <source>Diagonal pinch</source>
        <translation>대각선 핀치</translation>
    </message>
    <message>
        <source>Pinch</source>
        <translation>핀치</translation>
    </message>
    <message>
        <source>Only a horizontal swipe works here</source>
        <translation>여기에서는 가로 스와이프만 작동합니다</translation>
    </message>
    <message>
        <source>Only a horizontal pinch works here</source>
        <translation>여기에서는 가로 핀치만 작동합니다</translation>
    </message>
    <message>
        <source>Only a vertical swipe works here</source>
        <translation>여기에서는 세로 스와이프만 작동합니다</translation>
    </message>
    <message>
        <source>Only a vertical pinch works here</source>
        <translation>여기에서는 세로 핀치만 작동합니다</translation>
    </message>
    <message>
        <source>Zooming %1 and %2</source>
        <translation>%1 및 %2 확대/축소</translation>
    </message>
</context>
<context>
    <name>GraphDocumentView</name>
    <message>
        <source>Wav - uncompressed (*.wav)</source>
        <translation>Wav - 비압축 (*.wav)</translation>
    </message>
    <message>
        <source>Flac - lossless compression (*.flac)</source>
        <translation>Flac - 무손실 압축 (*.flac)</translation>
    </message>
    <message>
        <source>MP3 - lossy compression (*.mp3)</source>
        <translation>MP3 - 손실 압축 (*.mp3)</translation>
    </message>
    <message>
        <source>Ogg - lossy compression (*.ogg *.oga)</source>
        <translation>Ogg - 손실 압축 (*.ogg *.oga)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>There was an error saving the project: %1</source>
        <translation>프로젝트를 저장하는 중 오류가 발생했습니다: %1</translation>
    </message>
    <message>
        <source>Save Error</source>
        <translation>저장 오류</translation>
    </message>
    <message>
        <source>There was an error saving the file: %1</source>
        <translation>파일을 저장하는 중 오류가 발생했습니다: %1</translation>
    </message>
</context>
<context>
    <name>HotkeyTable</name>
    <message>
        <source>Rulers</source>
        <translation>눈금자</translation>
    </message>
    <message>
        <source>Average Spectrum</source>
        <translation>평균 스펙트럼</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>음량</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>비디오</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>표시</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>프로필</translation>
    </message>
    <message>
        <source>Export Image Keyboard Shortcut</source>
        <translation>이미지 내보내기 키보드 단축키</translation>
    </message>
</context>
<context>
    <name>IOException</name>
    <message>
        <source>ERROR: Could not write file: %1 (%2).</source>
        <translation>오류: %1 파일을 쓸 수 없습니다(%2).</translation>
    </message>
    <message>
        <source>ERROR: Could not open file: %1 for writing.</source>
        <translation>오류: %1 파일을 쓰기용으로 열 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>IPAChartView</name>
    <message>
        <source>Stop editing vowels</source>
        <translation>모음 편집 중지</translation>
    </message>
    <message>
        <source>Vowel Chart volume</source>
        <translation>모음도 음량</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>음량:</translation>
    </message>
    <message>
        <source>Move the characters with the mouse.</source>
        <translation>마우스로 문자를 이동하세요.</translation>
    </message>
</context>
<context>
    <name>IPAChartViewFrame</name>
    <message>
        <source>Vowel Chart</source>
        <translation>모음도</translation>
    </message>
</context>
<context>
    <name>ImageFormatController</name>
    <message>
        <source>PNG - lossless</source>
        <translation>PNG - 무손실</translation>
    </message>
    <message>
        <source>JPEG - lossy</source>
        <translation>JPEG - 손실</translation>
    </message>
    <message>
        <source>WebP - lossy</source>
        <translation>WebP - 손실</translation>
    </message>
</context>
<context>
    <name>InsertSilenceDialog</name>
    <message>
        <source>Insert Silence</source>
        <translation>무음 삽입</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>길이:</translation>
    </message>
</context>
<context>
    <name>InstallYTDownloadDialog</name>
    <message>
        <source>Enable Video Downloader</source>
        <translation>비디오 다운로더 사용</translation>
    </message>
    <message>
        <source>I understand and agree to these terms</source>
        <translation>이 조항을 이해하고 동의합니다</translation>
    </message>
    <message>
        <source>When you open web links for media content, %3 will automatically install and run **YT-DLP**, an external command-line program from %1. This tool enables downloading audio and video files from [supported sites]%2.

Wendo Software is not affiliated with yt-dlp and makes no claims or guarantees about its availability, functionality, security, or safety. **For your protection**, yt-dlp runs in a sandboxed environment with restricted system access.

**By proceeding, you acknowledge and agree that:**

* You will use this program at your own risk, including but not limited to potential risks of computer damage, data loss, or security breaches.

* Some video hosting websites may prohibit downloading content in their terms of service. You assume full responsibility for checking and complying with such terms, as well as complying with all applicable laws in your jurisdiction.

* Wendo Software shall not be liable for any direct, indirect, incidental, special, or consequential damages arising from your use of yt-dlp or downloaded content.</source>
        <translation>미디어 콘텐츠의 웹 링크를 열면 %3이(가) %1의 외부 명령줄 프로그램인 **YT-DLP**를 자동으로 설치하고 실행합니다. 이 도구를 사용하면 [지원되는 사이트]%2에서 오디오 및 비디오 파일을 다운로드할 수 있습니다.

Wendo Software는 yt-dlp와 제휴 관계가 없으며 그 가용성, 기능, 보안 또는 안전성에 대해 어떠한 주장이나 보증도 하지 않습니다. **사용자 보호를 위해** yt-dlp는 시스템 접근이 제한된 샌드박스 환경에서 실행됩니다.

**계속하면 다음 사항을 인정하고 동의하는 것입니다:**

* 컴퓨터 손상, 데이터 손실 또는 보안 침해의 잠재적 위험을 포함하되 이에 국한되지 않는 위험을 감수하고 이 프로그램을 사용합니다.

* 일부 동영상 호스팅 웹사이트는 서비스 약관에서 콘텐츠 다운로드를 금지할 수 있습니다. 이러한 약관을 확인하고 준수할 책임과 관할 지역의 모든 관련 법률을 준수할 책임은 전적으로 사용자에게 있습니다.

* Wendo Software는 yt-dlp 또는 다운로드한 콘텐츠의 사용으로 인해 발생하는 직접적, 간접적, 부수적, 특별 또는 결과적 손해에 대해 책임을 지지 않습니다.</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>면책 조항</translation>
    </message>
</context>
<context>
    <name>LanguageManager</name>
    <message>
        <source>English</source>
        <translation>영어</translation>
    </message>
    <message>
        <source>German</source>
        <translation>독일어</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>폴란드어</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>스페인어</translation>
    </message>
    <message>
        <source>French</source>
        <translation>프랑스어</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>중국어(간체)</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>포르투갈어</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>일본어</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>이탈리아어</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>체코어</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>중국어(번체)</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>터키어</translation>
    </message>
    <message>
        <source>Catalan</source>
        <translation>카탈루냐어</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>스웨덴어</translation>
    </message>
    <message>
        <source>Use system language</source>
        <translation>시스템 언어 사용</translation>
    </message>
</context>
<context>
    <name>LevelMeterSlider</name>
    <message>
        <source>Input Volume for &quot;%1&quot;: %.0f%%</source>
        <translation>&quot;%1&quot;의 입력 음량: %.0f%%</translation>
    </message>
    <message>
        <source>Input Device</source>
        <translation>입력 장치</translation>
    </message>
    <message>
        <source>Restart Level Meter</source>
        <translation>레벨 미터 다시 시작</translation>
    </message>
</context>
<context>
    <name>LineColorDialog</name>
    <message>
        <source>Line Properties - %1</source>
        <translation>선 속성 - %1</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>색:</translation>
    </message>
    <message>
        <source>Pick Color…</source>
        <translation>색 선택…</translation>
    </message>
    <message>
        <source>Line Width:</source>
        <translation>선 너비:</translation>
    </message>
    <message>
        <source>Set the line width in pixels</source>
        <translation>선 너비를 픽셀 단위로 설정합니다</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>기본값으로 재설정</translation>
    </message>
    <message>
        <source>Pick Color for %1</source>
        <translation>%1의 색 선택</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Add Second Audio Track</source>
        <translation>두 번째 오디오 트랙 추가</translation>
    </message>
    <message>
        <source>Audio Files (</source>
        <translation>오디오 파일 (</translation>
    </message>
    <message>
        <source>This session already has a second audio track:

    %1

Adding %2 will replace it, along with its alignment. Only Undo can bring it back.

Replace the second track?</source>
        <translation>이 세션에는 이미 두 번째 오디오 트랙이 있습니다:

    %1

%2을(를) 추가하면 해당 트랙과 정렬이 함께 바뀝니다. 실행 취소로만 되돌릴 수 있습니다.

두 번째 트랙을 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>Alignment was canceled. The track was added and starts at the beginning of the timeline; align it again, or use Undo to remove it.</source>
        <translation>정렬이 취소되었습니다. 트랙이 추가되었으며 타임라인의 처음부터 시작합니다. 다시 정렬하거나 실행 취소로 제거하세요.</translation>
    </message>
    <message>
        <source>The track could not be aligned automatically: the two recordings do not appear to correlate. It was added at the start of the timeline. Use Undo to remove it.</source>
        <translation>트랙을 자동으로 정렬할 수 없습니다: 두 녹음의 상관관계가 보이지 않습니다. 트랙은 타임라인의 처음에 추가되었습니다. 실행 취소로 제거할 수 있습니다.</translation>
    </message>
    <message>
        <source>Could not read the selected audio file:
%1</source>
        <translation>선택한 오디오 파일을 읽을 수 없습니다:
%1</translation>
    </message>
    <message>
        <source>Close other tabs</source>
        <translation>다른 탭 닫기</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>Finder에서 보기</translation>
    </message>
    <message>
        <source>Not enough Memory</source>
        <translation>메모리 부족</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>메모리가 부족합니다</translation>
    </message>
    <message>
        <source>Open Error</source>
        <translation>열기 오류</translation>
    </message>
    <message>
        <source>Could not open the file: %1</source>
        <translation>파일을 열 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Tonaspect Project (*.tqproj)</source>
        <translation>Tonaspect 프로젝트 (*.tqproj)</translation>
    </message>
    <message>
        <source>Screenshot Profile (*.%1)</source>
        <translation>스크린샷 프로필 (*.%1)</translation>
    </message>
    <message>
        <source>Open Audio or Video File</source>
        <translation>오디오 또는 비디오 파일 열기</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>프로젝트 열기</translation>
    </message>
    <message>
        <source>This is not a Tonaspect project (it has no project.xml):
%1</source>
        <translation>Tonaspect 프로젝트가 아닙니다(project.xml이 없음):
%1</translation>
    </message>
    <message>
        <source>Save Changes?</source>
        <translation>변경 사항을 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Do you want to save the changes made to %1?</source>
        <translation>%1에 대한 변경 사항을 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Files from a session that ended unexpectedly were not reopened. Their unsaved recordings and edits were moved to this folder:</source>
        <translation>예기치 않게 종료된 세션의 파일은 다시 열리지 않았습니다. 저장하지 않은 녹음과 편집 내용은 이 폴더로 이동되었습니다:</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>음표</translation>
    </message>
    <message>
        <source>Transparent sliders</source>
        <translation>투명 슬라이더</translation>
    </message>
    <message>
        <source>Draw background lines</source>
        <translation>배경 선 그리기</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation>%1 정보(&amp;A)</translation>
    </message>
    <message>
        <source>Image Export created the following file:</source>
        <translation>이미지 내보내기로 다음 파일을 만들었습니다:</translation>
    </message>
    <message>
        <source>Export Image</source>
        <translation>이미지 내보내기</translation>
    </message>
    <message>
        <source>The image could not be exported.</source>
        <translation>이미지를 내보낼 수 없습니다.</translation>
    </message>
    <message>
        <source>Export Video</source>
        <translation>비디오 내보내기</translation>
    </message>
    <message>
        <source>Could not create the output folder.</source>
        <translation>출력 폴더를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>내보내기 오류</translation>
    </message>
    <message>
        <source>There was an error exporting the video:
%1</source>
        <translation>비디오를 내보내는 중 오류가 발생했습니다:
%1</translation>
    </message>
    <message>
        <source>Hide all markers</source>
        <translation>모든 마커 숨기기</translation>
    </message>
    <message>
        <source>Show all markers</source>
        <translation>모든 마커 표시</translation>
    </message>
    <message>
        <source>The audio could not be converted.</source>
        <translation>오디오를 변환할 수 없습니다.</translation>
    </message>
    <message>
        <source>Converting file format</source>
        <translation>파일 형식 변환 중</translation>
    </message>
    <message>
        <source>Downloading soundfont for piano playback…</source>
        <translation>피아노 재생용 사운드폰트 다운로드 중…</translation>
    </message>
    <message>
        <source>The soundfont could not be downloaded, so piano playback is off.&lt;br/&gt;Check your internet connection and try again.</source>
        <translation>사운드폰트를 다운로드할 수 없어 피아노 재생이 꺼져 있습니다.&lt;br/&gt;인터넷 연결을 확인하고 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>시간:</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>주파수:</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>음:</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>강도:</translation>
    </message>
    <message>
        <source>Min Note</source>
        <translation>최저음</translation>
    </message>
    <message>
        <source>Max Note</source>
        <translation>최고음</translation>
    </message>
    <message>
        <source>Profile Selector</source>
        <translation>프로필 선택기</translation>
    </message>
    <message>
        <source>Number of note sliders</source>
        <translation>음 슬라이더 수</translation>
    </message>
    <message>
        <source>Input Volume</source>
        <translation>입력 음량</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>대비</translation>
    </message>
    <message>
        <source>Min Frequency</source>
        <translation>최저 주파수</translation>
    </message>
    <message>
        <source>Max Frequency</source>
        <translation>최고 주파수</translation>
    </message>
    <message>
        <source>Output Volume</source>
        <translation>출력 음량</translation>
    </message>
    <message>
        <source>Playback Speed</source>
        <translation>재생 속도</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>구분선</translation>
    </message>
    <message>
        <source>Spacer</source>
        <translation>간격</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Set the number of fixed note sliders visible on the screen</source>
        <translation>화면에 표시할 고정 음 슬라이더 수를 설정합니다</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>재생 속도</translation>
    </message>
    <message>
        <source>Select Profile</source>
        <translation>프로필 선택</translation>
    </message>
    <message>
        <source>Displayed Dynamic Range (Contrast): %.1d dB</source>
        <translation>표시할 다이내믹 레인지 (대비): %.1d dB</translation>
    </message>
    <message>
        <source>Dynamic Range Top (Brightness): %.1d dB</source>
        <translation>다이내믹 레인지 상한 (밝기): %.1d dB</translation>
    </message>
    <message>
        <source>Master Volume for all audio playback: %.0f%%</source>
        <translation>모든 오디오 재생의 마스터 음량: %.0f%%</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was applied.</source>
        <translation>&quot;%1&quot; 프로필을 적용했습니다.</translation>
    </message>
    <message>
        <source>Video rotation angle</source>
        <translation>비디오 회전 각도</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>각도:</translation>
    </message>
    <message>
        <source>Video placement</source>
        <translation>비디오 배치</translation>
    </message>
    <message>
        <source>Preparing download…</source>
        <translation>다운로드 준비 중…</translation>
    </message>
    <message>
        <source>The downloaded video could not be saved to the selected folder.

Please check that the folder exists and that there is enough free space, then try again.</source>
        <translation>다운로드한 비디오를 선택한 폴더에 저장할 수 없습니다.

폴더가 있는지, 여유 공간이 충분한지 확인한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Updating external component…</source>
        <translation>외부 구성 요소 업데이트 중…</translation>
    </message>
    <message>
        <source>The component could not be downloaded, so web links cannot be opened.&lt;br/&gt;Check that &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt; is reachable and try again.</source>
        <translation>구성 요소를 다운로드할 수 없어 웹 링크를 열 수 없습니다.&lt;br/&gt;&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;에 접속할 수 있는지 확인한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Installing a component required for downloading…</source>
        <translation>다운로드에 필요한 구성 요소 설치 중…</translation>
    </message>
    <message>
        <source>Failed to create folder:
%1</source>
        <translation>폴더를 만들 수 없습니다:
%1</translation>
    </message>
    <message>
        <source>Folder is not writable:
%1</source>
        <translation>폴더에 쓸 수 없습니다:
%1</translation>
    </message>
    <message>
        <source>The file already exists and cannot be removed:
%1</source>
        <translation>파일이 이미 있으며 제거할 수 없습니다:
%1</translation>
    </message>
</context>
<context>
    <name>MainWindowBase</name>
    <message>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>편집(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>보기(&amp;V)</translation>
    </message>
    <message>
        <source>T&amp;races</source>
        <translation>궤적(&amp;R)</translation>
    </message>
    <message>
        <source>F&amp;ilters</source>
        <translation>필터(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Markers</source>
        <translation>마커(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation>음표(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>도구(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>창(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>Short-Term View</source>
        <translation>단기 보기</translation>
    </message>
    <message>
        <source>Long-Term View</source>
        <translation>장기 보기</translation>
    </message>
    <message>
        <source>Staff View</source>
        <translation>오선보 보기</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>건반</translation>
    </message>
    <message>
        <source>Spectrum Intensity Scale</source>
        <translation>스펙트럼 강도 눈금</translation>
    </message>
    <message>
        <source>Spectrogram Time Scale</source>
        <translation>스펙트로그램 시간 눈금</translation>
    </message>
    <message>
        <source>Timeline Time Scale</source>
        <translation>타임라인 시간 눈금</translation>
    </message>
    <message>
        <source>Secondary Time Scale</source>
        <translation>보조 시간 눈금</translation>
    </message>
    <message>
        <source>Frequency Scale</source>
        <translation>주파수 눈금</translation>
    </message>
    <message>
        <source>Vowel Chart</source>
        <translation>모음도</translation>
    </message>
    <message>
        <source>File / Marker List</source>
        <translation>파일 / 마커 목록</translation>
    </message>
    <message>
        <source>Amplitude Scale</source>
        <translation>진폭 눈금</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>파형</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>타임라인</translation>
    </message>
    <message>
        <source>Short-Term Audio / EGG</source>
        <translation>단기 오디오 / EGG</translation>
    </message>
    <message>
        <source>Mini Short-Term EGG</source>
        <translation>미니 단기 EGG</translation>
    </message>
    <message>
        <source>EGG History</source>
        <translation>EGG 기록</translation>
    </message>
    <message>
        <source>Vibrato View</source>
        <translation>비브라토 보기</translation>
    </message>
    <message>
        <source>Color Legend</source>
        <translation>색상 범례</translation>
    </message>
    <message>
        <source>Spectrogram Markers</source>
        <translation>스펙트로그램 마커</translation>
    </message>
    <message>
        <source>Timeline Markers</source>
        <translation>타임라인 마커</translation>
    </message>
    <message>
        <source>Video Filmstrip</source>
        <translation>비디오 필름 스트립</translation>
    </message>
    <message>
        <source>Video View</source>
        <translation>비디오 보기</translation>
    </message>
    <message>
        <source>Playback Speed</source>
        <translation>재생 속도</translation>
    </message>
    <message>
        <source>Copy Special</source>
        <translation>선택하여 복사</translation>
    </message>
</context>
<context>
    <name>MainWindowBase_macOS</name>
    <message>
        <source>About %1</source>
        <translation>%1 정보</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>서비스</translation>
    </message>
    <message>
        <source>Hide %1</source>
        <translation>%1 숨기기</translation>
    </message>
    <message>
        <source>Hide Others</source>
        <translation>기타 숨기기</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>모두 보기</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>%1 종료</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>편집(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>보기(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>도구(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>창(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
</context>
<context>
    <name>MainWindow_Actions</name>
    <message>
        <source>Reset Zoom</source>
        <translation>확대/축소 재설정</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>새로 만들기(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Open Local File…</source>
        <translation>로컬 파일 열기(&amp;O)…</translation>
    </message>
    <message>
        <source>Open &amp;Web Link…</source>
        <translation>웹 링크 열기(&amp;W)…</translation>
    </message>
    <message>
        <source>Open &amp;Project…</source>
        <translation>프로젝트 열기(&amp;P)…</translation>
    </message>
    <message>
        <source>Add Second Audio &amp;Track…</source>
        <translation>두 번째 오디오 트랙 추가(&amp;T)…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>저장(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>다른 이름으로 저장(&amp;A)…</translation>
    </message>
    <message>
        <source>Save A&amp;ll</source>
        <translation>모두 저장(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>닫기(&amp;C)</translation>
    </message>
    <message>
        <source>Export A&amp;udio…</source>
        <translation>오디오 내보내기(&amp;U)…</translation>
    </message>
    <message>
        <source>Export &amp;Video…</source>
        <translation>비디오 내보내기(&amp;V)…</translation>
    </message>
    <message>
        <source>Export &amp;Image…</source>
        <translation>이미지 내보내기(&amp;I)…</translation>
    </message>
    <message>
        <source>&amp;Export View as Video…</source>
        <translation>보기를 비디오로 내보내기(&amp;E)…</translation>
    </message>
    <message>
        <source>Export &amp;Data…</source>
        <translation>데이터 내보내기(&amp;D)…</translation>
    </message>
    <message>
        <source>Project &amp;Media…</source>
        <translation>프로젝트 미디어(&amp;M)…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>끝내기(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>실행 취소(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>다시 실행(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>잘라내기(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>복사(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>붙여넣기(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Delete Selection</source>
        <translation>선택 영역 삭제(&amp;D)</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>모두 삭제</translation>
    </message>
    <message>
        <source>Crop to Selection</source>
        <translation>선택 영역으로 자르기</translation>
    </message>
    <message>
        <source>Select A&amp;ll</source>
        <translation>모두 선택(&amp;L)</translation>
    </message>
    <message>
        <source>Select &amp;Visible Range</source>
        <translation>보이는 범위 선택(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Set Selection…</source>
        <translation>선택 영역 설정(&amp;S)…</translation>
    </message>
    <message>
        <source>Reset Select&amp;ion</source>
        <translation>선택 영역 재설정(&amp;I)</translation>
    </message>
    <message>
        <source>Dr&amp;ag Selects</source>
        <translation>드래그로 선택(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Normalize Volume…</source>
        <translation>음량 정규화(&amp;N)…</translation>
    </message>
    <message>
        <source>Replace &amp;with Silence</source>
        <translation>무음으로 바꾸기(&amp;W)</translation>
    </message>
    <message>
        <source>Ins&amp;ert Silence…</source>
        <translation>무음 삽입(&amp;E)…</translation>
    </message>
    <message>
        <source>&amp;Fade In</source>
        <translation>페이드 인(&amp;F)</translation>
    </message>
    <message>
        <source>Fade &amp;Out</source>
        <translation>페이드 아웃(&amp;O)</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>거꾸로</translation>
    </message>
    <message>
        <source>Com&amp;bine Mono to Stereo</source>
        <translation>모노를 스테레오로 합치기(&amp;B)</translation>
    </message>
    <message>
        <source>Split Stereo to Mono</source>
        <translation>스테레오를 모노로 나누기</translation>
    </message>
    <message>
        <source>Convert For&amp;mat…</source>
        <translation>형식 변환(&amp;M)…</translation>
    </message>
    <message>
        <source>Open Sound &amp;Generator…</source>
        <translation>사운드 생성기 열기(&amp;G)…</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>확대(&amp;I)</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>축소(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Zoom to Fit Selection</source>
        <translation>선택 영역에 맞게 확대(&amp;Z)</translation>
    </message>
    <message>
        <source>Zoom Out Full&amp;y</source>
        <translation>전체 보기로 축소(&amp;Y)</translation>
    </message>
    <message>
        <source>Time&amp;line</source>
        <translation>타임라인(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Waveform</source>
        <translation>파형(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Video</source>
        <translation>비디오(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Piano</source>
        <translation>건반(&amp;P)</translation>
    </message>
    <message>
        <source>S&amp;taff View</source>
        <translation>오선보 보기(&amp;T)</translation>
    </message>
    <message>
        <source>Status &amp;Bar</source>
        <translation>상태 표시줄(&amp;B)</translation>
    </message>
    <message>
        <source>Vib&amp;rato</source>
        <translation>비브라토(&amp;R)</translation>
    </message>
    <message>
        <source>Short-Term Audio / &amp;EGG</source>
        <translation>단기 오디오 / EGG(&amp;E)</translation>
    </message>
    <message>
        <source>EGG &amp;History</source>
        <translation>EGG 기록(&amp;H)</translation>
    </message>
    <message>
        <source>File / &amp;Marker List</source>
        <translation>파일 / 마커 목록(&amp;M)</translation>
    </message>
    <message>
        <source>Frequency Decay Graph</source>
        <translation>주파수 감쇠 그래프</translation>
    </message>
    <message>
        <source>Vowel &amp;Chart</source>
        <translation>모음도(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>통계(&amp;S)</translation>
    </message>
    <message>
        <source>Ruler / Filter List</source>
        <translation>눈금자 / 필터 목록</translation>
    </message>
    <message>
        <source>Pr&amp;actice Panel</source>
        <translation>연습 패널(&amp;A)</translation>
    </message>
    <message>
        <source>Sound &amp;Generator</source>
        <translation>사운드 생성기(&amp;G)</translation>
    </message>
    <message>
        <source>Fre&amp;quency Scale</source>
        <translation>주파수 눈금(&amp;Q)</translation>
    </message>
    <message>
        <source>Spectrum Intensity Scale</source>
        <translation>스펙트럼 강도 눈금</translation>
    </message>
    <message>
        <source>Spectrogram Time Scale</source>
        <translation>스펙트로그램 시간 눈금</translation>
    </message>
    <message>
        <source>Timeline Time Scale</source>
        <translation>타임라인 시간 눈금</translation>
    </message>
    <message>
        <source>Secondary Time Scales</source>
        <translation>보조 시간 눈금</translation>
    </message>
    <message>
        <source>Color Legen&amp;d</source>
        <translation>색상 범례(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>전체 화면(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Set Peak Distances</source>
        <translation>피크 간격 설정(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Cut Traces</source>
        <translation>궤적 자르기(&amp;C)</translation>
    </message>
    <message>
        <source>Add &amp;New Frequency Filter</source>
        <translation>새 주파수 필터 추가(&amp;N)</translation>
    </message>
    <message>
        <source>De&amp;lete All Frequency Filters</source>
        <translation>모든 주파수 필터 삭제(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Enable All Filters</source>
        <translation>모든 필터 사용(&amp;E)</translation>
    </message>
    <message>
        <source>D&amp;isable All Filters</source>
        <translation>모든 필터 사용 안 함(&amp;I)</translation>
    </message>
    <message>
        <source>Enable Real Time Filter &amp;Preview</source>
        <translation>실시간 필터 미리 듣기 사용(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Apply Filters Permanently</source>
        <translation>필터 영구 적용(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Keep Only Filtered Frequencies (+)</source>
        <translation>필터링된 주파수만 유지 (+)(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Mute Filtered Frequencies (-)</source>
        <translation>필터링된 주파수 음소거 (-)(&amp;M)</translation>
    </message>
    <message>
        <source>C&amp;reate Filters from Average Spectrum</source>
        <translation>평균 스펙트럼에서 필터 만들기(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Use Rectangular Filters</source>
        <translation>사각형 필터 사용(&amp;U)</translation>
    </message>
    <message>
        <source>Use &amp;Formant Filters</source>
        <translation>포먼트 필터 사용(&amp;F)</translation>
    </message>
    <message>
        <source>Show Filter Response &amp;Curve on Spectrum</source>
        <translation>스펙트럼에 필터 응답 곡선 표시(&amp;C)</translation>
    </message>
    <message>
        <source>S&amp;ync Rulers Across All Windows</source>
        <translation>모든 창에서 눈금자 동기화(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;Delete All Rulers</source>
        <translation>모든 눈금자 삭제(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Show Ruler / Filter List</source>
        <translation>눈금자 / 필터 목록 표시(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Add Marker</source>
        <translation>마커 추가(&amp;A)</translation>
    </message>
    <message>
        <source>Add and Edit Mar&amp;ker</source>
        <translation>마커 추가 및 편집(&amp;K)</translation>
    </message>
    <message>
        <source>Add Thumb &amp;Up Marker</source>
        <translation>좋아요 마커 추가(&amp;U)</translation>
    </message>
    <message>
        <source>Add Thumb &amp;Down Marker</source>
        <translation>싫어요 마커 추가(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Set Average Spectrum to Selection</source>
        <translation>평균 스펙트럼을 선택 영역으로 설정(&amp;S)</translation>
    </message>
    <message>
        <source>Reset A&amp;verage Spectrum</source>
        <translation>평균 스펙트럼 재설정(&amp;V)</translation>
    </message>
    <message>
        <source>S&amp;ync Average Spectrum with Selection</source>
        <translation>평균 스펙트럼을 선택 영역과 동기화(&amp;Y)</translation>
    </message>
    <message>
        <source>Jump to &amp;Previous Marker</source>
        <translation>이전 마커로 이동(&amp;P)</translation>
    </message>
    <message>
        <source>Jump to &amp;Next Marker</source>
        <translation>다음 마커로 이동(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Zoom to Current Marker</source>
        <translation>현재 마커로 확대(&amp;Z)</translation>
    </message>
    <message>
        <source>Show Au&amp;to Markers</source>
        <translation>자동 마커 표시(&amp;T)</translation>
    </message>
    <message>
        <source>Show P&amp;oint Markers</source>
        <translation>지점 마커 표시(&amp;O)</translation>
    </message>
    <message>
        <source>Show &amp;Range Markers</source>
        <translation>범위 마커 표시(&amp;R)</translation>
    </message>
    <message>
        <source>Show Markers on Spectro&amp;gram</source>
        <translation>스펙트로그램에 마커 표시(&amp;G)</translation>
    </message>
    <message>
        <source>S&amp;how Markers on Timeline</source>
        <translation>타임라인에 마커 표시(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Merge Selected Markers</source>
        <translation>선택한 마커 병합(&amp;M)</translation>
    </message>
    <message>
        <source>D&amp;elete Marker</source>
        <translation>마커 삭제(&amp;E)</translation>
    </message>
    <message>
        <source>Un&amp;check All Markers</source>
        <translation>모든 마커 체크 해제(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Import Markers from Folder Structure</source>
        <translation>폴더 구조에서 마커 가져오기(&amp;I)</translation>
    </message>
    <message>
        <source>E&amp;xport Markers</source>
        <translation>마커 내보내기(&amp;X)</translation>
    </message>
    <message>
        <source>Show &amp;File / Marker List</source>
        <translation>파일 / 마커 목록 표시(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Play Selected Notes</source>
        <translation>선택한 음 재생(&amp;P)</translation>
    </message>
    <message>
        <source>St&amp;op Playing Notes</source>
        <translation>음 재생 중지(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Deselect All Notes</source>
        <translation>모든 음 선택 해제(&amp;D)</translation>
    </message>
    <message>
        <source>S&amp;how Note Sliders</source>
        <translation>음 슬라이더 표시(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Select All Note Sliders</source>
        <translation>모든 음 슬라이더 선택(&amp;S)</translation>
    </message>
    <message>
        <source>P&amp;in Note Sliders to Screen</source>
        <translation>음 슬라이더를 화면에 고정(&amp;I)</translation>
    </message>
    <message>
        <source>Use Note &amp;Transcription Tool</source>
        <translation>채보 도구 사용(&amp;T)</translation>
    </message>
    <message>
        <source>Insert &amp;Note Slider at Selection</source>
        <translation>선택 영역에 음 슬라이더 삽입(&amp;N)</translation>
    </message>
    <message>
        <source>D&amp;elete Selected Note Sliders</source>
        <translation>선택한 음 슬라이더 삭제(&amp;E)</translation>
    </message>
    <message>
        <source>Space Note Sliders E&amp;venly Across Selection</source>
        <translation>선택 영역에 음 슬라이더 균등 배치(&amp;V)</translation>
    </message>
    <message>
        <source>So&amp;rt Note Sliders by Pitch</source>
        <translation>음높이순으로 음 슬라이더 정렬(&amp;R)</translation>
    </message>
    <message>
        <source>Swap &amp;Undertone with Fundamental</source>
        <translation>하배음과 기본음 바꾸기(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Load Note Slider Layout</source>
        <translation>음 슬라이더 레이아웃 불러오기(&amp;L)</translation>
    </message>
    <message>
        <source>S&amp;ave Note Slider Layout</source>
        <translation>음 슬라이더 레이아웃 저장(&amp;A)</translation>
    </message>
    <message>
        <source>I&amp;mport Note Sliders from MIDI</source>
        <translation>MIDI에서 음 슬라이더 가져오기(&amp;M)</translation>
    </message>
    <message>
        <source>E&amp;xport Note Sliders as MIDI</source>
        <translation>음 슬라이더를 MIDI로 내보내기(&amp;X)</translation>
    </message>
    <message>
        <source>Re&amp;wind to Start</source>
        <translation>처음으로 되감기(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>재생(&amp;P)</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>정지(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>녹음(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Forward to End</source>
        <translation>끝으로 빨리 감기(&amp;F)</translation>
    </message>
    <message>
        <source>Record &amp;Video</source>
        <translation>비디오 녹화(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Loop Playback</source>
        <translation>반복 재생(&amp;L)</translation>
    </message>
    <message>
        <source>Repla&amp;y Last Take</source>
        <translation>마지막 테이크 다시 재생(&amp;Y)</translation>
    </message>
    <message>
        <source>S&amp;ave Profile…</source>
        <translation>프로필 저장(&amp;A)…</translation>
    </message>
    <message>
        <source>&amp;Manage Profiles…</source>
        <translation>프로필 관리(&amp;M)…</translation>
    </message>
    <message>
        <source>&amp;Customize Toolbars…</source>
        <translation>도구 모음 사용자 지정(&amp;C)…</translation>
    </message>
    <message>
        <source>&amp;Settings…</source>
        <translation>설정(&amp;S)…</translation>
    </message>
    <message>
        <source>Tile &amp;Stacked</source>
        <translation>위아래로 배열(&amp;S)</translation>
    </message>
    <message>
        <source>Tile S&amp;ide by Side</source>
        <translation>나란히 배열(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Maximize Current Window</source>
        <translation>현재 창 최대화(&amp;M)</translation>
    </message>
    <message>
        <source>M&amp;ove Tab to Other Pane</source>
        <translation>탭을 다른 창 영역으로 이동(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Duplicate to Second Window</source>
        <translation>두 번째 창으로 복제(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Close All</source>
        <translation>모두 닫기(&amp;C)</translation>
    </message>
    <message>
        <source>Close A&amp;ll but Active</source>
        <translation>활성 창 외 모두 닫기(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>도움말 항목(&amp;H)</translation>
    </message>
    <message>
        <source>Show &amp;Quickstart Tutorial</source>
        <translation>빠른 시작 튜토리얼 표시(&amp;Q)</translation>
    </message>
    <message>
        <source>Select &amp;Window Layout</source>
        <translation>창 레이아웃 선택(&amp;W)</translation>
    </message>
    <message>
        <source>Show &amp;Trackpad Gesture Help</source>
        <translation>트랙패드 제스처 도움말 표시(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Open Sample File…</source>
        <translation>샘플 파일 열기(&amp;O)…</translation>
    </message>
    <message>
        <source>Send Support &amp;Request…</source>
        <translation>지원 요청 보내기(&amp;R)…</translation>
    </message>
    <message>
        <source>Technical &amp;Support Website</source>
        <translation>기술 지원 웹사이트(&amp;S)</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>업데이트 확인(&amp;U)</translation>
    </message>
    <message>
        <source>Snap to Piano Notes</source>
        <translation>피아노 음에 맞추기</translation>
    </message>
    <message>
        <source>Snap to Spectral Peaks</source>
        <translation>스펙트럼 피크에 맞추기</translation>
    </message>
    <message>
        <source>Piano Sets Active Note Slider</source>
        <translation>건반으로 활성 음 슬라이더 설정</translation>
    </message>
    <message>
        <source>Linear Frequency Scale</source>
        <translation>선형 주파수 눈금</translation>
    </message>
    <message>
        <source>Log Frequency Scale</source>
        <translation>로그 주파수 눈금</translation>
    </message>
    <message>
        <source>Vertical Spectrum</source>
        <translation>세로 스펙트럼</translation>
    </message>
    <message>
        <source>Horizontal Spectrum</source>
        <translation>가로 스펙트럼</translation>
    </message>
    <message>
        <source>Vertical Spectrogram</source>
        <translation>세로 스펙트로그램</translation>
    </message>
    <message>
        <source>Horizontal Spectrogram</source>
        <translation>가로 스펙트로그램</translation>
    </message>
    <message>
        <source>Show Note Name</source>
        <translation>음이름 표시</translation>
    </message>
    <message>
        <source>Show Frequency</source>
        <translation>주파수 표시</translation>
    </message>
    <message>
        <source>Use Sharp Accidental</source>
        <translation>샵 사용</translation>
    </message>
    <message>
        <source>Draw Transparent</source>
        <translation>투명하게 그리기</translation>
    </message>
    <message>
        <source>Draw Background Lines</source>
        <translation>배경 선 그리기</translation>
    </message>
    <message>
        <source>Toggle Short-Term View</source>
        <translation>단기 보기 전환</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>점</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>선</translation>
    </message>
    <message>
        <source>Monochrome Area</source>
        <translation>단색 영역</translation>
    </message>
    <message>
        <source>Colored Area</source>
        <translation>색 영역</translation>
    </message>
    <message>
        <source>Stacked Colors</source>
        <translation>누적 색</translation>
    </message>
    <message>
        <source>Toggle Cursor and Slider Snapping</source>
        <translation>커서 및 슬라이더 맞추기 전환</translation>
    </message>
    <message>
        <source>Toggle Long-Term View</source>
        <translation>장기 보기 전환</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Zoom In Current View</source>
        <translation>현재 보기 확대</translation>
    </message>
    <message>
        <source>Zoom Out Current View</source>
        <translation>현재 보기 축소</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>오디오 설정</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>장치 설정</translation>
    </message>
    <message>
        <source>Analyzer Settings</source>
        <translation>분석기 설정</translation>
    </message>
    <message>
        <source>Analyzer View Settings</source>
        <translation>분석기 보기 설정</translation>
    </message>
    <message>
        <source>Colormap Settings</source>
        <translation>컬러맵 설정</translation>
    </message>
    <message>
        <source>Scale Settings</source>
        <translation>눈금 설정</translation>
    </message>
    <message>
        <source>Slider Settings</source>
        <translation>슬라이더 설정</translation>
    </message>
    <message>
        <source>Reinsert Silence</source>
        <translation>무음 다시 삽입</translation>
    </message>
    <message>
        <source>Center on Reticule</source>
        <translation>조준선 중앙에 맞추기</translation>
    </message>
    <message>
        <source>Toggle Language</source>
        <translation>언어 전환</translation>
    </message>
    <message>
        <source>Export Data Keyboard Shortcut</source>
        <translation>데이터 내보내기 키보드 단축키</translation>
    </message>
    <message>
        <source>Insert Range Marker</source>
        <translation>범위 마커 삽입</translation>
    </message>
    <message>
        <source>Marker Search</source>
        <translation>마커 검색</translation>
    </message>
    <message>
        <source>Edit Current Marker</source>
        <translation>현재 마커 편집</translation>
    </message>
    <message>
        <source>Edit Marker File Description</source>
        <translation>마커 파일 설명 편집</translation>
    </message>
    <message>
        <source>Zoom to Previous Marker</source>
        <translation>이전 마커로 확대</translation>
    </message>
    <message>
        <source>Zoom to Next Marker</source>
        <translation>다음 마커로 확대</translation>
    </message>
    <message>
        <source>Rewind Page</source>
        <translation>한 페이지 뒤로</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>되감기</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>빨리 감기</translation>
    </message>
    <message>
        <source>Forward Page</source>
        <translation>한 페이지 앞으로</translation>
    </message>
    <message>
        <source>Go to Start of File</source>
        <translation>파일 처음으로 이동</translation>
    </message>
    <message>
        <source>Go to End of File</source>
        <translation>파일 끝으로 이동</translation>
    </message>
    <message>
        <source>Volume Increase Input</source>
        <translation>입력 음량 높이기</translation>
    </message>
    <message>
        <source>Volume Decrease Input</source>
        <translation>입력 음량 낮추기</translation>
    </message>
    <message>
        <source>Volume Increase Output</source>
        <translation>출력 음량 높이기</translation>
    </message>
    <message>
        <source>Volume Decrease Output</source>
        <translation>출력 음량 낮추기</translation>
    </message>
    <message>
        <source>Toggle Normalize Spectrum</source>
        <translation>스펙트럼 정규화 전환</translation>
    </message>
    <message>
        <source>Display Analyzer Off</source>
        <translation>분석기 표시 끄기</translation>
    </message>
    <message>
        <source>Show Only Spectrogram</source>
        <translation>스펙트로그램만 표시</translation>
    </message>
    <message>
        <source>Show Only Spectrum</source>
        <translation>스펙트럼만 표시</translation>
    </message>
    <message>
        <source>Show Spectrogram and Spectrum</source>
        <translation>스펙트로그램과 스펙트럼 표시</translation>
    </message>
    <message>
        <source>Play Sound Generator</source>
        <translation>사운드 생성기 재생</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>정지</translation>
    </message>
    <message>
        <source>Record Sound Generator</source>
        <translation>사운드 생성기 녹음</translation>
    </message>
    <message>
        <source>Add Resonance Path Nodes</source>
        <translation>공명 경로 노드 추가</translation>
    </message>
    <message>
        <source>Delete Resonance Path Node</source>
        <translation>공명 경로 노드 삭제</translation>
    </message>
    <message>
        <source>Reset Window Layout</source>
        <translation>창 레이아웃 재설정</translation>
    </message>
    <message>
        <source>Next Window</source>
        <translation>다음 창</translation>
    </message>
    <message>
        <source>Previous Window</source>
        <translation>이전 창</translation>
    </message>
    <message>
        <source>Short-Term Spectrum</source>
        <translation>단기 스펙트럼</translation>
    </message>
    <message>
        <source>Smoothed Short-Term Spectrum</source>
        <translation>평활화된 단기 스펙트럼</translation>
    </message>
    <message>
        <source>Long-Term Average Spectra</source>
        <translation>장기 평균 스펙트럼</translation>
    </message>
    <message>
        <source>Smoothed Average Spectra</source>
        <translation>평활화된 평균 스펙트럼</translation>
    </message>
    <message>
        <source>Fundamental Pitch</source>
        <translation>기본 음높이</translation>
    </message>
    <message>
        <source>Unfiltered Spectrum</source>
        <translation>필터링되지 않은 스펙트럼</translation>
    </message>
    <message>
        <source>Generator Resonances</source>
        <translation>생성기 공명</translation>
    </message>
    <message>
        <source>Insert New Ruler Here</source>
        <translation>여기에 새 눈금자 삽입</translation>
    </message>
    <message>
        <source>Insert Frequency Filter</source>
        <translation>주파수 필터 삽입</translation>
    </message>
    <message>
        <source>Normalize Spectrum</source>
        <translation>스펙트럼 정규화</translation>
    </message>
    <message>
        <source>Label Harmonics</source>
        <translation>배음 번호</translation>
    </message>
    <message>
        <source>Show Text Display</source>
        <translation>텍스트 표시 보이기</translation>
    </message>
    <message>
        <source>Below Spectrogram</source>
        <translation>스펙트로그램 아래</translation>
    </message>
    <message>
        <source>Hide Short-Term View</source>
        <translation>단기 보기 숨기기</translation>
    </message>
    <message>
        <source>Spectrogram</source>
        <translation>스펙트로그램</translation>
    </message>
    <message>
        <source>Mean Pitch</source>
        <translation>평균 음높이</translation>
    </message>
    <message>
        <source>Spectral Peaks</source>
        <translation>스펙트럼 피크</translation>
    </message>
    <message>
        <source>Hide Long-Term View</source>
        <translation>장기 보기 숨기기</translation>
    </message>
    <message>
        <source>Repeat All Octaves</source>
        <translation>모든 옥타브 반복</translation>
    </message>
    <message>
        <source>Show Staff Lines and Clef</source>
        <translation>보표와 음자리표 표시</translation>
    </message>
    <message>
        <source>Track Current Note</source>
        <translation>현재 음 추적</translation>
    </message>
    <message>
        <source>Edit Fundamental Ranges</source>
        <translation>기본 주파수 범위 편집</translation>
    </message>
    <message>
        <source>Hide Staff View</source>
        <translation>오선보 보기 숨기기</translation>
    </message>
    <message>
        <source>Hide Piano</source>
        <translation>건반 숨기기</translation>
    </message>
    <message>
        <source>Use Vertical Scale Labels</source>
        <translation>세로 눈금 레이블 사용</translation>
    </message>
    <message>
        <source>Hide Intensity Scale</source>
        <translation>강도 눈금 숨기기</translation>
    </message>
    <message>
        <source>Hide Spectrogram Time Scale</source>
        <translation>스펙트로그램 시간 눈금 숨기기</translation>
    </message>
    <message>
        <source>Hide Timeline Time Scale</source>
        <translation>타임라인 시간 눈금 숨기기</translation>
    </message>
    <message>
        <source>Hide Secondary Time Scale</source>
        <translation>보조 시간 눈금 숨기기</translation>
    </message>
    <message>
        <source>Set Frequency</source>
        <translation>주파수 설정</translation>
    </message>
    <message>
        <source>&amp;Select Time Range of This Slider</source>
        <translation>이 슬라이더의 시간 범위 선택(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Delete This Note Slider</source>
        <translation>이 음 슬라이더 삭제(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Lock Label Format</source>
        <translation>레이블 형식 고정(&amp;L)</translation>
    </message>
    <message>
        <source>Delete This Ruler</source>
        <translation>이 눈금자 삭제</translation>
    </message>
    <message>
        <source>Hide Frequency Scale</source>
        <translation>주파수 눈금 숨기기</translation>
    </message>
    <message>
        <source>Show Generator Resonances</source>
        <translation>생성기 공명 표시</translation>
    </message>
    <message>
        <source>Reset Resonances to Default</source>
        <translation>공명을 기본값으로 재설정</translation>
    </message>
    <message>
        <source>Delete All Resonance Path Nodes</source>
        <translation>모든 공명 경로 노드 삭제</translation>
    </message>
    <message>
        <source>Show Harmonic Matrix</source>
        <translation>배음 행렬 표시</translation>
    </message>
    <message>
        <source>Show Harmonic Vowels</source>
        <translation>배음 모음 표시</translation>
    </message>
    <message>
        <source>Logarithmic Scale</source>
        <translation>로그 눈금</translation>
    </message>
    <message>
        <source>Lock Aspect Ratio</source>
        <translation>가로세로 비율 고정</translation>
    </message>
    <message>
        <source>Edit Vowel Positions</source>
        <translation>모음 위치 편집</translation>
    </message>
    <message>
        <source>Open Vowel Chart Options…</source>
        <translation>모음도 옵션 열기…</translation>
    </message>
    <message>
        <source>Hide Vowel Chart</source>
        <translation>모음도 숨기기</translation>
    </message>
    <message>
        <source>Check All Markers</source>
        <translation>모든 마커 체크</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>포함 폴더 열기</translation>
    </message>
    <message>
        <source>Delete This Marker</source>
        <translation>이 마커 삭제</translation>
    </message>
    <message>
        <source>Remove Entries for Missing Files</source>
        <translation>없는 파일의 항목 제거</translation>
    </message>
    <message>
        <source>Hide File / Marker List</source>
        <translation>파일 / 마커 목록 숨기기</translation>
    </message>
    <message>
        <source>Symmetric Layout + Linear Amplitude</source>
        <translation>대칭 레이아웃 + 선형 진폭</translation>
    </message>
    <message>
        <source>Symmetric Layout + Decibel Amplitude</source>
        <translation>대칭 레이아웃 + 데시벨 진폭</translation>
    </message>
    <message>
        <source>Skyline Layout + Linear Amplitude</source>
        <translation>스카이라인 레이아웃 + 선형 진폭</translation>
    </message>
    <message>
        <source>Skyline Layout + Decibel Amplitude</source>
        <translation>스카이라인 레이아웃 + 데시벨 진폭</translation>
    </message>
    <message>
        <source>Reset Amplitude Zoom</source>
        <translation>진폭 확대/축소 재설정</translation>
    </message>
    <message>
        <source>Hide Amplitude Scale</source>
        <translation>진폭 눈금 숨기기</translation>
    </message>
    <message>
        <source>Show Stereo Channels as Separate Tracks</source>
        <translation>스테레오 채널을 별도 트랙으로 표시</translation>
    </message>
    <message>
        <source>This Channel Is Audio</source>
        <translation>이 채널은 오디오</translation>
    </message>
    <message>
        <source>This Channel Is EGG</source>
        <translation>이 채널은 EGG</translation>
    </message>
    <message>
        <source>Hide This Track</source>
        <translation>이 트랙 숨기기</translation>
    </message>
    <message>
        <source>Adjust Track Offsets</source>
        <translation>트랙 오프셋 조정</translation>
    </message>
    <message>
        <source>Show All Hidden Tracks</source>
        <translation>숨긴 트랙 모두 표시</translation>
    </message>
    <message>
        <source>Remove Added Audio Track</source>
        <translation>추가한 오디오 트랙 제거</translation>
    </message>
    <message>
        <source>Video Filmstrip</source>
        <translation>비디오 필름 스트립</translation>
    </message>
    <message>
        <source>Hide Waveform</source>
        <translation>파형 숨기기</translation>
    </message>
    <message>
        <source>Timeline Amplitude Scale</source>
        <translation>타임라인 진폭 눈금</translation>
    </message>
    <message>
        <source>Hide Timeline</source>
        <translation>타임라인 숨기기</translation>
    </message>
    <message>
        <source>Show Audio</source>
        <translation>오디오 표시</translation>
    </message>
    <message>
        <source>Show Audio Derivative</source>
        <translation>오디오 미분 표시</translation>
    </message>
    <message>
        <source>Show EGG</source>
        <translation>EGG 표시</translation>
    </message>
    <message>
        <source>Show EGG Derivative</source>
        <translation>EGG 미분 표시</translation>
    </message>
    <message>
        <source>Show EGG Tangent at dEGG Max</source>
        <translation>dEGG 최대에서 EGG 접선 표시</translation>
    </message>
    <message>
        <source>CQ Method: Use dEGG Peaks</source>
        <translation>CQ 방식: dEGG 피크 사용</translation>
    </message>
    <message>
        <source>Show Mini Short-Term EGG</source>
        <translation>미니 단기 EGG 표시</translation>
    </message>
    <message>
        <source>Hide Short-Term Audio / EGG</source>
        <translation>단기 오디오 / EGG 숨기기</translation>
    </message>
    <message>
        <source>Restart Morph Animation</source>
        <translation>모핑 애니메이션 다시 시작</translation>
    </message>
    <message>
        <source>Hide Mini Short-Term EGG</source>
        <translation>미니 단기 EGG 숨기기</translation>
    </message>
    <message>
        <source>Show EGG Wavegram</source>
        <translation>EGG 웨이브그램 표시</translation>
    </message>
    <message>
        <source>Show dEGG Wavegram</source>
        <translation>dEGG 웨이브그램 표시</translation>
    </message>
    <message>
        <source>Show Contact Quotient</source>
        <translation>접촉률 표시</translation>
    </message>
    <message>
        <source>Show Closing / dEGG Max</source>
        <translation>닫힘 / dEGG 최대 표시</translation>
    </message>
    <message>
        <source>Show Opening / dEGG Min</source>
        <translation>열림 / dEGG 최소 표시</translation>
    </message>
    <message>
        <source>Hide EGG History</source>
        <translation>EGG 기록 숨기기</translation>
    </message>
    <message>
        <source>Show Rate</source>
        <translation>속도 표시</translation>
    </message>
    <message>
        <source>Show Extent</source>
        <translation>폭 표시</translation>
    </message>
    <message>
        <source>Show Individual Cycles</source>
        <translation>개별 주기 표시</translation>
    </message>
    <message>
        <source>Hide Vibrato View</source>
        <translation>비브라토 보기 숨기기</translation>
    </message>
    <message>
        <source>Hide Color Legend</source>
        <translation>색상 범례 숨기기</translation>
    </message>
    <message>
        <source>Hide Spectrogram Markers</source>
        <translation>스펙트로그램 마커 숨기기</translation>
    </message>
    <message>
        <source>Hide Timeline Markers</source>
        <translation>타임라인 마커 숨기기</translation>
    </message>
    <message>
        <source>Hide Video Filmstrip</source>
        <translation>비디오 필름 스트립 숨기기</translation>
    </message>
    <message>
        <source>Live Preview</source>
        <translation>실시간 미리 보기</translation>
    </message>
    <message>
        <source>Maximize Video</source>
        <translation>비디오 최대화</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>왼쪽으로 회전</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>오른쪽으로 회전</translation>
    </message>
    <message>
        <source>Mirror Image</source>
        <translation>좌우 반전</translation>
    </message>
    <message>
        <source>Reset Orientation</source>
        <translation>방향 재설정</translation>
    </message>
    <message>
        <source>Fit Frame to Video</source>
        <translation>프레임을 비디오에 맞추기</translation>
    </message>
    <message>
        <source>Step Backward</source>
        <translation>한 프레임 뒤로</translation>
    </message>
    <message>
        <source>Step Forward</source>
        <translation>한 프레임 앞으로</translation>
    </message>
    <message>
        <source>Skip Backward 10 Seconds</source>
        <translation>10초 뒤로</translation>
    </message>
    <message>
        <source>Skip Forward 10 Seconds</source>
        <translation>10초 앞으로</translation>
    </message>
    <message>
        <source>Video Filmstrips</source>
        <translation>비디오 필름 스트립</translation>
    </message>
    <message>
        <source>Hide Video View</source>
        <translation>비디오 보기 숨기기</translation>
    </message>
    <message>
        <source>Copy Rulers</source>
        <translation>눈금자 복사</translation>
    </message>
    <message>
        <source>Copy Filters</source>
        <translation>필터 복사</translation>
    </message>
    <message>
        <source>Copy Sliders</source>
        <translation>슬라이더 복사</translation>
    </message>
    <message>
        <source>Copy All Frequency Items</source>
        <translation>모든 주파수 항목 복사</translation>
    </message>
    <message>
        <source>Copy Markers</source>
        <translation>마커 복사</translation>
    </message>
    <message>
        <source>Copy All Overlay Items</source>
        <translation>모든 오버레이 항목 복사</translation>
    </message>
    <message>
        <source>Copy Audio Only</source>
        <translation>오디오만 복사</translation>
    </message>
</context>
<context>
    <name>MainWindow_Actions_macOS</name>
    <message>
        <source>&amp;New</source>
        <translation>새로 만들기(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>저장(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>다른 이름으로 저장(&amp;A)…</translation>
    </message>
    <message>
        <source>Save A&amp;ll</source>
        <translation>모두 저장(&amp;L)</translation>
    </message>
    <message>
        <source>Export A&amp;udio…</source>
        <translation>오디오 내보내기(&amp;U)…</translation>
    </message>
    <message>
        <source>Export &amp;Video…</source>
        <translation>비디오 내보내기(&amp;V)…</translation>
    </message>
    <message>
        <source>Export &amp;Image…</source>
        <translation>이미지 내보내기(&amp;I)…</translation>
    </message>
    <message>
        <source>&amp;Export View as Video…</source>
        <translation>보기를 비디오로 내보내기(&amp;E)…</translation>
    </message>
    <message>
        <source>Export &amp;Data…</source>
        <translation>데이터 내보내기(&amp;D)…</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>실행 취소(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>다시 실행(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>잘라내기(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>복사(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>붙여넣기(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Delete Selection</source>
        <translation>선택 영역 삭제(&amp;D)</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>모두 삭제</translation>
    </message>
    <message>
        <source>Crop to Selection</source>
        <translation>선택 영역으로 자르기</translation>
    </message>
    <message>
        <source>Select A&amp;ll</source>
        <translation>모두 선택(&amp;L)</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>확대(&amp;I)</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>축소(&amp;O)</translation>
    </message>
    <message>
        <source>Status &amp;Bar</source>
        <translation>상태 표시줄(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>전체 화면(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Import Markers from Folder Structure</source>
        <translation>폴더 구조에서 마커 가져오기(&amp;I)</translation>
    </message>
    <message>
        <source>E&amp;xport Markers</source>
        <translation>마커 내보내기(&amp;X)</translation>
    </message>
    <message>
        <source>I&amp;mport Note Sliders from MIDI</source>
        <translation>MIDI에서 음 슬라이더 가져오기(&amp;M)</translation>
    </message>
    <message>
        <source>E&amp;xport Note Sliders as MIDI</source>
        <translation>음 슬라이더를 MIDI로 내보내기(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>재생(&amp;P)</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>정지(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Customize Toolbars…</source>
        <translation>도구 모음 사용자 지정(&amp;C)…</translation>
    </message>
    <message>
        <source>&amp;Settings…</source>
        <translation>설정(&amp;S)…</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>업데이트 확인(&amp;U)</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>Finder에서 보기</translation>
    </message>
</context>
<context>
    <name>MainWindow_StatusTips</name>
    <message>
        <source>Create a new recording.</source>
        <translation>새 녹음을 만듭니다.</translation>
    </message>
    <message>
        <source>Open an existing audio file.</source>
        <translation>기존 오디오 파일을 엽니다.</translation>
    </message>
    <message>
        <source>Open a media file from a web link.</source>
        <translation>웹 링크에서 미디어 파일을 엽니다.</translation>
    </message>
    <message>
        <source>Open a saved project.</source>
        <translation>저장한 프로젝트를 엽니다.</translation>
    </message>
    <message>
        <source>Load a second recording of the same take and align it to this one. Replaces the second track if there already is one.</source>
        <translation>같은 테이크의 두 번째 녹음을 불러와 이 녹음에 맞춰 정렬합니다. 두 번째 트랙이 이미 있으면 바꿉니다.</translation>
    </message>
    <message>
        <source>Save the current recording.</source>
        <translation>현재 녹음을 저장합니다.</translation>
    </message>
    <message>
        <source>Save the current recording with a new name.</source>
        <translation>현재 녹음을 새 이름으로 저장합니다.</translation>
    </message>
    <message>
        <source>Save all modified recordings.</source>
        <translation>수정된 모든 녹음을 저장합니다.</translation>
    </message>
    <message>
        <source>Close the current file.</source>
        <translation>현재 파일을 닫습니다.</translation>
    </message>
    <message>
        <source>Export the audio of the recording or the selection to a file.</source>
        <translation>녹음 또는 선택 영역의 오디오를 파일로 내보냅니다.</translation>
    </message>
    <message>
        <source>Export the video with the edited audio to a file.</source>
        <translation>편집한 오디오가 포함된 비디오를 파일로 내보냅니다.</translation>
    </message>
    <message>
        <source>Save the current view as an image file.</source>
        <translation>현재 보기를 이미지 파일로 저장합니다.</translation>
    </message>
    <message>
        <source>Export the view as a video file.</source>
        <translation>보기를 비디오 파일로 내보냅니다.</translation>
    </message>
    <message>
        <source>Export selected analysis data to a spreadsheet.</source>
        <translation>선택한 분석 데이터를 스프레드시트로 내보냅니다.</translation>
    </message>
    <message>
        <source>Show the media files this session uses and where they are stored.</source>
        <translation>이 세션이 사용하는 미디어 파일과 저장 위치를 표시합니다.</translation>
    </message>
    <message>
        <source>Exit the application (prompts to save unsaved files).</source>
        <translation>애플리케이션을 종료합니다(저장하지 않은 파일은 저장 여부를 묻습니다).</translation>
    </message>
    <message>
        <source>Undo the last action.</source>
        <translation>마지막 작업을 실행 취소합니다.</translation>
    </message>
    <message>
        <source>Redo the previously undone action.</source>
        <translation>실행 취소한 작업을 다시 실행합니다.</translation>
    </message>
    <message>
        <source>Cut the selection and copy it to the clipboard.</source>
        <translation>선택 영역을 잘라내어 클립보드에 복사합니다.</translation>
    </message>
    <message>
        <source>Copy the selection to the clipboard.</source>
        <translation>선택 영역을 클립보드에 복사합니다.</translation>
    </message>
    <message>
        <source>Insert clipboard contents at the current position.</source>
        <translation>클립보드 내용을 현재 위치에 삽입합니다.</translation>
    </message>
    <message>
        <source>Delete the current selection.</source>
        <translation>현재 선택 영역을 삭제합니다.</translation>
    </message>
    <message>
        <source>Delete all content from the recording.</source>
        <translation>녹음의 모든 내용을 삭제합니다.</translation>
    </message>
    <message>
        <source>Keep only the selected portion of the recording.</source>
        <translation>녹음에서 선택한 부분만 남깁니다.</translation>
    </message>
    <message>
        <source>Select the entire recording.</source>
        <translation>전체 녹음을 선택합니다.</translation>
    </message>
    <message>
        <source>Select the time range currently visible on screen.</source>
        <translation>현재 화면에 보이는 시간 범위를 선택합니다.</translation>
    </message>
    <message>
        <source>Specify exact start and end times for the selection.</source>
        <translation>선택 영역의 정확한 시작 및 끝 시간을 지정합니다.</translation>
    </message>
    <message>
        <source>Clear the current selection.</source>
        <translation>현재 선택 영역을 지웁니다.</translation>
    </message>
    <message>
        <source>When checked, dragging sets the selection instead of moving the cursor.</source>
        <translation>체크하면 드래그할 때 커서를 이동하지 않고 선택 영역을 설정합니다.</translation>
    </message>
    <message>
        <source>Adjust volume levels to optimize the dynamic range.</source>
        <translation>다이내믹 레인지가 최적이 되도록 음량 레벨을 조정합니다.</translation>
    </message>
    <message>
        <source>Replace the selected audio with silence.</source>
        <translation>선택한 오디오를 무음으로 바꿉니다.</translation>
    </message>
    <message>
        <source>Insert a period of silence at the cursor position.</source>
        <translation>커서 위치에 무음 구간을 삽입합니다.</translation>
    </message>
    <message>
        <source>Gradually increase volume across the selection.</source>
        <translation>선택 영역에 걸쳐 음량을 점차 높입니다.</translation>
    </message>
    <message>
        <source>Gradually decrease volume across the selection.</source>
        <translation>선택 영역에 걸쳐 음량을 점차 낮춥니다.</translation>
    </message>
    <message>
        <source>Reverse the selected audio content so that it plays backwards.</source>
        <translation>선택한 오디오 내용을 거꾸로 재생되도록 뒤집습니다.</translation>
    </message>
    <message>
        <source>Combine two mono files into a stereo file.</source>
        <translation>모노 파일 두 개를 스테레오 파일 하나로 합칩니다.</translation>
    </message>
    <message>
        <source>Create separate files for left and right channels.</source>
        <translation>왼쪽과 오른쪽 채널을 각각 별도의 파일로 만듭니다.</translation>
    </message>
    <message>
        <source>Convert the audio to a different sampling rate, bit depth or channel count, as a new document.</source>
        <translation>오디오를 다른 샘플링 레이트, 비트 심도 또는 채널 수로 변환하여 새 문서로 만듭니다.</translation>
    </message>
    <message>
        <source>Open the Sound Generator.</source>
        <translation>사운드 생성기를 엽니다.</translation>
    </message>
    <message>
        <source>Increase magnification centered on the cursor position.</source>
        <translation>커서 위치를 중심으로 확대합니다.</translation>
    </message>
    <message>
        <source>Decrease magnification centered on the cursor position.</source>
        <translation>커서 위치를 중심으로 축소합니다.</translation>
    </message>
    <message>
        <source>Adjust view to show the entire selection.</source>
        <translation>선택 영역 전체가 보이도록 보기를 조정합니다.</translation>
    </message>
    <message>
        <source>Zoom out to show the entire recording.</source>
        <translation>전체 녹음이 보이도록 축소합니다.</translation>
    </message>
    <message>
        <source>Show or hide the Timeline.</source>
        <translation>타임라인을 표시하거나 숨깁니다.</translation>
    </message>
    <message>
        <source>Show or hide the Waveform.</source>
        <translation>파형을 표시하거나 숨깁니다.</translation>
    </message>
    <message>
        <source>Show or hide the Video view.</source>
        <translation>비디오 보기를 표시하거나 숨깁니다.</translation>
    </message>
    <message>
        <source>Show or hide the Piano.</source>
        <translation>건반을 표시하거나 숨깁니다.</translation>
    </message>
    <message>
        <source>Show or hide the Staff View.</source>
        <translation>오선보 보기를 표시하거나 숨깁니다.</translation>
    </message>
    <message>
        <source>Show or hide the Status Bar.</source>
        <translation>상태 표시줄을 표시하거나 숨깁니다.</translation>
    </message>
    <message>
        <source>Show or hide the Vibrato view.</source>
        <translation>비브라토 보기를 표시하거나 숨깁니다.</translation>
    </message>
    <message>
        <source>Show or hide the Short-Term Audio / EGG view.</source>
        <translation>단기 오디오 / EGG 보기를 표시하거나 숨깁니다.</translation>
    </message>
    <message>
        <source>Show or hide the EGG History.</source>
        <translation>EGG 기록을 표시하거나 숨깁니다.</translation>
    </message>
    <message>
        <source>Show or hide the File / Marker List.</source>
        <translation>파일 / 마커 목록을 표시하거나 숨깁니다.</translation>
    </message>
    <message>
        <source>Show or hide the Frequency Decay Graph.</source>
        <translation>주파수 감쇠 그래프를 표시하거나 숨깁니다.</translation>
    </message>
    <message>
        <source>Show or hide the Vowel Chart.</source>
        <translation>모음도를 표시하거나 숨깁니다.</translation>
    </message>
    <message>
        <source>Show or hide the Statistics panel.</source>
        <translation>통계 패널을 표시하거나 숨깁니다.</translation>
    </message>
    <message>
        <source>Show or hide the Ruler / Filter List.</source>
        <translation>눈금자 / 필터 목록을 표시하거나 숨깁니다.</translation>
    </message>
    <message>
        <source>Show or hide the Practice Panel.</source>
        <translation>연습 패널을 표시하거나 숨깁니다.</translation>
    </message>
    <message>
        <source>Show or hide the Sound Generator.</source>
        <translation>사운드 생성기를 표시하거나 숨깁니다.</translation>
    </message>
    <message>
        <source>Show or hide the Frequency Scale.</source>
        <translation>주파수 눈금을 표시하거나 숨깁니다.</translation>
    </message>
    <message>
        <source>Show or hide the Spectrum Intensity Scale.</source>
        <translation>스펙트럼 강도 눈금을 표시하거나 숨깁니다.</translation>
    </message>
    <message>
        <source>Show or hide the Spectrogram Time Scale.</source>
        <translation>스펙트로그램 시간 눈금을 표시하거나 숨깁니다.</translation>
    </message>
    <message>
        <source>Show or hide the Timeline Time Scale.</source>
        <translation>타임라인 시간 눈금을 표시하거나 숨깁니다.</translation>
    </message>
    <message>
        <source>Show or hide the time scales of the Waveform, the EGG History and the Vibrato view.</source>
        <translation>파형, EGG 기록, 비브라토 보기의 시간 눈금을 표시하거나 숨깁니다.</translation>
    </message>
    <message>
        <source>Show or hide the Color Legend of the Spectrogram.</source>
        <translation>스펙트로그램의 색상 범례를 표시하거나 숨깁니다.</translation>
    </message>
    <message>
        <source>Switch full screen on or off.</source>
        <translation>전체 화면을 켜거나 끕니다.</translation>
    </message>
    <message>
        <source>Set the distances between the peaks of the traces.</source>
        <translation>궤적의 피크 사이 간격을 설정합니다.</translation>
    </message>
    <message>
        <source>Cut the traces at the current selection.</source>
        <translation>현재 선택 영역에서 궤적을 자릅니다.</translation>
    </message>
    <message>
        <source>Add a new frequency filter.</source>
        <translation>새 주파수 필터를 추가합니다.</translation>
    </message>
    <message>
        <source>Remove all frequency filters.</source>
        <translation>모든 주파수 필터를 제거합니다.</translation>
    </message>
    <message>
        <source>Enable all frequency filters.</source>
        <translation>모든 주파수 필터를 사용합니다.</translation>
    </message>
    <message>
        <source>Disable all frequency filters.</source>
        <translation>모든 주파수 필터를 사용하지 않습니다.</translation>
    </message>
    <message>
        <source>Preview the effect of the filters in real time during playback.</source>
        <translation>재생 중에 필터 효과를 실시간으로 미리 듣습니다.</translation>
    </message>
    <message>
        <source>Apply the filters permanently to the audio.</source>
        <translation>필터를 오디오에 영구적으로 적용합니다.</translation>
    </message>
    <message>
        <source>Keep only the frequencies in the filtered ranges and mute everything else.</source>
        <translation>필터링된 범위의 주파수만 유지하고 나머지는 모두 음소거합니다.</translation>
    </message>
    <message>
        <source>Mute the frequencies in the filtered ranges and keep everything else.</source>
        <translation>필터링된 범위의 주파수를 음소거하고 나머지는 모두 유지합니다.</translation>
    </message>
    <message>
        <source>Create frequency filters from the average spectrum.</source>
        <translation>평균 스펙트럼에서 주파수 필터를 만듭니다.</translation>
    </message>
    <message>
        <source>Use sharp-edged, rectangular filter shapes.</source>
        <translation>가장자리가 날카로운 사각형 필터 모양을 사용합니다.</translation>
    </message>
    <message>
        <source>Use smooth-edged, formant-like filter shapes.</source>
        <translation>가장자리가 부드러운 포먼트 모양의 필터를 사용합니다.</translation>
    </message>
    <message>
        <source>Show the frequency response of the current filters on the Spectrum.</source>
        <translation>스펙트럼에 현재 필터의 주파수 응답을 표시합니다.</translation>
    </message>
    <message>
        <source>Synchronize the ruler positions across all windows.</source>
        <translation>모든 창에서 눈금자 위치를 동기화합니다.</translation>
    </message>
    <message>
        <source>Remove all rulers.</source>
        <translation>모든 눈금자를 제거합니다.</translation>
    </message>
    <message>
        <source>Add a marker at the current position.</source>
        <translation>현재 위치에 마커를 추가합니다.</translation>
    </message>
    <message>
        <source>Add a marker and open it for editing.</source>
        <translation>마커를 추가하고 편집을 위해 엽니다.</translation>
    </message>
    <message>
        <source>Add a thumbs-up marker.</source>
        <translation>좋아요 마커를 추가합니다.</translation>
    </message>
    <message>
        <source>Add a thumbs-down marker.</source>
        <translation>싫어요 마커를 추가합니다.</translation>
    </message>
    <message>
        <source>Use the current selection as the reference for the average spectrum.</source>
        <translation>현재 선택 영역을 평균 스펙트럼의 기준으로 사용합니다.</translation>
    </message>
    <message>
        <source>Reset the reference of the average spectrum.</source>
        <translation>평균 스펙트럼의 기준을 재설정합니다.</translation>
    </message>
    <message>
        <source>Keep the average spectrum in sync with the current selection.</source>
        <translation>평균 스펙트럼을 현재 선택 영역과 동기화된 상태로 유지합니다.</translation>
    </message>
    <message>
        <source>Move to the previous marker.</source>
        <translation>이전 마커로 이동합니다.</translation>
    </message>
    <message>
        <source>Move to the next marker.</source>
        <translation>다음 마커로 이동합니다.</translation>
    </message>
    <message>
        <source>Zoom to the current marker.</source>
        <translation>현재 마커로 확대합니다.</translation>
    </message>
    <message>
        <source>Show or hide the auto markers created for each recorded segment.</source>
        <translation>녹음한 구간마다 만들어지는 자동 마커를 표시하거나 숨깁니다.</translation>
    </message>
    <message>
        <source>Show or hide the point markers.</source>
        <translation>지점 마커를 표시하거나 숨깁니다.</translation>
    </message>
    <message>
        <source>Show or hide the range markers.</source>
        <translation>범위 마커를 표시하거나 숨깁니다.</translation>
    </message>
    <message>
        <source>Show the markers of all types.</source>
        <translation>모든 유형의 마커를 표시합니다.</translation>
    </message>
    <message>
        <source>Show the markers on the Spectrogram.</source>
        <translation>스펙트로그램에 마커를 표시합니다.</translation>
    </message>
    <message>
        <source>Show the markers on the Timeline.</source>
        <translation>타임라인에 마커를 표시합니다.</translation>
    </message>
    <message>
        <source>Combine the selected markers into one.</source>
        <translation>선택한 마커를 하나로 합칩니다.</translation>
    </message>
    <message>
        <source>Delete the selected markers.</source>
        <translation>선택한 마커를 삭제합니다.</translation>
    </message>
    <message>
        <source>Uncheck all markers and remove their overlays from the Spectrum.</source>
        <translation>모든 마커의 체크를 해제하고 스펙트럼에서 오버레이를 제거합니다.</translation>
    </message>
    <message>
        <source>Import the media files of a folder and its subfolders.</source>
        <translation>폴더와 그 하위 폴더의 미디어 파일을 가져옵니다.</translation>
    </message>
    <message>
        <source>Save the markers to a text file.</source>
        <translation>마커를 텍스트 파일로 저장합니다.</translation>
    </message>
    <message>
        <source>Play all selected note sliders and piano keys.</source>
        <translation>선택한 모든 음 슬라이더와 건반을 재생합니다.</translation>
    </message>
    <message>
        <source>Stop playing the selected notes.</source>
        <translation>선택한 음의 재생을 중지합니다.</translation>
    </message>
    <message>
        <source>Deselect all notes on the Piano and all note sliders.</source>
        <translation>건반의 모든 음과 모든 음 슬라이더의 선택을 해제합니다.</translation>
    </message>
    <message>
        <source>Show or hide the note sliders.</source>
        <translation>음 슬라이더를 표시하거나 숨깁니다.</translation>
    </message>
    <message>
        <source>Select all note sliders.</source>
        <translation>모든 음 슬라이더를 선택합니다.</translation>
    </message>
    <message>
        <source>Pin the note sliders to the screen instead of placing them on the Timeline.</source>
        <translation>음 슬라이더를 타임라인에 두지 않고 화면에 고정합니다.</translation>
    </message>
    <message>
        <source>Enable the Note Transcription tool.</source>
        <translation>채보 도구를 사용합니다.</translation>
    </message>
    <message>
        <source>Create a note slider at the cursor position or across the selection.</source>
        <translation>커서 위치 또는 선택 영역 전체에 음 슬라이더를 만듭니다.</translation>
    </message>
    <message>
        <source>Delete the selected note sliders.</source>
        <translation>선택한 음 슬라이더를 삭제합니다.</translation>
    </message>
    <message>
        <source>Give the selected note sliders the same width across the selection.</source>
        <translation>선택한 음 슬라이더에 선택 영역 전체에서 같은 너비를 줍니다.</translation>
    </message>
    <message>
        <source>Sort the selected note sliders by pitch.</source>
        <translation>선택한 음 슬라이더를 음높이순으로 정렬합니다.</translation>
    </message>
    <message>
        <source>Make the lowest undertone the new fundamental.</source>
        <translation>가장 낮은 하배음을 새 기본음으로 만듭니다.</translation>
    </message>
    <message>
        <source>Load a saved note slider layout.</source>
        <translation>저장한 음 슬라이더 레이아웃을 불러옵니다.</translation>
    </message>
    <message>
        <source>Save the current note slider layout.</source>
        <translation>현재 음 슬라이더 레이아웃을 저장합니다.</translation>
    </message>
    <message>
        <source>Import the notes of a MIDI file as a note slider layout.</source>
        <translation>MIDI 파일의 음표를 음 슬라이더 레이아웃으로 가져옵니다.</translation>
    </message>
    <message>
        <source>Export the note slider layout as MIDI notes.</source>
        <translation>음 슬라이더 레이아웃을 MIDI 음표로 내보냅니다.</translation>
    </message>
    <message>
        <source>Jump to the beginning of the selection or the recording.</source>
        <translation>선택 영역 또는 녹음의 처음으로 이동합니다.</translation>
    </message>
    <message>
        <source>Start playback of the current recording.</source>
        <translation>현재 녹음의 재생을 시작합니다.</translation>
    </message>
    <message>
        <source>Stop recording and playback.</source>
        <translation>녹음과 재생을 중지합니다.</translation>
    </message>
    <message>
        <source>Start recording and analyzing.</source>
        <translation>녹음과 분석을 시작합니다.</translation>
    </message>
    <message>
        <source>Jump to the end of the selection or the recording.</source>
        <translation>선택 영역 또는 녹음의 끝으로 이동합니다.</translation>
    </message>
    <message>
        <source>Record video from the camera together with the audio.</source>
        <translation>오디오와 함께 카메라로 비디오를 녹화합니다.</translation>
    </message>
    <message>
        <source>Repeat the playback of the selection continuously.</source>
        <translation>선택 영역을 계속 반복 재생합니다.</translation>
    </message>
    <message>
        <source>Replay the last recorded segment.</source>
        <translation>마지막으로 녹음한 구간을 다시 재생합니다.</translation>
    </message>
    <message>
        <source>Save the current settings as a named profile.</source>
        <translation>현재 설정을 이름이 있는 프로필로 저장합니다.</translation>
    </message>
    <message>
        <source>Organize and edit the saved profiles.</source>
        <translation>저장한 프로필을 정리하고 편집합니다.</translation>
    </message>
    <message>
        <source>Choose which buttons appear on the toolbars.</source>
        <translation>도구 모음에 표시할 버튼을 선택합니다.</translation>
    </message>
    <message>
        <source>Open the Settings.</source>
        <translation>설정을 엽니다.</translation>
    </message>
    <message>
        <source>Arrange windows in horizontal rows.</source>
        <translation>창을 가로 행으로 배열합니다.</translation>
    </message>
    <message>
        <source>Arrange windows in vertical columns.</source>
        <translation>창을 세로 열로 배열합니다.</translation>
    </message>
    <message>
        <source>Maximize the active window.</source>
        <translation>활성 창을 최대화합니다.</translation>
    </message>
    <message>
        <source>Move the current tab to the other window pane.</source>
        <translation>현재 탭을 다른 창 영역으로 이동합니다.</translation>
    </message>
    <message>
        <source>Open the selection in a new window for comparison.</source>
        <translation>비교를 위해 선택 영역을 새 창에서 엽니다.</translation>
    </message>
    <message>
        <source>Close all open files.</source>
        <translation>열린 모든 파일을 닫습니다.</translation>
    </message>
    <message>
        <source>Close all files except the current one.</source>
        <translation>현재 파일을 제외한 모든 파일을 닫습니다.</translation>
    </message>
    <message>
        <source>Open the help topics.</source>
        <translation>도움말 항목을 엽니다.</translation>
    </message>
    <message>
        <source>Show the Quick Start guide.</source>
        <translation>빠른 시작 안내를 표시합니다.</translation>
    </message>
    <message>
        <source>Choose between interface layouts.</source>
        <translation>인터페이스 레이아웃을 선택합니다.</translation>
    </message>
    <message>
        <source>Show an on-screen guide while pinching or swiping on the trackpad.</source>
        <translation>트랙패드에서 핀치하거나 스와이프하는 동안 화면 안내를 표시합니다.</translation>
    </message>
    <message>
        <source>Edit the user interface translation.</source>
        <translation>사용자 인터페이스 번역을 편집합니다.</translation>
    </message>
    <message>
        <source>Reload the current language translation.</source>
        <translation>현재 언어의 번역을 다시 불러옵니다.</translation>
    </message>
    <message>
        <source>Open an example recording.</source>
        <translation>예제 녹음을 엽니다.</translation>
    </message>
    <message>
        <source>Send a support request with diagnostic data.</source>
        <translation>진단 데이터와 함께 지원 요청을 보냅니다.</translation>
    </message>
    <message>
        <source>Visit the Technical Support website.</source>
        <translation>기술 지원 웹사이트를 방문합니다.</translation>
    </message>
    <message>
        <source>Check for software updates.</source>
        <translation>소프트웨어 업데이트를 확인합니다.</translation>
    </message>
    <message>
        <source>Show the program version and license information.</source>
        <translation>프로그램 버전과 라이선스 정보를 표시합니다.</translation>
    </message>
    <message>
        <source>Snap the cursor and the note sliders to tempered notes.</source>
        <translation>커서와 음 슬라이더를 평균율 음에 맞춥니다.</translation>
    </message>
    <message>
        <source>Snap the cursor and the note sliders to spectral peaks.</source>
        <translation>커서와 음 슬라이더를 스펙트럼 피크에 맞춥니다.</translation>
    </message>
    <message>
        <source>Pressing a piano key sets the frequency of the active note slider.</source>
        <translation>건반을 누르면 활성 음 슬라이더의 주파수가 설정됩니다.</translation>
    </message>
    <message>
        <source>Use a linear frequency scale.</source>
        <translation>선형 주파수 눈금을 사용합니다.</translation>
    </message>
    <message>
        <source>Use a logarithmic frequency scale.</source>
        <translation>로그 주파수 눈금을 사용합니다.</translation>
    </message>
    <message>
        <source>Show the Spectrum with a vertical frequency axis.</source>
        <translation>세로 주파수 축으로 스펙트럼을 표시합니다.</translation>
    </message>
    <message>
        <source>Show the Spectrum with a horizontal frequency axis.</source>
        <translation>가로 주파수 축으로 스펙트럼을 표시합니다.</translation>
    </message>
    <message>
        <source>Show the Spectrogram with a vertical frequency axis.</source>
        <translation>세로 주파수 축으로 스펙트로그램을 표시합니다.</translation>
    </message>
    <message>
        <source>Show the Spectrogram with a horizontal frequency axis.</source>
        <translation>가로 주파수 축으로 스펙트로그램을 표시합니다.</translation>
    </message>
    <message>
        <source>Label the note sliders with their note name.</source>
        <translation>음 슬라이더에 음이름 레이블을 붙입니다.</translation>
    </message>
    <message>
        <source>Label the note sliders with their frequency.</source>
        <translation>음 슬라이더에 주파수 레이블을 붙입니다.</translation>
    </message>
    <message>
        <source>Use sharp (♯) instead of flat (♭) notation.</source>
        <translation>플랫(♭) 대신 샵(♯) 표기를 사용합니다.</translation>
    </message>
    <message>
        <source>Draw the note sliders transparently.</source>
        <translation>음 슬라이더를 투명하게 그립니다.</translation>
    </message>
    <message>
        <source>Draw the lines of the tempered notes in the background.</source>
        <translation>평균율 음의 선을 배경에 그립니다.</translation>
    </message>
    <message>
        <source>Show or hide the Short-Term View.</source>
        <translation>단기 보기를 표시하거나 숨깁니다.</translation>
    </message>
    <message>
        <source>Draw the spectrum as points.</source>
        <translation>스펙트럼을 점으로 그립니다.</translation>
    </message>
    <message>
        <source>Draw the spectrum as a line.</source>
        <translation>스펙트럼을 선으로 그립니다.</translation>
    </message>
    <message>
        <source>Draw the spectrum as a single-colored area.</source>
        <translation>스펙트럼을 단색 영역으로 그립니다.</translation>
    </message>
    <message>
        <source>Draw the spectrum as a colored area.</source>
        <translation>스펙트럼을 색 영역으로 그립니다.</translation>
    </message>
    <message>
        <source>Draw the spectrum as stacked colors.</source>
        <translation>스펙트럼을 누적 색으로 그립니다.</translation>
    </message>
    <message>
        <source>Switch the snapping of the cursor and the note sliders on or off.</source>
        <translation>커서와 음 슬라이더의 맞추기를 켜거나 끕니다.</translation>
    </message>
    <message>
        <source>Show or hide the Long-Term View.</source>
        <translation>장기 보기를 표시하거나 숨깁니다.</translation>
    </message>
    <message>
        <source>Search the markers and files.</source>
        <translation>마커와 파일을 검색합니다.</translation>
    </message>
    <message>
        <source>Zoom in on the view or scale under the pointer.</source>
        <translation>포인터 아래의 보기 또는 눈금을 확대합니다.</translation>
    </message>
    <message>
        <source>Zoom out of the view or scale under the pointer.</source>
        <translation>포인터 아래의 보기 또는 눈금을 축소합니다.</translation>
    </message>
    <message>
        <source>Open the Audio Settings.</source>
        <translation>오디오 설정을 엽니다.</translation>
    </message>
    <message>
        <source>Open the Device Settings.</source>
        <translation>장치 설정을 엽니다.</translation>
    </message>
    <message>
        <source>Open the Analyzer Settings.</source>
        <translation>분석기 설정을 엽니다.</translation>
    </message>
    <message>
        <source>Open the Analyzer View Settings.</source>
        <translation>분석기 보기 설정을 엽니다.</translation>
    </message>
    <message>
        <source>Open the Colormap Settings.</source>
        <translation>컬러맵 설정을 엽니다.</translation>
    </message>
    <message>
        <source>Open the Scale Settings.</source>
        <translation>눈금 설정을 엽니다.</translation>
    </message>
    <message>
        <source>Open the Slider Settings.</source>
        <translation>슬라이더 설정을 엽니다.</translation>
    </message>
    <message>
        <source>Insert silence of the default length at the cursor position.</source>
        <translation>커서 위치에 기본 길이의 무음을 삽입합니다.</translation>
    </message>
    <message>
        <source>Scroll the view so that the cursor is centered.</source>
        <translation>커서가 가운데 오도록 보기를 스크롤합니다.</translation>
    </message>
    <message>
        <source>Switch between English and the selected language.</source>
        <translation>영어와 선택한 언어 사이를 전환합니다.</translation>
    </message>
    <message>
        <source>Export the analysis data with the settings of the last data export.</source>
        <translation>마지막 데이터 내보내기의 설정으로 분석 데이터를 내보냅니다.</translation>
    </message>
    <message>
        <source>Add a range marker for the current selection.</source>
        <translation>현재 선택 영역에 범위 마커를 추가합니다.</translation>
    </message>
    <message>
        <source>Edit the text of the current marker.</source>
        <translation>현재 마커의 텍스트를 편집합니다.</translation>
    </message>
    <message>
        <source>Edit the File Description of the recording.</source>
        <translation>녹음의 파일 설명을 편집합니다.</translation>
    </message>
    <message>
        <source>Zoom to the previous marker.</source>
        <translation>이전 마커로 확대합니다.</translation>
    </message>
    <message>
        <source>Zoom to the next marker.</source>
        <translation>다음 마커로 확대합니다.</translation>
    </message>
    <message>
        <source>Move one screen backward.</source>
        <translation>한 화면 뒤로 이동합니다.</translation>
    </message>
    <message>
        <source>Move the cursor backward.</source>
        <translation>커서를 뒤로 이동합니다.</translation>
    </message>
    <message>
        <source>Move the cursor forward.</source>
        <translation>커서를 앞으로 이동합니다.</translation>
    </message>
    <message>
        <source>Move one screen forward.</source>
        <translation>한 화면 앞으로 이동합니다.</translation>
    </message>
    <message>
        <source>Move the cursor to the start of the recording.</source>
        <translation>커서를 녹음의 처음으로 이동합니다.</translation>
    </message>
    <message>
        <source>Move the cursor to the end of the recording.</source>
        <translation>커서를 녹음의 끝으로 이동합니다.</translation>
    </message>
    <message>
        <source>Increase the input volume.</source>
        <translation>입력 음량을 높입니다.</translation>
    </message>
    <message>
        <source>Decrease the input volume.</source>
        <translation>입력 음량을 낮춥니다.</translation>
    </message>
    <message>
        <source>Increase the output volume.</source>
        <translation>출력 음량을 높입니다.</translation>
    </message>
    <message>
        <source>Decrease the output volume.</source>
        <translation>출력 음량을 낮춥니다.</translation>
    </message>
    <message>
        <source>Scale the Spectrum so that its loudest point reaches the top.</source>
        <translation>가장 큰 지점이 맨 위에 닿도록 스펙트럼을 조정합니다.</translation>
    </message>
    <message>
        <source>Hide the Spectrogram and the Spectrum.</source>
        <translation>스펙트로그램과 스펙트럼을 숨깁니다.</translation>
    </message>
    <message>
        <source>Show only the Spectrogram.</source>
        <translation>스펙트로그램만 표시합니다.</translation>
    </message>
    <message>
        <source>Show only the Spectrum.</source>
        <translation>스펙트럼만 표시합니다.</translation>
    </message>
    <message>
        <source>Show the Spectrogram and the Spectrum side by side.</source>
        <translation>스펙트로그램과 스펙트럼을 나란히 표시합니다.</translation>
    </message>
    <message>
        <source>Load this settings profile.</source>
        <translation>이 설정 프로필을 불러옵니다.</translation>
    </message>
    <message>
        <source>Play the Sound Generator.</source>
        <translation>사운드 생성기를 재생합니다.</translation>
    </message>
    <message>
        <source>Stop the Sound Generator.</source>
        <translation>사운드 생성기를 정지합니다.</translation>
    </message>
    <message>
        <source>Record the output of the Sound Generator, including the Piano, the note sliders and the Vowel Chart.</source>
        <translation>건반, 음 슬라이더, 모음도를 포함하여 사운드 생성기의 출력을 녹음합니다.</translation>
    </message>
    <message>
        <source>Add nodes to the resonance path.</source>
        <translation>공명 경로에 노드를 추가합니다.</translation>
    </message>
    <message>
        <source>Delete the selected node of the resonance path.</source>
        <translation>공명 경로에서 선택한 노드를 삭제합니다.</translation>
    </message>
    <message>
        <source>Restore the default window layout.</source>
        <translation>기본 창 레이아웃으로 복원합니다.</translation>
    </message>
    <message>
        <source>Switch to the next window.</source>
        <translation>다음 창으로 전환합니다.</translation>
    </message>
    <message>
        <source>Switch to the previous window.</source>
        <translation>이전 창으로 전환합니다.</translation>
    </message>
    <message>
        <source>Show the spectrum at the cursor position.</source>
        <translation>커서 위치의 스펙트럼을 표시합니다.</translation>
    </message>
    <message>
        <source>Show a smoothed version of the spectrum at the cursor position.</source>
        <translation>커서 위치의 스펙트럼을 평활화하여 표시합니다.</translation>
    </message>
    <message>
        <source>Show the average spectrum of the selection and of the checked markers.</source>
        <translation>선택 영역과 체크한 마커의 평균 스펙트럼을 표시합니다.</translation>
    </message>
    <message>
        <source>Show smoothed versions of the average spectra.</source>
        <translation>평균 스펙트럼을 평활화하여 표시합니다.</translation>
    </message>
    <message>
        <source>Show the fundamental pitch on the Spectrum.</source>
        <translation>스펙트럼에 기본 음높이를 표시합니다.</translation>
    </message>
    <message>
        <source>Show the unfiltered spectrum behind the filtered one.</source>
        <translation>필터링된 스펙트럼 뒤에 필터링되지 않은 스펙트럼을 표시합니다.</translation>
    </message>
    <message>
        <source>Show the resonance curve of the Sound Generator on the Spectrum.</source>
        <translation>스펙트럼에 사운드 생성기의 공명 곡선을 표시합니다.</translation>
    </message>
    <message>
        <source>Insert a frequency ruler at this position.</source>
        <translation>이 위치에 주파수 눈금자를 삽입합니다.</translation>
    </message>
    <message>
        <source>Insert a frequency filter at this position.</source>
        <translation>이 위치에 주파수 필터를 삽입합니다.</translation>
    </message>
    <message>
        <source>Label the harmonics in the Spectrum.</source>
        <translation>스펙트럼의 배음에 레이블을 붙입니다.</translation>
    </message>
    <message>
        <source>Show the numerical values at the cursor position.</source>
        <translation>커서 위치의 수치를 표시합니다.</translation>
    </message>
    <message>
        <source>Show the Piano next to the Spectrum.</source>
        <translation>스펙트럼 옆에 건반을 표시합니다.</translation>
    </message>
    <message>
        <source>Show the Staff View next to the Spectrum.</source>
        <translation>스펙트럼 옆에 오선보 보기를 표시합니다.</translation>
    </message>
    <message>
        <source>Show the Spectrum with a horizontal frequency axis below the Spectrogram instead of next to it.</source>
        <translation>스펙트럼을 가로 주파수 축으로 스펙트로그램 옆이 아닌 아래에 표시합니다.</translation>
    </message>
    <message>
        <source>Hide the Short-Term View.</source>
        <translation>단기 보기를 숨깁니다.</translation>
    </message>
    <message>
        <source>Show the Spectrogram.</source>
        <translation>스펙트로그램을 표시합니다.</translation>
    </message>
    <message>
        <source>Show the detected fundamental frequency on the Spectrogram.</source>
        <translation>검출된 기본 주파수를 스펙트로그램에 표시합니다.</translation>
    </message>
    <message>
        <source>Show the mean fundamental frequency over time.</source>
        <translation>평균 기본 주파수의 시간 변화를 표시합니다.</translation>
    </message>
    <message>
        <source>Show the spectral peaks on the Spectrogram.</source>
        <translation>스펙트로그램에 스펙트럼 피크를 표시합니다.</translation>
    </message>
    <message>
        <source>Show the resonances of the Sound Generator on the Spectrogram.</source>
        <translation>사운드 생성기의 공명을 스펙트로그램에 표시합니다.</translation>
    </message>
    <message>
        <source>Hide the Long-Term View.</source>
        <translation>장기 보기를 숨깁니다.</translation>
    </message>
    <message>
        <source>Show the note ranges in all octaves.</source>
        <translation>모든 옥타브에서 음역을 표시합니다.</translation>
    </message>
    <message>
        <source>Show the staff lines and the clef.</source>
        <translation>보표와 음자리표를 표시합니다.</translation>
    </message>
    <message>
        <source>Highlight the note of the detected fundamental pitch.</source>
        <translation>검출된 기본 음높이의 음을 강조 표시합니다.</translation>
    </message>
    <message>
        <source>Edit the fundamental frequency ranges.</source>
        <translation>기본 주파수 범위를 편집합니다.</translation>
    </message>
    <message>
        <source>Hide the Staff View.</source>
        <translation>오선보 보기를 숨깁니다.</translation>
    </message>
    <message>
        <source>Hide the Piano.</source>
        <translation>건반을 숨깁니다.</translation>
    </message>
    <message>
        <source>Rotate the scale labels vertically.</source>
        <translation>눈금 레이블을 세로로 회전합니다.</translation>
    </message>
    <message>
        <source>Hide the Spectrum Intensity Scale.</source>
        <translation>스펙트럼 강도 눈금을 숨깁니다.</translation>
    </message>
    <message>
        <source>Hide the Spectrogram Time Scale.</source>
        <translation>스펙트로그램 시간 눈금을 숨깁니다.</translation>
    </message>
    <message>
        <source>Hide the Timeline Time Scale.</source>
        <translation>타임라인 시간 눈금을 숨깁니다.</translation>
    </message>
    <message>
        <source>Hide the secondary time scales.</source>
        <translation>보조 시간 눈금을 숨깁니다.</translation>
    </message>
    <message>
        <source>Set the frequency of this note slider.</source>
        <translation>이 음 슬라이더의 주파수를 설정합니다.</translation>
    </message>
    <message>
        <source>Select the time range of this note slider.</source>
        <translation>이 음 슬라이더의 시간 범위를 선택합니다.</translation>
    </message>
    <message>
        <source>Delete this note slider.</source>
        <translation>이 음 슬라이더를 삭제합니다.</translation>
    </message>
    <message>
        <source>Keep the current label format for this note slider.</source>
        <translation>이 음 슬라이더의 현재 레이블 형식을 유지합니다.</translation>
    </message>
    <message>
        <source>Delete this ruler.</source>
        <translation>이 눈금자를 삭제합니다.</translation>
    </message>
    <message>
        <source>Hide the Frequency Scale.</source>
        <translation>주파수 눈금을 숨깁니다.</translation>
    </message>
    <message>
        <source>Show the resonance curve of the Sound Generator.</source>
        <translation>사운드 생성기의 공명 곡선을 표시합니다.</translation>
    </message>
    <message>
        <source>Reset the resonances to their defaults.</source>
        <translation>공명을 기본값으로 재설정합니다.</translation>
    </message>
    <message>
        <source>Delete all nodes of the resonance path.</source>
        <translation>공명 경로의 모든 노드를 삭제합니다.</translation>
    </message>
    <message>
        <source>Show or hide the harmonic matrix.</source>
        <translation>배음 행렬을 표시하거나 숨깁니다.</translation>
    </message>
    <message>
        <source>Show or hide the harmonic vowels.</source>
        <translation>배음 모음을 표시하거나 숨깁니다.</translation>
    </message>
    <message>
        <source>Use a logarithmic frequency scale in the Vowel Chart.</source>
        <translation>모음도에서 로그 주파수 눈금을 사용합니다.</translation>
    </message>
    <message>
        <source>Keep the aspect ratio of the Vowel Chart when the window is resized.</source>
        <translation>창 크기를 바꿀 때 모음도의 가로세로 비율을 유지합니다.</translation>
    </message>
    <message>
        <source>Reset the zoom of the Vowel Chart.</source>
        <translation>모음도의 확대/축소를 재설정합니다.</translation>
    </message>
    <message>
        <source>Edit the positions of the vowels in the chart.</source>
        <translation>도표에서 모음의 위치를 편집합니다.</translation>
    </message>
    <message>
        <source>Edit the frequency ranges and the other settings of the Vowel Chart.</source>
        <translation>모음도의 주파수 범위와 기타 설정을 편집합니다.</translation>
    </message>
    <message>
        <source>Hide the Vowel Chart.</source>
        <translation>모음도를 숨깁니다.</translation>
    </message>
    <message>
        <source>Check all markers for comparison.</source>
        <translation>비교를 위해 모든 마커를 체크합니다.</translation>
    </message>
    <message>
        <source>Open the folder that contains this file.</source>
        <translation>이 파일이 들어 있는 폴더를 엽니다.</translation>
    </message>
    <message>
        <source>Delete this marker.</source>
        <translation>이 마커를 삭제합니다.</translation>
    </message>
    <message>
        <source>Remove the list entries whose files no longer exist.</source>
        <translation>파일이 더 이상 없는 목록 항목을 제거합니다.</translation>
    </message>
    <message>
        <source>Hide the File / Marker List.</source>
        <translation>파일 / 마커 목록을 숨깁니다.</translation>
    </message>
    <message>
        <source>Insert an amplitude ruler at this position.</source>
        <translation>이 위치에 진폭 눈금자를 삽입합니다.</translation>
    </message>
    <message>
        <source>Draw the waveform symmetrically with a linear amplitude scale.</source>
        <translation>선형 진폭 눈금으로 파형을 대칭으로 그립니다.</translation>
    </message>
    <message>
        <source>Draw the waveform symmetrically with a decibel amplitude scale.</source>
        <translation>데시벨 진폭 눈금으로 파형을 대칭으로 그립니다.</translation>
    </message>
    <message>
        <source>Draw the waveform as a skyline with a linear amplitude scale.</source>
        <translation>선형 진폭 눈금으로 파형을 스카이라인으로 그립니다.</translation>
    </message>
    <message>
        <source>Draw the waveform as a skyline with a decibel amplitude scale.</source>
        <translation>데시벨 진폭 눈금으로 파형을 스카이라인으로 그립니다.</translation>
    </message>
    <message>
        <source>Reset the amplitude zoom.</source>
        <translation>진폭 확대/축소를 재설정합니다.</translation>
    </message>
    <message>
        <source>Hide the Amplitude Scale.</source>
        <translation>진폭 눈금을 숨깁니다.</translation>
    </message>
    <message>
        <source>Show the left and the right channel as separate tracks.</source>
        <translation>왼쪽과 오른쪽 채널을 별도의 트랙으로 표시합니다.</translation>
    </message>
    <message>
        <source>Mark the channel of this lane as the audio signal. Saved with the file.</source>
        <translation>이 레인의 채널을 오디오 신호로 지정합니다. 파일과 함께 저장됩니다.</translation>
    </message>
    <message>
        <source>Mark the channel of this lane as the EGG signal. Saved with the file.</source>
        <translation>이 레인의 채널을 EGG 신호로 지정합니다. 파일과 함께 저장됩니다.</translation>
    </message>
    <message>
        <source>Hide this track.</source>
        <translation>이 트랙을 숨깁니다.</translation>
    </message>
    <message>
        <source>Move the tracks against each other in time.</source>
        <translation>트랙을 서로 시간상으로 이동합니다.</translation>
    </message>
    <message>
        <source>Show all hidden tracks.</source>
        <translation>숨긴 트랙을 모두 표시합니다.</translation>
    </message>
    <message>
        <source>Remove the added audio track from the session.</source>
        <translation>추가한 오디오 트랙을 세션에서 제거합니다.</translation>
    </message>
    <message>
        <source>Show the frames of the video as small pictures under the Waveform.</source>
        <translation>비디오 프레임을 파형 아래에 작은 그림으로 표시합니다.</translation>
    </message>
    <message>
        <source>Hide the Waveform.</source>
        <translation>파형을 숨깁니다.</translation>
    </message>
    <message>
        <source>Show or hide the amplitude scale of the Timeline.</source>
        <translation>타임라인의 진폭 눈금을 표시하거나 숨깁니다.</translation>
    </message>
    <message>
        <source>Show the frames of the video as small pictures under the Timeline.</source>
        <translation>비디오 프레임을 타임라인 아래에 작은 그림으로 표시합니다.</translation>
    </message>
    <message>
        <source>Hide the Timeline.</source>
        <translation>타임라인을 숨깁니다.</translation>
    </message>
    <message>
        <source>Show the audio waveform.</source>
        <translation>오디오 파형을 표시합니다.</translation>
    </message>
    <message>
        <source>Show the derivative of the audio waveform.</source>
        <translation>오디오 파형의 미분을 표시합니다.</translation>
    </message>
    <message>
        <source>Show the EGG signal.</source>
        <translation>EGG 신호를 표시합니다.</translation>
    </message>
    <message>
        <source>Show the derivative of the EGG signal (dEGG).</source>
        <translation>EGG 신호의 미분(dEGG)을 표시합니다.</translation>
    </message>
    <message>
        <source>Show the tangent to the EGG signal at the dEGG maximum.</source>
        <translation>dEGG 최대에서 EGG 신호의 접선을 표시합니다.</translation>
    </message>
    <message>
        <source>Calculate the Contact Quotient from the dEGG peaks.</source>
        <translation>dEGG 피크로 접촉률을 계산합니다.</translation>
    </message>
    <message>
        <source>Show or hide the Mini Short-Term EGG.</source>
        <translation>미니 단기 EGG를 표시하거나 숨깁니다.</translation>
    </message>
    <message>
        <source>Hide the Short-Term Audio / EGG view.</source>
        <translation>단기 오디오 / EGG 보기를 숨깁니다.</translation>
    </message>
    <message>
        <source>Restart the morph animation.</source>
        <translation>모핑 애니메이션을 다시 시작합니다.</translation>
    </message>
    <message>
        <source>Hide the Mini Short-Term EGG.</source>
        <translation>미니 단기 EGG를 숨깁니다.</translation>
    </message>
    <message>
        <source>Show the EGG signal as a Wavegram.</source>
        <translation>EGG 신호를 웨이브그램으로 표시합니다.</translation>
    </message>
    <message>
        <source>Show the dEGG signal as a Wavegram.</source>
        <translation>dEGG 신호를 웨이브그램으로 표시합니다.</translation>
    </message>
    <message>
        <source>Show the Contact Quotient over time.</source>
        <translation>시간에 따른 접촉률을 표시합니다.</translation>
    </message>
    <message>
        <source>Show the peak closing velocities over time.</source>
        <translation>시간에 따른 닫힘 속도 피크를 표시합니다.</translation>
    </message>
    <message>
        <source>Show the peak opening velocities over time.</source>
        <translation>시간에 따른 열림 속도 피크를 표시합니다.</translation>
    </message>
    <message>
        <source>Hide the EGG History.</source>
        <translation>EGG 기록을 숨깁니다.</translation>
    </message>
    <message>
        <source>Show the vibrato rate.</source>
        <translation>비브라토 속도를 표시합니다.</translation>
    </message>
    <message>
        <source>Show the vibrato extent.</source>
        <translation>비브라토 폭을 표시합니다.</translation>
    </message>
    <message>
        <source>Show the individual vibrato cycles.</source>
        <translation>개별 비브라토 주기를 표시합니다.</translation>
    </message>
    <message>
        <source>Hide the Vibrato view.</source>
        <translation>비브라토 보기를 숨깁니다.</translation>
    </message>
    <message>
        <source>Hide the Color Legend.</source>
        <translation>색상 범례를 숨깁니다.</translation>
    </message>
    <message>
        <source>Hide the markers on the Spectrogram.</source>
        <translation>스펙트로그램의 마커를 숨깁니다.</translation>
    </message>
    <message>
        <source>Hide the markers on the Timeline.</source>
        <translation>타임라인의 마커를 숨깁니다.</translation>
    </message>
    <message>
        <source>Hide the video filmstrip under the Waveform.</source>
        <translation>파형 아래의 비디오 필름 스트립을 숨깁니다.</translation>
    </message>
    <message>
        <source>Hide the video filmstrip under the Timeline.</source>
        <translation>타임라인 아래의 비디오 필름 스트립을 숨깁니다.</translation>
    </message>
    <message>
        <source>Show the live camera picture in the Video view without recording.</source>
        <translation>녹화하지 않고 비디오 보기에 카메라 실시간 화면을 표시합니다.</translation>
    </message>
    <message>
        <source>Show the video on its own, filling the whole analysis area.</source>
        <translation>비디오만 분석 영역 전체에 표시합니다.</translation>
    </message>
    <message>
        <source>Rotate the video 90 degrees counterclockwise.</source>
        <translation>비디오를 시계 반대 방향으로 90도 회전합니다.</translation>
    </message>
    <message>
        <source>Rotate the video 90 degrees clockwise.</source>
        <translation>비디오를 시계 방향으로 90도 회전합니다.</translation>
    </message>
    <message>
        <source>Flip the video horizontally, like a mirror. The recorded file is not changed.</source>
        <translation>비디오를 거울처럼 좌우로 뒤집습니다. 녹화한 파일은 바뀌지 않습니다.</translation>
    </message>
    <message>
        <source>Undo the rotation and mirroring of the video.</source>
        <translation>비디오의 회전과 좌우 반전을 취소합니다.</translation>
    </message>
    <message>
        <source>Reset the zoom of the video.</source>
        <translation>비디오의 확대/축소를 재설정합니다.</translation>
    </message>
    <message>
        <source>Resize the frame to the size of the video.</source>
        <translation>프레임 크기를 비디오 크기에 맞춥니다.</translation>
    </message>
    <message>
        <source>Step one frame backward.</source>
        <translation>한 프레임 뒤로 이동합니다.</translation>
    </message>
    <message>
        <source>Step one frame forward.</source>
        <translation>한 프레임 앞으로 이동합니다.</translation>
    </message>
    <message>
        <source>Skip 10 seconds backward.</source>
        <translation>10초 뒤로 건너뜁니다.</translation>
    </message>
    <message>
        <source>Skip 10 seconds forward.</source>
        <translation>10초 앞으로 건너뜁니다.</translation>
    </message>
    <message>
        <source>Show the frames of the video as small pictures under the Waveform and the Timeline.</source>
        <translation>비디오 프레임을 파형과 타임라인 아래에 작은 그림으로 표시합니다.</translation>
    </message>
    <message>
        <source>Hide the Video view.</source>
        <translation>비디오 보기를 숨깁니다.</translation>
    </message>
    <message>
        <source>Copy the rulers to the clipboard.</source>
        <translation>눈금자를 클립보드에 복사합니다.</translation>
    </message>
    <message>
        <source>Copy the frequency filters to the clipboard.</source>
        <translation>주파수 필터를 클립보드에 복사합니다.</translation>
    </message>
    <message>
        <source>Copy the note sliders to the clipboard.</source>
        <translation>음 슬라이더를 클립보드에 복사합니다.</translation>
    </message>
    <message>
        <source>Copy all rulers, frequency filters and note sliders to the clipboard.</source>
        <translation>모든 눈금자, 주파수 필터, 음 슬라이더를 클립보드에 복사합니다.</translation>
    </message>
    <message>
        <source>Copy the markers to the clipboard.</source>
        <translation>마커를 클립보드에 복사합니다.</translation>
    </message>
    <message>
        <source>Copy all overlay items to the clipboard.</source>
        <translation>모든 오버레이 항목을 클립보드에 복사합니다.</translation>
    </message>
    <message>
        <source>Copy only the audio of the selection, without markers, sliders or video.</source>
        <translation>마커, 슬라이더, 비디오 없이 선택 영역의 오디오만 복사합니다.</translation>
    </message>
</context>
<context>
    <name>MarkerDbCleanupDialog</name>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Entries for files that no longer exist on disk</source>
        <translation>디스크에 더 이상 없는 파일의 항목</translation>
    </message>
    <message>
        <source>Entries not opened in over</source>
        <translation>다음 기간 이상 열지 않은 항목</translation>
    </message>
    <message>
        <source>Keep entries that have markers or notes</source>
        <translation>마커나 메모가 있는 항목은 유지</translation>
    </message>
    <message>
        <source>Clean Up Marker History</source>
        <translation>마커 기록 정리</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30일</translation>
    </message>
    <message>
        <source>90 days</source>
        <translation>90일</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6개월</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1년</translation>
    </message>
    <message>
        <source>2 years</source>
        <translation>2년</translation>
    </message>
    <message>
        <source>3 years</source>
        <translation>3년</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>계산</translation>
    </message>
    <message>
        <source>Clean Up</source>
        <translation>정리</translation>
    </message>
    <message>
        <source>The marker history holds &lt;b&gt;%1&lt;/b&gt; files (%2 with markers or notes) and uses &lt;b&gt;%3&lt;/b&gt; on disk.</source>
        <translation>마커 기록에 &lt;b&gt;%1&lt;/b&gt;개 파일(마커나 메모가 있는 파일 %2개)이 있으며 디스크에서 &lt;b&gt;%3&lt;/b&gt;을(를) 사용합니다.</translation>
    </message>
    <message>
        <source>Choose what to remove, then click &lt;b&gt;Calculate&lt;/b&gt;.</source>
        <translation>제거할 항목을 선택한 후 &lt;b&gt;계산&lt;/b&gt;을 클릭하세요.</translation>
    </message>
    <message>
        <source>No entries match, so there is nothing to remove.</source>
        <translation>일치하는 항목이 없어 제거할 것이 없습니다.</translation>
    </message>
    <message>
        <source>Will remove &lt;b&gt;%1&lt;/b&gt; of %2 entries.</source>
        <translation>%2개 항목 중 &lt;b&gt;%1&lt;/b&gt;개를 제거합니다.</translation>
    </message>
    <message>
        <source>Remove %1 entries from the marker history?

Their markers and notes will be permanently deleted. This cannot be undone.</source>
        <translation>마커 기록에서 %1개 항목을 제거하시겠습니까?

해당 마커와 메모가 영구적으로 삭제됩니다. 이 작업은 취소할 수 없습니다.</translation>
    </message>
    <message>
        <source>Removed %1 entries.</source>
        <translation>%1개 항목을 제거했습니다.</translation>
    </message>
    <message>
        <source>Freed %1.</source>
        <translation>%1을(를) 확보했습니다.</translation>
    </message>
</context>
<context>
    <name>MidiInstrumentCombo</name>
    <message>
        <source>Piano</source>
        <translation>건반</translation>
    </message>
    <message>
        <source>Acoustic Grand Piano</source>
        <translation>어쿠스틱 그랜드 피아노</translation>
    </message>
    <message>
        <source>Bright Acoustic Piano</source>
        <translation>브라이트 어쿠스틱 피아노</translation>
    </message>
    <message>
        <source>Electric Grand Piano</source>
        <translation>일렉트릭 그랜드 피아노</translation>
    </message>
    <message>
        <source>Honky-Tonk Piano</source>
        <translation>홍키통크 피아노</translation>
    </message>
    <message>
        <source>Electric Piano 1</source>
        <translation>일렉트릭 피아노 1</translation>
    </message>
    <message>
        <source>Electric Piano 2</source>
        <translation>일렉트릭 피아노 2</translation>
    </message>
    <message>
        <source>Harpsichord</source>
        <translation>하프시코드</translation>
    </message>
    <message>
        <source>Clavi</source>
        <translation>클라비</translation>
    </message>
    <message>
        <source>Chromatic Percussion</source>
        <translation>크로매틱 퍼커션</translation>
    </message>
    <message>
        <source>Celesta</source>
        <translation>첼레스타</translation>
    </message>
    <message>
        <source>Glockenspiel</source>
        <translation>글로켄슈필</translation>
    </message>
    <message>
        <source>Music Box</source>
        <translation>오르골</translation>
    </message>
    <message>
        <source>Vibraphone</source>
        <translation>비브라폰</translation>
    </message>
    <message>
        <source>Marimba</source>
        <translation>마림바</translation>
    </message>
    <message>
        <source>Xylophone</source>
        <translation>실로폰</translation>
    </message>
    <message>
        <source>Tubular Bells</source>
        <translation>튜블러 벨</translation>
    </message>
    <message>
        <source>Dulcimer</source>
        <translation>덜시머</translation>
    </message>
    <message>
        <source>Organs</source>
        <translation>오르간</translation>
    </message>
    <message>
        <source>Drawbar Organ</source>
        <translation>드로바 오르간</translation>
    </message>
    <message>
        <source>Percussive Organ</source>
        <translation>퍼커시브 오르간</translation>
    </message>
    <message>
        <source>Rock Organ</source>
        <translation>록 오르간</translation>
    </message>
    <message>
        <source>Church Organ</source>
        <translation>파이프 오르간</translation>
    </message>
    <message>
        <source>Reed Organ</source>
        <translation>리드 오르간</translation>
    </message>
    <message>
        <source>Accordion</source>
        <translation>아코디언</translation>
    </message>
    <message>
        <source>Harmonica</source>
        <translation>하모니카</translation>
    </message>
    <message>
        <source>Tango Accordion</source>
        <translation>탱고 아코디언</translation>
    </message>
    <message>
        <source>Guitars</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>Acoustic Guitar (nylon)</source>
        <translation>어쿠스틱 기타 (나일론)</translation>
    </message>
    <message>
        <source>Acoustic Guitar (steel)</source>
        <translation>어쿠스틱 기타 (스틸)</translation>
    </message>
    <message>
        <source>Electric Guitar (jazz)</source>
        <translation>일렉트릭 기타 (재즈)</translation>
    </message>
    <message>
        <source>Electric Guitar (clean)</source>
        <translation>일렉트릭 기타 (클린)</translation>
    </message>
    <message>
        <source>Electric Guitar (muted)</source>
        <translation>일렉트릭 기타 (뮤트)</translation>
    </message>
    <message>
        <source>Overdriven Guitar</source>
        <translation>오버드라이브 기타</translation>
    </message>
    <message>
        <source>Distortion Guitar</source>
        <translation>디스토션 기타</translation>
    </message>
    <message>
        <source>Guitar Harmonics</source>
        <translation>기타 하모닉스</translation>
    </message>
    <message>
        <source>Basses</source>
        <translation>베이스</translation>
    </message>
    <message>
        <source>Acoustic Bass</source>
        <translation>어쿠스틱 베이스</translation>
    </message>
    <message>
        <source>Electric Bass (finger)</source>
        <translation>일렉트릭 베이스 (핑거)</translation>
    </message>
    <message>
        <source>Electric Bass (pick)</source>
        <translation>일렉트릭 베이스 (피크)</translation>
    </message>
    <message>
        <source>Fretless Bass</source>
        <translation>프렛리스 베이스</translation>
    </message>
    <message>
        <source>Slap Bass 1</source>
        <translation>슬랩 베이스 1</translation>
    </message>
    <message>
        <source>Slap Bass 2</source>
        <translation>슬랩 베이스 2</translation>
    </message>
    <message>
        <source>Synth Bass 1</source>
        <translation>신스 베이스 1</translation>
    </message>
    <message>
        <source>Synth Bass 2</source>
        <translation>신스 베이스 2</translation>
    </message>
    <message>
        <source>Strings</source>
        <translation>현악기</translation>
    </message>
    <message>
        <source>Violin</source>
        <translation>바이올린</translation>
    </message>
    <message>
        <source>Viola</source>
        <translation>비올라</translation>
    </message>
    <message>
        <source>Cello</source>
        <translation>첼로</translation>
    </message>
    <message>
        <source>Contrabass</source>
        <translation>콘트라베이스</translation>
    </message>
    <message>
        <source>Tremolo Strings</source>
        <translation>트레몰로 현악</translation>
    </message>
    <message>
        <source>Pizzicato Strings</source>
        <translation>피치카토 현악</translation>
    </message>
    <message>
        <source>Orchestral Harp</source>
        <translation>오케스트라 하프</translation>
    </message>
    <message>
        <source>Timpani</source>
        <translation>팀파니</translation>
    </message>
    <message>
        <source>Ensemble</source>
        <translation>앙상블</translation>
    </message>
    <message>
        <source>String Ensemble 1</source>
        <translation>현악 앙상블 1</translation>
    </message>
    <message>
        <source>String Ensemble 2</source>
        <translation>현악 앙상블 2</translation>
    </message>
    <message>
        <source>SynthStrings 1</source>
        <translation>신스 현악 1</translation>
    </message>
    <message>
        <source>SynthStrings 2</source>
        <translation>신스 현악 2</translation>
    </message>
    <message>
        <source>Choir Aahs</source>
        <translation>합창 &quot;아&quot;</translation>
    </message>
    <message>
        <source>Voice Oohs</source>
        <translation>보이스 &quot;우&quot;</translation>
    </message>
    <message>
        <source>Synth Voice</source>
        <translation>신스 보이스</translation>
    </message>
    <message>
        <source>Orchestra Hit</source>
        <translation>오케스트라 히트</translation>
    </message>
    <message>
        <source>Brass</source>
        <translation>금관악기</translation>
    </message>
    <message>
        <source>Trumpet</source>
        <translation>트럼펫</translation>
    </message>
    <message>
        <source>Trombone</source>
        <translation>트롬본</translation>
    </message>
    <message>
        <source>Tuba</source>
        <translation>튜바</translation>
    </message>
    <message>
        <source>Muted Trumpet</source>
        <translation>뮤트 트럼펫</translation>
    </message>
    <message>
        <source>French Horn</source>
        <translation>프렌치 호른</translation>
    </message>
    <message>
        <source>Brass Section</source>
        <translation>브라스 섹션</translation>
    </message>
    <message>
        <source>SynthBrass 1</source>
        <translation>신스 브라스 1</translation>
    </message>
    <message>
        <source>SynthBrass 2</source>
        <translation>신스 브라스 2</translation>
    </message>
    <message>
        <source>Reed</source>
        <translation>리드</translation>
    </message>
    <message>
        <source>Soprano Sax</source>
        <translation>소프라노 색소폰</translation>
    </message>
    <message>
        <source>Alto Sax</source>
        <translation>알토 색소폰</translation>
    </message>
    <message>
        <source>Tenor Sax</source>
        <translation>테너 색소폰</translation>
    </message>
    <message>
        <source>Baritone Sax</source>
        <translation>바리톤 색소폰</translation>
    </message>
    <message>
        <source>Oboe</source>
        <translation>오보에</translation>
    </message>
    <message>
        <source>English Horn</source>
        <translation>잉글리시 호른</translation>
    </message>
    <message>
        <source>Bassoon</source>
        <translation>바순</translation>
    </message>
    <message>
        <source>Clarinet</source>
        <translation>클라리넷</translation>
    </message>
    <message>
        <source>Pipe</source>
        <translation>파이프</translation>
    </message>
    <message>
        <source>Piccolo</source>
        <translation>피콜로</translation>
    </message>
    <message>
        <source>Flute</source>
        <translation>플루트</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>리코더</translation>
    </message>
    <message>
        <source>Pan Flute</source>
        <translation>팬 플루트</translation>
    </message>
    <message>
        <source>Blown Bottle</source>
        <translation>병 불기</translation>
    </message>
    <message>
        <source>Shakuhachi</source>
        <translation>샤쿠하치</translation>
    </message>
    <message>
        <source>Whistle</source>
        <translation>휘슬</translation>
    </message>
    <message>
        <source>Ocarina</source>
        <translation>오카리나</translation>
    </message>
    <message>
        <source>Synth Lead</source>
        <translation>신스 리드</translation>
    </message>
    <message>
        <source>Lead 1 (square)</source>
        <translation>리드 1 (사각파)</translation>
    </message>
    <message>
        <source>Lead 2 (sawtooth)</source>
        <translation>리드 2 (톱니파)</translation>
    </message>
    <message>
        <source>Lead 3 (calliope)</source>
        <translation>리드 3 (칼리오페)</translation>
    </message>
    <message>
        <source>Lead 4 (chiff)</source>
        <translation>리드 4 (치프)</translation>
    </message>
    <message>
        <source>Lead 5 (charang)</source>
        <translation>리드 5 (차랑)</translation>
    </message>
    <message>
        <source>Lead 6 (voice)</source>
        <translation>리드 6 (보이스)</translation>
    </message>
    <message>
        <source>Lead 7 (fifths)</source>
        <translation>리드 7 (5도)</translation>
    </message>
    <message>
        <source>Lead 8 (bass+lead)</source>
        <translation>리드 8 (베이스 + 리드)</translation>
    </message>
    <message>
        <source>Synth Pad</source>
        <translation>신스 패드</translation>
    </message>
    <message>
        <source>Pad 1 (new age)</source>
        <translation>패드 1 (뉴에이지)</translation>
    </message>
    <message>
        <source>Pad 2 (warm)</source>
        <translation>패드 2 (웜)</translation>
    </message>
    <message>
        <source>Pad 3 (polysynth)</source>
        <translation>패드 3 (폴리신스)</translation>
    </message>
    <message>
        <source>Pad 4 (choir)</source>
        <translation>패드 4 (합창)</translation>
    </message>
    <message>
        <source>Pad 5 (bowed)</source>
        <translation>패드 5 (보우)</translation>
    </message>
    <message>
        <source>Pad 6 (metallic)</source>
        <translation>패드 6 (메탈릭)</translation>
    </message>
    <message>
        <source>Pad 7 (halo)</source>
        <translation>패드 7 (헤일로)</translation>
    </message>
    <message>
        <source>Pad 8 (sweep)</source>
        <translation>패드 8 (스윕)</translation>
    </message>
    <message>
        <source>Synth Effects</source>
        <translation>신스 효과</translation>
    </message>
    <message>
        <source>FX 1 (rain)</source>
        <translation>FX 1 (비)</translation>
    </message>
    <message>
        <source>FX 2 (soundtrack)</source>
        <translation>FX 2 (사운드트랙)</translation>
    </message>
    <message>
        <source>FX 3 (crystal)</source>
        <translation>FX 3 (크리스털)</translation>
    </message>
    <message>
        <source>FX 4 (atmosphere)</source>
        <translation>FX 4 (분위기)</translation>
    </message>
    <message>
        <source>FX 5 (brightness)</source>
        <translation>FX 5 (밝기)</translation>
    </message>
    <message>
        <source>FX 6 (goblins)</source>
        <translation>FX 6 (고블린)</translation>
    </message>
    <message>
        <source>FX 7 (echoes)</source>
        <translation>FX 7 (메아리)</translation>
    </message>
    <message>
        <source>FX 8 (sci-fi)</source>
        <translation>FX 8 (SF)</translation>
    </message>
    <message>
        <source>Ethnic</source>
        <translation>민속 악기</translation>
    </message>
    <message>
        <source>Sitar</source>
        <translation>시타르</translation>
    </message>
    <message>
        <source>Banjo</source>
        <translation>밴조</translation>
    </message>
    <message>
        <source>Shamisen</source>
        <translation>샤미센</translation>
    </message>
    <message>
        <source>Koto</source>
        <translation>고토</translation>
    </message>
    <message>
        <source>Kalimba</source>
        <translation>칼림바</translation>
    </message>
    <message>
        <source>Bagpipe</source>
        <translation>백파이프</translation>
    </message>
    <message>
        <source>Fiddle</source>
        <translation>피들</translation>
    </message>
    <message>
        <source>Shanai</source>
        <translation>샤나이</translation>
    </message>
    <message>
        <source>Percussive</source>
        <translation>타악기</translation>
    </message>
    <message>
        <source>Tinkle Bell</source>
        <translation>팅클 벨</translation>
    </message>
    <message>
        <source>Agogo</source>
        <translation>아고고</translation>
    </message>
    <message>
        <source>Steel Drums</source>
        <translation>스틸 드럼</translation>
    </message>
    <message>
        <source>Woodblock</source>
        <translation>우드블록</translation>
    </message>
    <message>
        <source>Taiko Drum</source>
        <translation>타이코 드럼</translation>
    </message>
    <message>
        <source>Melodic Tom</source>
        <translation>멜로딕 탐</translation>
    </message>
    <message>
        <source>Synth Drum</source>
        <translation>신스 드럼</translation>
    </message>
    <message>
        <source>Reverse Cymbal</source>
        <translation>리버스 심벌</translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <translation>음향 효과</translation>
    </message>
    <message>
        <source>Guitar Fret Noise</source>
        <translation>기타 프렛 잡음</translation>
    </message>
    <message>
        <source>Breath Noise</source>
        <translation>숨소리</translation>
    </message>
    <message>
        <source>Seashore</source>
        <translation>해변</translation>
    </message>
    <message>
        <source>Bird Tweet</source>
        <translation>새소리</translation>
    </message>
    <message>
        <source>Telephone Ring</source>
        <translation>전화벨</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>헬리콥터</translation>
    </message>
    <message>
        <source>Applause</source>
        <translation>박수</translation>
    </message>
    <message>
        <source>Gunshot</source>
        <translation>총소리</translation>
    </message>
</context>
<context>
    <name>MobileWindowFrame</name>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
</context>
<context>
    <name>NavigationOptionsDialog</name>
    <message>
        <source>Command</source>
        <translation>명령</translation>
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
        <translation>드래그하면 선택 영역을 설정합니다. 선택 해제: 드래그하면 커서가 이동하며, 선택하려면 %1을(를) 누르고 있어야 합니다.</translation>
    </message>
    <message>
        <source>Show the crosshair on every view under the mouse. Unchecked: only on the Short-Term View and the scales.</source>
        <translation>마우스 아래의 모든 보기에 십자선을 표시합니다. 선택 해제: 단기 보기와 눈금에만 표시합니다.</translation>
    </message>
    <message>
        <source>Show a vertical line through the cursor&apos;s time position when the crosshair is visible.</source>
        <translation>십자선이 보일 때 커서의 시간 위치에 세로선을 표시합니다.</translation>
    </message>
    <message>
        <source>Show a horizontal line through the cursor&apos;s frequency when the crosshair is visible.</source>
        <translation>십자선이 보일 때 커서의 주파수에 가로선을 표시합니다.</translation>
    </message>
    <message>
        <source>Show a horizontal line through the cursor&apos;s intensity value on intensity axes such as the spectrum.</source>
        <translation>스펙트럼 같은 강도 축에서 커서의 강도 값에 가로선을 표시합니다.</translation>
    </message>
    <message>
        <source>Mark the time range of the spectrum and pitch windows around the time cursor.</source>
        <translation>시간 커서 주위에 스펙트럼과 음높이 창의 시간 범위를 표시합니다.</translation>
    </message>
    <message>
        <source>Show the spectrum at the mouse position while hovering over the spectrogram.</source>
        <translation>스펙트로그램 위에 마우스를 올려 놓으면 마우스 위치의 스펙트럼을 표시합니다.</translation>
    </message>
    <message>
        <source>Keep the average spectrum in sync with the current selection.</source>
        <translation>평균 스펙트럼을 현재 선택 영역과 동기화된 상태로 유지합니다.</translation>
    </message>
</context>
<context>
    <name>NavigationOptionsForm</name>
    <message>
        <source>Pointer &amp; Selection</source>
        <translation>포인터 및 선택</translation>
    </message>
    <message>
        <source>Pointer Mode</source>
        <translation>포인터 모드</translation>
    </message>
    <message>
        <source>Drag selects</source>
        <translation>드래그로 선택</translation>
    </message>
    <message>
        <source>Always show crosshair</source>
        <translation>항상 십자선 표시</translation>
    </message>
    <message>
        <source>(show cursor crosshair when pointing)</source>
        <translation>(가리킬 때 커서 십자선 표시)</translation>
    </message>
    <message>
        <source>Time Cursor Line</source>
        <translation>시간 커서 선</translation>
    </message>
    <message>
        <source>Frequency Cursor Line</source>
        <translation>주파수 커서 선</translation>
    </message>
    <message>
        <source>Intensity Cursor Line</source>
        <translation>강도 커서 선</translation>
    </message>
    <message>
        <source>Time range on crosshair</source>
        <translation>십자선에 시간 범위 표시</translation>
    </message>
    <message>
        <source>Enable Hover Spectrum</source>
        <translation>호버 스펙트럼 사용</translation>
    </message>
    <message>
        <source>(show Spectrum at mouse position)</source>
        <translation>(마우스 위치의 스펙트럼 표시)</translation>
    </message>
    <message>
        <source>Long Term Average Spectrum</source>
        <translation>장기 평균 스펙트럼</translation>
    </message>
    <message>
        <source>Sync Average Spectrum with Selection</source>
        <translation>평균 스펙트럼을 선택 영역과 동기화</translation>
    </message>
    <message>
        <source>Keyboard Modifiers</source>
        <translation>키보드 보조키</translation>
    </message>
    <message>
        <source>Click + drag</source>
        <translation>클릭 + 드래그</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>휠</translation>
    </message>
    <message>
        <source>(no modifier)</source>
        <translation>(보조키 없음)</translation>
    </message>
    <message>
        <source>Zoom primary axis</source>
        <translation>주 축 확대/축소</translation>
    </message>
    <message>
        <source>Zoom Timeline</source>
        <translation>타임라인 확대/축소</translation>
    </message>
    <message>
        <source>Slow pointer for more precision</source>
        <translation>정밀도를 위해 포인터 느리게</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>스크롤</translation>
    </message>
    <message>
        <source>Reverse snapping</source>
        <translation>맞추기 반전</translation>
    </message>
    <message>
        <source>Zoom frequency axis</source>
        <translation>주파수 축 확대/축소</translation>
    </message>
    <message>
        <source>learn more</source>
        <translation>자세히 알아보기</translation>
    </message>
    <message>
        <source>(when off, hold %1 to select)</source>
        <translation>(끄면 %1을(를) 누른 채 선택)</translation>
    </message>
    <message>
        <source>Set selection</source>
        <translation>선택 영역 설정</translation>
    </message>
    <message>
        <source>Set playback position</source>
        <translation>재생 위치 설정</translation>
    </message>
    <message>
        <source>Set selection (always)</source>
        <translation>선택 영역 설정 (항상)</translation>
    </message>
</context>
<context>
    <name>NavigationOptionsParent</name>
    <message>
        <source>Navigation</source>
        <translation>탐색</translation>
    </message>
    <message>
        <source>Navigation Settings</source>
        <translation>탐색 설정</translation>
    </message>
    <message>
        <source>Pointer &amp; Selection</source>
        <translation>포인터 및 선택</translation>
    </message>
    <message>
        <source>Trackpad</source>
        <translation>트랙패드</translation>
    </message>
</context>
<context>
    <name>NewVersionDialog</name>
    <message>
        <source>Check for New Version</source>
        <translation>새 버전 확인</translation>
    </message>
    <message>
        <source>Checking if a new version is available,&lt;br/&gt;please wait…</source>
        <translation>새 버전이 있는지 확인하는 중입니다.&lt;br/&gt;잠시 기다려 주세요…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>You already have the latest version (%1).</source>
        <translation>이미 최신 버전(%1)을 사용하고 있습니다.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Visit %1 to check for a new version manually.</source>
        <translation>새 버전을 직접 확인하려면 %1을(를) 방문하세요.</translation>
    </message>
    <message>
        <source>There was a problem while checking for a new version.
Check your internet connection and try again.</source>
        <translation>새 버전을 확인하는 중 문제가 발생했습니다.
인터넷 연결을 확인하고 다시 시도하세요.</translation>
    </message>
</context>
<context>
    <name>NormalizeDialog</name>
    <message>
        <source>Normalizing time range %1 to %2.</source>
        <translation>시간 범위 %1 ~ %2을(를) 정규화하는 중입니다.</translation>
    </message>
    <message>
        <source>(loudest)</source>
        <translation>(가장 큼)</translation>
    </message>
    <message>
        <source>(quietest)</source>
        <translation>(가장 작음)</translation>
    </message>
    <message>
        <source>Normalize</source>
        <translation>정규화</translation>
    </message>
    <message>
        <source>Normalizing time range</source>
        <translation>시간 범위 정규화 중</translation>
    </message>
    <message>
        <source>Current Maximum:</source>
        <translation>현재 최대값:</translation>
    </message>
    <message>
        <source>Normalize Maximum Amplitude To:</source>
        <translation>최대 진폭 정규화 목표:</translation>
    </message>
    <message>
        <source>Normalize stereo channels independently</source>
        <translation>스테레오 채널을 개별적으로 정규화</translation>
    </message>
    <message>
        <source>Left: %1 dB, Right: %2 dB</source>
        <translation>왼쪽: %1 dB, 오른쪽: %2 dB</translation>
    </message>
    <message>
        <source>The EGG channel is always normalized on its own.</source>
        <translation>EGG 채널은 항상 단독으로 정규화됩니다.</translation>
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
        <translation>센트</translation>
    </message>
    <message>
        <source>min</source>
        <translation>최저</translation>
    </message>
    <message>
        <source>steps/s</source>
        <translation>단계/초</translation>
    </message>
</context>
<context>
    <name>OSXHelpButton</name>
    <message>
        <source>Open the online manual for this dialog.</source>
        <translation>이 대화 상자의 온라인 설명서를 엽니다.</translation>
    </message>
</context>
<context>
    <name>OpenVideolinkDialog</name>
    <message>
        <source>Paste the link of a web page with audio or video.</source>
        <translation>오디오나 비디오가 있는 웹 페이지의 링크를 붙여넣으세요.</translation>
    </message>
    <message>
        <source>Checking URL…</source>
        <translation>URL 확인 중…</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>길이:</translation>
    </message>
    <message>
        <source>Could not open URL</source>
        <translation>URL을 열 수 없음</translation>
    </message>
    <message>
        <source>Sign in to this website in Firefox or Safari, then paste the link again.</source>
        <translation>Firefox 또는 Safari에서 이 웹사이트에 로그인한 후 링크를 다시 붙여넣으세요.</translation>
    </message>
    <message>
        <source>This website requires you to sign in.

Sign in to it in Firefox or Safari, then try again.</source>
        <translation>이 웹사이트는 로그인이 필요합니다.

Firefox 또는 Safari에서 로그인한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The website refused the request. Try again, or sign in to it in Firefox or Safari.</source>
        <translation>웹사이트가 요청을 거부했습니다. 다시 시도하거나 Firefox 또는 Safari에서 로그인하세요.</translation>
    </message>
    <message>
        <source>The website refused to hand over the media.

Try the same link again. If it keeps failing, sign in to the website in Firefox or Safari, then paste the link again.</source>
        <translation>웹사이트가 미디어 제공을 거부했습니다.

같은 링크로 다시 시도하세요. 계속 실패하면 Firefox 또는 Safari에서 웹사이트에 로그인한 후 링크를 다시 붙여넣으세요.</translation>
    </message>
    <message>
        <source>The website could not be reached. Please check your internet connection.</source>
        <translation>웹사이트에 연결할 수 없습니다. 인터넷 연결을 확인하세요.</translation>
    </message>
    <message>
        <source>The website could not be reached.

Please check that your computer is connected to the internet, then try again.</source>
        <translation>웹사이트에 연결할 수 없습니다.

컴퓨터가 인터넷에 연결되어 있는지 확인한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>This video is not available in your country.</source>
        <translation>이 비디오는 사용자의 국가에서 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>The provider does not make this video available in your country.</source>
        <translation>제공자가 사용자의 국가에서 이 비디오를 제공하지 않습니다.</translation>
    </message>
    <message>
        <source>This video is unavailable. It may be private, removed, or restricted.</source>
        <translation>이 비디오를 사용할 수 없습니다. 비공개이거나 삭제되었거나 제한되었을 수 있습니다.</translation>
    </message>
    <message>
        <source>This video is unavailable.

It may be private, it may have been removed, or it may be restricted to certain viewers.</source>
        <translation>이 비디오를 사용할 수 없습니다.

비공개이거나 삭제되었거나 일부 시청자로 제한되었을 수 있습니다.</translation>
    </message>
    <message>
        <source>The selected format is no longer offered. Please paste the link again.</source>
        <translation>선택한 형식은 더 이상 제공되지 않습니다. 링크를 다시 붙여넣으세요.</translation>
    </message>
    <message>
        <source>The selected format is no longer offered by the website.

Please paste the link again to reload the list of available formats.</source>
        <translation>선택한 형식은 웹사이트에서 더 이상 제공되지 않습니다.

링크를 다시 붙여넣어 사용 가능한 형식 목록을 다시 불러오세요.</translation>
    </message>
    <message>
        <source>This website could not be read. Please try again later.</source>
        <translation>이 웹사이트를 읽을 수 없습니다. 나중에 다시 시도하세요.</translation>
    </message>
    <message>
        <source>This website uses a protection that could not be handled.

This usually resolves itself within a few days, when the download component is updated. Details were written to the log file.</source>
        <translation>이 웹사이트는 처리할 수 없는 보호 기능을 사용합니다.

보통 다운로드 구성 요소가 업데이트되는 며칠 안에 해결됩니다. 자세한 내용은 로그 파일에 기록되었습니다.</translation>
    </message>
    <message>
        <source>This link is not supported.</source>
        <translation>이 링크는 지원되지 않습니다.</translation>
    </message>
    <message>
        <source>This link is not supported.

Please check that it points directly at a page containing audio or video content.</source>
        <translation>이 링크는 지원되지 않습니다.

오디오나 비디오 콘텐츠가 있는 페이지를 직접 가리키는지 확인하세요.</translation>
    </message>
    <message>
        <source>This link is a playlist or channel. Please use a link to a single video.</source>
        <translation>이 링크는 재생 목록 또는 채널입니다. 단일 비디오의 링크를 사용하세요.</translation>
    </message>
    <message>
        <source>This link points to a playlist or channel, not a single video.

Open the video in your browser and use its own link.</source>
        <translation>이 링크는 단일 비디오가 아니라 재생 목록 또는 채널을 가리킵니다.

브라우저에서 비디오를 열고 해당 비디오의 링크를 사용하세요.</translation>
    </message>
    <message>
        <source>This link took too long to read. Please try again.</source>
        <translation>이 링크를 읽는 데 너무 오래 걸렸습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Reading this link took too long.

Check your internet connection and try again.</source>
        <translation>이 링크를 읽는 데 너무 오래 걸렸습니다.

인터넷 연결을 확인하고 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The selected video could not be downloaded.

Please try a different format or link. Technical details have been written to the log file.</source>
        <translation>선택한 비디오를 다운로드할 수 없습니다.

다른 형식이나 링크를 시도하세요. 기술적인 세부 정보는 로그 파일에 기록되었습니다.</translation>
    </message>
    <message>
        <source>none - download audio only</source>
        <translation>없음 - 오디오만 다운로드</translation>
    </message>
    <message>
        <source>The clipboard does not contain a web link.</source>
        <translation>클립보드에 웹 링크가 없습니다.</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>폴더 선택</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>모든 파일 (*.*)</translation>
    </message>
    <message>
        <source>Files cannot be saved in this folder:
%1

Please choose a different folder.</source>
        <translation>이 폴더에는 파일을 저장할 수 없습니다:
%1

다른 폴더를 선택하세요.</translation>
    </message>
    <message>
        <source>Open Web Link</source>
        <translation>웹 링크 열기</translation>
    </message>
    <message>
        <source>Video Link (URL):</source>
        <translation>비디오 링크 (URL):</translation>
    </message>
    <message>
        <source>Paste Link</source>
        <translation>링크 붙여넣기</translation>
    </message>
    <message>
        <source>Save into Local Folder:</source>
        <translation>로컬 폴더에 저장:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>파일 이름:</translation>
    </message>
    <message>
        <source>Audio:</source>
        <translation>오디오:</translation>
    </message>
    <message>
        <source>Video:</source>
        <translation>비디오:</translation>
    </message>
    <message>
        <source>I have read the &lt;a href=&quot;#disclaimer&quot;&gt;disclaimer&lt;/a&gt; about opening video links.</source>
        <translation>비디오 링크 열기에 관한 &lt;a href=&quot;#disclaimer&quot;&gt;면책 조항&lt;/a&gt;을 읽었습니다.</translation>
    </message>
    <message>
        <source>%1 kbps</source>
        <translation>%1 kbps</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>audio quality</comment>
        <translation>낮음</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>audio quality</comment>
        <translation>중간</translation>
    </message>
    <message>
        <source>High</source>
        <comment>audio quality</comment>
        <translation>높음</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>확장자</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>품질</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>샘플 레이트</translation>
    </message>
    <message>
        <source>Audio Codec</source>
        <translation>오디오 코덱</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>비트레이트</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>해상도</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Video Codec</source>
        <translation>비디오 코덱</translation>
    </message>
    <message>
        <source>%1 kHz</source>
        <translation>%1 kHz</translation>
    </message>
    <message>
        <source>%1 (with audio)</source>
        <comment>combined video+audio extension marker</comment>
        <translation>%1 (오디오 포함)</translation>
    </message>
</context>
<context>
    <name>OutputVolumeSlider</name>
    <message>
        <source>Output Device</source>
        <translation>출력 장치</translation>
    </message>
</context>
<context>
    <name>PlaybackSettingsDialog</name>
    <message>
        <source>Instrument for the piano and note slider fundamentals: a MIDI instrument or the Sine Wave Generator (first entry).</source>
        <translation>피아노와 음 슬라이더 기본음에 사용할 악기: MIDI 악기 또는 사인파 생성기(첫 번째 항목).</translation>
    </message>
    <message>
        <source>Instrument for the harmonics and subharmonics of note sliders: a MIDI instrument or the Sine Wave Generator (first entry).</source>
        <translation>음 슬라이더의 배음과 하배음에 사용할 악기: MIDI 악기 또는 사인파 생성기(첫 번째 항목).</translation>
    </message>
    <message>
        <source>During playback, repeat the current selection or file in a loop.</source>
        <translation>재생 중에 현재 선택 영역이나 파일을 반복합니다.</translation>
    </message>
    <message>
        <source>Set playback speed</source>
        <translation>재생 속도 설정</translation>
    </message>
    <message>
        <source>Reset playback speed</source>
        <translation>재생 속도 재설정</translation>
    </message>
    <message>
        <source>Keep the pitch when the playback speed changes.</source>
        <translation>재생 속도가 바뀌어도 음높이를 유지합니다.</translation>
    </message>
    <message>
        <source>Output device for playback and the Sine Wave Generator.</source>
        <translation>재생과 사인파 생성기에 사용할 출력 장치입니다.</translation>
    </message>
    <message>
        <source>Test Wave Playback</source>
        <translation>파형 재생 테스트</translation>
    </message>
    <message>
        <source>MIDI device that plays the instrument of the piano.</source>
        <translation>피아노 악기를 연주하는 MIDI 장치입니다.</translation>
    </message>
    <message>
        <source>Test MIDI Playback</source>
        <translation>MIDI 재생 테스트</translation>
    </message>
    <message>
        <source>Select an external MIDI keyboard for driving the piano keys.</source>
        <translation>건반을 조작할 외부 MIDI 키보드를 선택합니다.</translation>
    </message>
    <message>
        <source>Volume for Vowel Chart and Sound Generator live playback: %1%</source>
        <translation>모음도와 사운드 생성기 실시간 재생 음량: %1%</translation>
    </message>
    <message>
        <source>Master Volume for all audio playback: %1%</source>
        <translation>모든 오디오 재생의 마스터 음량: %1%</translation>
    </message>
    <message>
        <source>Volume for piano and note slider fundamentals: %1%</source>
        <translation>피아노와 음 슬라이더 기본음의 음량: %1%</translation>
    </message>
    <message>
        <source>Volume for harmonics and subharmonics: %1%</source>
        <translation>배음과 하배음의 음량: %1%</translation>
    </message>
    <message>
        <source>Volume for playing recorded audio content: %1%</source>
        <translation>녹음된 오디오 내용 재생 음량: %1%</translation>
    </message>
</context>
<context>
    <name>PlaybackSettingsForm</name>
    <message>
        <source>Playback</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Playback Settings</source>
        <translation>재생 설정</translation>
    </message>
    <message>
        <source>Piano Instrument:</source>
        <translation>피아노 악기:</translation>
    </message>
    <message>
        <source>Harmonic Instrument:</source>
        <translation>배음 악기:</translation>
    </message>
    <message>
        <source>Recording:</source>
        <translation>녹음:</translation>
    </message>
    <message>
        <source>Vowel Chart / Generator:</source>
        <translation>모음도 / 생성기:</translation>
    </message>
    <message>
        <source>Master Volume:</source>
        <translation>마스터 음량:</translation>
    </message>
    <message>
        <source>Loop playback</source>
        <translation>반복 재생</translation>
    </message>
    <message>
        <source>Playback Speed:</source>
        <translation>재생 속도:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Use pitch compensation</source>
        <translation>음높이 보정 사용</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>장치</translation>
    </message>
    <message>
        <source>Wave Output Device:</source>
        <translation>파형 출력 장치:</translation>
    </message>
    <message>
        <source>MIDI Output Device:</source>
        <translation>MIDI 출력 장치:</translation>
    </message>
    <message>
        <source>MIDI Input Device:</source>
        <translation>MIDI 입력 장치:</translation>
    </message>
</context>
<context>
    <name>PlaybackSpeedMenu</name>
    <message>
        <source>Speed 2× (fast)</source>
        <translation>2배속 (빠르게)</translation>
    </message>
    <message>
        <source>Normal speed (1×)</source>
        <translation>보통 속도 (1×)</translation>
    </message>
    <message>
        <source>Speed 0.5× (slow)</source>
        <translation>0.5배속 (느리게)</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>속도:</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>재생 속도</translation>
    </message>
    <message>
        <source>Use pitch compensation</source>
        <translation>음높이 보정 사용</translation>
    </message>
    <message>
        <source>Last custom speed (%1×)</source>
        <translation>마지막 사용자 지정 속도 (%1×)</translation>
    </message>
</context>
<context>
    <name>ProfileDialogBase</name>
    <message>
        <source>Enter a new profile name, or select an existing profile to overwrite it.</source>
        <translation>새 프로필 이름을 입력하거나 덮어쓸 기존 프로필을 선택하세요.</translation>
    </message>
    <message>
        <source>Check the settings to store in this profile.</source>
        <translation>이 프로필에 저장할 설정을 체크하세요.</translation>
    </message>
</context>
<context>
    <name>ProfileManagerDlg</name>
    <message>
        <source>Profile Settings</source>
        <translation>프로필 설정</translation>
    </message>
    <message>
        <source>Select profile from a list of existing ones.</source>
        <translation>기존 프로필 목록에서 선택합니다.</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>읽기 전용</translation>
    </message>
    <message>
        <source>Make the current profile read-only to prevent it from being modified.</source>
        <translation>수정되지 않도록 현재 프로필을 읽기 전용으로 만듭니다.</translation>
    </message>
    <message>
        <source>Name of the currently selected profile.</source>
        <translation>현재 선택한 프로필의 이름입니다.</translation>
    </message>
    <message>
        <source>Enter a category, or keep the default for this profile&apos;s settings.</source>
        <translation>범주를 입력하거나 이 프로필 설정의 기본값을 유지하세요.</translation>
    </message>
    <message>
        <source>Enter a description for this profile.</source>
        <translation>이 프로필의 설명을 입력하세요.</translation>
    </message>
    <message>
        <source>Enter a keyboard shortcut to activate this profile.</source>
        <translation>이 프로필을 활성화할 키보드 단축키를 입력하세요.</translation>
    </message>
    <message>
        <source>all</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>none</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>The settings from the profile &quot;%1&quot; were applied.</source>
        <translation>&quot;%1&quot; 프로필의 설정을 적용했습니다.</translation>
    </message>
    <message>
        <source>Profile Applied</source>
        <translation>프로필 적용됨</translation>
    </message>
    <message>
        <source>Profile Saved</source>
        <translation>프로필 저장됨</translation>
    </message>
    <message>
        <source>The current settings were saved into the profile
&quot;%1&quot;.</source>
        <translation>현재 설정을 프로필에 저장했습니다
&quot;%1&quot;.</translation>
    </message>
    <message>
        <source>New profile</source>
        <translation>새 프로필</translation>
    </message>
    <message>
        <source>Import File</source>
        <translation>파일 가져오기</translation>
    </message>
    <message>
        <source>Profile Imported</source>
        <translation>프로필 가져옴</translation>
    </message>
    <message>
        <source>Successfully imported the profile
&quot;%1&quot;.</source>
        <translation>프로필을 가져왔습니다
&quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Import Profile</source>
        <translation>프로필 가져오기</translation>
    </message>
    <message>
        <source>The file %1 could not be loaded.</source>
        <translation>%1 파일을 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>Export File</source>
        <translation>파일 내보내기</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was written to the file
&quot;%2&quot;.</source>
        <translation>&quot;%1&quot; 프로필을 파일에 기록했습니다
&quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Profile Exported</source>
        <translation>프로필 내보냄</translation>
    </message>
    <message>
        <source>Export Profile</source>
        <translation>내보내기 프로필</translation>
    </message>
    <message>
        <source>Profiles:</source>
        <translation>프로필:</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>활성화</translation>
    </message>
    <message>
        <source>Apply the selected profile, as selecting it on the toolbar does.</source>
        <translation>도구 모음에서 선택할 때처럼 선택한 프로필을 적용합니다.</translation>
    </message>
    <message>
        <source>Create New</source>
        <translation>새로 만들기</translation>
    </message>
    <message>
        <source>Create new profile.</source>
        <translation>새 프로필을 만듭니다.</translation>
    </message>
    <message>
        <source>Rename / Copy</source>
        <translation>이름 변경 / 복사</translation>
    </message>
    <message>
        <source>Rename the current profile, or save a copy under a new name.</source>
        <translation>현재 프로필의 이름을 바꾸거나 새 이름으로 사본을 저장합니다.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Delete the current profile.</source>
        <translation>현재 프로필을 삭제합니다.</translation>
    </message>
    <message>
        <source>New Profile Name:</source>
        <translation>새 프로필 이름:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>이름:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>범주:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>설명:</translation>
    </message>
    <message>
        <source>Shortcut:</source>
        <translation>단축키:</translation>
    </message>
    <message>
        <source>Clear Key</source>
        <translation>키 지우기</translation>
    </message>
    <message>
        <source>Remove the associated keyboard shortcut.</source>
        <translation>연결된 키보드 단축키를 제거합니다.</translation>
    </message>
    <message>
        <source>Content to store:</source>
        <translation>저장할 내용:</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Import a profile from a file.</source>
        <translation>파일에서 프로필을 가져옵니다.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Export the current profile to a file.</source>
        <translation>현재 프로필을 파일로 내보냅니다.</translation>
    </message>
    <message>
        <source>Check:</source>
        <translation>체크:</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>프로필 저장</translation>
    </message>
    <message>
        <source>Save the selected application settings into the current profile.</source>
        <translation>선택한 애플리케이션 설정을 현재 프로필에 저장합니다.</translation>
    </message>
</context>
<context>
    <name>ProjectMediaBrowser</name>
    <message>
        <source>Project Media</source>
        <translation>프로젝트 미디어</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>세션</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>이름:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>위치:</translation>
    </message>
    <message>
        <source>Storage:</source>
        <translation>저장소:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>형식:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>길이:</translation>
    </message>
    <message>
        <source>Media files</source>
        <translation>미디어 파일</translation>
    </message>
    <message>
        <source>Media Information</source>
        <translation>미디어 정보</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>폴더에서 보기</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>경로 복사</translation>
    </message>
    <message>
        <source>Adjust Track Offsets…</source>
        <translation>트랙 오프셋 조정…</translation>
    </message>
    <message>
        <source>Opens the offset editor with the selected file&apos;s stream checked.</source>
        <translation>선택한 파일의 스트림이 체크된 상태로 오프셋 편집기를 엽니다.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1바이트</translation>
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
        <translation>모노</translation>
    </message>
    <message>
        <source>stereo</source>
        <translation>스테레오</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>%1채널</translation>
    </message>
    <message>
        <source>32 bit</source>
        <translation>32비트</translation>
    </message>
    <message>
        <source>32 bit float</source>
        <translation>32비트 부동소수점</translation>
    </message>
    <message>
        <source>64 bit float</source>
        <translation>64비트 부동소수점</translation>
    </message>
    <message>
        <source>%1 bit</source>
        <translation>%1비트</translation>
    </message>
    <message>
        <source>External files</source>
        <translation>외부 파일</translation>
    </message>
    <message>
        <source>Files in the project</source>
        <translation>프로젝트 내 파일</translation>
    </message>
    <message>
        <source>Temporary session files</source>
        <translation>임시 세션 파일</translation>
    </message>
    <message>
        <source>Working copies</source>
        <translation>작업 사본</translation>
    </message>
    <message>
        <source>Missing files</source>
        <translation>없는 파일</translation>
    </message>
    <message>
        <source>Used where they are. Moving or deleting one breaks this session.</source>
        <translation>원래 위치에서 사용됩니다. 하나라도 이동하거나 삭제하면 이 세션이 손상됩니다.</translation>
    </message>
    <message>
        <source>Stored inside the project and copied with it.</source>
        <translation>프로젝트 안에 저장되며 프로젝트와 함께 복사됩니다.</translation>
    </message>
    <message>
        <source>Stored inside %1 and copied with it.</source>
        <translation>%1 안에 저장되며 함께 복사됩니다.</translation>
    </message>
    <message>
        <source>Created by this session and removed when it is closed. Saving as a project keeps their content.</source>
        <translation>이 세션에서 만들어졌으며 세션을 닫으면 삭제됩니다. 프로젝트로 저장하면 내용이 유지됩니다.</translation>
    </message>
    <message>
        <source>Converted audio the analyzer reads. Managed under Settings &gt; Advanced Settings &gt; Cache Folder.</source>
        <translation>분석기가 읽는 변환된 오디오입니다. 설정 &gt; 고급 설정 &gt; 캐시 폴더에서 관리합니다.</translation>
    </message>
    <message>
        <source>This session still refers to them, but they are no longer at that path.</source>
        <translation>이 세션은 여전히 이 파일을 참조하지만 더 이상 해당 경로에 없습니다.</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>not saved yet</source>
        <translation>아직 저장 안 됨</translation>
    </message>
    <message>
        <source>project bundle</source>
        <translation>프로젝트 번들</translation>
    </message>
    <message>
        <source>media file</source>
        <translation>미디어 파일</translation>
    </message>
    <message>
        <source>modified</source>
        <translation>수정됨</translation>
    </message>
    <message>
        <source>unmodified</source>
        <translation>수정 안 됨</translation>
    </message>
    <message>
        <source>will be saved as a project</source>
        <translation>프로젝트로 저장됩니다</translation>
    </message>
    <message>
        <source>track reads %1 Hz</source>
        <translation>트랙을 %1 Hz로 읽음</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>비어 있음</translation>
    </message>
    <message>
        <source>%1 samples</source>
        <translation>%1샘플</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Starts at</source>
        <translation>시작 위치</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>비디오</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>오디오</translation>
    </message>
    <message>
        <source>The analyzer reads this file through a decoded copy in the conversion cache.</source>
        <translation>분석기는 변환 캐시에 있는 디코딩된 사본을 통해 이 파일을 읽습니다.</translation>
    </message>
    <message>
        <source>The file this session was opened from.</source>
        <translation>이 세션을 연 원본 파일입니다.</translation>
    </message>
    <message>
        <source>Where this stream starts on the timeline. Negative values cut off its beginning.</source>
        <translation>이 스트림이 타임라인에서 시작하는 위치입니다. 음수 값은 시작 부분을 잘라냅니다.</translation>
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
        <translation>%1이(가) 이미 존재합니다.
바꾸시겠습니까?</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Converting audio format…</source>
        <translation>오디오 형식 변환 중…</translation>
    </message>
    <message>
        <source>Converting audio file</source>
        <translation>오디오 파일 변환 중</translation>
    </message>
    <message>
        <source>Adding audio track</source>
        <translation>오디오 트랙 추가 중</translation>
    </message>
    <message>
        <source>Container</source>
        <translation>컨테이너</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>길이</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>파일 크기</translation>
    </message>
    <message>
        <source>Overall bitrate</source>
        <translation>전체 비트레이트</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>비디오</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>해상도</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>프레임 속도</translation>
    </message>
    <message>
        <source>Pixel format</source>
        <translation>픽셀 형식</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>비트레이트</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>오디오</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>샘플 레이트</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>채널</translation>
    </message>
    <message>
        <source>Generating the test file</source>
        <translation>테스트 파일 생성 중</translation>
    </message>
    <message>
        <source>Loading the test file</source>
        <translation>테스트 파일 불러오는 중</translation>
    </message>
    <message>
        <source>Saving the sound file</source>
        <translation>사운드 파일 저장 중</translation>
    </message>
    <message>
        <source>Timing single-precision FFTs</source>
        <translation>단정밀도 FFT 시간 측정 중</translation>
    </message>
    <message>
        <source>Timing double-precision FFTs</source>
        <translation>배정밀도 FFT 시간 측정 중</translation>
    </message>
    <message>
        <source>Recalculating the pitch track from memory, %1 of %2 threads</source>
        <translation>메모리에서 음높이 궤적 재계산 중, 스레드 %2개 중 %1개</translation>
    </message>
    <message>
        <source>Recalculating the pitch track from the file, %1 of %2 threads</source>
        <translation>파일에서 음높이 궤적 재계산 중, 스레드 %2개 중 %1개</translation>
    </message>
    <message>
        <source>Timing vector operations</source>
        <translation>벡터 연산 시간 측정 중</translation>
    </message>
    <message>
        <source>Timing random number generators</source>
        <translation>난수 생성기 시간 측정 중</translation>
    </message>
    <message>
        <source>Settings Profiles</source>
        <translation>설정 프로필</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>삭제 확인</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>&quot;%1&quot;을(를) 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>프로필 저장</translation>
    </message>
    <message>
        <source>Open the online manual for this dialog.</source>
        <translation>이 대화 상자의 온라인 설명서를 엽니다.</translation>
    </message>
    <message>
        <source>Edit Vowel Chart</source>
        <translation>모음도 편집</translation>
    </message>
    <message>
        <source>The website refused the request - trying again…</source>
        <translation>웹사이트가 요청을 거부했습니다 - 다시 시도하는 중…</translation>
    </message>
    <message>
        <source>uncategorized</source>
        <translation>분류 안 됨</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <translation>시간 (s)</translation>
    </message>
    <message>
        <source>Time (m:s)</source>
        <translation>시간 (m:s)</translation>
    </message>
    <message>
        <source>Time (h:m:s)</source>
        <translation>시간 (h:m:s)</translation>
    </message>
    <message>
        <source>Frequency (Hz)</source>
        <translation>주파수 (Hz)</translation>
    </message>
    <message>
        <source>Intensity (dB)</source>
        <translation>강도 (dB)</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>진폭</translation>
    </message>
    <message>
        <source>First Resonance Frequency</source>
        <translation>제1 공명 주파수</translation>
    </message>
    <message>
        <source>Second Resonance Frequency</source>
        <translation>제2 공명 주파수</translation>
    </message>
    <message>
        <source>Time (ms)</source>
        <translation>시간 (ms)</translation>
    </message>
    <message>
        <source>Contact Quotient</source>
        <translation>접촉률</translation>
    </message>
    <message>
        <source>EGG cycle_time</source>
        <translation>EGG 주기 시간</translation>
    </message>
    <message>
        <source>dEGG cycle_time</source>
        <translation>dEGG 주기 시간</translation>
    </message>
    <message>
        <source>Vibrato Rate (Hz)</source>
        <translation>비브라토 속도 (Hz)</translation>
    </message>
    <message>
        <source>Vibrato Extent (ct)</source>
        <translation>비브라토 폭 (ct)</translation>
    </message>
    <message>
        <source>Distance (m)</source>
        <translation>거리 (m)</translation>
    </message>
</context>
<context>
    <name>QtBoolPropertyManager</name>
    <message>
        <source>True</source>
        <translation>참</translation>
    </message>
    <message>
        <source>False</source>
        <translation>거짓</translation>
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
        <translation>알파</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>빨강</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>초록</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>파랑</translation>
    </message>
</context>
<context>
    <name>QtFontPropertyManager</name>
    <message>
        <source>Family</source>
        <translation>글꼴 패밀리</translation>
    </message>
    <message>
        <source>Point Size</source>
        <translation>포인트 크기</translation>
    </message>
    <message>
        <source>Bold</source>
        <comment>Bold toggle</comment>
        <translation>굵게</translation>
    </message>
</context>
<context>
    <name>QtTreePropertyBrowser</name>
    <message>
        <source>Property</source>
        <translation>속성</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>값</translation>
    </message>
</context>
<context>
    <name>Recording</name>
    <message>
        <source>Recording stopped: the disk is full</source>
        <translation>녹음이 중지되었습니다: 디스크가 가득 찼습니다</translation>
    </message>
    <message>
        <source>Recording stopped: the input device or its sound server stopped working</source>
        <translation>녹음이 중지되었습니다: 입력 장치 또는 사운드 서버가 작동을 멈췄습니다</translation>
    </message>
    <message>
        <source>no camera is available</source>
        <translation>사용할 수 있는 카메라가 없습니다</translation>
    </message>
    <message>
        <source>the camera could not be started</source>
        <translation>카메라를 시작할 수 없습니다</translation>
    </message>
    <message>
        <source>The camera take could not be saved, so no video was added. Your audio recording was saved.

Check that the camera is available and not used by another application, then try again. Details were written to the log.</source>
        <translation>카메라 테이크를 저장할 수 없어 비디오가 추가되지 않았습니다. 오디오 녹음은 저장되었습니다.

카메라를 사용할 수 있고 다른 애플리케이션에서 사용 중이 아닌지 확인한 후 다시 시도하세요. 자세한 내용은 로그에 기록되었습니다.</translation>
    </message>
    <message>
        <source>The video recording could not be started: %1. Your audio recording was saved.

Check that the camera is connected, allowed for this application and not used by another one, or switch video recording off. Details were written to the log.</source>
        <translation>비디오 녹화를 시작할 수 없습니다: %1. 오디오 녹음은 저장되었습니다.

카메라가 연결되어 있고 이 애플리케이션에 허용되어 있으며 다른 애플리케이션에서 사용 중이 아닌지 확인하거나, 비디오 녹화를 끄세요. 자세한 내용은 로그에 기록되었습니다.</translation>
    </message>
</context>
<context>
    <name>RecordingSettingsBase</name>
    <message>
        <source>mono</source>
        <translation>모노</translation>
    </message>
    <message>
        <source>stereo</source>
        <translation>스테레오</translation>
    </message>
    <message>
        <source>left stereo channel</source>
        <translation>왼쪽 스테레오 채널</translation>
    </message>
    <message>
        <source>right stereo channel</source>
        <translation>오른쪽 스테레오 채널</translation>
    </message>
    <message>
        <source>Audio left; EGG right</source>
        <translation>오디오 왼쪽, EGG 오른쪽</translation>
    </message>
    <message>
        <source>EGG left; Audio right</source>
        <translation>EGG 왼쪽, 오디오 오른쪽</translation>
    </message>
    <message>
        <source>16 bit</source>
        <translation>16비트</translation>
    </message>
    <message>
        <source>24 bit</source>
        <translation>24비트</translation>
    </message>
    <message>
        <source>32 bit float</source>
        <translation>32비트 부동소수점</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>모노</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>스테레오</translation>
    </message>
    <message>
        <source>Display %1</source>
        <translation>표시 %1</translation>
    </message>
    <message>
        <source>mixed stereo</source>
        <translation>믹스된 스테레오</translation>
    </message>
</context>
<context>
    <name>RecordingSettingsDialog</name>
    <message>
        <source>%1 hours and %2 minutes</source>
        <translation>%1시간 %2분</translation>
    </message>
    <message>
        <source>1 hour and %1 minutes</source>
        <translation>1시간 %1분</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1분</translation>
    </message>
    <message>
        <source>%1 %2 remaining (%3)</source>
        <translation>%1 %2 남음 (%3)</translation>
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
        <translation>분석기 입력을 녹음할 오디오 라인을 선택합니다.</translation>
    </message>
    <message>
        <source>The device input that becomes the first channel of the recording.</source>
        <translation>녹음의 첫 번째 채널이 되는 장치 입력입니다.</translation>
    </message>
    <message>
        <source>Input sensitivity. Set it so the level meter peaks high but never clips.</source>
        <translation>입력 감도입니다. 레벨 미터의 피크가 높지만 클리핑되지 않도록 설정하세요.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sampling Rate = Measurable Frequency Range&lt;/b&gt;&lt;br/&gt;Samples per second taken from the recording source. A digital recording cannot measure frequencies above half the sampling rate.</source>
        <translation>&lt;b&gt;샘플링 레이트 = 측정 가능한 주파수 범위&lt;/b&gt;&lt;br/&gt;녹음 소스에서 초당 가져오는 샘플 수입니다. 디지털 녹음은 샘플링 레이트의 절반보다 높은 주파수를 측정할 수 없습니다.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Channel Recording Format&lt;/b&gt;&lt;br/&gt;Record in mono or stereo, or in mono from the left or right channel.</source>
        <translation>&lt;b&gt;채널 녹음 형식&lt;/b&gt;&lt;br/&gt;모노 또는 스테레오로 녹음하거나, 왼쪽 또는 오른쪽 채널에서 모노로 녹음합니다.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Number of bits per sample&lt;/b&gt;&lt;br/&gt;16 bit is standard CD quality and fine for analysis. 24 or 32 bit for editing, amplifying or a very high dynamic range.</source>
        <translation>&lt;b&gt;샘플당 비트 수&lt;/b&gt;&lt;br/&gt;16비트는 표준 CD 품질로 분석에 충분합니다. 편집, 증폭 또는 매우 넓은 다이내믹 레인지에는 24비트나 32비트를 사용하세요.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Displayed Channel Format&lt;/b&gt;&lt;br/&gt;How the recording is displayed: one channel, both channels mixed, or audio and EGG.</source>
        <translation>&lt;b&gt;표시할 채널 형식&lt;/b&gt;&lt;br/&gt;녹음을 표시하는 방식: 한 채널, 두 채널 믹스 또는 오디오와 EGG.</translation>
    </message>
    <message>
        <source>Folder for new recordings. Make sure it has enough free space.</source>
        <translation>새 녹음을 위한 폴더입니다. 여유 공간이 충분한지 확인하세요.</translation>
    </message>
    <message>
        <source>Click to select the temp folder.</source>
        <translation>클릭하여 임시 폴더를 선택합니다.</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>채널 %1</translation>
    </message>
    <message>
        <source>Channels %1-%2</source>
        <translation>채널 %1-%2</translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation>%1 녹음</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Recording input volume: %1%</source>
        <translation>녹음 입력 음량: %1%</translation>
    </message>
    <message>
        <source>Select temp folder</source>
        <translation>임시 폴더 선택</translation>
    </message>
    <message>
        <source>The selected temp folder &apos;%1&apos; does not exist.
Would you like to create it?</source>
        <translation>선택한 임시 폴더 &apos;%1&apos;이(가) 없습니다.
만드시겠습니까?</translation>
    </message>
    <message>
        <source>Recording Settings</source>
        <translation>녹음 설정</translation>
    </message>
    <message>
        <source>Could not create the folder &apos;%1&apos;. Please select another folder.</source>
        <translation>&apos;%1&apos; 폴더를 만들 수 없습니다. 다른 폴더를 선택하세요.</translation>
    </message>
</context>
<context>
    <name>RecordingSettingsForm</name>
    <message>
        <source>Recording</source>
        <translation>녹음</translation>
    </message>
    <message>
        <source>Input Device:</source>
        <translation>입력 장치:</translation>
    </message>
    <message>
        <source>First Channel:</source>
        <translation>첫 번째 채널:</translation>
    </message>
    <message>
        <source>Recording Volume:</source>
        <translation>녹음 음량:</translation>
    </message>
    <message>
        <source>Enable ASIO</source>
        <translation>ASIO 사용</translation>
    </message>
    <message>
        <source>Play back input while recording</source>
        <translation>녹음 중 입력 재생</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>품질</translation>
    </message>
    <message>
        <source>Default Settings for New Recordings</source>
        <translation>새 녹음의 기본 설정</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>샘플링 레이트:</translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation>채널:</translation>
    </message>
    <message>
        <source>Sample Size:</source>
        <translation>샘플 크기:</translation>
    </message>
    <message>
        <source>Settings Currently in Use</source>
        <translation>현재 사용 중인 설정</translation>
    </message>
    <message>
        <source>Temp Folder:</source>
        <translation>임시 폴더:</translation>
    </message>
</context>
<context>
    <name>RecordingSettingsParent</name>
    <message>
        <source>Recording</source>
        <translation>녹음</translation>
    </message>
    <message>
        <source>Recording Settings</source>
        <translation>녹음 설정</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>오디오</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>비디오</translation>
    </message>
</context>
<context>
    <name>RemoteControlHost</name>
    <message>
        <source>Allow an unidentified program to control %1?</source>
        <translation>확인되지 않은 프로그램이 %1을(를) 제어하도록 허용하시겠습니까?</translation>
    </message>
    <message>
        <source>Allow &quot;%1&quot;, started by &quot;%2&quot;, to control %3?</source>
        <translation>&quot;%2&quot;이(가) 시작한 &quot;%1&quot;이(가) %3을(를) 제어하도록 허용하시겠습니까?</translation>
    </message>
    <message>
        <source>Allow &quot;%1&quot; to control %2?</source>
        <translation>&quot;%1&quot;이(가) %2을(를) 제어하도록 허용하시겠습니까?</translation>
    </message>
    <message>
        <source>It could then do everything you can do in %1, including recording from the microphone and opening and saving files. Allow only programs you trust, such as your AI assistant.</source>
        <translation>허용하면 마이크로 녹음하고 파일을 열고 저장하는 등 %1에서 사용자가 할 수 있는 모든 작업을 할 수 있게 됩니다. AI 어시스턴트처럼 신뢰하는 프로그램만 허용하세요.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>허용</translation>
    </message>
    <message>
        <source>Don&apos;t Allow</source>
        <translation>허용 안 함</translation>
    </message>
</context>
<context>
    <name>RemoveMarkerDialog</name>
    <message>
        <source>Remove File / Marker List Entry</source>
        <translation>파일 / 마커 목록 항목 제거</translation>
    </message>
    <message>
        <source>What would you like to do with this file?</source>
        <translation>이 파일을 어떻게 하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>RemoveMarkerFileDialog</name>
    <message>
        <source>Remove list entry only</source>
        <translation>목록 항목만 제거</translation>
    </message>
    <message>
        <source>Delete file on disk</source>
        <translation>디스크에서 파일 삭제</translation>
    </message>
</context>
<context>
    <name>SampleLibraryDialog</name>
    <message>
        <source>Audio</source>
        <translation>오디오</translation>
    </message>
    <message>
        <source>Audio recordings</source>
        <translation>오디오 녹음</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>비디오</translation>
    </message>
    <message>
        <source>Video clips, some with audio tracks</source>
        <translation>비디오 클립 (일부는 오디오 트랙 포함)</translation>
    </message>
    <message>
        <source>EGG</source>
        <translation>EGG</translation>
    </message>
    <message>
        <source>Recordings with an electroglottograph (EGG) channel, most with an audio channel too</source>
        <translation>전기성문파형(EGG) 채널이 있는 녹음 (대부분 오디오 채널도 있음)</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>프로필</translation>
    </message>
    <message>
        <source>Settings profiles that match the setup a tutorial uses</source>
        <translation>튜토리얼에서 사용하는 구성과 일치하는 설정 프로필</translation>
    </message>
    <message>
        <source>Sonvara</source>
        <translation>Sonvara</translation>
    </message>
    <message>
        <source>The recordings behind the figures of the book Sonvara</source>
        <translation>책 『Sonvara』의 그림에 사용된 녹음</translation>
    </message>
    <message>
        <source>Generated</source>
        <translation>생성됨</translation>
    </message>
    <message>
        <source>Generated on this computer - no download</source>
        <translation>이 컴퓨터에서 생성 - 다운로드 없음</translation>
    </message>
    <message>
        <source>Clock drift reference video…</source>
        <translation>클럭 드리프트 기준 비디오…</translation>
    </message>
    <message>
        <source>Generate a timing reference for measuring drift between recording devices</source>
        <translation>녹음 장치 간 드리프트를 측정하기 위한 타이밍 기준을 생성합니다</translation>
    </message>
    <message>
        <source>Sample Library</source>
        <translation>샘플 라이브러리</translation>
    </message>
    <message>
        <source>Restore Original</source>
        <translation>원본 복원</translation>
    </message>
    <message>
        <source>Puts the library&apos;s version back. Your changed copy goes to the %1.</source>
        <translation>라이브러리의 버전으로 되돌립니다. 변경한 사본은 %1(으)로 이동합니다.</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>휴지통</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>변경됨</translation>
    </message>
    <message>
        <source>Changed since it was downloaded. Restore Original puts the library&apos;s version back.</source>
        <translation>다운로드 후 변경되었습니다. 원본 복원을 누르면 라이브러리의 버전으로 되돌립니다.</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>다운로드됨</translation>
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
            <numerusform>샘플 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open. Close it first, then restore the original.</source>
        <translation>&quot;%1&quot;이(가) 열려 있습니다. 먼저 닫은 후 원본을 복원하세요.</translation>
    </message>
    <message>
        <source>Your copy of &quot;%1&quot; could not be moved to the %2, so it was left as it is.</source>
        <translation>&quot;%1&quot;의 사본을 %2(으)로 이동할 수 없어 그대로 두었습니다.</translation>
    </message>
    <message>
        <source>Downloading sample &quot;%1&quot;…</source>
        <translation>샘플 &quot;%1&quot; 다운로드 중…</translation>
    </message>
    <message>
        <source>The sample &quot;%1&quot; could not be downloaded.&lt;br/&gt;Please check your internet connection and try again.</source>
        <translation>샘플 &quot;%1&quot;을(를) 다운로드할 수 없습니다.&lt;br/&gt;인터넷 연결을 확인하고 다시 시도하세요.</translation>
    </message>
</context>
<context>
    <name>SaveProfileDialog</name>
    <message>
        <source>Write application settings to profile</source>
        <translation>애플리케이션 설정을 프로필에 쓰기</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>프로필 저장</translation>
    </message>
    <message>
        <source>Profile Name:</source>
        <translation>프로필 이름:</translation>
    </message>
    <message>
        <source>Profile Settings</source>
        <translation>프로필 설정</translation>
    </message>
    <message>
        <source>Types of settings to store in this profile:</source>
        <translation>이 프로필에 저장할 설정 유형:</translation>
    </message>
    <message>
        <source>Advanced Profile Settings…</source>
        <translation>고급 프로필 설정…</translation>
    </message>
    <message>
        <source>Edit and save a profile with a more advanced interface.</source>
        <translation>더 고급 인터페이스로 프로필을 편집하고 저장합니다.</translation>
    </message>
    <message>
        <source>User Profile</source>
        <translation>사용자 프로필</translation>
    </message>
    <message>
        <source>Profile Name Conflict</source>
        <translation>프로필 이름 충돌</translation>
    </message>
    <message>
        <source>A read-only profile named &quot;%1&quot; already exists. Your profile will be saved as &quot;%2&quot;.</source>
        <translation>&quot;%1&quot;이라는 읽기 전용 프로필이 이미 있습니다. 프로필은 &quot;%2&quot;(으)로 저장됩니다.</translation>
    </message>
    <message>
        <source>Profile Saved</source>
        <translation>프로필 저장됨</translation>
    </message>
    <message>
        <source>The current application settings were saved into the profile
&quot;%1&quot;.</source>
        <translation>현재 애플리케이션 설정을 프로필에 저장했습니다
&quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>SaveProjectAsDialog</name>
    <message>
        <source>Tonaspect Project (*.tqproj)</source>
        <translation>Tonaspect 프로젝트 (*.tqproj)</translation>
    </message>
    <message>
        <source>project</source>
        <translation>프로젝트</translation>
    </message>
    <message>
        <source>Copy the source media, such as video clips, into the project, so it still works if the originals move. The edited audio is always included.</source>
        <translation>원본이 이동해도 작동하도록 비디오 클립 등 원본 미디어를 프로젝트에 복사합니다. 편집한 오디오는 항상 포함됩니다.</translation>
    </message>
    <message>
        <source>Save Project As</source>
        <translation>프로젝트를 다른 이름으로 저장</translation>
    </message>
    <message>
        <source>Project File</source>
        <translation>프로젝트 파일</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>출력 폴더:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>파일 이름:</translation>
    </message>
    <message>
        <source>Source Media</source>
        <translation>원본 미디어</translation>
    </message>
    <message>
        <source>Include source media (self-contained project)</source>
        <translation>원본 미디어 포함 (독립형 프로젝트)</translation>
    </message>
    <message>
        <source>Please specify a folder for saving the project.</source>
        <translation>프로젝트를 저장할 폴더를 지정하세요.</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>&quot;%1&quot; 프로젝트가 이미 있습니다.
바꾸시겠습니까?</translation>
    </message>
</context>
<context>
    <name>SaveSchemaDialog</name>
    <message>
        <source>Create New Profile</source>
        <translation>새 프로필 만들기</translation>
    </message>
    <message>
        <source>Rename / Copy Profile</source>
        <translation>프로필 이름 변경 / 복사</translation>
    </message>
    <message>
        <source>%1 Settings (*.tqxp);;All Files (*.*)</source>
        <translation>%1 설정 (*.tqxp);;모든 파일 (*.*)</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>프로필 저장</translation>
    </message>
    <message>
        <source>Please select a Save Action before trying to save the new profile.</source>
        <translation>새 프로필을 저장하기 전에 저장 작업을 선택하세요.</translation>
    </message>
    <message>
        <source>Export File</source>
        <translation>파일 내보내기</translation>
    </message>
    <message>
        <source>The profile was written to the file
&quot;%1&quot;.</source>
        <translation>프로필을 파일에 기록했습니다
&quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>SaveSchemaDialogForm</name>
    <message>
        <source>Save Profile</source>
        <translation>프로필 저장</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>이름:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>설명:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>범주:</translation>
    </message>
    <message>
        <source>Overwrite existing</source>
        <translation>기존 항목 덮어쓰기</translation>
    </message>
    <message>
        <source>Set as new Vowel Chart Profile</source>
        <translation>새 모음도 프로필로 설정</translation>
    </message>
    <message>
        <source>Save Action</source>
        <translation>저장 작업</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 변경</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Export to File</source>
        <translation>파일로 내보내기</translation>
    </message>
</context>
<context>
    <name>ScaleOptionsDialog</name>
    <message>
        <source>Piano Notes</source>
        <translation>피아노 음</translation>
    </message>
    <message>
        <source>Frequency Scale Ticks</source>
        <translation>주파수 눈금 표시</translation>
    </message>
    <message>
        <source>Fixed increments</source>
        <translation>고정 간격</translation>
    </message>
    <message>
        <source>Set lowest displayed note.</source>
        <translation>표시할 최저음을 설정합니다.</translation>
    </message>
    <message>
        <source>Set highest displayed note.</source>
        <translation>표시할 최고음을 설정합니다.</translation>
    </message>
    <message>
        <source>Lowest displayed frequency</source>
        <translation>표시할 최저 주파수</translation>
    </message>
    <message>
        <source>Highest displayed frequency</source>
        <translation>표시할 최고 주파수</translation>
    </message>
    <message>
        <source>Harmonics are evenly spaced.</source>
        <translation>배음이 균등한 간격으로 배치됩니다.</translation>
    </message>
    <message>
        <source>Piano keys are evenly spaced.</source>
        <translation>건반이 균등한 간격으로 배치됩니다.</translation>
    </message>
    <message>
        <source>Show the nearest piano note and the difference in cents next to each note slider label.</source>
        <translation>각 음 슬라이더 레이블 옆에 가장 가까운 피아노 음과 센트 차이를 표시합니다.</translation>
    </message>
    <message>
        <source>Display the frequency of each note slider label in Hertz.</source>
        <translation>각 음 슬라이더 레이블의 주파수를 헤르츠로 표시합니다.</translation>
    </message>
    <message>
        <source>Use the sharp symbol as accidental.</source>
        <translation>임시표로 샵 기호를 사용합니다.</translation>
    </message>
    <message>
        <source>Use the flat symbol as accidental.</source>
        <translation>임시표로 플랫 기호를 사용합니다.</translation>
    </message>
    <message>
        <source>Set the concert pitch that is used to calculate all note frequencies.</source>
        <translation>모든 음 주파수를 계산하는 데 사용할 기준 음높이를 설정합니다.</translation>
    </message>
    <message>
        <source>Reset the concert pitch to the standard 440 Hz.</source>
        <translation>기준 음높이를 표준 440 Hz로 재설정합니다.</translation>
    </message>
    <message>
        <source>Select the notation system for the piano keys and note names.</source>
        <translation>건반과 음이름의 표기 체계를 선택합니다.</translation>
    </message>
    <message>
        <source>Display background lines of the selected type.</source>
        <translation>선택한 유형의 배경 선을 표시합니다.</translation>
    </message>
    <message>
        <source>Choose what the background lines on the frequency scale represent: piano notes, frequency-scale ticks, or fixed-Hz increments.</source>
        <translation>주파수 눈금의 배경 선이 나타낼 내용을 선택합니다: 피아노 음, 주파수 눈금 표시 또는 고정 Hz 간격.</translation>
    </message>
    <message>
        <source>Set spacing between background lines in Hz.</source>
        <translation>배경 선 사이의 간격을 Hz로 설정합니다.</translation>
    </message>
    <message>
        <source>Color the pitch line by frequency, with the colormap below.</source>
        <translation>아래 컬러맵을 사용하여 주파수에 따라 음높이 선에 색을 입힙니다.</translation>
    </message>
</context>
<context>
    <name>ScaleOptionsForm</name>
    <message>
        <source>Frequency Scale</source>
        <translation>주파수 눈금</translation>
    </message>
    <message>
        <source>Scale Range</source>
        <translation>눈금 범위</translation>
    </message>
    <message>
        <source>from:</source>
        <translation>시작:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>끝:</translation>
    </message>
    <message>
        <source>Frequency Display</source>
        <translation>주파수 표시</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>선형</translation>
    </message>
    <message>
        <source>Logarithmic</source>
        <translation>로그</translation>
    </message>
    <message>
        <source>Musical Notes</source>
        <translation>음악 음</translation>
    </message>
    <message>
        <source>Show note name</source>
        <translation>음이름 표시</translation>
    </message>
    <message>
        <source>Show frequency</source>
        <translation>주파수 표시</translation>
    </message>
    <message>
        <source>Accidental:</source>
        <translation>임시표:</translation>
    </message>
    <message>
        <source>Reset to 440 Hz</source>
        <translation>440 Hz로 재설정</translation>
    </message>
    <message>
        <source>Concert Pitch A:</source>
        <translation>기준 음높이 A:</translation>
    </message>
    <message>
        <source>Notation System:</source>
        <translation>표기 체계:</translation>
    </message>
    <message>
        <source>Background Lines</source>
        <translation>배경 선</translation>
    </message>
    <message>
        <source>Draw background lines:</source>
        <translation>배경 선 그리기:</translation>
    </message>
    <message>
        <source>Color by Frequency</source>
        <translation>주파수별 색상</translation>
    </message>
    <message>
        <source>Pitch Line</source>
        <translation>음높이 선</translation>
    </message>
    <message>
        <source>Piano Keys</source>
        <translation>건반</translation>
    </message>
    <message>
        <source>Staff View Notes</source>
        <translation>오선보 보기 음</translation>
    </message>
    <message>
        <source>Sliders</source>
        <translation>슬라이더</translation>
    </message>
    <message>
        <source>Frequency Colormap:</source>
        <translation>주파수 컬러맵:</translation>
    </message>
</context>
<context>
    <name>SchemaEditorTexts</name>
    <message>
        <source>Profile:</source>
        <translation>프로필:</translation>
    </message>
    <message>
        <source>Rename / Copy</source>
        <translation>이름 변경 / 복사</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>읽기 전용</translation>
    </message>
    <message>
        <source>Rename the current profile, or save a copy under a new name.</source>
        <translation>현재 프로필의 이름을 바꾸거나 새 이름으로 사본을 저장합니다.</translation>
    </message>
    <message>
        <source>Delete the current profile.</source>
        <translation>현재 프로필을 삭제합니다.</translation>
    </message>
    <message>
        <source>Make the current profile read-only to prevent it from being modified.</source>
        <translation>수정되지 않도록 현재 프로필을 읽기 전용으로 만듭니다.</translation>
    </message>
</context>
<context>
    <name>SchemaTreeLoader</name>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
</context>
<context>
    <name>SearchBoxEdit</name>
    <message>
        <source>&lt;search Markers&gt;</source>
        <translation>&lt;마커 검색&gt;</translation>
    </message>
</context>
<context>
    <name>SearchListBox</name>
    <message>
        <source>Marker texts</source>
        <translation>마커 텍스트</translation>
    </message>
    <message>
        <source>File names</source>
        <translation>파일 이름</translation>
    </message>
    <message>
        <source>Search marker texts</source>
        <translation>마커 텍스트 검색</translation>
    </message>
    <message>
        <source>Search file names and paths</source>
        <translation>파일 이름과 경로 검색</translation>
    </message>
</context>
<context>
    <name>SendSupportRequestDialog</name>
    <message>
        <source>&lt;p&gt;Send a message to &lt;b&gt;Wendo Software&lt;/b&gt; with your &lt;a href=&quot;#settings&quot;&gt;settings&lt;/a&gt; and the &lt;a href=&quot;#logfile&quot;&gt;log file&lt;/a&gt; of %1. You can first run a &lt;a href=&quot;#systemCheck&quot;&gt;system check&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Enter your name, your email address and a description of your problem, suggestion or question.&lt;/p&gt;</source>
        <translation>&lt;p&gt;%1의 &lt;a href=&quot;#settings&quot;&gt;설정&lt;/a&gt;과 &lt;a href=&quot;#logfile&quot;&gt;로그 파일&lt;/a&gt;을 첨부하여 &lt;b&gt;Wendo Software&lt;/b&gt;에 메시지를 보냅니다. 먼저 &lt;a href=&quot;#systemCheck&quot;&gt;시스템 점검&lt;/a&gt;을 실행할 수 있습니다.&lt;/p&gt;&lt;p&gt;이름, 이메일 주소, 문제·제안·질문에 대한 설명을 입력하세요.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;%1 quit unexpectedly&lt;/h3&gt;&lt;p&gt;Please send a report to &lt;b&gt;Wendo Software&lt;/b&gt; to help us fix this problem.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;%1이(가) 예기치 않게 종료되었습니다&lt;/h3&gt;&lt;p&gt;이 문제를 해결할 수 있도록 &lt;b&gt;Wendo Software&lt;/b&gt;에 보고서를 보내 주세요.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;%1 quit unexpectedly on %2&lt;/h3&gt;&lt;p&gt;Please send a report to &lt;b&gt;Wendo Software&lt;/b&gt; to help us fix this problem.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;%1이(가) %2에 예기치 않게 종료되었습니다&lt;/h3&gt;&lt;p&gt;이 문제를 해결할 수 있도록 &lt;b&gt;Wendo Software&lt;/b&gt;에 보고서를 보내 주세요.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>이름:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>이메일:</translation>
    </message>
    <message>
        <source>Your Message (Optional):</source>
        <translation>메시지 (선택 사항):</translation>
    </message>
    <message>
        <source>Attach screenshot</source>
        <translation>스크린샷 첨부</translation>
    </message>
    <message>
        <source>Attach a screenshot of the app&apos;s current state.</source>
        <translation>앱의 현재 상태 스크린샷을 첨부합니다.</translation>
    </message>
    <message>
        <source>Attach visible audio (max 10s)</source>
        <translation>보이는 오디오 첨부 (최대 10초)</translation>
    </message>
    <message>
        <source>Attaches the visible audio range of the current recording (up to 10 seconds).</source>
        <translation>현재 녹음의 보이는 오디오 범위(최대 10초)를 첨부합니다.</translation>
    </message>
    <message>
        <source>Attach project file</source>
        <translation>프로젝트 파일 첨부</translation>
    </message>
    <message>
        <source>Attach the current project file (project.xml) describing your edit session.</source>
        <translation>편집 세션을 설명하는 현재 프로젝트 파일(project.xml)을 첨부합니다.</translation>
    </message>
    <message>
        <source>Restart app</source>
        <translation>앱 다시 시작</translation>
    </message>
    <message>
        <source>Restart the app when this window closes.</source>
        <translation>이 창이 닫히면 앱을 다시 시작합니다.</translation>
    </message>
    <message>
        <source>Start in safe mode (reset settings)</source>
        <translation>안전 모드로 시작 (설정 재설정)</translation>
    </message>
    <message>
        <source>For when the app no longer starts: resets most settings and does not reopen the last session&apos;s files.</source>
        <translation>앱이 더 이상 시작되지 않을 때: 대부분의 설정을 재설정하고 마지막 세션의 파일을 다시 열지 않습니다.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>보내기</translation>
    </message>
    <message>
        <source>Send crash report</source>
        <translation>충돌 보고서 보내기</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>설명:</translation>
    </message>
    <message>
        <source>What were you doing when the crash happened?
Optional, but it helps us find the problem faster.</source>
        <translation>충돌이 발생했을 때 무엇을 하고 있었습니까?
선택 사항이지만 문제를 더 빨리 찾는 데 도움이 됩니다.</translation>
    </message>
    <message>
        <source>Send Support Request</source>
        <translation>지원 요청 보내기</translation>
    </message>
    <message>
        <source>The %1 log file was not found. Run %2, reproduce the problem, then send the request again.</source>
        <translation>%1 로그 파일을 찾을 수 없습니다. %2을(를) 실행하여 문제를 재현한 후 요청을 다시 보내세요.</translation>
    </message>
    <message>
        <source>The %1 field is empty. Please enter your %2.</source>
        <translation>%1 필드가 비어 있습니다. %2을(를) 입력하세요.</translation>
    </message>
    <message>
        <source>Invalid Input</source>
        <translation>잘못된 입력</translation>
    </message>
    <message>
        <source>name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>email</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>email address</source>
        <translation>이메일 주소</translation>
    </message>
    <message>
        <source>The email address you entered is invalid. Please enter a valid email address.</source>
        <translation>입력한 이메일 주소가 올바르지 않습니다. 올바른 이메일 주소를 입력하세요.</translation>
    </message>
    <message>
        <source>Support Request Sent</source>
        <translation>지원 요청 전송됨</translation>
    </message>
    <message>
        <source>Your support request was successfully sent, thank you.</source>
        <translation>지원 요청을 보냈습니다. 감사합니다.</translation>
    </message>
    <message>
        <source>Send Error</source>
        <translation>전송 오류</translation>
    </message>
    <message>
        <source>The support request could not be sent. Check your internet connection and try again, or email </source>
        <translation>지원 요청을 보낼 수 없습니다. 인터넷 연결을 확인하고 다시 시도하거나 다음 주소로 이메일을 보내세요: </translation>
    </message>
    <message>
        <source>system check</source>
        <translation>시스템 점검</translation>
    </message>
</context>
<context>
    <name>SetSelectionDialog</name>
    <message>
        <source>Set Selection</source>
        <translation>선택 영역 설정</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>시작:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>끝:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>길이:</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>주파수:</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>주기:</translation>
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
        <translation>기본 주파수:</translation>
    </message>
    <message>
        <source>Set Slider Frequency</source>
        <translation>슬라이더 주파수 설정</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>음:</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>주파수:</translation>
    </message>
</context>
<context>
    <name>SetWindowSizeDialog</name>
    <message>
        <source>Set Window Size</source>
        <translation>창 크기 설정</translation>
    </message>
    <message>
        <source>Size in pixels of the area that will be exported, as it is now.</source>
        <translation>내보낼 영역의 현재 크기(픽셀)입니다.</translation>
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
        <translation>사용자 지정:</translation>
    </message>
    <message>
        <source>Resize to the width and height below.</source>
        <translation>아래의 너비와 높이로 크기를 조정합니다.</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>너비:</translation>
    </message>
    <message>
        <source>Swap width and height</source>
        <translation>너비와 높이 바꾸기</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>높이:</translation>
    </message>
    <message>
        <source>Aspect Ratio:</source>
        <translation>가로세로 비율:</translation>
    </message>
    <message>
        <source>Width divided by height, such as 1.7778 for 16:9.</source>
        <translation>너비를 높이로 나눈 값입니다(16:9는 1.7778 등).</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>유지</translation>
    </message>
    <message>
        <source>Keep the aspect ratio when the width or height changes: the other one follows.
Entering an aspect ratio ticks this.</source>
        <translation>너비나 높이가 바뀔 때 가로세로 비율을 유지합니다: 다른 쪽이 따라 바뀝니다.
가로세로 비율을 입력하면 이 항목이 체크됩니다.</translation>
    </message>
    <message>
        <source>Use Current Size</source>
        <translation>현재 크기 사용</translation>
    </message>
    <message>
        <source>Fill in the current size and its aspect ratio.</source>
        <translation>현재 크기와 가로세로 비율을 채웁니다.</translation>
    </message>
    <message>
        <source>Fit to Current Size</source>
        <translation>현재 크기에 맞추기</translation>
    </message>
    <message>
        <source>The largest size with this aspect ratio that fits in the current size:
one side stays as it is, the other gets shorter.</source>
        <translation>현재 크기에 들어가는 이 가로세로 비율의 최대 크기:
한 변은 그대로이고 다른 변이 짧아집니다.</translation>
    </message>
    <message>
        <source>Current size: %1 x %2 (aspect ratio %3)</source>
        <translation>현재 크기: %1 x %2 (가로세로 비율 %3)</translation>
    </message>
    <message>
        <source>Current size: empty</source>
        <translation>현재 크기: 비어 있음</translation>
    </message>
</context>
<context>
    <name>SettingsSaveFailure</name>
    <message>
        <source>Unhandled Exception</source>
        <translation>처리되지 않은 예외</translation>
    </message>
    <message>
        <source>Could not save the settings to &quot;%1&quot;: %2</source>
        <translation>설정을 &quot;%1&quot;에 저장할 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>SliderFileCommands</name>
    <message>
        <source>Export MIDI File</source>
        <translation>MIDI 파일 내보내기</translation>
    </message>
    <message>
        <source>Note Slider Layout Files (*.tsy);;All Files (*.*)</source>
        <translation>음 슬라이더 레이아웃 파일 (*.tsy);;모든 파일 (*.*)</translation>
    </message>
    <message>
        <source>MIDI Files (*.mid *.midi);;All Files (*.*)</source>
        <translation>MIDI 파일 (*.mid *.midi);;모든 파일 (*.*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Load Settings</source>
        <translation>설정 불러오기</translation>
    </message>
    <message>
        <source>The file %1 could not be loaded</source>
        <translation>%1 파일을 불러올 수 없습니다</translation>
    </message>
    <message>
        <source>layout</source>
        <translation>레이아웃</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Save Note Slider Layout</source>
        <translation>음 슬라이더 레이아웃 저장</translation>
    </message>
    <message>
        <source>Open MIDI File</source>
        <translation>MIDI 파일 열기</translation>
    </message>
</context>
<context>
    <name>SliderOptionsDialog</name>
    <message>
        <source>Note sliders move in piano-note steps. Hold %1 while dragging to move freely.</source>
        <translation>음 슬라이더는 피아노 음 단위로 움직입니다. 자유롭게 움직이려면 드래그하는 동안 %1을(를) 누르고 있으세요.</translation>
    </message>
    <message>
        <source>Show the sliders on the spectrogram and spectrum. Hidden sliders are kept.</source>
        <translation>스펙트로그램과 스펙트럼에 슬라이더를 표시합니다. 숨긴 슬라이더는 유지됩니다.</translation>
    </message>
    <message>
        <source>Keep the sliders in place on the screen while the recording scrolls, instead of at times in the recording.</source>
        <translation>녹음이 스크롤되는 동안 슬라이더를 녹음 내 시간이 아닌 화면상의 위치에 고정합니다.</translation>
    </message>
    <message>
        <source>Number of note sliders</source>
        <translation>음 슬라이더 수</translation>
    </message>
    <message>
        <source>Show the nearest piano note and the difference in cents next to each note slider label.</source>
        <translation>각 음 슬라이더 레이블 옆에 가장 가까운 피아노 음과 센트 차이를 표시합니다.</translation>
    </message>
    <message>
        <source>Show the note name and frequency only on the fundamental and the highest harmonic; the others show their number.</source>
        <translation>음이름과 주파수는 기본음과 가장 높은 배음에만 표시하고 나머지는 번호를 표시합니다.</translation>
    </message>
    <message>
        <source>Make the sliders in the Analyzer View transparent so the spectrogram shows through.</source>
        <translation>스펙트로그램이 비쳐 보이도록 분석기 보기의 슬라이더를 투명하게 합니다.</translation>
    </message>
    <message>
        <source>Display the frequency of a note slider in Hertz.</source>
        <translation>음 슬라이더의 주파수를 헤르츠로 표시합니다.</translation>
    </message>
    <message>
        <source>Show only the undertones that are octaves of the fundamental.</source>
        <translation>기본음의 옥타브인 하배음만 표시합니다.</translation>
    </message>
    <message>
        <source>Disable all snapping when moving sliders.</source>
        <translation>슬라이더를 움직일 때 모든 맞추기를 사용하지 않습니다.</translation>
    </message>
    <message>
        <source>Snap moving sliders to the nearest spectral peak at the cursor position.</source>
        <translation>움직이는 슬라이더를 커서 위치에서 가장 가까운 스펙트럼 피크에 맞춥니다.</translation>
    </message>
    <message>
        <source>Draw the borders between notes in a brighter color.</source>
        <translation>음 사이의 경계를 더 밝은 색으로 그립니다.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Slider Playback&lt;/b&gt;&lt;br/&gt;Play sliders during playback of the recording. Only for sliders placed on the recording, not for sliders pinned to the screen. The checkboxes below choose which labels play.</source>
        <translation>&lt;b&gt;슬라이더 재생&lt;/b&gt;&lt;br/&gt;녹음을 재생하는 동안 슬라이더를 재생합니다. 녹음 위에 놓인 슬라이더에만 해당하며 화면에 고정된 슬라이더에는 해당하지 않습니다. 아래 체크박스로 재생할 레이블을 선택합니다.</translation>
    </message>
    <message>
        <source>Clicking the fundamental of a note slider also plays its highest note.</source>
        <translation>음 슬라이더의 기본음을 클릭하면 가장 높은 음도 재생합니다.</translation>
    </message>
    <message>
        <source>Play the fundamental during slider playback.</source>
        <translation>슬라이더 재생 중 기본음을 재생합니다.</translation>
    </message>
    <message>
        <source>Play the left half of the sliders on the left channel and the right half on the right.</source>
        <translation>슬라이더의 왼쪽 절반은 왼쪽 채널, 오른쪽 절반은 오른쪽 채널로 재생합니다.</translation>
    </message>
    <message>
        <source>When one of two views has a single slider, clicking a slider in the other view or a piano key sets its fundamental.</source>
        <translation>두 보기 중 하나에 슬라이더가 하나만 있을 때, 다른 보기의 슬라이더나 건반을 클릭하면 그 기본음이 설정됩니다.</translation>
    </message>
    <message>
        <source>Pressing a piano key sets the frequency of the active note slider.</source>
        <translation>건반을 누르면 활성 음 슬라이더의 주파수가 설정됩니다.</translation>
    </message>
</context>
<context>
    <name>SliderOptionsForm</name>
    <message>
        <source>Note Sliders</source>
        <translation>음 슬라이더</translation>
    </message>
    <message>
        <source>Show sliders</source>
        <translation>슬라이더 표시</translation>
    </message>
    <message>
        <source>Fixate sliders on screen</source>
        <translation>슬라이더를 화면에 고정</translation>
    </message>
    <message>
        <source>Number of Note Sliders:</source>
        <translation>음 슬라이더 수:</translation>
    </message>
    <message>
        <source>Note Slider Labels</source>
        <translation>음 슬라이더 레이블</translation>
    </message>
    <message>
        <source>Note name</source>
        <translation>음이름</translation>
    </message>
    <message>
        <source>Hide middle labels</source>
        <translation>중간 레이블 숨기기</translation>
    </message>
    <message>
        <source>Transparency:</source>
        <translation>투명도:</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>주파수</translation>
    </message>
    <message>
        <source>Undertone octaves only</source>
        <translation>하배음은 옥타브만</translation>
    </message>
    <message>
        <source>Snapping</source>
        <translation>맞추기</translation>
    </message>
    <message>
        <source>No snapping</source>
        <translation>맞추기 안 함</translation>
    </message>
    <message>
        <source>Snap to nearest piano note</source>
        <translation>가장 가까운 피아노 음에 맞추기</translation>
    </message>
    <message>
        <source>Snap to nearest peak in spectrum</source>
        <translation>스펙트럼에서 가장 가까운 피크에 맞추기</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Highlight note borders</source>
        <translation>음 경계 강조 표시</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Play sliders during playback</source>
        <translation>재생 중 슬라이더 재생</translation>
    </message>
    <message>
        <source>Play top labels</source>
        <translation>위쪽 레이블 재생</translation>
    </message>
    <message>
        <source>Play bottom labels</source>
        <translation>아래쪽 레이블 재생</translation>
    </message>
    <message>
        <source>Play multiple sliders in stereo</source>
        <translation>여러 슬라이더를 스테레오로 재생</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>연습</translation>
    </message>
    <message>
        <source>Set single slider when playing tones in other view</source>
        <translation>다른 보기에서 음을 재생할 때 단일 슬라이더 설정</translation>
    </message>
    <message>
        <source>Piano sets active note slider</source>
        <translation>건반으로 활성 음 슬라이더 설정</translation>
    </message>
</context>
<context>
    <name>SpectrogramPeaksSettings</name>
    <message>
        <source>Peaks</source>
        <translation>피크</translation>
    </message>
    <message>
        <source>Display peaks on Spectrogram</source>
        <translation>스펙트로그램에 피크 표시</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>색:</translation>
    </message>
    <message>
        <source>Frequency Range:</source>
        <translation>주파수 범위:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>끝:</translation>
    </message>
    <message>
        <source>Use smoothed curves</source>
        <translation>평활화 곡선 사용</translation>
    </message>
    <message>
        <source>Number of Peaks:</source>
        <translation>피크 수:</translation>
    </message>
    <message>
        <source>Min Intensity:</source>
        <translation>최소 강도:</translation>
    </message>
    <message>
        <source>Mark the strongest spectral peaks of each analysis frame on the Spectrogram.</source>
        <translation>각 분석 프레임에서 가장 강한 스펙트럼 피크를 스펙트로그램에 표시합니다.</translation>
    </message>
    <message>
        <source>Number of strongest spectral peaks to detect per analysis frame.</source>
        <translation>분석 프레임마다 검출할 가장 강한 스펙트럼 피크의 수입니다.</translation>
    </message>
    <message>
        <source>Minimum peak intensity in dB. Spectral peaks below this level are ignored.</source>
        <translation>최소 피크 강도(dB)입니다. 이 레벨보다 낮은 스펙트럼 피크는 무시됩니다.</translation>
    </message>
    <message>
        <source>Lowest frequency to consider when detecting peaks.</source>
        <translation>피크를 검출할 때 고려할 최저 주파수입니다.</translation>
    </message>
    <message>
        <source>Highest frequency to consider when detecting peaks.</source>
        <translation>피크를 검출할 때 고려할 최고 주파수입니다.</translation>
    </message>
</context>
<context>
    <name>StringTableQt</name>
    <message>
        <source>Mono</source>
        <translation>모노</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>스테레오</translation>
    </message>
    <message>
        <source>%i channels</source>
        <translation>%i채널</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>초</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>분</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>%.1f %s remaining (%s)</source>
        <translation>%.1f %s 남음 (%s)</translation>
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
        <translation>%d시간 %d분</translation>
    </message>
    <message>
        <source>1 hour and %d minutes</source>
        <translation>1시간 %d분</translation>
    </message>
    <message>
        <source>%d minutes</source>
        <translation>%d분</translation>
    </message>
    <message>
        <source>16 bit</source>
        <translation>16비트</translation>
    </message>
    <message>
        <source>24 bit</source>
        <translation>24비트</translation>
    </message>
    <message>
        <source>32 bit integer</source>
        <translation>32비트 정수</translation>
    </message>
    <message>
        <source>32 bit float</source>
        <translation>32비트 부동소수점</translation>
    </message>
    <message>
        <source>Delete %s - %s</source>
        <translation>%s - %s 삭제</translation>
    </message>
    <message>
        <source>Crop to %s - %s</source>
        <translation>%s - %s(으)로 자르기</translation>
    </message>
    <message>
        <source>Crop segments to initial %s</source>
        <translation>구간을 처음 %s(으)로 자르기</translation>
    </message>
    <message>
        <source>Cut %s - %s</source>
        <translation>%s - %s 잘라내기</translation>
    </message>
    <message>
        <source>Copy %s - %s</source>
        <translation>%s - %s 복사</translation>
    </message>
    <message>
        <source>Paste at %s</source>
        <translation>%s에 붙여넣기</translation>
    </message>
    <message>
        <source>Paste over %s - %s</source>
        <translation>%s - %s 위에 붙여넣기</translation>
    </message>
    <message>
        <source>Paste overlay items</source>
        <translation>오버레이 항목 붙여넣기</translation>
    </message>
    <message>
        <source>Record %s - %s</source>
        <translation>%s - %s 녹음</translation>
    </message>
    <message>
        <source>take %d</source>
        <translation>테이크 %d</translation>
    </message>
    <message>
        <source>Silence %s - %s</source>
        <translation>%s - %s 무음 처리</translation>
    </message>
    <message>
        <source>Reverse %s - %s</source>
        <translation>%s - %s 거꾸로</translation>
    </message>
    <message>
        <source>Normalize %s - %s</source>
        <translation>%s - %s 정규화</translation>
    </message>
    <message>
        <source>Apply spectral filter %s - %s</source>
        <translation>%s - %s에 스펙트럼 필터 적용</translation>
    </message>
    <message>
        <source>Fade in %s - %s</source>
        <translation>%s - %s 페이드 인</translation>
    </message>
    <message>
        <source>Fade out %s - %s</source>
        <translation>%s - %s 페이드 아웃</translation>
    </message>
    <message>
        <source>Insert silence at %s</source>
        <translation>%s에 무음 삽입</translation>
    </message>
    <message>
        <source>Insert generated sound at %s</source>
        <translation>%s에 생성된 소리 삽입</translation>
    </message>
    <message>
        <source>Inserting generated sound</source>
        <translation>생성된 소리 삽입 중</translation>
    </message>
    <message>
        <source>Sound %d</source>
        <translation>사운드 %d</translation>
    </message>
    <message>
        <source>Add second audio track</source>
        <translation>두 번째 오디오 트랙 추가</translation>
    </message>
    <message>
        <source>Remove added audio track</source>
        <translation>추가한 오디오 트랙 제거</translation>
    </message>
    <message>
        <source>Adjust track offset</source>
        <translation>트랙 오프셋 조정</translation>
    </message>
    <message>
        <source>Normalizing sound</source>
        <translation>사운드 정규화 중</translation>
    </message>
    <message>
        <source>Change marker text</source>
        <translation>마커 텍스트 변경</translation>
    </message>
    <message>
        <source>Add new marker</source>
        <translation>새 마커 추가</translation>
    </message>
    <message>
        <source>Delete selected marker(s)</source>
        <translation>선택한 마커 삭제</translation>
    </message>
    <message>
        <source>Merge selected markers</source>
        <translation>선택한 마커 병합</translation>
    </message>
    <message>
        <source>Add markers from selected sliders</source>
        <translation>선택한 슬라이더에서 마커 추가</translation>
    </message>
    <message>
        <source>Insert note slider</source>
        <translation>음 슬라이더 삽입</translation>
    </message>
    <message>
        <source>Delete note slider</source>
        <translation>음 슬라이더 삭제</translation>
    </message>
    <message>
        <source>Delete selected note sliders</source>
        <translation>선택한 음 슬라이더 삭제</translation>
    </message>
    <message>
        <source>Change note slider frequency</source>
        <translation>음 슬라이더 주파수 변경</translation>
    </message>
    <message>
        <source>Move note slider</source>
        <translation>음 슬라이더 이동</translation>
    </message>
    <message>
        <source>Resize note slider</source>
        <translation>음 슬라이더 크기 조정</translation>
    </message>
    <message>
        <source>Space note sliders evenly</source>
        <translation>음 슬라이더 균등 배치</translation>
    </message>
    <message>
        <source>Change number of overtones</source>
        <translation>배음 수 변경</translation>
    </message>
    <message>
        <source>Change number of undertones</source>
        <translation>하배음 수 변경</translation>
    </message>
    <message>
        <source>Create Note Sliders from Analysis</source>
        <translation>분석에서 음 슬라이더 만들기</translation>
    </message>
    <message>
        <source>Load note slider layout</source>
        <translation>음 슬라이더 레이아웃 불러오기</translation>
    </message>
    <message>
        <source>Import MIDI file as notes</source>
        <translation>MIDI 파일을 음표로 가져오기</translation>
    </message>
    <message>
        <source>Cannot paste between files with different channel counts or sampling rates.</source>
        <translation>채널 수나 샘플링 레이트가 다른 파일 간에는 붙여넣을 수 없습니다.</translation>
    </message>
    <message>
        <source>There is not enough display memory for a window of this size.
Close other applications or lower the screen resolution.</source>
        <translation>이 크기의 창에 필요한 디스플레이 메모리가 부족합니다.
다른 애플리케이션을 닫거나 화면 해상도를 낮추세요.</translation>
    </message>
    <message>
        <source>The target file &quot;%1&quot; could not be created.</source>
        <translation>대상 파일 &quot;%1&quot;을(를) 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Access to microphone denied.</source>
        <translation>마이크 접근이 거부되었습니다.</translation>
    </message>
    <message>
        <source>Cannot open file because it is too large.</source>
        <translation>파일이 너무 커서 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Files with more than two channels cannot be opened. Only mono and stereo are supported.</source>
        <translation>채널이 두 개를 넘는 파일은 열 수 없습니다. 모노와 스테레오만 지원됩니다.</translation>
    </message>
    <message>
        <source>The file tsyMetaData.db is from an old version of this software and is incompatible with this version.</source>
        <translation>tsyMetaData.db 파일은 이 소프트웨어의 이전 버전에서 만들어진 것으로 이 버전과 호환되지 않습니다.</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>파일이 없습니다.</translation>
    </message>
    <message>
        <source>Loading file into memory</source>
        <translation>파일을 메모리로 불러오는 중</translation>
    </message>
    <message>
        <source>Encoding compressed file</source>
        <translation>압축 파일 인코딩 중</translation>
    </message>
    <message>
        <source>Cannot start playback because there is no playback device.</source>
        <translation>재생 장치가 없어 재생을 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot record because there are no recording devices present.</source>
        <translation>녹음 장치가 없어 녹음할 수 없습니다.</translation>
    </message>
    <message>
        <source>Downloading video</source>
        <translation>비디오 다운로드 중</translation>
    </message>
    <message>
        <source>Writing file contents to disk</source>
        <translation>파일 내용을 디스크에 쓰는 중</translation>
    </message>
    <message>
        <source>Decoding compressed file</source>
        <translation>압축 파일 디코딩 중</translation>
    </message>
    <message>
        <source>Loading peak data</source>
        <translation>피크 데이터 불러오는 중</translation>
    </message>
    <message>
        <source>Build pitch cache</source>
        <translation>음높이 캐시 구축</translation>
    </message>
    <message>
        <source>%s-%s / %i-%i Hz; %s</source>
        <translation>%s-%s / %i-%i Hz; %s</translation>
    </message>
    <message>
        <source>Imported Profile</source>
        <translation>가져온 프로필</translation>
    </message>
    <message>
        <source>many components</source>
        <translation>여러 구성 요소</translation>
    </message>
    <message>
        <source>Frequency Scale</source>
        <translation>주파수 눈금</translation>
    </message>
    <message>
        <source>Time Zoom</source>
        <translation>시간 확대/축소</translation>
    </message>
    <message>
        <source>Analyzer View</source>
        <translation>분석기 보기</translation>
    </message>
    <message>
        <source>Inner Window Layout</source>
        <translation>내부 창 레이아웃</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>도구 모음</translation>
    </message>
    <message>
        <source>All user settings</source>
        <translation>모든 사용자 설정</translation>
    </message>
    <message>
        <source>Spectrum Colormap</source>
        <translation>스펙트럼 컬러맵</translation>
    </message>
    <message>
        <source>Fonts and Colors</source>
        <translation>글꼴 및 색</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>키보드 단축키</translation>
    </message>
    <message>
        <source>Slider Settings</source>
        <translation>슬라이더 설정</translation>
    </message>
    <message>
        <source>Slider Layout</source>
        <translation>슬라이더 레이아웃</translation>
    </message>
    <message>
        <source>Rulers and Filters</source>
        <translation>눈금자 및 필터</translation>
    </message>
    <message>
        <source>Analyzer Settings</source>
        <translation>분석기 설정</translation>
    </message>
    <message>
        <source>Fundamental Ranges</source>
        <translation>기본 주파수 범위</translation>
    </message>
    <message>
        <source>Statistics Panel</source>
        <translation>통계 패널</translation>
    </message>
    <message>
        <source>Outer Window Layout</source>
        <translation>외부 창 레이아웃</translation>
    </message>
    <message>
        <source>Pointer &amp; Selection</source>
        <translation>포인터 및 선택</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>주파수</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>강도</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>음</translation>
    </message>
    <message>
        <source>no MIDI input</source>
        <translation>MIDI 입력 없음</translation>
    </message>
    <message>
        <source>no MIDI output</source>
        <translation>MIDI 출력 없음</translation>
    </message>
    <message>
        <source>Pitch:</source>
        <translation>음높이:</translation>
    </message>
    <message>
        <source>Cursor:</source>
        <translation>커서:</translation>
    </message>
    <message>
        <source>Spectrum:</source>
        <translation>스펙트럼:</translation>
    </message>
    <message>
        <source>Spectrogram:</source>
        <translation>스펙트로그램:</translation>
    </message>
    <message>
        <source>Spectrum (smoothed):</source>
        <translation>스펙트럼 (평활화):</translation>
    </message>
    <message>
        <source>LTAS:</source>
        <translation>LTAS:</translation>
    </message>
    <message>
        <source>LTAS (smoothed):</source>
        <translation>LTAS (평활화):</translation>
    </message>
    <message>
        <source>Marker &quot;%1&quot;:</source>
        <translation>마커 &quot;%1&quot;:</translation>
    </message>
    <message>
        <source>Marker &quot;%1&quot; (smoothed):</source>
        <translation>마커 &quot;%1&quot; (평활화):</translation>
    </message>
    <message>
        <source>Spectral Peaks</source>
        <translation>스펙트럼 피크</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>배음</translation>
    </message>
    <message>
        <source>Marked Frequencies</source>
        <translation>표시한 주파수</translation>
    </message>
    <message>
        <source>Time Position:</source>
        <translation>시간 위치:</translation>
    </message>
    <message>
        <source>&lt;strong&gt;Selection:&lt;/strong&gt;</source>
        <translation>&lt;strong&gt;선택 영역:&lt;/strong&gt;</translation>
    </message>
    <message>
        <source>&lt;strong&gt;Length:&lt;/strong&gt; %.3fs</source>
        <translation>&lt;strong&gt;길이:&lt;/strong&gt; %.3fs</translation>
    </message>
    <message>
        <source>&lt;strong&gt;Period:&lt;/strong&gt; %.3fs (&lt;strong&gt;Frequency:&lt;/strong&gt; %.2f Hz)</source>
        <translation>&lt;strong&gt;주기:&lt;/strong&gt; %.3fs (&lt;strong&gt;주파수:&lt;/strong&gt; %.2f Hz)</translation>
    </message>
    <message>
        <source>Long-Term Average Spectrum of&lt;br/&gt;&lt;strong&gt;Marker&lt;/strong&gt;</source>
        <translation>장기 평균 스펙트럼:&lt;br/&gt;&lt;strong&gt;마커&lt;/strong&gt;</translation>
    </message>
    <message>
        <source>Planetary Tone</source>
        <translation>행성음</translation>
    </message>
    <message>
        <source>mono</source>
        <translation>모노</translation>
    </message>
    <message>
        <source>stereo</source>
        <translation>스테레오</translation>
    </message>
    <message>
        <source>mixed stereo</source>
        <translation>믹스된 스테레오</translation>
    </message>
    <message>
        <source>left stereo channel</source>
        <translation>왼쪽 스테레오 채널</translation>
    </message>
    <message>
        <source>right stereo channel</source>
        <translation>오른쪽 스테레오 채널</translation>
    </message>
    <message>
        <source>Audio left; EGG right</source>
        <translation>오디오 왼쪽, EGG 오른쪽</translation>
    </message>
    <message>
        <source>EGG left; Audio right</source>
        <translation>EGG 왼쪽, 오디오 오른쪽</translation>
    </message>
    <message>
        <source>Display %1</source>
        <translation>표시 %1</translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation>%1 녹음</translation>
    </message>
    <message>
        <source>Select temp folder</source>
        <translation>임시 폴더 선택</translation>
    </message>
    <message>
        <source>The selected temp folder &apos;%s&apos; does not exist.
Would you like to create it?</source>
        <translation>선택한 임시 폴더 &apos;%s&apos;이(가) 없습니다.
만드시겠습니까?</translation>
    </message>
    <message>
        <source>Could not create the folder &apos;%s&apos;. Please select another folder.</source>
        <translation>&apos;%s&apos; 폴더를 만들 수 없습니다. 다른 폴더를 선택하세요.</translation>
    </message>
    <message>
        <source>The selected recording format is not supported by your soundcard.
Please select a different format.</source>
        <translation>선택한 녹음 형식은 사운드 카드에서 지원되지 않습니다.
다른 형식을 선택하세요.</translation>
    </message>
    <message>
        <source>Pure Sine Wave</source>
        <translation>순수 사인파</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>사각형</translation>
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
        <translation>가우스</translation>
    </message>
    <message>
        <source>(%i points per transform)</source>
        <translation>(변환당 %i포인트)</translation>
    </message>
    <message>
        <source>%1 ms, %2 samples</source>
        <translation>%1 ms, %2샘플</translation>
    </message>
    <message>
        <source>Helmholtz (C2-C,c-c5, Concert A = a1)</source>
        <translation>헬름홀츠식 (C2-C,c-c5, 기준음 A = a1)</translation>
    </message>
    <message>
        <source>Scientific (C0-C7, Concert A = A4)</source>
        <translation>과학적 표기 (C0-C7, 기준음 A = A4)</translation>
    </message>
    <message>
        <source>Piano with 88 Keys (A1-C88, Concert A = A49)</source>
        <translation>88건반 피아노 (A1-C88, 기준음 A = A49)</translation>
    </message>
    <message>
        <source>Solfège - do re mi fa sol la si</source>
        <translation>계이름 - do re mi fa sol la si</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>표시</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>파형</translation>
    </message>
    <message>
        <source>Waveform uses Decibel</source>
        <translation>파형에 데시벨 사용</translation>
    </message>
    <message>
        <source>Use symmetric waveform</source>
        <translation>대칭 파형 사용</translation>
    </message>
    <message>
        <source>Scales</source>
        <translation>눈금</translation>
    </message>
    <message>
        <source>Use vertical scale labels</source>
        <translation>세로 눈금 레이블 사용</translation>
    </message>
    <message>
        <source>Show only scale units (such as Hz or dB)</source>
        <translation>눈금 단위(Hz, dB 등)만 표시</translation>
    </message>
    <message>
        <source>Markers</source>
        <translation>마커</translation>
    </message>
    <message>
        <source>Draw marker heads on timeline</source>
        <translation>타임라인에 마커 머리 그리기</translation>
    </message>
    <message>
        <source>Show markers above spectrogram.</source>
        <translation>스펙트로그램 위에 마커를 표시합니다.</translation>
    </message>
    <message>
        <source>Initial Time Range (in seconds)</source>
        <translation>초기 시간 범위 (초)</translation>
    </message>
    <message>
        <source>Fixed Timeline Range (in minutes)</source>
        <translation>고정 타임라인 범위 (분)</translation>
    </message>
    <message>
        <source>Initial number of note sliders</source>
        <translation>초기 음 슬라이더 수</translation>
    </message>
    <message>
        <source>Show Timeline on top</source>
        <translation>타임라인을 위에 표시</translation>
    </message>
    <message>
        <source>Decibel distance for background lines on spectrum</source>
        <translation>스펙트럼 배경 선의 데시벨 간격</translation>
    </message>
    <message>
        <source>Decibel range of normalized spectrum</source>
        <translation>정규화된 스펙트럼의 데시벨 범위</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>녹음</translation>
    </message>
    <message>
        <source>Insert silence after each take (in seconds)</source>
        <translation>각 테이크 후 무음 삽입 (초)</translation>
    </message>
    <message>
        <source>Automatically start recording when program starts</source>
        <translation>프로그램 시작 시 자동으로 녹음 시작</translation>
    </message>
    <message>
        <source>Clear recording after this many minutes and start over</source>
        <translation>이 시간(분)이 지나면 녹음을 지우고 다시 시작</translation>
    </message>
    <message>
        <source>Signal Generator</source>
        <translation>신호 생성기</translation>
    </message>
    <message>
        <source>Play signal while recording</source>
        <translation>녹음 중 신호 재생</translation>
    </message>
    <message>
        <source>Wave Output Device</source>
        <translation>파형 출력 장치</translation>
    </message>
    <message>
        <source>Frequency (Hz)</source>
        <translation>주파수 (Hz)</translation>
    </message>
    <message>
        <source>Signal Phase Ratio</source>
        <translation>신호 위상비</translation>
    </message>
    <message>
        <source>Cursor Lines</source>
        <translation>커서 선</translation>
    </message>
    <message>
        <source>Show Time Cursor Line</source>
        <translation>시간 커서 선 표시</translation>
    </message>
    <message>
        <source>Show Playback Cursor Line</source>
        <translation>재생 커서 선 표시</translation>
    </message>
    <message>
        <source>Show Frequency Cursor Line</source>
        <translation>주파수 커서 선 표시</translation>
    </message>
    <message>
        <source>Show Intensity Cursor Line</source>
        <translation>강도 커서 선 표시</translation>
    </message>
    <message>
        <source>Show time range on crosshair</source>
        <translation>십자선에 시간 범위 표시</translation>
    </message>
    <message>
        <source>Vowel Chart</source>
        <translation>모음도</translation>
    </message>
    <message>
        <source>fR1 Min (Hz)</source>
        <translation>fR1 최소 (Hz)</translation>
    </message>
    <message>
        <source>fR1 Max (Hz)</source>
        <translation>fR1 최대 (Hz)</translation>
    </message>
    <message>
        <source>fR2 Min (Hz)</source>
        <translation>fR2 최소 (Hz)</translation>
    </message>
    <message>
        <source>fR2 Max (Hz)</source>
        <translation>fR2 최대 (Hz)</translation>
    </message>
    <message>
        <source>Show harmonic vowels</source>
        <translation>배음 모음 표시</translation>
    </message>
    <message>
        <source>Audio Performance</source>
        <translation>오디오 성능</translation>
    </message>
    <message>
        <source>Enable WASAPI Audio API</source>
        <translation>WASAPI 오디오 API 사용</translation>
    </message>
    <message>
        <source>Recording Latency (ms)</source>
        <translation>녹음 지연 시간 (ms)</translation>
    </message>
    <message>
        <source>File Playback Latency (ms)</source>
        <translation>파일 재생 지연 시간 (ms)</translation>
    </message>
    <message>
        <source>Fade-In/Out Duration (ms)</source>
        <translation>페이드 인/아웃 길이 (ms)</translation>
    </message>
    <message>
        <source>Sound Generator</source>
        <translation>사운드 생성기</translation>
    </message>
    <message>
        <source>Playback Latency (ms)</source>
        <translation>재생 지연 시간 (ms)</translation>
    </message>
    <message>
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message>
        <source>Reopen last session at startup</source>
        <translation>시작할 때 마지막 세션 다시 열기</translation>
    </message>
    <message>
        <source>Number of uncompressed files to cache</source>
        <translation>캐시할 비압축 파일 수</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>자동으로 업데이트 확인</translation>
    </message>
    <message>
        <source>Input Level Meter</source>
        <translation>입력 레벨 미터</translation>
    </message>
    <message>
        <source>Enable monitoring</source>
        <translation>모니터링 사용</translation>
    </message>
    <message>
        <source>Displayed range (in dB)</source>
        <translation>표시 범위 (dB)</translation>
    </message>
    <message>
        <source>Max. updates per second</source>
        <translation>초당 최대 업데이트 수</translation>
    </message>
    <message>
        <source>Peak History (seconds)</source>
        <translation>피크 기록 (초)</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>글꼴</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>색</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>범주</translation>
    </message>
    <message>
        <source>Display Singing Voice Ranges</source>
        <translation>노래 음역 표시</translation>
    </message>
    <message>
        <source>Display staff lines and clef</source>
        <translation>보표와 음자리표 표시</translation>
    </message>
    <message>
        <source>Cent Radius</source>
        <translation>센트 반경</translation>
    </message>
    <message>
        <source>Repeat all octaves</source>
        <translation>모든 옥타브 반복</translation>
    </message>
    <message>
        <source>Show cent distance on Slider labels</source>
        <translation>슬라이더 레이블에 센트 차이 표시</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>색</translation>
    </message>
    <message>
        <source>Period plus octave</source>
        <translation>주기와 옥타브</translation>
    </message>
    <message>
        <source>Octave</source>
        <translation>옥타브</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>The keyboard shortcut &quot;%1&quot; is already used by &quot;%2&quot;.
Assign it to &quot;%3&quot; instead?</source>
        <translation>키보드 단축키 &quot;%1&quot;은(는) 이미 &quot;%2&quot;에서 사용 중입니다.
대신 &quot;%3&quot;에 할당하시겠습니까?</translation>
    </message>
    <message>
        <source>Saving file</source>
        <translation>파일 저장 중</translation>
    </message>
    <message>
        <source>Opening file</source>
        <translation>파일 여는 중</translation>
    </message>
    <message>
        <source>No Spectral Peaks found.</source>
        <translation>스펙트럼 피크를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>%1 updates / second (%2 ms, %3 samples)</source>
        <translation>%1 업데이트/초 (%2 ms, %3샘플)</translation>
    </message>
    <message>
        <source>Internal software synthesizer</source>
        <translation>내장 소프트웨어 신디사이저</translation>
    </message>
    <message>
        <source>File is empty.</source>
        <translation>파일이 비어 있습니다.</translation>
    </message>
    <message>
        <source>Please change the channel display to &quot;L:Audio R:EGG&quot; or &quot;L:EGG R:Audio&quot; to view EGG content.</source>
        <translation>EGG 내용을 보려면 채널 표시를 &quot;L:Audio R:EGG&quot; 또는 &quot;L:EGG R:Audio&quot;로 변경하세요.</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>해당 없음</translation>
    </message>
    <message>
        <source>Mean Pitch:</source>
        <translation>평균 음높이:</translation>
    </message>
    <message>
        <source>Mean Pitch at pos:</source>
        <translation>위치의 평균 음높이:</translation>
    </message>
    <message>
        <source>Mean Vibrato Rate:</source>
        <translation>평균 비브라토 속도:</translation>
    </message>
    <message>
        <source>Mean Vibrato Extent:</source>
        <translation>평균 비브라토 폭:</translation>
    </message>
    <message>
        <source>Vibrato Rate:</source>
        <translation>비브라토 속도:</translation>
    </message>
    <message>
        <source>Vibrato Extent:</source>
        <translation>비브라토 폭:</translation>
    </message>
    <message>
        <source>Vibrato Jitter:</source>
        <translation>비브라토 지터:</translation>
    </message>
    <message>
        <source>Vibrato Shimmer</source>
        <translation>비브라토 시머</translation>
    </message>
</context>
<context>
    <name>SystemCheckDialog</name>
    <message>
        <source>Checking the devices</source>
        <translation>장치 확인 중</translation>
    </message>
    <message>
        <source>Recording test %1 of %2</source>
        <translation>녹음 테스트 %1 / %2</translation>
    </message>
    <message>
        <source>System Check</source>
        <translation>시스템 점검</translation>
    </message>
    <message>
        <source>&lt;p&gt;Tools that measure how well this computer handles real-time audio and video.&lt;/p&gt;&lt;p&gt;Only needed when technical support asks for it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;이 컴퓨터가 실시간 오디오와 비디오를 얼마나 잘 처리하는지 측정하는 도구입니다.&lt;/p&gt;&lt;p&gt;기술 지원에서 요청할 때만 필요합니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Intro</source>
        <translation>소개</translation>
    </message>
    <message>
        <source>Benchmarks:</source>
        <translation>벤치마크:</translation>
    </message>
    <message>
        <source>CPU Benchmark</source>
        <translation>CPU 벤치마크</translation>
    </message>
    <message>
        <source>Input Devices:</source>
        <translation>입력 장치:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>길이:</translation>
    </message>
    <message>
        <source>Recording Timing</source>
        <translation>녹음 타이밍</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>결과</translation>
    </message>
    <message>
        <source>Run Tests</source>
        <translation>테스트 실행</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>mono</source>
        <translation>모노</translation>
    </message>
    <message>
        <source>stereo</source>
        <translation>스테레오</translation>
    </message>
</context>
<context>
    <name>TextViewer</name>
    <message>
        <source>Text Viewer</source>
        <translation>텍스트 뷰어</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorDialogBase</name>
    <message>
        <source>Fundamental &amp;&amp; Overtones</source>
        <translation>기본음 &amp;&amp; 배음</translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation>변조</translation>
    </message>
    <message>
        <source>Resonances</source>
        <translation>공명</translation>
    </message>
    <message>
        <source>Generate Sound</source>
        <translation>사운드 생성</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>프로필:</translation>
    </message>
    <message>
        <source>Load a predefined or saved settings profile.</source>
        <translation>미리 정의된 설정 프로필이나 저장한 설정 프로필을 불러옵니다.</translation>
    </message>
    <message>
        <source>Saved Profiles</source>
        <translation>저장한 프로필</translation>
    </message>
    <message>
        <source>Manage Profile</source>
        <translation>프로필 관리</translation>
    </message>
    <message>
        <source>Reload the last selected profile.</source>
        <translation>마지막으로 선택한 프로필을 다시 불러옵니다.</translation>
    </message>
    <message>
        <source>Transparency:</source>
        <translation>투명도:</translation>
    </message>
    <message>
        <source>Make the Sound Generator transparent.</source>
        <translation>사운드 생성기를 투명하게 합니다.</translation>
    </message>
    <message>
        <source>Set the amount of transparency for the Sound Generator.</source>
        <translation>사운드 생성기의 투명도를 설정합니다.</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>길이:</translation>
    </message>
    <message>
        <source>Specify the duration of the generated sound.</source>
        <translation>생성할 소리의 길이를 지정합니다.</translation>
    </message>
    <message>
        <source>Live playback</source>
        <translation>실시간 재생</translation>
    </message>
    <message>
        <source>Play the sound as soon as it is generated.</source>
        <translation>소리가 생성되면 바로 재생합니다.</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>생성</translation>
    </message>
    <message>
        <source>Generate the sound and append it to the recording.</source>
        <translation>소리를 생성하여 녹음 끝에 덧붙입니다.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>다시 불러오기</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Is read-only</source>
        <translation>읽기 전용</translation>
    </message>
    <message>
        <source>Import / Export…</source>
        <translation>가져오기 / 내보내기…</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>정지</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Reload &quot;%1&quot;</source>
        <translation>&quot;%1&quot; 다시 불러오기</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; contains resonances that will overwrite your current ones.</source>
        <translation>&quot;%1&quot; 프로필에는 현재 공명을 덮어쓸 공명이 들어 있습니다.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>어떻게 하시겠습니까?</translation>
    </message>
    <message>
        <source>Keep current</source>
        <translation>현재 항목 유지</translation>
    </message>
    <message>
        <source>Load from profile</source>
        <translation>프로필에서 불러오기</translation>
    </message>
    <message>
        <source>Save current settings into a profile</source>
        <translation>현재 설정을 프로필에 저장</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorFundamental</name>
    <message>
        <source>Constant Pitch</source>
        <translation>일정한 음높이</translation>
    </message>
    <message>
        <source>Single Step</source>
        <translation>단일 단계</translation>
    </message>
    <message>
        <source>Use note sliders</source>
        <translation>음 슬라이더 사용</translation>
    </message>
    <message>
        <source>Major triad</source>
        <translation>장3화음</translation>
    </message>
    <message>
        <source>Major scale</source>
        <translation>장음계</translation>
    </message>
    <message>
        <source>Minor triad</source>
        <translation>단3화음</translation>
    </message>
    <message>
        <source>Minor scale</source>
        <translation>단음계</translation>
    </message>
    <message>
        <source>Fifth + Fourth</source>
        <translation>5도 + 4도</translation>
    </message>
    <message>
        <source>Intervals</source>
        <translation>음정</translation>
    </message>
    <message>
        <source>Sweep (linear)</source>
        <translation>스윕 (선형)</translation>
    </message>
    <message>
        <source>Sweep (log)</source>
        <translation>스윕 (로그)</translation>
    </message>
    <message>
        <source>Semitone steps</source>
        <translation>반음 단계</translation>
    </message>
    <message>
        <source>Click Track</source>
        <translation>클릭 트랙</translation>
    </message>
    <message>
        <source>Match harmonics of current spectrum</source>
        <translation>현재 스펙트럼의 배음에 맞추기</translation>
    </message>
    <message>
        <source>Resonances are applied</source>
        <translation>공명이 적용됨</translation>
    </message>
    <message>
        <source>Read the notes from your note sliders into the list below, and use them as the pitch sequence for playback.</source>
        <translation>음 슬라이더의 음을 아래 목록으로 읽어 와 재생할 음높이 순서로 사용합니다.</translation>
    </message>
    <message>
        <source>Fundamental &amp; Overtones</source>
        <translation>기본음 및 배음</translation>
    </message>
    <message>
        <source>The waveform the sound is built from.</source>
        <translation>소리를 구성하는 파형입니다.</translation>
    </message>
    <message>
        <source>White Noise (Breathiness):</source>
        <translation>백색 소음 (숨소리):</translation>
    </message>
    <message>
        <source>Amount of white noise, for example to simulate a breathy voice.</source>
        <translation>백색 소음의 양입니다. 예를 들어 숨 섞인 목소리를 흉내 낼 때 사용합니다.</translation>
    </message>
    <message>
        <source>Fundamental:</source>
        <translation>기본 주파수:</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>음높이</translation>
    </message>
    <message>
        <source>Select the movement of the pitch between the &lt;b&gt;from&lt;/b&gt; and the &lt;b&gt;to&lt;/b&gt; note.</source>
        <translation>&lt;b&gt;시작&lt;/b&gt; 음과 &lt;b&gt;끝&lt;/b&gt; 음 사이의 음높이 움직임을 선택합니다.</translation>
    </message>
    <message>
        <source>Smoothness:</source>
        <translation>부드러움:</translation>
    </message>
    <message>
        <source>How gradually the pitch moves from one note to the next.</source>
        <translation>한 음에서 다음 음으로 음높이가 옮겨 가는 완만함입니다.</translation>
    </message>
    <message>
        <source>Load from Note Sliders</source>
        <translation>음 슬라이더에서 불러오기</translation>
    </message>
    <message>
        <source>Return to start</source>
        <translation>시작으로 돌아가기</translation>
    </message>
    <message>
        <source>Move back to the &lt;b&gt;from&lt;/b&gt; note after reaching the &lt;b&gt;to&lt;/b&gt; note.</source>
        <translation>&lt;b&gt;끝&lt;/b&gt; 음에 도달한 후 &lt;b&gt;시작&lt;/b&gt; 음으로 돌아갑니다.</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>유형:</translation>
    </message>
    <message>
        <source>from:</source>
        <translation>시작:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>끝:</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>음:</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>주파수:</translation>
    </message>
    <message>
        <source>Set note from which the pitch movement starts.</source>
        <translation>음높이 움직임이 시작되는 음을 설정합니다.</translation>
    </message>
    <message>
        <source>Set the note where the pitch movement ends.</source>
        <translation>음높이 움직임이 끝나는 음을 설정합니다.</translation>
    </message>
    <message>
        <source>Set the frequency where the pitch movement starts.</source>
        <translation>음높이 움직임이 시작되는 주파수를 설정합니다.</translation>
    </message>
    <message>
        <source>Set the frequency where the pitch movement ends.</source>
        <translation>음높이 움직임이 끝나는 주파수를 설정합니다.</translation>
    </message>
    <message>
        <source>Swap from and to</source>
        <translation>시작과 끝 바꾸기</translation>
    </message>
    <message>
        <source>One octave</source>
        <translation>한 옥타브</translation>
    </message>
    <message>
        <source>The pitch movement spans exactly one octave.</source>
        <translation>음높이 움직임이 정확히 한 옥타브에 걸칩니다.</translation>
    </message>
    <message>
        <source>Add slider for each note</source>
        <translation>음마다 슬라이더 추가</translation>
    </message>
    <message>
        <source>Insert a note slider for each generated note.</source>
        <translation>생성되는 음마다 음 슬라이더를 삽입합니다.</translation>
    </message>
    <message>
        <source>Tempo (Beats per Minute):</source>
        <translation>템포 (분당 박자 수):</translation>
    </message>
    <message>
        <source>Beats per Measure:</source>
        <translation>마디당 박자 수:</translation>
    </message>
    <message>
        <source>Minimum Click Duration:</source>
        <translation>최소 클릭 길이:</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>배음</translation>
    </message>
    <message>
        <source>Number of overtones: from 1 (the fundamental only) to all below the maximum frequency.</source>
        <translation>배음 수: 1(기본음만)부터 최대 주파수 아래의 모든 배음까지.</translation>
    </message>
    <message>
        <source>Distance or ratio between successive overtones.</source>
        <translation>연속된 배음 사이의 간격 또는 비율입니다.</translation>
    </message>
    <message>
        <source>Intensity change between successive overtones, in dB. 0: all equally loud; negative: higher overtones are quieter.</source>
        <translation>연속된 배음 사이의 강도 변화(dB)입니다. 0: 모두 같은 크기, 음수: 높은 배음일수록 작아집니다.</translation>
    </message>
    <message>
        <source>Specify the change of intensity (in dB) of successive overtones.</source>
        <translation>연속된 배음의 강도 변화(dB)를 지정합니다.</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>개수:</translation>
    </message>
    <message>
        <source>Spacing:</source>
        <translation>간격:</translation>
    </message>
    <message>
        <source>Amplitude:</source>
        <translation>진폭:</translation>
    </message>
    <message>
        <source>Sine Wave</source>
        <translation>사인파</translation>
    </message>
    <message>
        <source>White Noise</source>
        <translation>백색 소음</translation>
    </message>
    <message>
        <source>Specify max amount:</source>
        <translation>최대량 지정:</translation>
    </message>
    <message>
        <source>Up to maximum</source>
        <translation>최대까지</translation>
    </message>
    <message>
        <source>Up to frequency:</source>
        <translation>상한 주파수:</translation>
    </message>
    <message>
        <source>Harmonic Series</source>
        <translation>배음렬</translation>
    </message>
    <message>
        <source>Octaves</source>
        <translation>옥타브</translation>
    </message>
    <message>
        <source>Multiply by:</source>
        <translation>곱하기:</translation>
    </message>
    <message>
        <source>Fundamental factor:</source>
        <translation>기본음 계수:</translation>
    </message>
    <message>
        <source>Tilt (dB/Octave):</source>
        <translation>기울기 (dB/옥타브):</translation>
    </message>
    <message>
        <source>dB/Overtone:</source>
        <translation>dB/배음:</translation>
    </message>
    <message>
        <source>Half intensity/Octave</source>
        <translation>옥타브당 강도 절반</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>평탄</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>Strong click:</source>
        <translation>강한 클릭:</translation>
    </message>
    <message>
        <source>Weak click:</source>
        <translation>약한 클릭:</translation>
    </message>
    <message>
        <source>Add overtones up to this frequency (or half the sampling rate, whichever is lower).</source>
        <translation>이 주파수(또는 샘플링 레이트의 절반 중 낮은 값)까지 배음을 추가합니다.</translation>
    </message>
    <message>
        <source>&lt;p&gt;A factor of 2.0 gives octaves.&lt;/p&gt;&lt;p&gt;&lt;code&gt;frequency(n)&amp;nbsp;=&amp;nbsp;factor*frequency(n-1)&lt;/code&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;계수 2.0은 옥타브를 만듭니다.&lt;/p&gt;&lt;p&gt;&lt;code&gt;frequency(n)&amp;nbsp;=&amp;nbsp;factor*frequency(n-1)&lt;/code&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A factor of 1.0 gives the harmonic series.&lt;/p&gt;&lt;p&gt;&lt;code&gt;frequency(n)&amp;nbsp;=&amp;nbsp;n*factor*fundamental&lt;/code&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;계수 1.0은 배음렬을 만듭니다.&lt;/p&gt;&lt;p&gt;&lt;code&gt;frequency(n)&amp;nbsp;=&amp;nbsp;n*factor*fundamental&lt;/code&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Create some note sliders, then click &quot;Load from note sliders&quot; to import them.</source>
        <translation>음 슬라이더를 몇 개 만든 다음 &quot;음 슬라이더에서 불러오기&quot;를 클릭하여 가져오세요.</translation>
    </message>
    <message>
        <source>Match harmonics</source>
        <translation>배음 맞추기</translation>
    </message>
    <message>
        <source>To match the harmonics, show the spectrum and place the cursor on a pitch.</source>
        <translation>배음을 맞추려면 스펙트럼을 표시하고 커서를 음높이 위에 놓으세요.</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorModulation</name>
    <message>
        <source>Apply modifiers to the pitch of the generated sound.</source>
        <translation>생성할 소리의 음높이에 변형을 적용합니다.</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>&lt;b&gt;음높이&lt;/b&gt;에 &lt;b&gt;불규칙성&lt;/b&gt;을 적용합니다.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>&lt;b&gt;음높이&lt;/b&gt;에 &lt;b&gt;사인파&lt;/b&gt;를 적용합니다.</translation>
    </message>
    <message>
        <source>Apply modifiers to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>&lt;b&gt;음높이&lt;/b&gt;에 적용된 &lt;b&gt;사인파&lt;/b&gt;의&lt;br/&gt;&lt;b&gt;주파수&lt;/b&gt;에 변형을 적용합니다.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>&lt;b&gt;음높이&lt;/b&gt;에 적용된 &lt;b&gt;사인파&lt;/b&gt;의&lt;br/&gt;&lt;b&gt;주파수&lt;/b&gt;에 &lt;b&gt;그라데이션&lt;/b&gt;을 적용합니다.</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>&lt;b&gt;음높이&lt;/b&gt;에 적용된 &lt;b&gt;사인파&lt;/b&gt;의&lt;br/&gt;&lt;b&gt;주파수&lt;/b&gt;에 &lt;b&gt;불규칙성&lt;/b&gt;을 적용합니다.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>&lt;b&gt;음높이&lt;/b&gt;에 적용된 &lt;b&gt;사인파&lt;/b&gt;의&lt;br/&gt;&lt;b&gt;주파수&lt;/b&gt;에 &lt;b&gt;사인파&lt;/b&gt;를 적용합니다.</translation>
    </message>
    <message>
        <source>Apply modifiers to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>&lt;b&gt;음높이&lt;/b&gt;에 적용된 &lt;b&gt;사인파&lt;/b&gt;의&lt;br/&gt;&lt;b&gt;진폭&lt;/b&gt;에 변형을 적용합니다.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>&lt;b&gt;음높이&lt;/b&gt;에 적용된 &lt;b&gt;사인파&lt;/b&gt;의&lt;br/&gt;&lt;b&gt;진폭&lt;/b&gt;에 &lt;b&gt;그라데이션&lt;/b&gt;을 적용합니다.</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>&lt;b&gt;음높이&lt;/b&gt;에 적용된 &lt;b&gt;사인파&lt;/b&gt;의&lt;br/&gt;&lt;b&gt;진폭&lt;/b&gt;에 &lt;b&gt;불규칙성&lt;/b&gt;을 적용합니다.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>&lt;b&gt;음높이&lt;/b&gt;에 적용된 &lt;b&gt;사인파&lt;/b&gt;의&lt;br/&gt;&lt;b&gt;진폭&lt;/b&gt;에 &lt;b&gt;사인파&lt;/b&gt;를 적용합니다.</translation>
    </message>
    <message>
        <source>How the volume of the generated sound is normalized.</source>
        <translation>생성할 소리의 음량을 정규화하는 방식입니다.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>&lt;b&gt;음량&lt;/b&gt;에 &lt;b&gt;그라데이션&lt;/b&gt;을 적용합니다.</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>&lt;b&gt;음량&lt;/b&gt;에 &lt;b&gt;불규칙성&lt;/b&gt;을 적용합니다.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>&lt;b&gt;음량&lt;/b&gt;에 &lt;b&gt;사인파&lt;/b&gt;를 적용합니다.</translation>
    </message>
    <message>
        <source>Apply modifiers to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>&lt;b&gt;음량&lt;/b&gt;에 적용된 &lt;b&gt;사인파&lt;/b&gt;의&lt;br/&gt;&lt;b&gt;주파수&lt;/b&gt;에 변형을 적용합니다.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>&lt;b&gt;음량&lt;/b&gt;에 적용된 &lt;b&gt;사인파&lt;/b&gt;의&lt;br/&gt;&lt;b&gt;주파수&lt;/b&gt;에 &lt;b&gt;그라데이션&lt;/b&gt;을 적용합니다.</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>&lt;b&gt;음량&lt;/b&gt;에 적용된 &lt;b&gt;사인파&lt;/b&gt;의&lt;br/&gt;&lt;b&gt;주파수&lt;/b&gt;에 &lt;b&gt;불규칙성&lt;/b&gt;을 적용합니다.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>&lt;b&gt;음량&lt;/b&gt;에 적용된 &lt;b&gt;사인파&lt;/b&gt;의&lt;br/&gt;&lt;b&gt;주파수&lt;/b&gt;에 &lt;b&gt;사인파&lt;/b&gt;를 적용합니다.</translation>
    </message>
    <message>
        <source>Apply modifiers to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>&lt;b&gt;음량&lt;/b&gt;에 적용된 &lt;b&gt;사인파&lt;/b&gt;의&lt;br/&gt;&lt;b&gt;진폭&lt;/b&gt;에 변형을 적용합니다.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>&lt;b&gt;음량&lt;/b&gt;에 적용된 &lt;b&gt;사인파&lt;/b&gt;의&lt;br/&gt;&lt;b&gt;진폭&lt;/b&gt;에 &lt;b&gt;그라데이션&lt;/b&gt;을 적용합니다.</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>&lt;b&gt;음량&lt;/b&gt;에 적용된 &lt;b&gt;사인파&lt;/b&gt;의&lt;br/&gt;&lt;b&gt;진폭&lt;/b&gt;에 &lt;b&gt;불규칙성&lt;/b&gt;을 적용합니다.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>&lt;b&gt;음량&lt;/b&gt;에 적용된 &lt;b&gt;사인파&lt;/b&gt;의&lt;br/&gt;&lt;b&gt;진폭&lt;/b&gt;에 &lt;b&gt;사인파&lt;/b&gt;를 적용합니다.</translation>
    </message>
    <message>
        <source>Straight line</source>
        <translation>직선</translation>
    </message>
    <message>
        <source>Bell curve</source>
        <translation>종 모양 곡선</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>계단</translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation>변조</translation>
    </message>
    <message>
        <source>Modifiers:</source>
        <translation>변형:</translation>
    </message>
    <message>
        <source>uncheck all</source>
        <translation>모두 체크 해제</translation>
    </message>
    <message>
        <source>Check a modifier to apply it to the generated sound, and select it to change its settings.</source>
        <translation>변형을 체크하면 생성할 소리에 적용되며, 선택하면 설정을 바꿀 수 있습니다.</translation>
    </message>
    <message>
        <source>Frequency of the generated coherent noise.</source>
        <translation>생성되는 결맞음 잡음의 주파수입니다.</translation>
    </message>
    <message>
        <source>Maximum change caused by the noise: in cents for a frequency (1 octave = 1200 cents), in percent for an amplitude.</source>
        <translation>잡음으로 인한 최대 변화: 주파수는 센트(1옥타브 = 1200센트), 진폭은 퍼센트.</translation>
    </message>
    <message>
        <source>Number of overtones of the noise, for example to combine low and high frequency noise.</source>
        <translation>잡음의 배음 수입니다. 예를 들어 저주파와 고주파 잡음을 결합할 때 사용합니다.</translation>
    </message>
    <message>
        <source>Frequency ratio of successive overtones, like &lt;b&gt;multiply by&lt;/b&gt; for the fundamental.</source>
        <translation>연속된 배음의 주파수 비율로, 기본음의 &lt;b&gt;곱하기&lt;/b&gt;와 같습니다.</translation>
    </message>
    <message>
        <source>Intensity change from one noise overtone to the next, in dB, like &lt;b&gt;dB / Overtone&lt;/b&gt; for the fundamental.</source>
        <translation>잡음 배음 사이의 강도 변화(dB)로, 기본음의 &lt;b&gt;dB / 배음&lt;/b&gt;과 같습니다.</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>주파수:</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>범위:</translation>
    </message>
    <message>
        <source>Overtones:</source>
        <translation>배음:</translation>
    </message>
    <message>
        <source>Lacunarity:</source>
        <translation>공극성:</translation>
    </message>
    <message>
        <source>dB Delta:</source>
        <translation>dB 차이:</translation>
    </message>
    <message>
        <source>Frequency of the generated sine wave.</source>
        <translation>생성되는 사인파의 주파수입니다.</translation>
    </message>
    <message>
        <source>Amplitude:</source>
        <translation>진폭:</translation>
    </message>
    <message>
        <source>Select the movement of the gradient curve between the &lt;b&gt;from&lt;/b&gt; and the &lt;b&gt;to&lt;/b&gt; values.</source>
        <translation>&lt;b&gt;시작&lt;/b&gt; 값과 &lt;b&gt;끝&lt;/b&gt; 값 사이의 그라데이션 곡선 움직임을 선택합니다.</translation>
    </message>
    <message>
        <source>Return to start</source>
        <translation>시작으로 돌아가기</translation>
    </message>
    <message>
        <source>Move back to the &lt;b&gt;from&lt;/b&gt; value after reaching the &lt;b&gt;to&lt;/b&gt; value.</source>
        <translation>&lt;b&gt;끝&lt;/b&gt; 값에 도달한 후 &lt;b&gt;시작&lt;/b&gt; 값으로 돌아갑니다.</translation>
    </message>
    <message>
        <source>Lin (%)</source>
        <translation>선형 (%)</translation>
    </message>
    <message>
        <source>Linear: percent of the value; 100% leaves it unchanged.</source>
        <translation>선형: 값의 퍼센트이며, 100%는 그대로 둡니다.</translation>
    </message>
    <message>
        <source>Logarithmic: dB for the volume, cents for a frequency.</source>
        <translation>로그: 음량은 dB, 주파수는 센트.</translation>
    </message>
    <message>
        <source>Set the value where the gradient curve starts.</source>
        <translation>그라데이션 곡선이 시작되는 값을 설정합니다.</translation>
    </message>
    <message>
        <source>Set the value where the gradient curve ends.</source>
        <translation>그라데이션 곡선이 끝나는 값을 설정합니다.</translation>
    </message>
    <message>
        <source>Swap from and to</source>
        <translation>시작과 끝 바꾸기</translation>
    </message>
    <message>
        <source>Steps:</source>
        <translation>단계 수:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>크기:</translation>
    </message>
    <message>
        <source>The size of each step, in the unit of &lt;b&gt;from&lt;/b&gt; and &lt;b&gt;to&lt;/b&gt;.</source>
        <translation>각 단계의 크기로, 단위는 &lt;b&gt;시작&lt;/b&gt;과 &lt;b&gt;끝&lt;/b&gt;과 같습니다.</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>유형:</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>배율:</translation>
    </message>
    <message>
        <source>from:</source>
        <translation>시작:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>끝:</translation>
    </message>
    <message>
        <source>Effective Range:</source>
        <translation>유효 범위:</translation>
    </message>
    <message>
        <source>Normalize before resonance filters</source>
        <translation>공명 필터 전에 정규화</translation>
    </message>
    <message>
        <source>Compare resonance settings by their relative strength. Start with a low level, such as -40 dB, to avoid clipping.</source>
        <translation>공명 설정을 상대적 세기로 비교합니다. 클리핑을 피하려면 -40 dB처럼 낮은 레벨에서 시작하세요.</translation>
    </message>
    <message>
        <source>Normalize after resonance filters</source>
        <translation>공명 필터 후에 정규화</translation>
    </message>
    <message>
        <source>Don&apos;t normalize</source>
        <translation>정규화 안 함</translation>
    </message>
    <message>
        <source>Target level of the normalization, in dB.</source>
        <translation>정규화의 목표 레벨(dB)입니다.</translation>
    </message>
    <message>
        <source>Compress dynamic range</source>
        <translation>다이내믹 레인지 압축</translation>
    </message>
    <message>
        <source>Normalize the volume over the interval below.</source>
        <translation>아래 간격에 걸쳐 음량을 정규화합니다.</translation>
    </message>
    <message>
        <source>Time over which the volume is normalized: short flattens the volume, long keeps the dynamics.</source>
        <translation>음량을 정규화하는 시간: 짧으면 음량이 평탄해지고 길면 강약이 유지됩니다.</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>레벨:</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>간격:</translation>
    </message>
    <message>
        <source>Frequency (Pitch)</source>
        <translation>주파수 (음높이)</translation>
    </message>
    <message>
        <source>Amplitude (Volume)</source>
        <translation>진폭 (음량)</translation>
    </message>
    <message>
        <source>Irregularity</source>
        <translation>불규칙성</translation>
    </message>
    <message>
        <source>Sine Wave</source>
        <translation>사인파</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>주파수</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>진폭</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>그라데이션</translation>
    </message>
    <message>
        <source>How far the frequency goes up and down, in cents (1 octave = 1200 cents).</source>
        <translation>주파수가 오르내리는 폭(센트, 1옥타브 = 1200센트)입니다.</translation>
    </message>
    <message>
        <source>How far the volume goes up and down, in dB.</source>
        <translation>음량이 오르내리는 폭(dB)입니다.</translation>
    </message>
    <message>
        <source>How far the amplitude goes up and down, in percent.</source>
        <translation>진폭이 오르내리는 폭(퍼센트)입니다.</translation>
    </message>
    <message>
        <source>Steps (from pitch):</source>
        <translation>단계 수 (음높이 기준):</translation>
    </message>
    <message>
        <source>Number of steps is determined by the Fundamental Pitch Type.</source>
        <translation>단계 수는 기본 음높이 유형에 따라 정해집니다.</translation>
    </message>
    <message>
        <source>Number of discrete steps in the gradient.</source>
        <translation>그라데이션의 이산 단계 수입니다.</translation>
    </message>
    <message>
        <source>cent</source>
        <translation>센트</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>log (%1)</source>
        <translation>로그 (%1)</translation>
    </message>
    <message>
        <source>%1 dB to %2 dB</source>
        <translation>%1 dB ~ %2 dB</translation>
    </message>
    <message>
        <source>%1 cent to %2 cent</source>
        <translation>%1센트 ~ %2센트</translation>
    </message>
    <message>
        <source>(%1 Hz to %2 Hz)</source>
        <translation>(%1 Hz ~ %2 Hz)</translation>
    </message>
    <message>
        <source>%1% to %2%</source>
        <translation>%1% ~ %2%</translation>
    </message>
    <message>
        <source>(%1 to %2 dB)</source>
        <translation>(%1 ~ %2 dB)</translation>
    </message>
    <message>
        <source>(%1 cent to %2 cent)</source>
        <translation>(%1센트 ~ %2센트)</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorProfiles</name>
    <message>
        <source>Imported the profile &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; 프로필을 가져왔습니다.</translation>
    </message>
    <message>
        <source>Imported %1 profiles.</source>
        <translation>프로필 %1개를 가져왔습니다.</translation>
    </message>
    <message>
        <source>%1 items were skipped because they already exist.</source>
        <translation>항목 %1개는 이미 있어 건너뛰었습니다.</translation>
    </message>
    <message>
        <source>Errors:</source>
        <translation>오류:</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Generator Profiles</source>
        <translation>생성기 프로필</translation>
    </message>
    <message>
        <source>Import profiles from a file.</source>
        <translation>파일에서 프로필을 가져옵니다.</translation>
    </message>
    <message>
        <source>Export selected profiles to a file.</source>
        <translation>선택한 프로필을 파일로 내보냅니다.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Open the online manual for this dialog.</source>
        <translation>이 대화 상자의 온라인 설명서를 엽니다.</translation>
    </message>
    <message>
        <source>Selected: &quot;%1&quot;</source>
        <translation>선택됨: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 items selected</source>
        <translation>항목 %1개 선택됨</translation>
    </message>
    <message>
        <source>No items selected</source>
        <translation>선택한 항목 없음</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>삭제 확인</translation>
    </message>
    <message>
        <source>Delete selected %1 profiles?</source>
        <translation>선택한 프로필 %1개를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>&quot;%1&quot;을(를) 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Export File</source>
        <translation>파일 내보내기</translation>
    </message>
    <message>
        <source>Export Profiles</source>
        <translation>프로필 내보내기</translation>
    </message>
    <message>
        <source>Import File</source>
        <translation>파일 가져오기</translation>
    </message>
    <message>
        <source>Profile Import</source>
        <translation>프로필 가져오기</translation>
    </message>
    <message>
        <source>No profiles were imported. The file may have been invalid or empty.</source>
        <translation>가져온 프로필이 없습니다. 파일이 잘못되었거나 비어 있을 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorResonances</name>
    <message>
        <source>&lt;p&gt;To create resonance path nodes, click the %1 icon, then the &lt;b&gt;Vowel Chart&lt;/b&gt;. Click a node to set its resonances.&lt;/p&gt;</source>
        <translation>&lt;p&gt;공명 경로 노드를 만들려면 %1 아이콘을 클릭한 다음 &lt;b&gt;모음도&lt;/b&gt;를 클릭하세요. 노드를 클릭하면 해당 공명을 설정할 수 있습니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Match smoothed spectrum</source>
        <translation>평활화된 스펙트럼에 맞추기</translation>
    </message>
    <message>
        <source>Load default resonances</source>
        <translation>기본 공명 불러오기</translation>
    </message>
    <message>
        <source>Reset Bandwidths</source>
        <translation>대역폭 재설정</translation>
    </message>
    <message>
        <source>Reset Gains</source>
        <translation>게인 재설정</translation>
    </message>
    <message>
        <source>Resonances</source>
        <translation>공명</translation>
    </message>
    <message>
        <source>Apply resonances</source>
        <translation>공명 적용</translation>
    </message>
    <message>
        <source>Filter the generated sound through these resonances.</source>
        <translation>생성된 소리를 이 공명으로 필터링합니다.</translation>
    </message>
    <message>
        <source>Show Vowel Chart</source>
        <translation>모음도 표시</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>타임라인</translation>
    </message>
    <message>
        <source>Selected:</source>
        <translation>선택됨:</translation>
    </message>
    <message>
        <source>(5.0 s)</source>
        <translation>(5.0초)</translation>
    </message>
    <message>
        <source>Transition Smoothness:</source>
        <translation>전환 부드러움:</translation>
    </message>
    <message>
        <source>How gradually the resonances change from this node to the next.</source>
        <translation>공명이 이 노드에서 다음 노드로 바뀌는 완만함입니다.</translation>
    </message>
    <message>
        <source>Load Pitch Steps</source>
        <translation>음높이 단계 불러오기</translation>
    </message>
    <message>
        <source>Show resonance curve</source>
        <translation>공명 곡선 표시</translation>
    </message>
    <message>
        <source>Show rulers for the resonances on the Frequency Scale; drag them to change the resonances.</source>
        <translation>주파수 눈금에 공명 눈금자를 표시합니다. 드래그하면 공명을 바꿀 수 있습니다.</translation>
    </message>
    <message>
        <source>Manage Resonances</source>
        <translation>공명 관리</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1초</translation>
    </message>
    <message>
        <source>To use this button, select a stepwise fundamental pitch type.</source>
        <translation>이 버튼을 사용하려면 단계별 기본 음높이 유형을 선택하세요.</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorSettings</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>샘플링 레이트:</translation>
    </message>
    <message>
        <source>Resonance Intensity Scale</source>
        <translation>공명 강도 눈금</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>상한:</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>범위:</translation>
    </message>
</context>
<context>
    <name>TrackpadDialog</name>
    <message>
        <source>Zoom the axis you pinch along: horizontal for time, vertical for frequency, diagonal for both.</source>
        <translation>핀치한 방향의 축을 확대/축소합니다: 가로는 시간, 세로는 주파수, 대각선은 둘 다.</translation>
    </message>
    <message>
        <source>Ignore the pinch direction and zoom the primary axis, like the mouse wheel.</source>
        <translation>핀치 방향을 무시하고 마우스 휠처럼 주 축을 확대/축소합니다.</translation>
    </message>
    <message>
        <source>While pinching or scrolling, show an arrow over the view that names what the gesture changes.</source>
        <translation>핀치하거나 스크롤하는 동안 제스처가 무엇을 바꾸는지 알려 주는 화살표를 보기 위에 표시합니다.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Pinch sensitivity: %1%</source>
        <translation>핀치 감도: %1%</translation>
    </message>
    <message>
        <source>Zoom the axis you pinch along</source>
        <translation>핀치한 방향의 축 확대/축소</translation>
    </message>
    <message>
        <source>Hold %1 while pinching to zoom the other axis: a horizontal pinch then zooms the vertical axis, and a vertical pinch the horizontal one.</source>
        <translation>핀치하는 동안 %1을(를) 누르고 있으면 다른 축을 확대/축소합니다: 가로 핀치는 세로 축을, 세로 핀치는 가로 축을 확대/축소합니다.</translation>
    </message>
    <message>
        <source>Zoom primary axis</source>
        <translation>주 축 확대/축소</translation>
    </message>
    <message>
        <source>Hold %1 while pinching to zoom the other axis: frequency on the spectrogram, intensity on the spectrum.</source>
        <translation>핀치하는 동안 %1을(를) 누르고 있으면 다른 축을 확대/축소합니다: 스펙트로그램에서는 주파수, 스펙트럼에서는 강도.</translation>
    </message>
</context>
<context>
    <name>TrackpadForm</name>
    <message>
        <source>Trackpad</source>
        <translation>트랙패드</translation>
    </message>
    <message>
        <source>Pinch to Zoom</source>
        <translation>핀치하여 확대/축소</translation>
    </message>
    <message>
        <source>Pinch to zoom is turned off in System Settings › Trackpad › Scroll &amp; Zoom, so pinching has no effect here.</source>
        <translation>시스템 설정 › 트랙패드 › 스크롤 및 확대/축소에서 핀치 확대/축소가 꺼져 있으므로 여기서 핀치해도 효과가 없습니다.</translation>
    </message>
    <message>
        <source>Directional pinch</source>
        <translation>방향별 핀치</translation>
    </message>
    <message>
        <source>distinguish vertical, horizontal, and diagonal pinch</source>
        <translation>세로, 가로, 대각선 핀치 구별</translation>
    </message>
    <message>
        <source>Simple pinch</source>
        <translation>단순 핀치</translation>
    </message>
    <message>
        <source>any pinch zooms the primary axis</source>
        <translation>어떤 핀치든 주 축을 확대/축소</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>감도</translation>
    </message>
    <message>
        <source>100 %</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>Keyboard Modifiers</source>
        <translation>키보드 보조키</translation>
    </message>
    <message>
        <source>Pinch</source>
        <translation>핀치</translation>
    </message>
    <message>
        <source>(no modifier)</source>
        <translation>(보조키 없음)</translation>
    </message>
    <message>
        <source>Zoom the other axis</source>
        <translation>다른 축 확대/축소</translation>
    </message>
    <message>
        <source>Gesture Help</source>
        <translation>제스처 도움말</translation>
    </message>
    <message>
        <source>Show help overlay</source>
        <translation>도움말 오버레이 표시</translation>
    </message>
    <message>
        <source>(also on the Help menu)</source>
        <translation>(도움말 메뉴에도 있음)</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>기본값으로 재설정</translation>
    </message>
</context>
<context>
    <name>TrevalonGraphView</name>
    <message>
        <source>The selected file is read-only and cannot be modified.
Please pick a different name.</source>
        <translation>선택한 파일은 읽기 전용이므로 수정할 수 없습니다.
다른 이름을 선택하세요.</translation>
    </message>
    <message>
        <source>Saving as a Project</source>
        <translation>프로젝트로 저장</translation>
    </message>
    <message>
        <source>Your edits are kept in a project, so your original file stays untouched and you can keep editing.</source>
        <translation>편집 내용은 프로젝트에 보관되므로 원본 파일은 그대로이며 계속 편집할 수 있습니다.</translation>
    </message>
    <message>
        <source>To create a finished video file you can share, use the Export Video command.</source>
        <translation>공유할 수 있는 완성된 비디오 파일을 만들려면 비디오 내보내기 명령을 사용하세요.</translation>
    </message>
    <message>
        <source>To create a finished audio file you can share, use the Export Audio command.</source>
        <translation>공유할 수 있는 완성된 오디오 파일을 만들려면 오디오 내보내기 명령을 사용하세요.</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>다시 표시하지 않음</translation>
    </message>
    <message>
        <source>Wav - uncompressed (*.wav)</source>
        <translation>Wav - 비압축 (*.wav)</translation>
    </message>
    <message>
        <source>Flac - lossless compression (*.flac)</source>
        <translation>Flac - 무손실 압축 (*.flac)</translation>
    </message>
    <message>
        <source>MP3 - lossy compression (*.mp3)</source>
        <translation>MP3 - 손실 압축 (*.mp3)</translation>
    </message>
    <message>
        <source>Ogg - lossy compression (*.ogg *.oga)</source>
        <translation>Ogg - 손실 압축 (*.ogg *.oga)</translation>
    </message>
</context>
<context>
    <name>UndoRedoMenu</name>
    <message numerus="yes">
        <source>Redo %n action(s)</source>
        <translation>
            <numerusform>작업 %n개 다시 실행</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undo %n action(s)</source>
        <translation>
            <numerusform>작업 %n개 실행 취소</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>You are up to date: no newer version is available.</source>
        <translation>최신 버전입니다: 더 새로운 버전이 없습니다.</translation>
    </message>
    <message>
        <source>Version %1 is available. Download it now?</source>
        <translation>버전 %1을(를) 사용할 수 있습니다. 지금 다운로드하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>UserContentTranslator</name>
    <message>
        <source>01 Sine Wave</source>
        <translation>01 사인파</translation>
    </message>
    <message>
        <source>02a Sawtooth Wave</source>
        <translation>02a 톱니파</translation>
    </message>
    <message>
        <source>02b Smooth Sawtooth Wave</source>
        <translation>02b 부드러운 톱니파</translation>
    </message>
    <message>
        <source>03 Impulse Train</source>
        <translation>03 임펄스 열</translation>
    </message>
    <message>
        <source>04 Square Wave</source>
        <translation>04 사각파</translation>
    </message>
    <message>
        <source>05 Stepped Intensity Scale</source>
        <translation>05 계단식 강도 음계</translation>
    </message>
    <message>
        <source>1 Minimal Toolbar</source>
        <translation>1 최소 도구 모음</translation>
    </message>
    <message>
        <source>1.Resonance Frequency</source>
        <translation>제1 공명 주파수</translation>
    </message>
    <message>
        <source>2 Single Row Toolbar</source>
        <translation>2 한 줄 도구 모음</translation>
    </message>
    <message>
        <source>2.Resonance Frequency</source>
        <translation>제2 공명 주파수</translation>
    </message>
    <message>
        <source>3 Standard Toolbar</source>
        <translation>3 표준 도구 모음</translation>
    </message>
    <message>
        <source>3.Resonance Frequency</source>
        <translation>제3 공명 주파수</translation>
    </message>
    <message>
        <source>4 Full Toolbar</source>
        <translation>4 전체 도구 모음</translation>
    </message>
    <message>
        <source>All Planetary Tones</source>
        <translation>모든 행성음</translation>
    </message>
    <message>
        <source>All harmonics have same intensity, to simulate Vocal Fry</source>
        <translation>보컬 프라이를 흉내 내기 위해 모든 배음의 강도가 같음</translation>
    </message>
    <message>
        <source>All toolbars and buttons shown</source>
        <translation>모든 도구 모음과 버튼 표시</translation>
    </message>
    <message>
        <source>Alpha Waves</source>
        <translation>알파파</translation>
    </message>
    <message>
        <source>Alto</source>
        <translation>알토</translation>
    </message>
    <message>
        <source>American vowels</source>
        <translation>미국 영어 모음</translation>
    </message>
    <message>
        <source>Analyze non-harmonic sounds with highest frequency accuracy (Ultra-Narrowband)</source>
        <translation>비배음 소리를 최고 주파수 정확도로 분석 (초협대역)</translation>
    </message>
    <message>
        <source>Analyze the singing voice with a narrowband spectrum to show the harmonics</source>
        <translation>배음이 보이도록 노래하는 목소리를 협대역 스펙트럼으로 분석</translation>
    </message>
    <message>
        <source>Apsides Rotation</source>
        <translation>근점 회전</translation>
    </message>
    <message>
        <source>Basic Waveforms</source>
        <translation>기본 파형</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>베이스</translation>
    </message>
    <message>
        <source>Bio-Rhythm Body</source>
        <translation>바이오리듬 (신체)</translation>
    </message>
    <message>
        <source>Bio-Rhythm Soul</source>
        <translation>바이오리듬 (영혼)</translation>
    </message>
    <message>
        <source>Black and White</source>
        <translation>흑백</translation>
    </message>
    <message>
        <source>Black on White Background</source>
        <translation>흰 배경에 검정</translation>
    </message>
    <message>
        <source>Black on White Background 2</source>
        <translation>흰 배경에 검정 2</translation>
    </message>
    <message>
        <source>Blue-Dark Orange</source>
        <translation>파랑-진한 주황</translation>
    </message>
    <message>
        <source>Blue-Green</source>
        <translation>파랑-초록</translation>
    </message>
    <message>
        <source>Blue-Orange</source>
        <translation>파랑-주황</translation>
    </message>
    <message>
        <source>Broadband spectrum with very high temporal resolution that emphasizes glottal cycles and formants</source>
        <translation>성문 주기와 포먼트를 강조하는 매우 높은 시간 해상도의 광대역 스펙트럼</translation>
    </message>
    <message>
        <source>Brown-Blue</source>
        <translation>갈색-파랑</translation>
    </message>
    <message>
        <source>C2-C8 / 65-4186 Hz, log</source>
        <translation>C2-C8 / 65-4186 Hz, 로그</translation>
    </message>
    <message>
        <source>CMRMap</source>
        <translation>CMRMap</translation>
    </message>
    <message>
        <source>Cherry</source>
        <translation>체리</translation>
    </message>
    <message>
        <source>Chiron</source>
        <translation>키론</translation>
    </message>
    <message>
        <source>Continuous tone with slight vibrato</source>
        <translation>약간의 비브라토가 있는 지속음</translation>
    </message>
    <message>
        <source>Culmination Period</source>
        <translation>남중 주기</translation>
    </message>
    <message>
        <source>Dark Orange</source>
        <translation>진한 주황</translation>
    </message>
    <message>
        <source>Default Settings</source>
        <translation>기본 설정</translation>
    </message>
    <message>
        <source>Dolphin</source>
        <translation>돌고래</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>지구</translation>
    </message>
    <message>
        <source>Earth (OM)</source>
        <translation>지구 (OM)</translation>
    </message>
    <message>
        <source>Earth Tones</source>
        <translation>지구 음</translation>
    </message>
    <message>
        <source>Earth: Platonic Year</source>
        <translation>지구: 플라톤년</translation>
    </message>
    <message>
        <source>Earth: Sideric Day</source>
        <translation>지구: 항성일</translation>
    </message>
    <message>
        <source>Earth: Sideric Year (OM)</source>
        <translation>지구: 항성년 (OM)</translation>
    </message>
    <message>
        <source>Earth: Synodic Day</source>
        <translation>지구: 회합일</translation>
    </message>
    <message>
        <source>Earth: Tropical Year</source>
        <translation>지구: 회귀년</translation>
    </message>
    <message>
        <source>Empty vowel chart</source>
        <translation>빈 모음도</translation>
    </message>
    <message>
        <source>Eros</source>
        <translation>에로스</translation>
    </message>
    <message>
        <source>Factory Settings</source>
        <translation>공장 설정</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>여성</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>불</translation>
    </message>
    <message>
        <source>French vowels</source>
        <translation>프랑스어 모음</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Geomagnetic Field</source>
        <translation>지구 자기장</translation>
    </message>
    <message>
        <source>German vowels</source>
        <translation>독일어 모음</translation>
    </message>
    <message>
        <source>Gongs / Singing Bowls</source>
        <translation>징 / 싱잉볼</translation>
    </message>
    <message>
        <source>Grey-Blue</source>
        <translation>회색-파랑</translation>
    </message>
    <message>
        <source>High clarity threshold for analyzing speech</source>
        <translation>말소리 분석용 높은 명료도 임계값</translation>
    </message>
    <message>
        <source>Hopi Heart Tone</source>
        <translation>호피 심장 음</translation>
    </message>
    <message>
        <source>Hydrogen Gamma</source>
        <translation>수소 감마</translation>
    </message>
    <message>
        <source>Inferno</source>
        <translation>Inferno</translation>
    </message>
    <message>
        <source>Infinite harmonics with -6 dB per overtone</source>
        <translation>배음당 -6 dB인 무한 배음</translation>
    </message>
    <message>
        <source>Infinite harmonics with half intensity per octave</source>
        <translation>옥타브당 강도가 절반인 무한 배음</translation>
    </message>
    <message>
        <source>Italian vowels</source>
        <translation>이탈리아어 모음</translation>
    </message>
    <message>
        <source>Japanese vowels</source>
        <translation>일본어 모음</translation>
    </message>
    <message>
        <source>Jet</source>
        <translation>Jet</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>목성</translation>
    </message>
    <message>
        <source>Just the earth tones</source>
        <translation>지구 음만</translation>
    </message>
    <message>
        <source>Just the moon tones</source>
        <translation>달 음만</translation>
    </message>
    <message>
        <source>L/R/J-Technique</source>
        <translation>L/R/J 기법</translation>
    </message>
    <message>
        <source>Lilith</source>
        <translation>릴리스</translation>
    </message>
    <message>
        <source>Linear frequency scale and horizontal spectrum</source>
        <translation>선형 주파수 눈금과 가로 스펙트럼</translation>
    </message>
    <message>
        <source>Logarithmic frequency scale and vertical spectrum</source>
        <translation>로그 주파수 눈금과 세로 스펙트럼</translation>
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
        <translation>장3화음</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>남성</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>화성</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>수성</translation>
    </message>
    <message>
        <source>Metonic Cycle</source>
        <translation>메톤 주기</translation>
    </message>
    <message>
        <source>Minimal</source>
        <translation>최소</translation>
    </message>
    <message>
        <source>Minimalistic toolbar with very few buttons</source>
        <translation>버튼이 아주 적은 최소 도구 모음</translation>
    </message>
    <message>
        <source>Minor triad (female)</source>
        <translation>단3화음 (여성)</translation>
    </message>
    <message>
        <source>Minor triad (male)</source>
        <translation>단3화음 (남성)</translation>
    </message>
    <message>
        <source>Moon Knot</source>
        <translation>달의 교점</translation>
    </message>
    <message>
        <source>Moon Tones</source>
        <translation>달 음</translation>
    </message>
    <message>
        <source>Moon: Apsides Rotation</source>
        <translation>달: 근점 회전</translation>
    </message>
    <message>
        <source>Moon: Culmination Period</source>
        <translation>달: 남중 주기</translation>
    </message>
    <message>
        <source>Moon: Metonic Cycle</source>
        <translation>달: 메톤 주기</translation>
    </message>
    <message>
        <source>Moon: Saros Period</source>
        <translation>달: 사로스 주기</translation>
    </message>
    <message>
        <source>Moon: Sideric Month</source>
        <translation>달: 항성월</translation>
    </message>
    <message>
        <source>Moon: Synodic Month</source>
        <translation>달: 삭망월</translation>
    </message>
    <message>
        <source>Moving second resonance across harmonic scale</source>
        <translation>배음렬을 따라 움직이는 제2 공명</translation>
    </message>
    <message>
        <source>NG-Techn.</source>
        <translation>NG 기법</translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation>해왕성</translation>
    </message>
    <message>
        <source>OneLine</source>
        <translation>한 줄</translation>
    </message>
    <message>
        <source>Overtones</source>
        <translation>배음</translation>
    </message>
    <message>
        <source>Planetary Tones</source>
        <translation>행성음</translation>
    </message>
    <message>
        <source>Planetary Tones (extended)</source>
        <translation>행성음 (확장)</translation>
    </message>
    <message>
        <source>Plasma</source>
        <translation>Plasma</translation>
    </message>
    <message>
        <source>Platonic Year</source>
        <translation>플라톤년</translation>
    </message>
    <message>
        <source>Pluto</source>
        <translation>명왕성</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>프리셋</translation>
    </message>
    <message>
        <source>Quickstart</source>
        <translation>빠른 시작</translation>
    </message>
    <message>
        <source>Quickstart Toolbar</source>
        <translation>빠른 시작 도구 모음</translation>
    </message>
    <message>
        <source>Rainbow</source>
        <translation>무지개</translation>
    </message>
    <message>
        <source>Rainbow2</source>
        <translation>무지개 2</translation>
    </message>
    <message>
        <source>Reduced toolbar that fits in one row of buttons</source>
        <translation>버튼 한 줄에 들어가는 축소된 도구 모음</translation>
    </message>
    <message>
        <source>Reset everything to standard settings</source>
        <translation>모든 것을 표준 설정으로 재설정</translation>
    </message>
    <message>
        <source>SATB</source>
        <translation>SATB</translation>
    </message>
    <message>
        <source>SATB vocal ranges</source>
        <translation>SATB 음역</translation>
    </message>
    <message>
        <source>SATB vocal ranges and singable overtones</source>
        <translation>SATB 음역과 부를 수 있는 배음</translation>
    </message>
    <message>
        <source>SATB vocal ranges and singable overtones by technique</source>
        <translation>기법별 SATB 음역과 부를 수 있는 배음</translation>
    </message>
    <message>
        <source>SATB vocal ranges, resonance frequencies and singable overtones</source>
        <translation>SATB 음역, 공명 주파수, 부를 수 있는 배음</translation>
    </message>
    <message>
        <source>SATB vocal ranges, resonance frequencies and singer&apos;s formant</source>
        <translation>SATB 음역, 공명 주파수, 가수 포먼트</translation>
    </message>
    <message>
        <source>SATB+Overtones by Technique</source>
        <translation>SATB + 기법별 배음</translation>
    </message>
    <message>
        <source>SATB+Resonances</source>
        <translation>SATB + 공명</translation>
    </message>
    <message>
        <source>SATB+Resonances+Overtones</source>
        <translation>SATB + 공명 + 배음</translation>
    </message>
    <message>
        <source>Saros Period</source>
        <translation>사로스 주기</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>토성</translation>
    </message>
    <message>
        <source>Scale with 6 dB of intensity increase per step</source>
        <translation>단계마다 강도가 6 dB씩 증가하는 음계</translation>
    </message>
    <message>
        <source>Schumann Resonance</source>
        <translation>슈만 공명</translation>
    </message>
    <message>
        <source>Settings for the Quickstart Tutorial</source>
        <translation>빠른 시작 튜토리얼 설정</translation>
    </message>
    <message>
        <source>Sideric Day</source>
        <translation>항성일</translation>
    </message>
    <message>
        <source>Sideric Month</source>
        <translation>항성월</translation>
    </message>
    <message>
        <source>Sideric Year</source>
        <translation>항성년</translation>
    </message>
    <message>
        <source>Sinebow</source>
        <translation>Sinebow</translation>
    </message>
    <message>
        <source>Singable Overtones</source>
        <translation>부를 수 있는 배음</translation>
    </message>
    <message>
        <source>Singer&apos;s Formant</source>
        <translation>가수 포먼트</translation>
    </message>
    <message>
        <source>Singing</source>
        <translation>노래</translation>
    </message>
    <message>
        <source>Singing - Narrowband</source>
        <translation>노래 - 협대역</translation>
    </message>
    <message>
        <source>Singing Voice Ranges</source>
        <translation>노래 음역</translation>
    </message>
    <message>
        <source>Single sine wave with no harmonics</source>
        <translation>배음이 없는 단일 사인파</translation>
    </message>
    <message>
        <source>Slow ascending pitch</source>
        <translation>천천히 올라가는 음높이</translation>
    </message>
    <message>
        <source>Soprano</source>
        <translation>소프라노</translation>
    </message>
    <message>
        <source>Speaking Voice Ranges</source>
        <translation>말소리 음역</translation>
    </message>
    <message>
        <source>Special</source>
        <translation>특수</translation>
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
        <translation>말소리</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Standard Frequency Range</source>
        <translation>표준 주파수 범위</translation>
    </message>
    <message>
        <source>Standard Time Zoom</source>
        <translation>표준 시간 확대/축소</translation>
    </message>
    <message>
        <source>Standard Toolbar, Window Layout, and Analyzer Settings</source>
        <translation>표준 도구 모음, 창 레이아웃, 분석기 설정</translation>
    </message>
    <message>
        <source>Steady tone</source>
        <translation>안정된 음</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>태양</translation>
    </message>
    <message>
        <source>Swedish vowels</source>
        <translation>스웨덴어 모음</translation>
    </message>
    <message>
        <source>Synodic Day</source>
        <translation>회합일</translation>
    </message>
    <message>
        <source>Synodic Month</source>
        <translation>삭망월</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>온도</translation>
    </message>
    <message>
        <source>Temperature2</source>
        <translation>온도 2</translation>
    </message>
    <message>
        <source>Temperature3</source>
        <translation>온도 3</translation>
    </message>
    <message>
        <source>Temperature4</source>
        <translation>온도 4</translation>
    </message>
    <message>
        <source>Tenor</source>
        <translation>테너</translation>
    </message>
    <message>
        <source>Theta Waves</source>
        <translation>세타파</translation>
    </message>
    <message>
        <source>Toolbar with most common buttons. Uses two rows.</source>
        <translation>가장 많이 쓰는 버튼이 있는 도구 모음입니다. 두 줄을 사용합니다.</translation>
    </message>
    <message>
        <source>Tropical Year</source>
        <translation>회귀년</translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation>천왕성</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>금성</translation>
    </message>
    <message>
        <source>Viridis</source>
        <translation>Viridis</translation>
    </message>
    <message>
        <source>Visible time range of 10.0 seconds</source>
        <translation>보이는 시간 범위 10.0초</translation>
    </message>
    <message>
        <source>Tonaspect</source>
        <translation>Tonaspect</translation>
    </message>
    <message>
        <source>Tonaspect Lin Layout</source>
        <translation>Tonaspect 선형 레이아웃</translation>
    </message>
    <message>
        <source>Tonaspect Log Layout</source>
        <translation>Tonaspect 로그 레이아웃</translation>
    </message>
    <message>
        <source>Tonaspect Video</source>
        <translation>Tonaspect Video</translation>
    </message>
    <message>
        <source>Voice - Broadband</source>
        <translation>목소리 - 광대역</translation>
    </message>
    <message>
        <source>Vowel Sequence</source>
        <translation>모음 연속</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>물</translation>
    </message>
    <message>
        <source>White Background</source>
        <translation>흰 배경</translation>
    </message>
    <message>
        <source>Window Layouts</source>
        <translation>창 레이아웃</translation>
    </message>
    <message>
        <source>You - Oui</source>
        <translation>You - Oui</translation>
    </message>
    <message>
        <source>ascending scale with continuous pitch</source>
        <translation>음높이가 연속적인 상행 음계</translation>
    </message>
    <message>
        <source>de - female</source>
        <translation>de - 여성</translation>
    </message>
    <message>
        <source>de - male</source>
        <translation>de - 남성</translation>
    </message>
    <message>
        <source>evenly spaced articulatory IPA symbols</source>
        <translation>균등 간격으로 배치한 조음 IPA 기호</translation>
    </message>
    <message>
        <source>ja - female</source>
        <translation>ja - 여성</translation>
    </message>
    <message>
        <source>no vowels</source>
        <translation>모음 없음</translation>
    </message>
    <message>
        <source>singing major triad</source>
        <translation>장3화음 부르기</translation>
    </message>
    <message>
        <source>singing minor triad with a female voice</source>
        <translation>여성 목소리로 단3화음 부르기</translation>
    </message>
    <message>
        <source>singing minor triad with a male voice</source>
        <translation>남성 목소리로 단3화음 부르기</translation>
    </message>
    <message>
        <source>singing vowels with vibrato</source>
        <translation>비브라토로 모음 부르기</translation>
    </message>
    <message>
        <source>us - children</source>
        <translation>us - 어린이</translation>
    </message>
    <message>
        <source>us - female</source>
        <translation>us - 여성</translation>
    </message>
    <message>
        <source>us - male</source>
        <translation>us - 남성</translation>
    </message>
    <message>
        <source>after Bellaune-Tormis</source>
        <translation>Bellaune-Tormis 기준</translation>
    </message>
    <message>
        <source>after Brenkel</source>
        <translation>Brenkel 기준</translation>
    </message>
    <message>
        <source>after Carvey</source>
        <translation>Carvey 기준</translation>
    </message>
    <message>
        <source>after Duclerc</source>
        <translation>Duclerc 기준</translation>
    </message>
    <message>
        <source>after Ekvall</source>
        <translation>Ekvall 기준</translation>
    </message>
    <message>
        <source>after Lam Quoc Vien</source>
        <translation>Lam Quoc Vien 기준</translation>
    </message>
    <message>
        <source>after Ludmoss</source>
        <translation>Ludmoss 기준</translation>
    </message>
    <message>
        <source>after Olvando Vardello</source>
        <translation>Olvando Vardello 기준</translation>
    </message>
    <message>
        <source>after Prestbury</source>
        <translation>Prestbury 기준</translation>
    </message>
    <message>
        <source>after Quennford 1995</source>
        <translation>Quennford 1995 기준</translation>
    </message>
    <message>
        <source>after Sayuna Morikane</source>
        <translation>Sayuna Morikane 기준</translation>
    </message>
    <message>
        <source>after Wardelhof/Kranstedt</source>
        <translation>Wardelhof/Kranstedt 기준</translation>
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
        <translation>실험적 – Tovin</translation>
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
        <translation>행성 공전 주기를 옥타브 단위로 가청 범위까지 올린 음 (공개된 행성음 표 기준)</translation>
    </message>
    <message>
        <source>All planetary, earth and moon tones, after the published tables of planetary tones</source>
        <translation>모든 행성음, 지구 음, 달 음 (공개된 행성음 표 기준)</translation>
    </message>
    <message>
        <source>All planetary tones, some of them taken from other sources</source>
        <translation>모든 행성음 (일부는 다른 출처에서 가져옴)</translation>
    </message>
    <message>
        <source>Mean speaking voice ranges of adult men and women, as given in the published phonetics literature</source>
        <translation>공개된 음성학 문헌에 제시된 성인 남녀의 평균 말소리 음역</translation>
    </message>
</context>
<context>
    <name>VibratoSettingsDialog</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
    <message>
        <source>Vibrato view</source>
        <translation>비브라토 보기</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>Extent</source>
        <translation>폭</translation>
    </message>
    <message>
        <source>from:</source>
        <translation>시작:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>끝:</translation>
    </message>
    <message>
        <source>Show mean pitch</source>
        <translation>평균 음높이 표시</translation>
    </message>
    <message>
        <source>Show individual cycles</source>
        <translation>개별 주기 표시</translation>
    </message>
    <message>
        <source>Highlight current cycle</source>
        <translation>현재 주기 강조 표시</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>기본값으로 재설정</translation>
    </message>
    <message>
        <source>&lt;b&gt;Vibrato view&lt;/b&gt;&lt;br/&gt;Show the Vibrato view: vibrato rate and extent.</source>
        <translation>&lt;b&gt;비브라토 보기&lt;/b&gt;&lt;br/&gt;비브라토 보기(비브라토 속도와 폭)를 표시합니다.</translation>
    </message>
    <message>
        <source>Show the vibrato rate.</source>
        <translation>비브라토 속도를 표시합니다.</translation>
    </message>
    <message>
        <source>Show the vibrato extent.</source>
        <translation>비브라토 폭을 표시합니다.</translation>
    </message>
    <message>
        <source>Show the mean fundamental frequency over time.</source>
        <translation>평균 기본 주파수의 시간 변화를 표시합니다.</translation>
    </message>
    <message>
        <source>Mark each vibrato cycle with a line on the Spectrogram and the Vibrato view.</source>
        <translation>스펙트로그램과 비브라토 보기에서 각 비브라토 주기를 선으로 표시합니다.</translation>
    </message>
    <message>
        <source>Highlight the cycle shown in the Statistics panel when it lists individual cycles.</source>
        <translation>통계 패널에 개별 주기가 나열될 때 표시된 주기를 강조 표시합니다.</translation>
    </message>
    <message>
        <source>Lower bound of the vibrato-rate axis on the Vibrato view, in Hz.</source>
        <translation>비브라토 보기에서 비브라토 속도 축의 하한(Hz)입니다.</translation>
    </message>
    <message>
        <source>Upper bound of the vibrato-rate axis on the Vibrato view, in Hz.</source>
        <translation>비브라토 보기에서 비브라토 속도 축의 상한(Hz)입니다.</translation>
    </message>
    <message>
        <source>Lower bound of the vibrato-extent axis on the Vibrato view, in cents.</source>
        <translation>비브라토 보기에서 비브라토 폭 축의 하한(센트)입니다.</translation>
    </message>
    <message>
        <source>Upper bound of the vibrato-extent axis on the Vibrato view, in cents.</source>
        <translation>비브라토 보기에서 비브라토 폭 축의 상한(센트)입니다.</translation>
    </message>
    <message>
        <source>Sliding time window used to estimate the mean pitch around each vibrato cycle.</source>
        <translation>각 비브라토 주기 주변의 평균 음높이를 추정하는 데 쓰는 슬라이딩 시간 창입니다.</translation>
    </message>
    <message>
        <source>Shortest cycle duration considered a vibrato cycle. Faster oscillations are ignored.</source>
        <translation>비브라토 주기로 간주하는 가장 짧은 주기 길이입니다. 더 빠른 진동은 무시됩니다.</translation>
    </message>
    <message>
        <source>Minimum vibrato extent (in cents) required for a cycle to be detected.</source>
        <translation>주기를 검출하는 데 필요한 최소 비브라토 폭(센트)입니다.</translation>
    </message>
    <message>
        <source>Maximum allowed change in mean pitch between consecutive cycles. Larger jumps break the vibrato into separate segments.</source>
        <translation>연속된 주기 사이에 허용되는 평균 음높이의 최대 변화입니다. 더 큰 도약이 있으면 비브라토가 별도의 구간으로 나뉩니다.</translation>
    </message>
    <message>
        <source>Vibrato analysis steps per second. Higher is finer but needs more processing.</source>
        <translation>초당 비브라토 분석 단계 수입니다. 높을수록 세밀하지만 처리량이 늘어납니다.</translation>
    </message>
    <message>
        <source>Mean Interval:</source>
        <translation>평균 간격:</translation>
    </message>
    <message>
        <source>Min. Period:</source>
        <translation>최소 주기:</translation>
    </message>
    <message>
        <source>Min. Extent:</source>
        <translation>최소 폭:</translation>
    </message>
    <message>
        <source>Max. Mean Step:</source>
        <translation>최대 평균 단계:</translation>
    </message>
    <message>
        <source>Time Resolution:</source>
        <translation>시간 해상도:</translation>
    </message>
</context>
<context>
    <name>VideoControlBar</name>
    <message>
        <source>starts at %1</source>
        <translation>%1에 시작</translation>
    </message>
</context>
<context>
    <name>VideoControlsModel</name>
    <message>
        <source>Video options</source>
        <translation>비디오 옵션</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>재생 속도</translation>
    </message>
</context>
<context>
    <name>VideoExporter</name>
    <message>
        <source>Exporting video</source>
        <translation>비디오 내보내는 중</translation>
    </message>
</context>
<context>
    <name>VideoPlacement</name>
    <message>
        <source>Floating overlay (top-right)</source>
        <translation>떠 있는 오버레이 (오른쪽 위)</translation>
    </message>
    <message>
        <source>Right column</source>
        <translation>오른쪽 열</translation>
    </message>
    <message>
        <source>Full-width band on top</source>
        <translation>위쪽 전체 너비 띠</translation>
    </message>
    <message>
        <source>Above spectrum, right of waveform</source>
        <translation>스펙트럼 위, 파형 오른쪽</translation>
    </message>
    <message>
        <source>Right of the timeline</source>
        <translation>타임라인 오른쪽</translation>
    </message>
    <message>
        <source>Maximized (video only)</source>
        <translation>최대화 (비디오만)</translation>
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
        <translation>선택한 카메라의 실시간 미리 보기입니다.</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>비디오</translation>
    </message>
    <message>
        <source>Recording:</source>
        <translation>녹음:</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>비디오 녹화</translation>
    </message>
    <message>
        <source>Record video from the camera together with the audio.</source>
        <translation>오디오와 함께 카메라로 비디오를 녹화합니다.</translation>
    </message>
    <message>
        <source>Video Input Device:</source>
        <translation>비디오 입력 장치:</translation>
    </message>
    <message>
        <source>Camera for recording and the live preview.</source>
        <translation>녹화와 실시간 미리 보기에 사용할 카메라입니다.</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>설정…</translation>
    </message>
    <message>
        <source>Adjust the camera&apos;s exposure, focus and white balance.</source>
        <translation>카메라의 노출, 초점, 화이트 밸런스를 조정합니다.</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>해상도:</translation>
    </message>
    <message>
        <source>Resolution and frame rate of the camera.</source>
        <translation>카메라의 해상도와 프레임 속도입니다.</translation>
    </message>
    <message>
        <source>Defaults for New Recordings</source>
        <translation>새 녹음의 기본값</translation>
    </message>
    <message>
        <source>Camera orientation for new takes. To change the open video, use its context menu.</source>
        <translation>새 테이크의 카메라 방향입니다. 열려 있는 비디오를 바꾸려면 해당 컨텍스트 메뉴를 사용하세요.</translation>
    </message>
    <message>
        <source>Rotation:</source>
        <translation>회전:</translation>
    </message>
    <message>
        <source>Mirror camera image</source>
        <translation>카메라 화면 좌우 반전</translation>
    </message>
    <message>
        <source>Show the camera picture mirrored, so you can watch yourself as in a mirror. The recorded file keeps the true image.</source>
        <translation>거울을 보듯 자신을 볼 수 있도록 카메라 화면을 좌우 반전하여 표시합니다. 녹화된 파일은 실제 화면을 유지합니다.</translation>
    </message>
    <message>
        <source>View Placement:</source>
        <translation>보기 배치:</translation>
    </message>
    <message>
        <source>Where the video view appears relative to the analysis views.</source>
        <translation>분석 보기에 대해 비디오 보기가 나타나는 위치입니다.</translation>
    </message>
    <message>
        <source>No camera is selected.</source>
        <translation>선택한 카메라가 없습니다.</translation>
    </message>
    <message>
        <source>The selected camera does not expose any adjustable settings through the system.</source>
        <translation>선택한 카메라는 시스템을 통해 조정 가능한 설정을 제공하지 않습니다.</translation>
    </message>
    <message>
        <source>Access to the camera was denied. To use the video features, allow camera access for this application in your system&apos;s privacy settings.</source>
        <translation>카메라 접근이 거부되었습니다. 비디오 기능을 사용하려면 시스템의 개인 정보 보호 설정에서 이 애플리케이션의 카메라 접근을 허용하세요.</translation>
    </message>
</context>
<context>
    <name>VideoViewRhi</name>
    <message>
        <source>Video View

Open a video file or record a new video to show video content here.</source>
        <translation>비디오 보기

비디오 파일을 열거나 새 비디오를 녹화하면 여기에 비디오가 표시됩니다.</translation>
    </message>
</context>
<context>
    <name>ViewVideoExporter</name>
    <message>
        <source>Exporting view as video</source>
        <translation>보기를 비디오로 내보내는 중</translation>
    </message>
</context>
<context>
    <name>VowelChartPanel</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
    <message>
        <source>Rename / Copy</source>
        <translation>이름 변경 / 복사</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>읽기 전용</translation>
    </message>
</context>
<context>
    <name>WaveViewBase</name>
    <message>
        <source>Listen to and analyze this channel</source>
        <translation>이 채널 듣고 분석하기</translation>
    </message>
    <message>
        <source>Listen to and analyze this track</source>
        <translation>이 트랙 듣고 분석하기</translation>
    </message>
    <message>
        <source>Listen to this channel alone</source>
        <translation>이 채널만 듣기</translation>
    </message>
    <message>
        <source>Listen to this track alone</source>
        <translation>이 트랙만 듣기</translation>
    </message>
    <message>
        <source>Hide this track</source>
        <translation>이 트랙 숨기기</translation>
    </message>
    <message>
        <source>Show all hidden tracks</source>
        <translation>숨긴 트랙 모두 표시</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>추가 옵션</translation>
    </message>
</context>
<context>
    <name>WaveformSettingsPage</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>파형</translation>
    </message>
    <message>
        <source>Time Scale</source>
        <translation>시간 눈금</translation>
    </message>
    <message>
        <source>Video Filmstrip</source>
        <translation>비디오 필름 스트립</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>타임라인</translation>
    </message>
    <message>
        <source>Amplitude Scale</source>
        <translation>진폭 눈금</translation>
    </message>
    <message>
        <source>Symmetric</source>
        <translation>대칭</translation>
    </message>
    <message>
        <source>Skyline</source>
        <translation>스카이라인</translation>
    </message>
    <message>
        <source>&lt;b&gt;Waveform&lt;/b&gt;&lt;br/&gt;Show the Waveform for the time range of the spectrogram.</source>
        <translation>&lt;b&gt;파형&lt;/b&gt;&lt;br/&gt;스펙트로그램의 시간 범위에 대한 파형을 표시합니다.</translation>
    </message>
    <message>
        <source>Show the time scale below the Waveform (View &gt; Secondary Time Scales, shared with the EGG and Vibrato views).</source>
        <translation>파형 아래에 시간 눈금을 표시합니다(보기 &gt; 보조 시간 눈금, EGG 및 비브라토 보기와 공유).</translation>
    </message>
    <message>
        <source>Show the frames of the video as small pictures between the Waveform and its time scale.</source>
        <translation>파형과 그 시간 눈금 사이에 비디오 프레임을 작은 그림으로 표시합니다.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Timeline&lt;/b&gt;&lt;br/&gt;Show the Timeline, an overview of the whole recording.</source>
        <translation>&lt;b&gt;타임라인&lt;/b&gt;&lt;br/&gt;전체 녹음의 개요인 타임라인을 표시합니다.</translation>
    </message>
    <message>
        <source>Show the amplitude scale to the left of the Timeline.</source>
        <translation>타임라인 왼쪽에 진폭 눈금을 표시합니다.</translation>
    </message>
    <message>
        <source>Show the time scale of the Timeline (View &gt; Timeline Time Scale).</source>
        <translation>타임라인의 시간 눈금을 표시합니다(보기 &gt; 타임라인 시간 눈금).</translation>
    </message>
    <message>
        <source>Show the frames of the video as small pictures between the Timeline and its time scale.</source>
        <translation>타임라인과 그 시간 눈금 사이에 비디오 프레임을 작은 그림으로 표시합니다.</translation>
    </message>
    <message>
        <source>Amplitude on a linear scale. Quiet passages stay visible.</source>
        <translation>선형 눈금의 진폭입니다. 조용한 구간도 계속 보입니다.</translation>
    </message>
    <message>
        <source>Intensity in decibels, closer to how loud it sounds.</source>
        <translation>데시벨 단위의 강도로, 들리는 크기에 더 가깝습니다.</translation>
    </message>
    <message>
        <source>Draws the waveform above and below a center line.</source>
        <translation>중심선 위아래로 파형을 그립니다.</translation>
    </message>
    <message>
        <source>Draw the waveform upward from the bottom edge, using the full height.</source>
        <translation>전체 높이를 사용하여 아래쪽 가장자리에서 위로 파형을 그립니다.</translation>
    </message>
    <message>
        <source>Show both channels of a stereo file together, in one lane.</source>
        <translation>스테레오 파일의 두 채널을 한 레인에 함께 표시합니다.</translation>
    </message>
    <message>
        <source>Show the left and the right channel in separate lanes.</source>
        <translation>왼쪽과 오른쪽 채널을 별도의 레인에 표시합니다.</translation>
    </message>
    <message>
        <source>Symmetric Layout + Linear Amplitude</source>
        <translation>대칭 레이아웃 + 선형 진폭</translation>
    </message>
    <message>
        <source>Symmetric Layout + Decibel Amplitude</source>
        <translation>대칭 레이아웃 + 데시벨 진폭</translation>
    </message>
    <message>
        <source>Skyline Layout + Linear Amplitude</source>
        <translation>스카이라인 레이아웃 + 선형 진폭</translation>
    </message>
    <message>
        <source>Skyline Layout + Decibel Amplitude</source>
        <translation>스카이라인 레이아웃 + 데시벨 진폭</translation>
    </message>
    <message>
        <source>Waveform Layout</source>
        <translation>파형 레이아웃</translation>
    </message>
    <message>
        <source>Applies to the Waveform and the Timeline.</source>
        <translation>파형과 타임라인에 적용됩니다.</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>선형</translation>
    </message>
    <message>
        <source>Decibel</source>
        <translation>데시벨</translation>
    </message>
    <message>
        <source>Stereo Channels</source>
        <translation>스테레오 채널</translation>
    </message>
    <message>
        <source>Applies to files with two channels.</source>
        <translation>두 채널 파일에 적용됩니다.</translation>
    </message>
    <message>
        <source>Combined</source>
        <translation>결합</translation>
    </message>
    <message>
        <source>Separate</source>
        <translation>분리</translation>
    </message>
</context>
<context>
    <name>WelcomeDialogTQX</name>
    <message>
        <source>Welcome to &lt;b&gt;APPNAME&lt;/b&gt;</source>
        <translation>&lt;b&gt;APPNAME&lt;/b&gt;에 오신 것을 환영합니다</translation>
    </message>
    <message>
        <source>Choose a window layout. You can change it later under &lt;b&gt;Help &gt; Select Window Layout&lt;/b&gt;.</source>
        <translation>창 레이아웃을 선택하세요. 나중에 &lt;b&gt;도움말 &gt; 창 레이아웃 선택&lt;/b&gt;에서 변경할 수 있습니다.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Log Layout&lt;/b&gt;&lt;br/&gt;• Logarithmic Frequency Scale&lt;br/&gt;• Spectrogram and Spectrum have same orientation&lt;br/&gt;• Show musical staff, piano, and fundamental pitch line</source>
        <translation>&lt;b&gt;로그 레이아웃&lt;/b&gt;&lt;br/&gt;• 로그 주파수 눈금&lt;br/&gt;• 스펙트로그램과 스펙트럼의 방향이 같음&lt;br/&gt;• 오선보, 건반, 기본 음높이 선 표시</translation>
    </message>
    <message>
        <source>&lt;b&gt;Lin Layout&lt;/b&gt;&lt;br/&gt;• Linear Frequency Scale&lt;br/&gt;• Spectrogram and Spectrum have different orientations&lt;br/&gt;• Hide staff, piano, and fundamental pitch</source>
        <translation>&lt;b&gt;선형 레이아웃&lt;/b&gt;&lt;br/&gt;• 선형 주파수 눈금&lt;br/&gt;• 스펙트로그램과 스펙트럼의 방향이 다름&lt;br/&gt;• 오선보, 건반, 기본 음높이 숨김</translation>
    </message>
</context>
<context>
    <name>WindowCapture</name>
    <message>
        <source>Failed to create target directory.</source>
        <translation>대상 디렉터리를 만들지 못했습니다.</translation>
    </message>
    <message>
        <source>Error creating: %1</source>
        <translation>만드는 중 오류: %1</translation>
    </message>
</context>
<context>
    <name>WindowTable</name>
    <message>
        <source>Piano</source>
        <translation>건반</translation>
    </message>
    <message>
        <source>Staff View</source>
        <translation>오선보 보기</translation>
    </message>
    <message>
        <source>Time Scale</source>
        <translation>시간 눈금</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>타임라인</translation>
    </message>
    <message>
        <source>WaveViewScale</source>
        <translation>WaveViewScale</translation>
    </message>
    <message>
        <source>Intensity Scale</source>
        <translation>강도 눈금</translation>
    </message>
    <message>
        <source>Frequency Scale</source>
        <translation>주파수 눈금</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>파형</translation>
    </message>
    <message>
        <source>Entire Analyzer Area</source>
        <translation>전체 분석기 영역</translation>
    </message>
    <message>
        <source>ToolBar</source>
        <translation>도구 모음</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>상태 표시줄</translation>
    </message>
    <message>
        <source>Amplitude Scale</source>
        <translation>진폭 눈금</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>비디오</translation>
    </message>
    <message>
        <source>Spectrogram</source>
        <translation>스펙트로그램</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>스펙트럼</translation>
    </message>
    <message>
        <source>EGG</source>
        <translation>EGG</translation>
    </message>
    <message>
        <source>EGG History</source>
        <translation>EGG 기록</translation>
    </message>
    <message>
        <source>Scales</source>
        <translation>눈금</translation>
    </message>
    <message>
        <source>Vibrato</source>
        <translation>비브라토</translation>
    </message>
    <message>
        <source>Vowel Chart</source>
        <translation>모음도</translation>
    </message>
    <message>
        <source>Color Legend</source>
        <translation>색상 범례</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Edit target</source>
        <translation>편집 대상</translation>
    </message>
    <message>
        <source>starts at %1</source>
        <translation>%1에 시작</translation>
    </message>
    <message>
        <source>Graphics initialization failed.

Click on Help &gt; Send Support Request to contact us.</source>
        <translation>그래픽 초기화에 실패했습니다.

도움말 &gt; 지원 요청 보내기를 클릭하여 문의하세요.</translation>
    </message>
    <message>
        <source>Left Channel</source>
        <translation>왼쪽 채널</translation>
    </message>
    <message>
        <source>Right Channel</source>
        <translation>오른쪽 채널</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>오디오</translation>
    </message>
    <message>
        <source>EGG</source>
        <translation>EGG</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>채널 %1</translation>
    </message>
</context>
</TS>
