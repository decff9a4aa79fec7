# The metronome's two sounds, made with sox from plain sine bursts (our own sounds: nothing is
# downloaded). They are made when the build is configured, so they exist before Qt's resource
# step copies them. Without sox they are left out and the metronome stays silent.
#   velmar_metronome_clicks(<out-var>)  -> the generated click.wav and accent.wav
function(velmar_metronome_clicks out_var)
  find_program(VELMAR_SOX sox)
  if(NOT VELMAR_SOX)
    message(STATUS "velmar: sox missing; the metronome has no sounds")
    set(${out_var} "" PARENT_SCOPE)
    return()
  endif()
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/assets/audio)
  file(MAKE_DIRECTORY ${dir})
  set(made "")
  foreach(spec "click;1000;0.030" "accent;1760;0.045")
    list(GET spec 0 name)
    list(GET spec 1 freq)
    list(GET spec 2 length)
    set(out ${dir}/${name}.wav)
    if(NOT EXISTS ${out} OR ${CMAKE_CURRENT_FUNCTION_LIST_FILE} IS_NEWER_THAN ${out})
      execute_process(
        COMMAND ${VELMAR_SOX} -q -n -r 44100 -c 1 -b 16 ${out} synth ${length} sine ${freq} fade q 0.001 ${length} 0.02 gain -3
        RESULT_VARIABLE failed)
      if(failed)
        message(WARNING "velmar: sox could not make the metronome's ${name} sound; the metronome stays silent")
        set(${out_var} "" PARENT_SCOPE)
        return()
      endif()
    endif()
    set_source_files_properties(${out} PROPERTIES QT_RESOURCE_ALIAS assets/audio/${name}.wav)
    list(APPEND made ${out})
  endforeach()
  set(${out_var} ${made} PARENT_SCOPE)
endfunction()
