# Sourced by the end-to-end tests that type into our field that completes inline: reads its text.
: "${HV_COMPLETION_FIELD:?path of completion-field.exe}"

field_text() {
    probe edit-text HalverinCompletionField
}

# The field's text once it has not changed for a second.
settled_field_text() {
    settled_output 1 0 field_text
}
