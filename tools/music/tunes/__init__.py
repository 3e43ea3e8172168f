"""One module per background tune: note data, instruments and form."""
