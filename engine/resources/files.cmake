set(IH_FILES resources.cpp image_loader.cpp png_check.cpp asset_manifest.cpp audio_loader.cpp
    gltf_loader.cpp json_template.cpp object_template.cpp component_registry.cpp
    template_registration.cpp font_text_measurer.cpp physics_template_types.cpp
    effect_template_types.cpp)
