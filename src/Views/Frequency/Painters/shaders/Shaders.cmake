# The spectrogram's shaders, baked like the RHI framework's and stored beside
# them under /rhi/shaders, where the shader cache finds them by index.
set(tsv_freq_shader_files
  spectrogram.vert
  spectrogram.frag
  spectrogram_relief.frag
)
list(TRANSFORM tsv_freq_shader_files PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/Painters/shaders/)
qt_add_shaders(tsv_ViewsFrequency "tsv_freq_shaders"
  PREFIX "/rhi/shaders"
  BASE ${CMAKE_CURRENT_SOURCE_DIR}/Painters/shaders
  PERTARGETCOMPILE
  NOHLSL NOMSL
  GLSL "330,300es"
  FILES ${tsv_freq_shader_files})
