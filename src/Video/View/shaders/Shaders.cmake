# The video view's shaders, baked like the RHI framework's and stored beside
# them under /rhi/shaders, where the shader cache finds them by index.
set(tsv_video_shader_files
  videoview.vert
  videoview_fshader.frag
  videoview_fshader_hlg.frag
  videoview_fshader_pq.frag
)
list(TRANSFORM tsv_video_shader_files PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/View/shaders/)
qt_add_shaders(tsv_Video "tsv_video_shaders"
  PREFIX "/rhi/shaders"
  BASE ${CMAKE_CURRENT_SOURCE_DIR}/View/shaders
  PERTARGETCOMPILE
  NOHLSL NOMSL
  GLSL "330,300es"
  FILES ${tsv_video_shader_files})
