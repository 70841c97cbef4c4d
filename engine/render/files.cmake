set(IH_FILES font_check.cpp texture.cpp material.cpp mesh.cpp gpu_release.cpp mesh_renderer.cpp camera.cpp
    line_renderer.cpp text_mesh.cpp font.cpp utf8.cpp quality.cpp shader_sources.cpp
    shader_program.cpp render_target.cpp renderer.cpp renderer_effects.cpp particle_system.cpp
    trail_renderer.cpp ui_pass.cpp capture.cpp mip_chain.cpp draw_merge.cpp
    renderer_order.cpp texture_upload.cpp renderer_smoothing.cpp)
