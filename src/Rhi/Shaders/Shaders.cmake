# GLSL sources baked to .qsb (SPIR-V for Vulkan, GLSL for OpenGL), stored
# plainly in the resources under /rhi/shaders. Per-target compilation lets
# the vertex shaders flip y for Vulkan's downward normalised coordinates.
set(tsv_rhi_shader_files
  flat_color.frag
  line_alternate.frag
  line_breaks.vert
  line_continuous.vert
  line_plain.frag
  line_texture.frag
  particle.frag
  particle.vert
  polygon.vert
  polygon_gradient.frag
  polygon_gradient_alt.frag
  polygon_mono.frag
  rect_quad.vert
  textured_rect.vert
  textured_rect_atlas.frag
  textured_rect_atlas_fade.frag
  textured_rect_image.frag
  textured_rect_image_fade.frag
  thick_frame.vert
  wave.frag
  wave_linear.vert
  wave_log.vert
)
list(TRANSFORM tsv_rhi_shader_files PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/Shaders/glsl/)
qt_add_shaders(tsv_Rhi "tsv_rhi_shaders"
  PREFIX "/rhi/shaders"
  BASE ${CMAKE_CURRENT_SOURCE_DIR}/Shaders/glsl
  PERTARGETCOMPILE
  NOHLSL NOMSL
  GLSL "330,300es"
  FILES ${tsv_rhi_shader_files})
