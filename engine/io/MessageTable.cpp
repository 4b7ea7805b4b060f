// Every engine message in every language the product speaks, keyed by
// Windows language id. Ids 7, 10, 12, 16, 22 and 60 are primary languages
// with a neutral sublanguage and serve every variant of their language.
#include "io/MessageTable.h"

#include <iterator>

namespace quillon {

const MessageTableEntry g_messageTable[] = {
    // English (United States)
    {1033, 9000, u"Error 4: Cannot create file. %s"},
    {1033, 9004, u"Read and analyze the source file..."},
    {1033, 9005, u"Output the fixed file."},
    {1033, 9006, u"Repair the source file."},
    {1033, 9007, u"Error 1: Cannot open the file to be repaired. %s"},
    {1033, 9008, u"Error 2: General error. %s"},
    {1033, 9009, u"Error 3: Unknown error."},
    {1033, 9013,
     u"Error 5: Share violation when opening the source file '%s'.\r\nPlease close any other applications "
     u"accessing the file and try again.\r\nIf this still cannot work, then please make a copy of the source "
     u"file, then repair the copy instead."},
    {1033, 9014,
     u"The document is encrypted and could not be decrypted; its encrypted contents are kept as they "
     u"are."},
    {1033, 9015, u"'%s' is not a regular file."},
    // German
    {7, 9000, u"Fehler 4: Die Datei kann nicht erstellt werden. %s"},
    {7, 9004, u"Quelldatei wird gelesen und analysiert..."},
    {7, 9005, u"Reparierte Datei wird geschrieben."},
    {7, 9006, u"Quelldatei wird repariert."},
    {7, 9007, u"Fehler 1: Die zu reparierende Datei kann nicht geöffnet werden. %s"},
    {7, 9008, u"Fehler 2: Allgemeiner Fehler. %s"},
    {7, 9009, u"Fehler 3: Unbekannter Fehler."},
    {7, 9013,
     u"Fehler 5: Freigabeverletzung beim Öffnen der Quelldatei „%s“.\r\nBitte schließen Sie alle anderen "
     u"Anwendungen, die auf die Datei zugreifen, und versuchen Sie es erneut.\r\nFalls das Problem weiterhin "
     u"besteht, erstellen Sie bitte eine Kopie der Quelldatei und reparieren Sie stattdessen die Kopie."},
    {7, 9014,
     u"Das Dokument ist verschlüsselt und konnte nicht entschlüsselt werden; seine verschlüsselten "
     u"Inhalte bleiben unverändert."},
    {7, 9015, u"„%s“ ist keine reguläre Datei."},
    // Spanish
    {10, 9000, u"Error 4: no se puede crear el archivo. %s"},
    {10, 9004, u"Leyendo y analizando el archivo de origen..."},
    {10, 9005, u"Escribiendo el archivo reparado."},
    {10, 9006, u"Reparando el archivo de origen."},
    {10, 9007, u"Error 1: no se puede abrir el archivo que se va a reparar. %s"},
    {10, 9008, u"Error 2: error general. %s"},
    {10, 9009, u"Error 3: error desconocido."},
    {10, 9013,
     u"Error 5: infracción de uso compartido al abrir el archivo de origen «%s».\r\nCierre las demás "
     u"aplicaciones que estén usando el archivo e inténtelo de nuevo.\r\nSi el problema persiste, haga una "
     u"copia del archivo de origen y repare la copia en su lugar."},
    {10, 9014,
     u"El documento está cifrado y no se ha podido descifrar; su contenido cifrado se conserva tal "
     u"como está."},
    {10, 9015, u"«%s» no es un archivo normal."},
    // French
    {12, 9000, u"Erreur 4 : impossible de créer le fichier. %s"},
    {12, 9004, u"Lecture et analyse du fichier source..."},
    {12, 9005, u"Écriture du fichier réparé."},
    {12, 9006, u"Réparation du fichier source."},
    {12, 9007, u"Erreur 1 : impossible d'ouvrir le fichier à réparer. %s"},
    {12, 9008, u"Erreur 2 : erreur générale. %s"},
    {12, 9009, u"Erreur 3 : erreur inconnue."},
    {12, 9013,
     u"Erreur 5 : violation de partage lors de l'ouverture du fichier source « %s ».\r\nVeuillez fermer "
     u"toutes les autres applications qui utilisent ce fichier, puis réessayer.\r\nSi le problème persiste, "
     u"faites une copie du fichier source et réparez cette copie à la place de l'original."},
    {12, 9014,
     u"Le document est chiffré et n'a pas pu être déchiffré ; son contenu chiffré est conservé tel "
     u"quel."},
    {12, 9015, u"« %s » n'est pas un fichier ordinaire."},
    // Italian
    {16, 9000, u"Errore 4: impossibile creare il file. %s"},
    {16, 9004, u"Lettura e analisi del file di origine..."},
    {16, 9005, u"Scrittura del file riparato."},
    {16, 9006, u"Riparazione del file di origine."},
    {16, 9007, u"Errore 1: impossibile aprire il file da riparare. %s"},
    {16, 9008, u"Errore 2: errore generico. %s"},
    {16, 9009, u"Errore 3: errore sconosciuto."},
    {16, 9013,
     u"Errore 5: violazione di condivisione durante l'apertura del file di origine '%s'.\r\nChiudere tutte "
     u"le altre applicazioni che utilizzano il file e riprovare.\r\nSe il problema persiste, creare una "
     u"copia del file di origine e riparare la copia al posto dell'originale."},
    {16, 9014,
     u"Il documento è crittografato e non è stato possibile decrittografarlo; il contenuto "
     u"crittografato viene mantenuto così com'è."},
    {16, 9015, u"'%s' non è un file normale."},
    // Portuguese
    {22, 9000, u"Erro 4: não é possível criar o arquivo. %s"},
    {22, 9004, u"Lendo e analisando o arquivo de origem..."},
    {22, 9005, u"Gravando o arquivo reparado."},
    {22, 9006, u"Reparando o arquivo de origem."},
    {22, 9007, u"Erro 1: não é possível abrir o arquivo a ser reparado. %s"},
    {22, 9008, u"Erro 2: erro geral. %s"},
    {22, 9009, u"Erro 3: erro desconhecido."},
    {22, 9013,
     u"Erro 5: violação de compartilhamento ao abrir o arquivo de origem '%s'.\r\nFeche todos os outros "
     u"aplicativos que estejam usando o arquivo e tente novamente.\r\nSe o problema persistir, faça uma "
     u"cópia do arquivo de origem e repare a cópia em vez do original."},
    {22, 9014,
     u"O documento está criptografado e não pôde ser descriptografado; seu conteúdo criptografado é "
     u"mantido como está."},
    {22, 9015, u"'%s' não é um arquivo comum."},
    // Russian
    {1049, 9000, u"Ошибка 4: не удаётся создать файл. %s"},
    {1049, 9004, u"Чтение и анализ исходного файла..."},
    {1049, 9005, u"Запись восстановленного файла."},
    {1049, 9006, u"Восстановление исходного файла."},
    {1049, 9007, u"Ошибка 1: не удаётся открыть восстанавливаемый файл. %s"},
    {1049, 9008, u"Ошибка 2: общая ошибка. %s"},
    {1049, 9009, u"Ошибка 3: неизвестная ошибка."},
    {1049, 9013,
     u"Ошибка 5: нарушение совместного доступа при открытии исходного файла «%s».\r\nЗакройте все другие "
     u"приложения, которые используют этот файл, и повторите попытку.\r\nЕсли это не поможет, создайте копию "
     u"исходного файла и восстановите копию вместо оригинала."},
    {1049, 9014,
     u"Документ зашифрован, и его не удалось расшифровать; зашифрованное содержимое сохраняется без "
     u"изменений."},
    {1049, 9015, u"«%s» не является обычным файлом."},
    // Japanese
    {1041, 9000, u"エラー 4: ファイルを作成できません。%s"},
    {1041, 9004, u"元のファイルを読み込んで解析しています..."},
    {1041, 9005, u"修復したファイルを出力しています。"},
    {1041, 9006, u"元のファイルを修復しています。"},
    {1041, 9007, u"エラー 1: 修復するファイルを開けません。%s"},
    {1041, 9008, u"エラー 2: 一般的なエラーが発生しました。%s"},
    {1041, 9009, u"エラー 3: 不明なエラーが発生しました。"},
    {1041, 9013,
     u"エラー 5: "
     u"元のファイル「%"
     u"s」を開くときに共有違反が発生しました。\r\nこのファイルを使用している他のアプリケーションをすべて閉じ"
     u"てから、もう一度お試しください。\r\nそれでも解決しない場合は、元のファイルのコピーを作成し、そのコピー"
     u"を修復してください。"},
    {1041, 9014, u"文書は暗号化されており、復号できませんでした。暗号化された内容はそのまま保持されます。"},
    {1041, 9015, u"「%s」は通常のファイルではありません。"},
    // Korean
    {1042, 9000, u"오류 4: 파일을 만들 수 없습니다. %s"},
    {1042, 9004, u"원본 파일을 읽고 분석하는 중..."},
    {1042, 9005, u"복구된 파일을 저장하는 중입니다."},
    {1042, 9006, u"원본 파일을 복구하는 중입니다."},
    {1042, 9007, u"오류 1: 복구할 파일을 열 수 없습니다. %s"},
    {1042, 9008, u"오류 2: 일반 오류입니다. %s"},
    {1042, 9009, u"오류 3: 알 수 없는 오류입니다."},
    {1042, 9013,
     u"오류 5: 원본 파일 '%s'을(를) 여는 중에 공유 위반이 발생했습니다.\r\n이 파일을 사용 중인 다른 응용 "
     u"프로그램을 모두 닫은 후 다시 시도하십시오.\r\n그래도 문제가 해결되지 않으면 원본 파일의 복사본을 만든 "
     u"다음 원본 대신 복사본을 복구하십시오."},
    {1042, 9014, u"문서가 암호화되어 있어 해독할 수 없습니다. 암호화된 내용은 그대로 유지됩니다."},
    {1042, 9015, u"'%s'은(는) 일반 파일이 아닙니다."},
    // Chinese Simplified
    {2052, 9000, u"错误 4：无法创建文件。%s"},
    {2052, 9004, u"正在读取并分析源文件..."},
    {2052, 9005, u"正在输出修复后的文件。"},
    {2052, 9006, u"正在修复源文件。"},
    {2052, 9007, u"错误 1：无法打开要修复的文件。%s"},
    {2052, 9008, u"错误 2：一般错误。%s"},
    {2052, 9009, u"错误 3：未知错误。"},
    {2052, 9013,
     u"错误 "
     u"5：打开源文件“%"
     u"s”时发生共享冲突。\r\n请关闭正在访问该文件的其他应用程序，然后重试。\r\n如果问题仍然存在，请复制一份源"
     u"文件，然后改为修复该副本。"},
    {2052, 9014, u"文档已加密，无法解密；其加密内容将按原样保留。"},
    {2052, 9015, u"“%s”不是普通文件。"},
    // Turkish
    {1055, 9000, u"Hata 4: Dosya oluşturulamıyor. %s"},
    {1055, 9004, u"Kaynak dosya okunuyor ve analiz ediliyor..."},
    {1055, 9005, u"Onarılan dosya yazılıyor."},
    {1055, 9006, u"Kaynak dosya onarılıyor."},
    {1055, 9007, u"Hata 1: Onarılacak dosya açılamıyor. %s"},
    {1055, 9008, u"Hata 2: Genel hata. %s"},
    {1055, 9009, u"Hata 3: Bilinmeyen hata."},
    {1055, 9013,
     u"Hata 5: '%s' kaynak dosyası açılırken paylaşım ihlali oluştu.\r\nLütfen dosyayı kullanan diğer tüm "
     u"uygulamaları kapatıp yeniden deneyin.\r\nSorun devam ederse kaynak dosyanın bir kopyasını oluşturun "
     u"ve bunun yerine kopyayı onarın."},
    {1055, 9014, u"Belge şifreli ve şifresi çözülemedi; şifreli içeriği olduğu gibi korunuyor."},
    {1055, 9015, u"'%s' normal bir dosya değil."},
    // Bulgarian
    {1026, 9000, u"Грешка 4: Файлът не може да бъде създаден. %s"},
    {1026, 9004, u"Четене и анализ на изходния файл..."},
    {1026, 9005, u"Записване на поправения файл."},
    {1026, 9006, u"Поправяне на изходния файл."},
    {1026, 9007, u"Грешка 1: Файлът за поправяне не може да бъде отворен. %s"},
    {1026, 9008, u"Грешка 2: Обща грешка. %s"},
    {1026, 9009, u"Грешка 3: Неизвестна грешка."},
    {1026, 9013,
     u"Грешка 5: Нарушение на споделянето при отваряне на изходния файл „%s“.\r\nЗатворете всички други "
     u"приложения, които използват файла, и опитайте отново.\r\nАко проблемът продължава, направете копие на "
     u"изходния файл и поправете копието вместо оригинала."},
    {1026, 9014,
     u"Документът е шифрован и не можа да бъде дешифриран; шифрованото му съдържание се запазва "
     u"непроменено."},
    {1026, 9015, u"„%s“ не е обикновен файл."},
    // Czech
    {1029, 9000, u"Chyba 4: Soubor nelze vytvořit. %s"},
    {1029, 9004, u"Načítání a analýza zdrojového souboru..."},
    {1029, 9005, u"Zápis opraveného souboru."},
    {1029, 9006, u"Oprava zdrojového souboru."},
    {1029, 9007, u"Chyba 1: Soubor určený k opravě nelze otevřít. %s"},
    {1029, 9008, u"Chyba 2: Obecná chyba. %s"},
    {1029, 9009, u"Chyba 3: Neznámá chyba."},
    {1029, 9013,
     u"Chyba 5: Při otevírání zdrojového souboru „%s“ došlo k narušení sdílení.\r\nZavřete všechny ostatní "
     u"aplikace, které soubor používají, a zkuste to znovu.\r\nPokud problém přetrvává, vytvořte kopii "
     u"zdrojového souboru a opravte místo něj tuto kopii."},
    {1029, 9014,
     u"Dokument je zašifrovaný a nepodařilo se jej dešifrovat; jeho zašifrovaný obsah zůstává beze "
     u"změny."},
    {1029, 9015, u"„%s“ není běžný soubor."},
    // Danish
    {1030, 9000, u"Fejl 4: Filen kan ikke oprettes. %s"},
    {1030, 9004, u"Læser og analyserer kildefilen..."},
    {1030, 9005, u"Skriver den reparerede fil."},
    {1030, 9006, u"Reparerer kildefilen."},
    {1030, 9007, u"Fejl 1: Filen, der skal repareres, kan ikke åbnes. %s"},
    {1030, 9008, u"Fejl 2: Generel fejl. %s"},
    {1030, 9009, u"Fejl 3: Ukendt fejl."},
    {1030, 9013,
     u"Fejl 5: Delingsovertrædelse ved åbning af kildefilen '%s'.\r\nLuk alle andre programmer, der bruger "
     u"filen, og prøv igen.\r\nHvis det stadig ikke virker, skal du lave en kopi af kildefilen og reparere "
     u"kopien i stedet."},
    {1030, 9014,
     u"Dokumentet er krypteret og kunne ikke dekrypteres; dets krypterede indhold bevares uændret."},
    {1030, 9015, u"'%s' er ikke en almindelig fil."},
    // Greek
    {1032, 9000, u"Σφάλμα 4: Δεν είναι δυνατή η δημιουργία του αρχείου. %s"},
    {1032, 9004, u"Ανάγνωση και ανάλυση του αρχείου προέλευσης..."},
    {1032, 9005, u"Εγγραφή του επιδιορθωμένου αρχείου."},
    {1032, 9006, u"Επιδιόρθωση του αρχείου προέλευσης."},
    {1032, 9007, u"Σφάλμα 1: Δεν είναι δυνατό το άνοιγμα του αρχείου προς επιδιόρθωση. %s"},
    {1032, 9008, u"Σφάλμα 2: Γενικό σφάλμα. %s"},
    {1032, 9009, u"Σφάλμα 3: Άγνωστο σφάλμα."},
    {1032, 9013,
     u"Σφάλμα 5: Παραβίαση κοινής χρήσης κατά το άνοιγμα του αρχείου προέλευσης «%s».\r\nΚλείστε όλες τις "
     u"άλλες εφαρμογές που χρησιμοποιούν το αρχείο και δοκιμάστε ξανά.\r\nΑν το πρόβλημα παραμένει, "
     u"δημιουργήστε ένα αντίγραφο του αρχείου προέλευσης και επιδιορθώστε το αντίγραφο αντί για το "
     u"πρωτότυπο."},
    {1032, 9014,
     u"Το έγγραφο είναι κρυπτογραφημένο και δεν ήταν δυνατή η αποκρυπτογράφησή του· το κρυπτογραφημένο "
     u"περιεχόμενό του διατηρείται ως έχει."},
    {1032, 9015, u"Το «%s» δεν είναι κανονικό αρχείο."},
    // Estonian
    {1061, 9000, u"Viga 4: faili ei saa luua. %s"},
    {1061, 9004, u"Lähtefaili lugemine ja analüüsimine..."},
    {1061, 9005, u"Parandatud faili kirjutamine."},
    {1061, 9006, u"Lähtefaili parandamine."},
    {1061, 9007, u"Viga 1: parandatavat faili ei saa avada. %s"},
    {1061, 9008, u"Viga 2: üldine viga. %s"},
    {1061, 9009, u"Viga 3: tundmatu viga."},
    {1061, 9013,
     u"Viga 5: lähtefaili „%s“ avamisel ilmnes ühiskasutusrikkumine.\r\nSulgege kõik muud rakendused, mis "
     u"seda faili kasutavad, ja proovige uuesti.\r\nKui see ikka ei aita, tehke lähtefailist koopia ja "
     u"parandage originaali asemel koopia."},
    {1061, 9014,
     u"Dokument on krüpteeritud ja seda ei õnnestunud dekrüpteerida; selle krüpteeritud sisu jäetakse "
     u"muutmata."},
    {1061, 9015, u"„%s“ ei ole tavaline fail."},
    // Finnish
    {1035, 9000, u"Virhe 4: Tiedostoa ei voi luoda. %s"},
    {1035, 9004, u"Luetaan ja analysoidaan lähdetiedostoa..."},
    {1035, 9005, u"Tallennetaan korjattu tiedosto."},
    {1035, 9006, u"Korjataan lähdetiedostoa."},
    {1035, 9007, u"Virhe 1: Korjattavaa tiedostoa ei voi avata. %s"},
    {1035, 9008, u"Virhe 2: Yleinen virhe. %s"},
    {1035, 9009, u"Virhe 3: Tuntematon virhe."},
    {1035, 9013,
     u"Virhe 5: Jakorikkomus avattaessa lähdetiedostoa ”%s”.\r\nSulje kaikki muut sovellukset, jotka "
     u"käyttävät tiedostoa, ja yritä uudelleen.\r\nJos ongelma ei poistu, tee lähdetiedostosta kopio ja "
     u"korjaa kopio alkuperäisen sijaan."},
    {1035, 9014,
     u"Asiakirja on salattu, eikä sen salausta voitu purkaa; sen salattu sisältö säilytetään "
     u"sellaisenaan."},
    {1035, 9015, u"”%s” ei ole tavallinen tiedosto."},
    // Hungarian
    {1038, 9000, u"4. hiba: Nem hozható létre a fájl. %s"},
    {1038, 9004, u"A forrásfájl beolvasása és elemzése..."},
    {1038, 9005, u"A javított fájl kiírása."},
    {1038, 9006, u"A forrásfájl javítása."},
    {1038, 9007, u"1. hiba: Nem nyitható meg a javítandó fájl. %s"},
    {1038, 9008, u"2. hiba: Általános hiba. %s"},
    {1038, 9009, u"3. hiba: Ismeretlen hiba."},
    {1038, 9013,
     u"5. hiba: Megosztásmegsértés történt a(z) „%s” forrásfájl megnyitásakor.\r\nZárja be a fájlt használó "
     u"összes többi alkalmazást, majd próbálkozzon újra.\r\nHa ez sem segít, készítsen másolatot a "
     u"forrásfájlról, és az eredeti helyett a másolatot javítsa."},
    {1038, 9014,
     u"A dokumentum titkosított, és nem sikerült visszafejteni; titkosított tartalma változatlan "
     u"marad."},
    {1038, 9015, u"A(z) „%s” nem normál fájl."},
    // Indonesian
    {1057, 9000, u"Kesalahan 4: Tidak dapat membuat file. %s"},
    {1057, 9004, u"Membaca dan menganalisis file sumber..."},
    {1057, 9005, u"Menulis file hasil perbaikan."},
    {1057, 9006, u"Memperbaiki file sumber."},
    {1057, 9007, u"Kesalahan 1: Tidak dapat membuka file yang akan diperbaiki. %s"},
    {1057, 9008, u"Kesalahan 2: Kesalahan umum. %s"},
    {1057, 9009, u"Kesalahan 3: Kesalahan tidak diketahui."},
    {1057, 9013,
     u"Kesalahan 5: Terjadi pelanggaran berbagi saat membuka file sumber '%s'.\r\nTutup semua aplikasi lain "
     u"yang sedang menggunakan file tersebut, lalu coba lagi.\r\nJika masih tidak berhasil, buat salinan "
     u"file sumber, lalu perbaiki salinan tersebut sebagai gantinya."},
    {1057, 9014,
     u"Dokumen dienkripsi dan tidak dapat didekripsi; isi terenkripsinya dipertahankan apa adanya."},
    {1057, 9015, u"'%s' bukan file biasa."},
    // Lithuanian
    {1063, 9000, u"Klaida 4: nepavyksta sukurti failo. %s"},
    {1063, 9004, u"Skaitomas ir analizuojamas šaltinio failas..."},
    {1063, 9005, u"Įrašomas pataisytas failas."},
    {1063, 9006, u"Taisomas šaltinio failas."},
    {1063, 9007, u"Klaida 1: nepavyksta atidaryti taisomo failo. %s"},
    {1063, 9008, u"Klaida 2: bendroji klaida. %s"},
    {1063, 9009, u"Klaida 3: nežinoma klaida."},
    {1063, 9013,
     u"Klaida 5: atidarant šaltinio failą „%s“ įvyko bendrinimo pažeidimas.\r\nUždarykite visas kitas "
     u"programas, kurios naudoja šį failą, ir bandykite dar kartą.\r\nJei tai nepadeda, padarykite šaltinio "
     u"failo kopiją ir vietoj originalo taisykite kopiją."},
    {1063, 9014,
     u"Dokumentas užšifruotas, jo iššifruoti nepavyko; užšifruotas turinys paliekamas nepakeistas."},
    {1063, 9015, u"„%s“ nėra įprastas failas."},
    // Latvian
    {1062, 9000, u"Kļūda 4: nevar izveidot failu. %s"},
    {1062, 9004, u"Notiek avota faila nolasīšana un analīze..."},
    {1062, 9005, u"Notiek salabotā faila ierakstīšana."},
    {1062, 9006, u"Notiek avota faila labošana."},
    {1062, 9007, u"Kļūda 1: nevar atvērt labojamo failu. %s"},
    {1062, 9008, u"Kļūda 2: vispārīga kļūda. %s"},
    {1062, 9009, u"Kļūda 3: nezināma kļūda."},
    {1062, 9013,
     u"Kļūda 5: atverot avota failu „%s“, radās koplietošanas pārkāpums.\r\nLūdzu, aizveriet visas citas "
     u"lietojumprogrammas, kas izmanto šo failu, un mēģiniet vēlreiz.\r\nJa tas joprojām nelīdz, izveidojiet "
     u"avota faila kopiju un oriģināla vietā labojiet kopiju."},
    {1062, 9014,
     u"Dokuments ir šifrēts, un to nevarēja atšifrēt; tā šifrētais saturs tiek saglabāts nemainīts."},
    {1062, 9015, u"„%s“ nav parasts fails."},
    // Dutch
    {1043, 9000, u"Fout 4: kan het bestand niet maken. %s"},
    {1043, 9004, u"Bronbestand wordt gelezen en geanalyseerd..."},
    {1043, 9005, u"Gerepareerd bestand wordt geschreven."},
    {1043, 9006, u"Bronbestand wordt gerepareerd."},
    {1043, 9007, u"Fout 1: kan het te repareren bestand niet openen. %s"},
    {1043, 9008, u"Fout 2: algemene fout. %s"},
    {1043, 9009, u"Fout 3: onbekende fout."},
    {1043, 9013,
     u"Fout 5: schending van gedeelde toegang bij het openen van het bronbestand '%s'.\r\nSluit alle andere "
     u"programma's die dit bestand gebruiken en probeer het opnieuw.\r\nAls het dan nog steeds niet lukt, "
     u"maak dan een kopie van het bronbestand en repareer in plaats daarvan de kopie."},
    {1043, 9014,
     u"Het document is versleuteld en kon niet worden ontsleuteld; de versleutelde inhoud blijft "
     u"ongewijzigd."},
    {1043, 9015, u"'%s' is geen gewoon bestand."},
    // Norwegian Bokmål
    {1044, 9000, u"Feil 4: Kan ikke opprette filen. %s"},
    {1044, 9004, u"Leser og analyserer kildefilen..."},
    {1044, 9005, u"Skriver den reparerte filen."},
    {1044, 9006, u"Reparerer kildefilen."},
    {1044, 9007, u"Feil 1: Kan ikke åpne filen som skal repareres. %s"},
    {1044, 9008, u"Feil 2: Generell feil. %s"},
    {1044, 9009, u"Feil 3: Ukjent feil."},
    {1044, 9013,
     u"Feil 5: Delingsbrudd ved åpning av kildefilen «%s».\r\nLukk alle andre programmer som bruker filen, "
     u"og prøv på nytt.\r\nHvis det fortsatt ikke fungerer, lager du en kopi av kildefilen og reparerer "
     u"kopien i stedet."},
    {1044, 9014,
     u"Dokumentet er kryptert og kunne ikke dekrypteres; det krypterte innholdet beholdes uendret."},
    {1044, 9015, u"«%s» er ikke en vanlig fil."},
    // Polish
    {1045, 9000, u"Błąd 4: Nie można utworzyć pliku. %s"},
    {1045, 9004, u"Odczytywanie i analizowanie pliku źródłowego..."},
    {1045, 9005, u"Zapisywanie naprawionego pliku."},
    {1045, 9006, u"Naprawianie pliku źródłowego."},
    {1045, 9007, u"Błąd 1: Nie można otworzyć pliku do naprawy. %s"},
    {1045, 9008, u"Błąd 2: Błąd ogólny. %s"},
    {1045, 9009, u"Błąd 3: Nieznany błąd."},
    {1045, 9013,
     u"Błąd 5: Naruszenie zasad udostępniania podczas otwierania pliku źródłowego „%s”.\r\nZamknij wszystkie "
     u"inne aplikacje korzystające z tego pliku i spróbuj ponownie.\r\nJeśli to nie pomoże, utwórz kopię "
     u"pliku źródłowego i zamiast oryginału napraw kopię."},
    {1045, 9014,
     u"Dokument jest zaszyfrowany i nie udało się go odszyfrować; jego zaszyfrowana zawartość "
     u"pozostaje bez zmian."},
    {1045, 9015, u"„%s” nie jest zwykłym plikiem."},
    // Romanian
    {1048, 9000, u"Eroare 4: Nu se poate crea fișierul. %s"},
    {1048, 9004, u"Se citește și se analizează fișierul sursă..."},
    {1048, 9005, u"Se scrie fișierul reparat."},
    {1048, 9006, u"Se repară fișierul sursă."},
    {1048, 9007, u"Eroare 1: Nu se poate deschide fișierul de reparat. %s"},
    {1048, 9008, u"Eroare 2: Eroare generală. %s"},
    {1048, 9009, u"Eroare 3: Eroare necunoscută."},
    {1048, 9013,
     u"Eroare 5: Încălcare a partajării la deschiderea fișierului sursă „%s”.\r\nÎnchideți toate celelalte "
     u"aplicații care utilizează fișierul și încercați din nou.\r\nDacă problema persistă, faceți o copie a "
     u"fișierului sursă și reparați copia în locul originalului."},
    {1048, 9014,
     u"Documentul este criptat și nu a putut fi decriptat; conținutul său criptat este păstrat "
     u"neschimbat."},
    {1048, 9015, u"„%s” nu este un fișier obișnuit."},
    // Slovak
    {1051, 9000, u"Chyba 4: Súbor nie je možné vytvoriť. %s"},
    {1051, 9004, u"Čítanie a analýza zdrojového súboru..."},
    {1051, 9005, u"Zápis opraveného súboru."},
    {1051, 9006, u"Oprava zdrojového súboru."},
    {1051, 9007, u"Chyba 1: Súbor určený na opravu nie je možné otvoriť. %s"},
    {1051, 9008, u"Chyba 2: Všeobecná chyba. %s"},
    {1051, 9009, u"Chyba 3: Neznáma chyba."},
    {1051, 9013,
     u"Chyba 5: Pri otváraní zdrojového súboru „%s“ došlo k porušeniu zdieľania.\r\nZatvorte všetky ostatné "
     u"aplikácie, ktoré súbor používajú, a skúste to znova.\r\nAk problém pretrváva, vytvorte kópiu "
     u"zdrojového súboru a namiesto neho opravte túto kópiu."},
    {1051, 9014,
     u"Dokument je zašifrovaný a nepodarilo sa ho dešifrovať; jeho zašifrovaný obsah zostáva "
     u"nezmenený."},
    {1051, 9015, u"„%s“ nie je bežný súbor."},
    // Slovenian
    {1060, 9000, u"Napaka 4: Datoteke ni mogoče ustvariti. %s"},
    {1060, 9004, u"Branje in analiza izvorne datoteke..."},
    {1060, 9005, u"Zapisovanje popravljene datoteke."},
    {1060, 9006, u"Popravljanje izvorne datoteke."},
    {1060, 9007, u"Napaka 1: Datoteke za popravilo ni mogoče odpreti. %s"},
    {1060, 9008, u"Napaka 2: Splošna napaka. %s"},
    {1060, 9009, u"Napaka 3: Neznana napaka."},
    {1060, 9013,
     u"Napaka 5: Pri odpiranju izvorne datoteke »%s« je prišlo do kršitve skupne rabe.\r\nZaprite vse druge "
     u"programe, ki uporabljajo datoteko, in poskusite znova.\r\nČe težava ne izgine, naredite kopijo "
     u"izvorne datoteke in namesto izvirnika popravite kopijo."},
    {1060, 9014,
     u"Dokument je šifriran in ga ni bilo mogoče dešifrirati; njegova šifrirana vsebina ostane "
     u"nespremenjena."},
    {1060, 9015, u"»%s« ni navadna datoteka."},
    // Swedish
    {1053, 9000, u"Fel 4: Det går inte att skapa filen. %s"},
    {1053, 9004, u"Läser och analyserar källfilen..."},
    {1053, 9005, u"Skriver den reparerade filen."},
    {1053, 9006, u"Reparerar källfilen."},
    {1053, 9007, u"Fel 1: Det går inte att öppna filen som ska repareras. %s"},
    {1053, 9008, u"Fel 2: Allmänt fel. %s"},
    {1053, 9009, u"Fel 3: Okänt fel."},
    {1053, 9013,
     u"Fel 5: Delningsfel när källfilen ”%s” skulle öppnas.\r\nStäng alla andra program som använder filen "
     u"och försök igen.\r\nOm det fortfarande inte fungerar gör du en kopia av källfilen och reparerar "
     u"kopian i stället."},
    {1053, 9014,
     u"Dokumentet är krypterat och kunde inte dekrypteras; dess krypterade innehåll behålls "
     u"oförändrat."},
    {1053, 9015, u"”%s” är inte en vanlig fil."},
    // Ukrainian
    {1058, 9000, u"Помилка 4: не вдається створити файл. %s"},
    {1058, 9004, u"Читання та аналіз вихідного файлу..."},
    {1058, 9005, u"Запис відновленого файлу."},
    {1058, 9006, u"Відновлення вихідного файлу."},
    {1058, 9007, u"Помилка 1: не вдається відкрити файл для відновлення. %s"},
    {1058, 9008, u"Помилка 2: загальна помилка. %s"},
    {1058, 9009, u"Помилка 3: невідома помилка."},
    {1058, 9013,
     u"Помилка 5: порушення спільного доступу під час відкриття вихідного файлу «%s».\r\nЗакрийте всі інші "
     u"програми, які використовують цей файл, і повторіть спробу.\r\nЯкщо це не допоможе, створіть копію "
     u"вихідного файлу та відновіть копію замість оригіналу."},
    {1058, 9014,
     u"Документ зашифровано, і його не вдалося розшифрувати; зашифрований вміст залишається без змін."},
    {1058, 9015, u"«%s» не є звичайним файлом."},
    // Afrikaans
    {1078, 9000, u"Fout 4: Kan nie die lêer skep nie. %s"},
    {1078, 9004, u"Besig om die bronlêer te lees en te ontleed..."},
    {1078, 9005, u"Besig om die herstelde lêer te skryf."},
    {1078, 9006, u"Besig om die bronlêer te herstel."},
    {1078, 9007, u"Fout 1: Kan nie die lêer wat herstel moet word, oopmaak nie. %s"},
    {1078, 9008, u"Fout 2: Algemene fout. %s"},
    {1078, 9009, u"Fout 3: Onbekende fout."},
    {1078, 9013,
     u"Fout 5: Deelskending tydens die oopmaak van die bronlêer '%s'.\r\nMaak asseblief enige ander "
     u"toepassings toe wat die lêer gebruik, en probeer weer.\r\nAs dit steeds nie werk nie, maak 'n kopie "
     u"van die bronlêer en herstel eerder die kopie."},
    {1078, 9014,
     u"Die dokument is geënkripteer en kon nie gedekripteer word nie; die geënkripteerde inhoud word "
     u"onveranderd behou."},
    {1078, 9015, u"'%s' is nie 'n gewone lêer nie."},
    // Amharic
    {1118, 9000, u"ስህተት 4: ፋይሉን መፍጠር አልተቻለም። %s"},
    {1118, 9004, u"የምንጭ ፋይሉን በማንበብና በመተንተን ላይ..."},
    {1118, 9005, u"የተጠገነውን ፋይል በማስቀመጥ ላይ።"},
    {1118, 9006, u"የምንጭ ፋይሉን በመጠገን ላይ።"},
    {1118, 9007, u"ስህተት 1: የሚጠገነውን ፋይል መክፈት አልተቻለም። %s"},
    {1118, 9008, u"ስህተት 2: አጠቃላይ ስህተት። %s"},
    {1118, 9009, u"ስህተት 3: ያልታወቀ ስህተት።"},
    {1118, 9013,
     u"ስህተት 5: የምንጭ ፋይሉን '%s' በመክፈት ላይ ሳለ የማጋራት ጥሰት ተከስቷል።\r\nእባክዎ ፋይሉን እየተጠቀሙ ያሉ ሌሎች መተግበሪያዎችን ይዝጉና እንደገና "
     u"ይሞክሩ።\r\nአሁንም ካልሰራ፣ የምንጭ ፋይሉን ቅጂ ይስሩና በምትኩ ቅጂውን ይጠግኑ።"},
    {1118, 9014, u"ሰነዱ የተመሰጠረ ነው እና ሊፈታ አልቻለም፤ የተመሰጠረው ይዘቱ እንዳለ ይቀመጣል።"},
    {1118, 9015, u"'%s' መደበኛ ፋይል አይደለም።"},
    // Arabic
    {1025, 9000, u"خطأ ٤: تعذّر إنشاء الملف. %s"},
    {1025, 9004, u"جارٍ قراءة الملف المصدر وتحليله..."},
    {1025, 9005, u"جارٍ كتابة الملف المُصلَح."},
    {1025, 9006, u"جارٍ إصلاح الملف المصدر."},
    {1025, 9007, u"خطأ ١: تعذّر فتح الملف المراد إصلاحه. %s"},
    {1025, 9008, u"خطأ ٢: خطأ عام. %s"},
    {1025, 9009, u"خطأ ٣: خطأ غير معروف."},
    {1025, 9013,
     u"خطأ ٥: حدث انتهاك مشاركة عند فتح الملف المصدر «%s».\r\nالرجاء إغلاق أي تطبيقات أخرى تستخدم الملف ثم "
     u"المحاولة مرة أخرى.\r\nإذا استمرت المشكلة، فأنشئ نسخة من الملف المصدر ثم أصلح النسخة بدلاً من الملف "
     u"الأصلي."},
    {1025, 9014, u"المستند مشفّر وتعذّر فك تشفيره؛ يُحتفظ بمحتواه المشفّر كما هو."},
    {1025, 9015, u"«%s» ليس ملفًا عاديًا."},
    // Assamese
    {1101, 9000, u"ত্ৰুটি ৪: ফাইলটো সৃষ্টি কৰিব পৰা নগ'ল। %s"},
    {1101, 9004, u"উৎস ফাইলটো পঢ়ি বিশ্লেষণ কৰি থকা হৈছে..."},
    {1101, 9005, u"মেৰামতি কৰা ফাইলটো লিখি থকা হৈছে।"},
    {1101, 9006, u"উৎস ফাইলটো মেৰামতি কৰি থকা হৈছে।"},
    {1101, 9007, u"ত্ৰুটি ১: মেৰামতি কৰিবলগীয়া ফাইলটো খুলিব পৰা নগ'ল। %s"},
    {1101, 9008, u"ত্ৰুটি ২: সাধাৰণ ত্ৰুটি। %s"},
    {1101, 9009, u"ত্ৰুটি ৩: অজ্ঞাত ত্ৰুটি।"},
    {1101, 9013,
     u"ত্ৰুটি ৫: উৎস ফাইল '%s' খোলোঁতে শ্বেয়াৰিং উলংঘন ঘটিল।\r\nঅনুগ্ৰহ কৰি ফাইলটো ব্যৱহাৰ কৰি থকা আন সকলো এপ্লিকেচন "
     u"বন্ধ কৰি পুনৰ চেষ্টা কৰক।\r\nতথাপিও কাম নকৰিলে, উৎস ফাইলটোৰ এটা প্ৰতিলিপি বনাওক আৰু মূল ফাইলৰ সলনি "
     u"প্ৰতিলিপিটো মেৰামতি কৰক।"},
    {1101, 9014,
     u"নথিখন এনক্ৰিপ্ট কৰা আৰু ইয়াক ডিক্ৰিপ্ট কৰিব পৰা নগ'ল; ইয়াৰ এনক্ৰিপ্ট কৰা সমল যিদৰে আছে "
     u"তেনেদৰে ৰখা হৈছে।"},
    {1101, 9015, u"'%s' এটা সাধাৰণ ফাইল নহয়।"},
    // Azerbaijani (Latin)
    {1068, 9000, u"Xəta 4: Faylı yaratmaq mümkün deyil. %s"},
    {1068, 9004, u"Mənbə faylı oxunur və təhlil edilir..."},
    {1068, 9005, u"Bərpa edilmiş fayl yazılır."},
    {1068, 9006, u"Mənbə faylı bərpa edilir."},
    {1068, 9007, u"Xəta 1: Bərpa ediləcək faylı açmaq mümkün deyil. %s"},
    {1068, 9008, u"Xəta 2: Ümumi xəta. %s"},
    {1068, 9009, u"Xəta 3: Naməlum xəta."},
    {1068, 9013,
     u"Xəta 5: '%s' mənbə faylı açılarkən paylaşım pozuntusu baş verdi.\r\nFayldan istifadə edən bütün digər "
     u"proqramları bağlayın və yenidən cəhd edin.\r\nBu da kömək etməsə, mənbə faylının surətini çıxarın və "
     u"əsl faylın əvəzinə surəti bərpa edin."},
    {1068, 9014,
     u"Sənəd şifrələnib və onun şifrəsini açmaq mümkün olmadı; şifrələnmiş məzmunu olduğu kimi "
     u"saxlanılır."},
    {1068, 9015, u"'%s' adi fayl deyil."},
    // Belarusian
    {1059, 9000, u"Памылка 4: не ўдаецца стварыць файл. %s"},
    {1059, 9004, u"Чытанне і аналіз зыходнага файла..."},
    {1059, 9005, u"Запіс адноўленага файла."},
    {1059, 9006, u"Аднаўленне зыходнага файла."},
    {1059, 9007, u"Памылка 1: не ўдаецца адкрыць файл для аднаўлення. %s"},
    {1059, 9008, u"Памылка 2: агульная памылка. %s"},
    {1059, 9009, u"Памылка 3: невядомая памылка."},
    {1059, 9013,
     u"Памылка 5: парушэнне сумеснага доступу пры адкрыцці зыходнага файла «%s».\r\nЗакрыйце ўсе іншыя "
     u"праграмы, якія выкарыстоўваюць гэты файл, і паспрабуйце зноў.\r\nКалі гэта не дапаможа, зрабіце копію "
     u"зыходнага файла і аднавіце копію замест арыгінала."},
    {1059, 9014,
     u"Дакумент зашыфраваны, і яго не ўдалося расшыфраваць; зашыфраванае змесціва захоўваецца без "
     u"змен."},
    {1059, 9015, u"«%s» не з’яўляецца звычайным файлам."},
    // Bengali
    {1093, 9000, u"ত্রুটি ৪: ফাইল তৈরি করা যাচ্ছে না। %s"},
    {1093, 9004, u"উৎস ফাইল পড়া ও বিশ্লেষণ করা হচ্ছে..."},
    {1093, 9005, u"মেরামত করা ফাইল লেখা হচ্ছে।"},
    {1093, 9006, u"উৎস ফাইল মেরামত করা হচ্ছে।"},
    {1093, 9007, u"ত্রুটি ১: যে ফাইলটি মেরামত করা হবে সেটি খোলা যাচ্ছে না। %s"},
    {1093, 9008, u"ত্রুটি ২: সাধারণ ত্রুটি। %s"},
    {1093, 9009, u"ত্রুটি ৩: অজানা ত্রুটি।"},
    {1093, 9013,
     u"ত্রুটি ৫: উৎস ফাইল '%s' খোলার সময় শেয়ারিং লঙ্ঘন ঘটেছে।\r\nঅনুগ্রহ করে ফাইলটি ব্যবহার করছে এমন অন্য সব "
     u"অ্যাপ্লিকেশন বন্ধ করে আবার চেষ্টা করুন।\r\nতাতেও কাজ না হলে, উৎস ফাইলের একটি কপি তৈরি করুন এবং মূল ফাইলের "
     u"বদলে কপিটি মেরামত করুন।"},
    {1093, 9014,
     u"নথিটি এনক্রিপ্ট করা এবং এটি ডিক্রিপ্ট করা যায়নি; এর এনক্রিপ্ট করা বিষয়বস্তু যেমন আছে তেমনই "
     u"রাখা হয়েছে।"},
    {1093, 9015, u"'%s' একটি সাধারণ ফাইল নয়।"},
    // Bosnian (Latin)
    {5146, 9000, u"Greška 4: Nije moguće kreirati datoteku. %s"},
    {5146, 9004, u"Čitanje i analiza izvorne datoteke..."},
    {5146, 9005, u"Zapisivanje popravljene datoteke."},
    {5146, 9006, u"Popravljanje izvorne datoteke."},
    {5146, 9007, u"Greška 1: Nije moguće otvoriti datoteku koju treba popraviti. %s"},
    {5146, 9008, u"Greška 2: Opća greška. %s"},
    {5146, 9009, u"Greška 3: Nepoznata greška."},
    {5146, 9013,
     u"Greška 5: Povreda dijeljenja pri otvaranju izvorne datoteke „%s“.\r\nZatvorite sve ostale aplikacije "
     u"koje koriste datoteku i pokušajte ponovo.\r\nAko ni to ne pomogne, napravite kopiju izvorne datoteke "
     u"i umjesto originala popravite kopiju."},
    {5146, 9014,
     u"Dokument je šifrovan i nije ga bilo moguće dešifrovati; njegov šifrovani sadržaj ostaje "
     u"nepromijenjen."},
    {5146, 9015, u"„%s“ nije obična datoteka."},
    // Catalan
    {1027, 9000, u"Error 4: no es pot crear el fitxer. %s"},
    {1027, 9004, u"S'està llegint i analitzant el fitxer d'origen..."},
    {1027, 9005, u"S'està escrivint el fitxer reparat."},
    {1027, 9006, u"S'està reparant el fitxer d'origen."},
    {1027, 9007, u"Error 1: no es pot obrir el fitxer que s'ha de reparar. %s"},
    {1027, 9008, u"Error 2: error general. %s"},
    {1027, 9009, u"Error 3: error desconegut."},
    {1027, 9013,
     u"Error 5: infracció d'ús compartit en obrir el fitxer d'origen «%s».\r\nTanqueu totes les altres "
     u"aplicacions que utilitzin el fitxer i torneu-ho a provar.\r\nSi el problema continua, feu una còpia "
     u"del fitxer d'origen i repareu la còpia en lloc de l'original."},
    {1027, 9014,
     u"El document està xifrat i no s'ha pogut desxifrar; el seu contingut xifrat es conserva tal com "
     u"és."},
    {1027, 9015, u"«%s» no és un fitxer normal."},
    // Chinese Traditional
    {1028, 9000, u"錯誤 4：無法建立檔案。%s"},
    {1028, 9004, u"正在讀取並分析來源檔案..."},
    {1028, 9005, u"正在輸出修復後的檔案。"},
    {1028, 9006, u"正在修復來源檔案。"},
    {1028, 9007, u"錯誤 1：無法開啟要修復的檔案。%s"},
    {1028, 9008, u"錯誤 2：一般錯誤。%s"},
    {1028, 9009, u"錯誤 3：未知的錯誤。"},
    {1028, 9013,
     u"錯誤 "
     u"5：開啟來源檔案「%"
     u"s」時發生共用違規。\r\n請關閉正在存取此檔案的其他應用程式，然後再試一次。\r\n如果仍然無法解決，請複製"
     u"一份來源檔案，然後改為修復該複本。"},
    {1028, 9014, u"文件已加密，無法解密；其加密內容將保持原樣。"},
    {1028, 9015, u"「%s」不是一般檔案。"},
    // Corsican
    {1155, 9000, u"Sbagliu 4: Ùn si pò micca creà u schedariu. %s"},
    {1155, 9004, u"Lettura è analisa di u schedariu d'origine..."},
    {1155, 9005, u"Scrittura di u schedariu riparatu."},
    {1155, 9006, u"Riparazione di u schedariu d'origine."},
    {1155, 9007, u"Sbagliu 1: Ùn si pò micca apre u schedariu da riparà. %s"},
    {1155, 9008, u"Sbagliu 2: Sbagliu generale. %s"},
    {1155, 9009, u"Sbagliu 3: Sbagliu scunnisciutu."},
    {1155, 9013,
     u"Sbagliu 5: Violazione di spartera à l'apertura di u schedariu d'origine « %s ».\r\nPer piacè, "
     u"chjudite tutte l'altre appiecazioni chì impieganu stu schedariu è pruvate torna.\r\nS'ellu ùn "
     u"funziona sempre micca, fate una copia di u schedariu d'origine è riparate a copia piuttostu chè "
     u"l'uriginale."},
    {1155, 9014,
     u"U documentu hè cifratu è ùn s'hè micca pussutu decifrallu; u so cuntenutu cifratu hè tenutu "
     u"cum'ellu hè."},
    {1155, 9015, u"« %s » ùn hè micca un schedariu urdinariu."},
    // Welsh
    {1106, 9000, u"Gwall 4: Methu creu'r ffeil. %s"},
    {1106, 9004, u"Yn darllen ac yn dadansoddi'r ffeil ffynhonnell..."},
    {1106, 9005, u"Yn ysgrifennu'r ffeil wedi'i thrwsio."},
    {1106, 9006, u"Yn trwsio'r ffeil ffynhonnell."},
    {1106, 9007, u"Gwall 1: Methu agor y ffeil sydd i'w thrwsio. %s"},
    {1106, 9008, u"Gwall 2: Gwall cyffredinol. %s"},
    {1106, 9009, u"Gwall 3: Gwall anhysbys."},
    {1106, 9013,
     u"Gwall 5: Tramgwydd rhannu wrth agor y ffeil ffynhonnell '%s'.\r\nCaewch unrhyw raglenni eraill sy'n "
     u"defnyddio'r ffeil a rhowch gynnig arall arni.\r\nOs nad yw hyn yn gweithio o hyd, gwnewch gopi o'r "
     u"ffeil ffynhonnell a thrwsiwch y copi yn lle hynny."},
    {1106, 9014,
     u"Mae'r ddogfen wedi'i hamgryptio ac nid oedd modd ei dadgryptio; cedwir ei chynnwys wedi'i "
     u"amgryptio fel y mae."},
    {1106, 9015, u"Nid yw '%s' yn ffeil reolaidd."},
    // Divehi
    {1125, 9000, u"ކުށް 4: ފައިލު ހެދޭކަށް ނެތް. %s"},
    {1125, 9004, u"އަސްލު ފައިލު ކިޔައި ތަޙުލީލުކުރަނީ..."},
    {1125, 9005, u"ރަނގަޅުކުރެވުނު ފައިލު ލިޔަނީ."},
    {1125, 9006, u"އަސްލު ފައިލު ރަނގަޅުކުރަނީ."},
    {1125, 9007, u"ކުށް 1: ރަނގަޅުކުރަންޖެހޭ ފައިލު ހުޅުވޭކަށް ނެތް. %s"},
    {1125, 9008, u"ކުށް 2: އާންމު ކުށެއް. %s"},
    {1125, 9009, u"ކުށް 3: ނޭނގޭ ކުށެއް."},
    {1125, 9013,
     u"ކުށް 5: އަސްލު ފައިލު '%s' ހުޅުވުމުގައި ޝެއާކުރުމުގެ މައްސަލައެއް ދިމާވެއްޖެ.\r\nމި ފައިލު ބޭނުންކުރާ އެހެން ހުރިހާ އެޕްލިކޭޝަނެއް ބަންދުކޮށްފައި އަލުން "
     u"މަސައްކަތްކޮށްލައްވާ.\r\nއެހެންވެސް ނުވާނަމަ، އަސްލު ފައިލުގެ ކޮޕީއެއް ހަދައި، އޭގެ ބަދަލުގައި ކޮޕީ ރަނގަޅުކޮށްލައްވާ."},
    {1125, 9014,
     u"ލިޔުން އެންކްރިޕްޓްކޮށްފައިވާތީ ޑިކްރިޕްޓް ނުކުރެވުނު؛ އެންކްރިޕްޓްކޮށްފައިވާ ތަކެތި އޮތް "
     u"ގޮތަށް ބަހައްޓައިފި."},
    {1125, 9015, u"'%s' އަކީ އާދައިގެ ފައިލެއް ނޫން."},
    // Basque
    {1069, 9000, u"4. errorea: ezin da fitxategia sortu. %s"},
    {1069, 9004, u"Jatorrizko fitxategia irakurtzen eta aztertzen..."},
    {1069, 9005, u"Konpondutako fitxategia idazten."},
    {1069, 9006, u"Jatorrizko fitxategia konpontzen."},
    {1069, 9007, u"1. errorea: ezin da ireki konpondu beharreko fitxategia. %s"},
    {1069, 9008, u"2. errorea: errore orokorra. %s"},
    {1069, 9009, u"3. errorea: errore ezezaguna."},
    {1069, 9013,
     u"5. errorea: partekatze-urraketa gertatu da «%s» jatorrizko fitxategia irekitzean.\r\nItxi fitxategia "
     u"erabiltzen ari diren beste aplikazio guztiak, eta saiatu berriro.\r\nHorrela ere ez badabil, egin "
     u"jatorrizko fitxategiaren kopia bat, eta konpondu kopia jatorrizkoaren ordez."},
    {1069, 9014,
     u"Dokumentua zifratuta dago eta ezin izan da deszifratu; zifratutako edukia dagoen bezala "
     u"gordetzen da."},
    {1069, 9015, u"«%s» ez da fitxategi arrunt bat."},
    // Persian
    {1065, 9000, u"خطای ۴: ایجاد فایل امکان‌پذیر نیست. %s"},
    {1065, 9004, u"در حال خواندن و تحلیل فایل منبع..."},
    {1065, 9005, u"در حال نوشتن فایل تعمیرشده."},
    {1065, 9006, u"در حال تعمیر فایل منبع."},
    {1065, 9007,
     u"خطای ۱: باز کردن فایلی که باید تعمیر شود امکان‌پذیر "
     u"نیست. "
     u"%s"},
    {1065, 9008, u"خطای ۲: خطای عمومی. %s"},
    {1065, 9009, u"خطای ۳: خطای ناشناخته."},
    {1065, 9013,
     u"خطای ۵: هنگام باز کردن فایل منبع «%s» نقض اشتراک‌گذاری رخ داد.\r\nلطفاً همهٔ برنامه‌های دیگری "
     u"را "
     u"که "
     u"از این فایل استفاده می‌کنند ببندید و دوباره امتحان کنید.\r\nاگر باز هم مشکل برطرف نشد، یک "
     u"نسخه "
     u"از "
     u"فایل منبع تهیه کنید و به‌جای فایل اصلی، آن نسخه را "
     u"تعمیر "
     u"کنید."},
    {1065, 9014,
     u"سند رمزگذاری شده است و رمزگشایی آن ممکن نشد؛ محتوای رمزگذاری‌شده آن همان‌طور که هست حفظ "
     u"می‌شود."},
    {1065, 9015, u"«%s» یک فایل عادی نیست."},
    // Filipino
    {1124, 9000, u"Error 4: Hindi magawa ang file. %s"},
    {1124, 9004, u"Binabasa at sinusuri ang pinagmulang file..."},
    {1124, 9005, u"Isinusulat ang naayos na file."},
    {1124, 9006, u"Inaayos ang pinagmulang file."},
    {1124, 9007, u"Error 1: Hindi mabuksan ang file na aayusin. %s"},
    {1124, 9008, u"Error 2: Pangkalahatang error. %s"},
    {1124, 9009, u"Error 3: Hindi kilalang error."},
    {1124, 9013,
     u"Error 5: Nagkaroon ng share violation habang binubuksan ang pinagmulang file na '%s'.\r\nPakisara ang "
     u"anumang ibang application na gumagamit ng file at subukang muli.\r\nKung hindi pa rin ito gumana, "
     u"gumawa ng kopya ng pinagmulang file, at ang kopya na lang ang ayusin."},
    {1124, 9014,
     u"Naka-encrypt ang dokumento at hindi ito ma-decrypt; pinananatili ang naka-encrypt na nilalaman "
     u"nito nang walang pagbabago."},
    {1124, 9015, u"Ang '%s' ay hindi karaniwang file."},
    // Frisian
    {1122, 9000, u"Flater 4: It bestân kin net oanmakke wurde. %s"},
    {1122, 9004, u"Boarnebestân wurdt lêzen en analysearre..."},
    {1122, 9005, u"Reparearre bestân wurdt skreaun."},
    {1122, 9006, u"Boarnebestân wurdt reparearre."},
    {1122, 9007, u"Flater 1: It te reparearjen bestân kin net iepene wurde. %s"},
    {1122, 9008, u"Flater 2: Algemiene flater. %s"},
    {1122, 9009, u"Flater 3: Ûnbekende flater."},
    {1122, 9013,
     u"Flater 5: Dielingsskeining by it iepenjen fan it boarnebestân '%s'.\r\nSlút alle oare programma's "
     u"dy't it bestân brûke en besykje it opnij.\r\nAs it dan noch altyd net slagget, meitsje dan in kopy "
     u"fan it boarnebestân en reparearje yn stee dêrfan de kopy."},
    {1122, 9014,
     u"It dokumint is fersifere en koe net ûntsifere wurde; de fersifere ynhâld bliuwt sa't er is."},
    {1122, 9015, u"'%s' is gjin gewoan bestân."},
    // Scottish Gaelic
    {1169, 9000, u"Mearachd 4: Cha ghabh am faidhle a chruthachadh. %s"},
    {1169, 9004, u"A' leughadh 's a' sgrùdadh an fhaidhle thùsail..."},
    {1169, 9005, u"A' sgrìobhadh an fhaidhle chàraichte."},
    {1169, 9006, u"A' càradh an fhaidhle thùsail."},
    {1169, 9007, u"Mearachd 1: Cha ghabh am faidhle a tha ri chàradh fhosgladh. %s"},
    {1169, 9008, u"Mearachd 2: Mearachd choitcheann. %s"},
    {1169, 9009, u"Mearachd 3: Mearachd neo-aithnichte."},
    {1169, 9013,
     u"Mearachd 5: Thachair briseadh co-roinnidh nuair a bhathar a' fosgladh an fhaidhle thùsail "
     u"'%s'.\r\nDùin aplacaidean sam bith eile a tha a' cleachdadh an fhaidhle agus feuch ris "
     u"a-rithist.\r\nMura obraich e fhathast, dèan lethbhreac dhen fhaidhle thùsail agus càraich an "
     u"lethbhreac na àite."},
    {1169, 9014,
     u"Tha an sgrìobhainn crioptaichte agus cha b' urrainnear a dhì-chrioptachadh; thèid an t-susbaint "
     u"chrioptaichte aice a chumail mar a tha i."},
    {1169, 9015, u"Chan e faidhle àbhaisteach a th’ ann an '%s'."},
    // Galician
    {1110, 9000, u"Erro 4: Non se pode crear o ficheiro. %s"},
    {1110, 9004, u"Lendo e analizando o ficheiro de orixe..."},
    {1110, 9005, u"Escribindo o ficheiro reparado."},
    {1110, 9006, u"Reparando o ficheiro de orixe."},
    {1110, 9007, u"Erro 1: Non se pode abrir o ficheiro que se vai reparar. %s"},
    {1110, 9008, u"Erro 2: Erro xeral. %s"},
    {1110, 9009, u"Erro 3: Erro descoñecido."},
    {1110, 9013,
     u"Erro 5: Infracción de uso compartido ao abrir o ficheiro de orixe '%s'.\r\nPeche as demais "
     u"aplicacións que estean a acceder ao ficheiro e ténteo de novo.\r\nSe aínda así non funciona, faga "
     u"unha copia do ficheiro de orixe e repare a copia no seu lugar."},
    {1110, 9014,
     u"O documento está cifrado e non se puido descifrar; o seu contido cifrado consérvase tal como "
     u"está."},
    {1110, 9015, u"'%s' non é un ficheiro normal."},
    // Gujarati
    {1095, 9000, u"ભૂલ 4: ફાઇલ બનાવી શકાતી નથી. %s"},
    {1095, 9004, u"સ્રોત ફાઇલ વાંચી રહ્યાં છીએ અને તેનું વિશ્લેષણ કરી રહ્યાં છીએ..."},
    {1095, 9005, u"સુધારેલી ફાઇલ લખી રહ્યાં છીએ."},
    {1095, 9006, u"સ્રોત ફાઇલ સુધારી રહ્યાં છીએ."},
    {1095, 9007, u"ભૂલ 1: સુધારવાની ફાઇલ ખોલી શકાતી નથી. %s"},
    {1095, 9008, u"ભૂલ 2: સામાન્ય ભૂલ. %s"},
    {1095, 9009, u"ભૂલ 3: અજ્ઞાત ભૂલ."},
    {1095, 9013,
     u"ભૂલ 5: સ્રોત ફાઇલ '%s' ખોલતી વખતે શેરિંગ ઉલ્લંઘન થયું.\r\nકૃપા કરીને આ ફાઇલનો ઉપયોગ કરી રહેલી અન્ય બધી એપ્લિકેશનો બંધ "
     u"કરો અને ફરી પ્રયાસ કરો.\r\nજો તેમ છતાં કામ ન થાય, તો કૃપા કરીને સ્રોત ફાઇલની નકલ બનાવો અને તેના બદલે તે નકલને "
     u"સુધારો."},
    {1095, 9014,
     u"દસ્તાવેજ એન્ક્રિપ્ટ કરેલો છે અને તેને ડિક્રિપ્ટ કરી શકાયો નથી; તેની એન્ક્રિપ્ટ કરેલી સામગ્રી "
     u"જેમ છે તેમ રાખવામાં આવી છે."},
    {1095, 9015, u"'%s' સામાન્ય ફાઇલ નથી."},
    // Hausa
    {1128, 9000, u"Kuskure 4: Ba za a iya ƙirƙirar fayil ba. %s"},
    {1128, 9004, u"Ana karantawa da nazarin fayil na asali..."},
    {1128, 9005, u"Ana rubuta fayil ɗin da aka gyara."},
    {1128, 9006, u"Ana gyara fayil na asali."},
    {1128, 9007, u"Kuskure 1: Ba za a iya buɗe fayil ɗin da za a gyara ba. %s"},
    {1128, 9008, u"Kuskure 2: Kuskure na gaba ɗaya. %s"},
    {1128, 9009, u"Kuskure 3: Kuskuren da ba a sani ba."},
    {1128, 9013,
     u"Kuskure 5: Keta ƙa'idar rabawa yayin buɗe fayil na asali '%s'.\r\nDon Allah a rufe duk wasu manhajoji "
     u"da ke amfani da fayil ɗin, sannan a sake gwadawa.\r\nIdan har yanzu bai yi aiki ba, don Allah a yi "
     u"kwafin fayil na asali, sannan a gyara kwafin a maimakonsa."},
    {1128, 9014,
     u"An ɓoye takardar kuma ba a iya buɗe ɓoyayyenta ba; an bar abubuwan da aka ɓoye yadda suke."},
    {1128, 9015, u"'%s' ba fayil na yau da kullum ba ne."},
    // Hebrew
    {1037, 9000, u"שגיאה 4: לא ניתן ליצור את הקובץ. %s"},
    {1037, 9004, u"קורא ומנתח את קובץ המקור..."},
    {1037, 9005, u"כותב את הקובץ המתוקן."},
    {1037, 9006, u"מתקן את קובץ המקור."},
    {1037, 9007, u"שגיאה 1: לא ניתן לפתוח את הקובץ המיועד לתיקון. %s"},
    {1037, 9008, u"שגיאה 2: שגיאה כללית. %s"},
    {1037, 9009, u"שגיאה 3: שגיאה לא ידועה."},
    {1037, 9013,
     u"שגיאה 5: הפרת שיתוף בעת פתיחת קובץ המקור '%s'.\r\nסגור את כל היישומים האחרים שמשתמשים בקובץ ונסה "
     u"שוב.\r\nאם הבעיה נמשכת, צור עותק של קובץ המקור ותקן את העותק במקומו."},
    {1037, 9014, u"המסמך מוצפן ולא ניתן היה לפענח אותו; התוכן המוצפן שלו נשמר כפי שהוא."},
    {1037, 9015, u"'%s' אינו קובץ רגיל."},
    // Hindi
    {1081, 9000, u"त्रुटि 4: फ़ाइल नहीं बनाई जा सकती। %s"},
    {1081, 9004, u"स्रोत फ़ाइल पढ़ी जा रही है और उसका विश्लेषण किया जा रहा है..."},
    {1081, 9005, u"मरम्मत की गई फ़ाइल लिखी जा रही है।"},
    {1081, 9006, u"स्रोत फ़ाइल की मरम्मत की जा रही है।"},
    {1081, 9007, u"त्रुटि 1: मरम्मत की जाने वाली फ़ाइल नहीं खोली जा सकती। %s"},
    {1081, 9008, u"त्रुटि 2: सामान्य त्रुटि। %s"},
    {1081, 9009, u"त्रुटि 3: अज्ञात त्रुटि।"},
    {1081, 9013,
     u"त्रुटि 5: स्रोत फ़ाइल '%s' खोलते समय साझाकरण उल्लंघन हुआ।\r\nकृपया इस फ़ाइल का उपयोग कर रहे अन्य सभी ऐप्लिकेशन बंद "
     u"करें और फिर से प्रयास करें।\r\nयदि फिर भी काम न बने, तो कृपया स्रोत फ़ाइल की एक प्रतिलिपि बनाएँ और उसके बजाय उस "
     u"प्रतिलिपि की मरम्मत करें।"},
    {1081, 9014,
     u"दस्तावेज़ एन्क्रिप्ट किया गया है और उसे डिक्रिप्ट नहीं किया जा सका; उसकी एन्क्रिप्ट की गई "
     u"सामग्री जैसी है वैसी ही रखी गई है।"},
    {1081, 9015, u"'%s' एक सामान्य फ़ाइल नहीं है।"},
    // Croatian
    {1050, 9000, u"Pogreška 4: Nije moguće stvoriti datoteku. %s"},
    {1050, 9004, u"Čitanje i analiza izvorne datoteke..."},
    {1050, 9005, u"Zapisivanje popravljene datoteke."},
    {1050, 9006, u"Popravljanje izvorne datoteke."},
    {1050, 9007, u"Pogreška 1: Nije moguće otvoriti datoteku za popravak. %s"},
    {1050, 9008, u"Pogreška 2: Opća pogreška. %s"},
    {1050, 9009, u"Pogreška 3: Nepoznata pogreška."},
    {1050, 9013,
     u"Pogreška 5: Povreda dijeljenja pri otvaranju izvorne datoteke „%s”.\r\nZatvorite sve druge aplikacije "
     u"koje pristupaju datoteci i pokušajte ponovno.\r\nAko ni tada ne uspije, napravite kopiju izvorne "
     u"datoteke i umjesto nje popravite kopiju."},
    {1050, 9014,
     u"Dokument je šifriran i nije ga bilo moguće dešifrirati; njegov šifrirani sadržaj ostaje "
     u"nepromijenjen."},
    {1050, 9015, u"„%s” nije obična datoteka."},
    // Armenian
    {1067, 9000, u"Սխալ 4. Չհաջողվեց ստեղծել ֆայլը։ %s"},
    {1067, 9004, u"Սկզբնական ֆայլի ընթերցում և վերլուծություն..."},
    {1067, 9005, u"Վերականգնված ֆայլի գրառում։"},
    {1067, 9006, u"Սկզբնական ֆայլի վերականգնում։"},
    {1067, 9007, u"Սխալ 1. Չհաջողվեց բացել վերականգնվող ֆայլը։ %s"},
    {1067, 9008, u"Սխալ 2. Ընդհանուր սխալ։ %s"},
    {1067, 9009, u"Սխալ 3. Անհայտ սխալ։"},
    {1067, 9013,
     u"Սխալ 5. Համատեղ օգտագործման խախտում «%s» սկզբնական ֆայլը բացելիս։\r\nՓակեք այս ֆայլն օգտագործող մյուս "
     u"բոլոր ծրագրերը և նորից փորձեք։\r\nԵթե դա էլ չօգնի, ստեղծեք սկզբնական ֆայլի պատճենը և դրա փոխարեն "
     u"վերականգնեք պատճենը։"},
    {1067, 9014,
     u"Փաստաթուղթը գաղտնագրված է, և այն հնարավոր չեղավ վերծանել. դրա գաղտնագրված բովանդակությունը "
     u"պահպանվում է անփոփոխ։"},
    {1067, 9015, u"«%s»-ը սովորական ֆայլ չէ։"},
    // Igbo
    {1136, 9000, u"Njehie 4: Enweghị ike ịmepụta faịlụ ahụ. %s"},
    {1136, 9004, u"Na-agụ ma na-enyocha faịlụ mbụ..."},
    {1136, 9005, u"Na-ede faịlụ e doziri."},
    {1136, 9006, u"Na-edozi faịlụ mbụ."},
    {1136, 9007, u"Njehie 1: Enweghị ike imepe faịlụ a ga-edozi. %s"},
    {1136, 9008, u"Njehie 2: Njehie izugbe. %s"},
    {1136, 9009, u"Njehie 3: Njehie a na-amaghị."},
    {1136, 9013,
     u"Njehie 5: Mmebi iwu ịkekọrịta mgbe a na-emepe faịlụ mbụ '%s'.\r\nBiko mechie ngwa ọ bụla ọzọ na-eji "
     u"faịlụ ahụ, wee nwaa ọzọ.\r\nỌ bụrụ na ọ ka adịghị arụ ọrụ, biko mee mbipụta nke faịlụ mbụ ahụ, wee "
     u"dozie mbipụta ahụ n'ọnọdụ ya."},
    {1136, 9014, u"Ezoro akwụkwọ a n'ezoro ma enweghị ike imeghe ya; a na-ahapụ ihe ndị ezoro ezo ka ha dị."},
    {1136, 9015, u"'%s' abụghị faịlụ nkịtị."},
    // Irish
    {60, 9000, u"Earráid 4: Ní féidir an comhad a chruthú. %s"},
    {60, 9004, u"An comhad foinseach á léamh agus á anailísiú..."},
    {60, 9005, u"An comhad deisithe á scríobh."},
    {60, 9006, u"An comhad foinseach á dheisiú."},
    {60, 9007, u"Earráid 1: Ní féidir an comhad atá le deisiú a oscailt. %s"},
    {60, 9008, u"Earráid 2: Earráid ghinearálta. %s"},
    {60, 9009, u"Earráid 3: Earráid anaithnid."},
    {60, 9013,
     u"Earráid 5: Sárú comhroinnte agus an comhad foinseach '%s' á oscailt.\r\nDún gach feidhmchlár eile atá "
     u"ag úsáid an chomhaid, agus bain triail eile as.\r\nMura n-oibríonn sé fós, déan cóip den chomhad "
     u"foinseach, agus deisigh an chóip ina ionad sin."},
    {60, 9014,
     u"Tá an doiciméad criptithe agus níorbh fhéidir é a dhíchriptiú; coinnítear a ábhar criptithe mar "
     u"atá."},
    {60, 9015, u"Ní gnáthchomhad é '%s'."},
    // Icelandic
    {1039, 9000, u"Villa 4: Ekki er hægt að búa til skrána. %s"},
    {1039, 9004, u"Les og greini upprunaskrána..."},
    {1039, 9005, u"Skrifa lagfærðu skrána."},
    {1039, 9006, u"Lagfæri upprunaskrána."},
    {1039, 9007, u"Villa 1: Ekki er hægt að opna skrána sem á að lagfæra. %s"},
    {1039, 9008, u"Villa 2: Almenn villa. %s"},
    {1039, 9009, u"Villa 3: Óþekkt villa."},
    {1039, 9013,
     u"Villa 5: Samnýtingarbrot við að opna upprunaskrána „%s“.\r\nLokaðu öllum öðrum forritum sem nota "
     u"skrána og reyndu aftur.\r\nEf það virkar samt ekki skaltu búa til afrit af upprunaskránni og lagfæra "
     u"afritið í staðinn."},
    {1039, 9014, u"Skjalið er dulkóðað og ekki tókst að afkóða það; dulkóðuðu efni þess er haldið óbreyttu."},
    {1039, 9015, u"„%s“ er ekki venjuleg skrá."},
    // Georgian
    {1079, 9000, u"შეცდომა 4: ფაილის შექმნა ვერ ხერხდება. %s"},
    {1079, 9004, u"საწყისი ფაილის წაკითხვა და ანალიზი..."},
    {1079, 9005, u"აღდგენილი ფაილის ჩაწერა."},
    {1079, 9006, u"საწყისი ფაილის აღდგენა."},
    {1079, 9007, u"შეცდომა 1: აღსადგენი ფაილის გახსნა ვერ ხერხდება. %s"},
    {1079, 9008, u"შეცდომა 2: ზოგადი შეცდომა. %s"},
    {1079, 9009, u"შეცდომა 3: უცნობი შეცდომა."},
    {1079, 9013,
     u"შეცდომა 5: გაზიარების დარღვევა საწყისი ფაილის „%s“ გახსნისას.\r\nდახურეთ ყველა სხვა პროგრამა, რომელიც "
     u"ამ ფაილს იყენებს, და სცადეთ ხელახლა.\r\nთუ ეს არ გამოვიდა, შექმენით საწყისი ფაილის ასლი და მის "
     u"ნაცვლად აღადგინეთ ასლი."},
    {1079, 9014,
     u"დოკუმენტი დაშიფრულია და მისი გაშიფვრა ვერ მოხერხდა; მისი დაშიფრული შიგთავსი უცვლელად ინახება."},
    {1079, 9015, u"„%s“ არ არის ჩვეულებრივი ფაილი."},
    // Kannada
    {1099, 9000, u"ದೋಷ 4: ಫೈಲ್ ರಚಿಸಲು ಸಾಧ್ಯವಿಲ್ಲ. %s"},
    {1099, 9004, u"ಮೂಲ ಫೈಲ್ ಅನ್ನು ಓದಲಾಗುತ್ತಿದೆ ಮತ್ತು ವಿಶ್ಲೇಷಿಸಲಾಗುತ್ತಿದೆ..."},
    {1099, 9005, u"ದುರಸ್ತಿ ಮಾಡಿದ ಫೈಲ್ ಅನ್ನು ಬರೆಯಲಾಗುತ್ತಿದೆ."},
    {1099, 9006, u"ಮೂಲ ಫೈಲ್ ಅನ್ನು ದುರಸ್ತಿ ಮಾಡಲಾಗುತ್ತಿದೆ."},
    {1099, 9007, u"ದೋಷ 1: ದುರಸ್ತಿ ಮಾಡಬೇಕಾದ ಫೈಲ್ ಅನ್ನು ತೆರೆಯಲು ಸಾಧ್ಯವಿಲ್ಲ. %s"},
    {1099, 9008, u"ದೋಷ 2: ಸಾಮಾನ್ಯ ದೋಷ. %s"},
    {1099, 9009, u"ದೋಷ 3: ಅಜ್ಞಾತ ದೋಷ."},
    {1099, 9013,
     u"ದೋಷ 5: ಮೂಲ ಫೈಲ್ '%s' ಅನ್ನು ತೆರೆಯುವಾಗ ಹಂಚಿಕೆ ಉಲ್ಲಂಘನೆ ಸಂಭವಿಸಿದೆ.\r\nದಯವಿಟ್ಟು ಈ ಫೈಲ್ ಅನ್ನು ಬಳಸುತ್ತಿರುವ ಇತರ ಎಲ್ಲ "
     u"ಅಪ್ಲಿಕೇಶನ್‌ಗಳನ್ನು ಮುಚ್ಚಿ ಮತ್ತು ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.\r\nಆದರೂ ಕೆಲಸ ಮಾಡದಿದ್ದರೆ, ದಯವಿಟ್ಟು ಮೂಲ ಫೈಲ್‌ನ ಪ್ರತಿಯನ್ನು ಮಾಡಿ "
     u"ಮತ್ತು "
     u"ಅದರ "
     u"ಬದಲಿಗೆ ಆ ಪ್ರತಿಯನ್ನು ದುರಸ್ತಿ ಮಾಡಿ."},
    {1099, 9014,
     u"ಡಾಕ್ಯುಮೆಂಟ್ ಎನ್‌ಕ್ರಿಪ್ಟ್ ಆಗಿದೆ ಮತ್ತು ಅದನ್ನು ಡೀಕ್ರಿಪ್ಟ್ ಮಾಡಲಾಗಲಿಲ್ಲ; ಅದರ ಎನ್‌ಕ್ರಿಪ್ಟ್ "
     u"ಮಾಡಿದ "
     u"ವಿಷಯವನ್ನು ಇದ್ದಂತೆಯೇ ಇರಿಸಲಾಗಿದೆ."},
    {1099, 9015, u"'%s' ಸಾಮಾನ್ಯ ಫೈಲ್ ಅಲ್ಲ."},
    // Khmer
    {1107, 9000, u"កំហុស ៤៖ មិនអាចបង្កើតឯកសារបានទេ។ %s"},
    {1107, 9004, u"កំពុងអាន និងវិភាគឯកសារប្រភព..."},
    {1107, 9005, u"កំពុងសរសេរឯកសារដែលបានជួសជុល។"},
    {1107, 9006, u"កំពុងជួសជុលឯកសារប្រភព។"},
    {1107, 9007, u"កំហុស ១៖ មិនអាចបើកឯកសារដែលត្រូវជួសជុលបានទេ។ %s"},
    {1107, 9008, u"កំហុស ២៖ កំហុសទូទៅ។ %s"},
    {1107, 9009, u"កំហុស ៣៖ កំហុសមិនស្គាល់។"},
    {1107, 9013,
     u"កំហុស ៥៖ មានការបំពានលើការចែករំលែក នៅពេលបើកឯកសារប្រភព '%s'។\r\nសូមបិទកម្មវិធីផ្សេងទៀតទាំងអស់ដែលកំពុងប្រើឯកសារនេះ "
     u"រួចព្យាយាមម្ដងទៀត។\r\nប្រសិនបើនៅតែមិនដំណើរការ សូមចម្លងឯកសារប្រភពមួយច្បាប់ រួចជួសជុលច្បាប់ចម្លងនោះជំនួសវិញ។"},
    {1107, 9014,
     u"ឯកសារត្រូវបានអ៊ិនគ្រីប ហើយមិនអាចឌិគ្រីបបានទេ; "
     u"ខ្លឹមសារដែលបានអ៊ិនគ្រីបរបស់វាត្រូវបានរក្សាទុកដដែល។"},
    {1107, 9015, u"'%s' មិនមែនជាឯកសារធម្មតាទេ។"},
    // Kinyarwanda
    {1159, 9000, u"Ikosa 4: Ntibishoboka kurema dosiye. %s"},
    {1159, 9004, u"Gusoma no gusesengura dosiye y'umwimerere..."},
    {1159, 9005, u"Kwandika dosiye yasanwe."},
    {1159, 9006, u"Gusana dosiye y'umwimerere."},
    {1159, 9007, u"Ikosa 1: Ntibishoboka gufungura dosiye igomba gusanwa. %s"},
    {1159, 9008, u"Ikosa 2: Ikosa rusange. %s"},
    {1159, 9009, u"Ikosa 3: Ikosa ritazwi."},
    {1159, 9013,
     u"Ikosa 5: Habaye ikibazo cyo gusangira dosiye mu gufungura dosiye y'umwimerere '%s'.\r\nFunga izindi "
     u"porogaramu zose zikoresha iyo dosiye, hanyuma wongere ugerageze.\r\nNiba bikomeje kwanga, kora kopi "
     u"ya dosiye y'umwimerere, hanyuma usane iyo kopi aho gusana dosiye y'umwimerere."},
    {1159, 9014,
     u"Inyandiko irahishwe kandi ntiyashoboye guhishurwa; ibiyirimo bihishe bigumishwa uko biri."},
    {1159, 9015, u"'%s' si dosiye isanzwe."},
    // Kazakh
    {1087, 9000, u"Қате 4: Файлды жасау мүмкін емес. %s"},
    {1087, 9004, u"Бастапқы файлды оқу және талдау..."},
    {1087, 9005, u"Жөнделген файлды жазу."},
    {1087, 9006, u"Бастапқы файлды жөндеу."},
    {1087, 9007, u"Қате 1: Жөнделетін файлды ашу мүмкін емес. %s"},
    {1087, 9008, u"Қате 2: Жалпы қате. %s"},
    {1087, 9009, u"Қате 3: Белгісіз қате."},
    {1087, 9013,
     u"Қате 5: «%s» бастапқы файлын ашу кезінде ортақ пайдалану ережесі бұзылды.\r\nОсы файлды пайдаланып "
     u"отырған басқа қолданбалардың барлығын жауып, қайталап көріңіз.\r\nЕгер бұл да көмектеспесе, бастапқы "
     u"файлдың көшірмесін жасап, оның орнына көшірмені жөндеңіз."},
    {1087, 9014,
     u"Құжат шифрланған және оны шифрсыздандыру мүмкін болмады; оның шифрланған мазмұны өзгеріссіз "
     u"сақталады."},
    {1087, 9015, u"«%s» қалыпты файл емес."},
    // Kyrgyz
    {1088, 9000, u"Ката 4: Файлды түзүү мүмкүн эмес. %s"},
    {1088, 9004, u"Баштапкы файлды окуу жана талдоо..."},
    {1088, 9005, u"Оңдолгон файлды жазуу."},
    {1088, 9006, u"Баштапкы файлды оңдоо."},
    {1088, 9007, u"Ката 1: Оңдоло турган файлды ачуу мүмкүн эмес. %s"},
    {1088, 9008, u"Ката 2: Жалпы ката. %s"},
    {1088, 9009, u"Ката 3: Белгисиз ката."},
    {1088, 9013,
     u"Ката 5: «%s» баштапкы файлын ачууда жалпы пайдалануу эрежеси бузулду.\r\nБул файлды колдонуп жаткан "
     u"башка бардык программаларды жаап, кайра аракет кылыңыз.\r\nЭгер бул да жардам бербесе, баштапкы "
     u"файлдын көчүрмөсүн жасап, анын ордуна көчүрмөнү оңдоңуз."},
    {1088, 9014,
     u"Документ шифрленген жана аны чечмелөө мүмкүн болгон жок; анын шифрленген мазмуну өзгөрүүсүз "
     u"сакталат."},
    {1088, 9015, u"«%s» кадимки файл эмес."},
    // Lao
    {1108, 9000, u"ຂໍ້ຜິດພາດ 4: ບໍ່ສາມາດສ້າງໄຟລ໌ໄດ້. %s"},
    {1108, 9004, u"ກຳລັງອ່ານ ແລະ ວິເຄາະໄຟລ໌ຕົ້ນສະບັບ..."},
    {1108, 9005, u"ກຳລັງຂຽນໄຟລ໌ທີ່ສ້ອມແປງແລ້ວ."},
    {1108, 9006, u"ກຳລັງສ້ອມແປງໄຟລ໌ຕົ້ນສະບັບ."},
    {1108, 9007, u"ຂໍ້ຜິດພາດ 1: ບໍ່ສາມາດເປີດໄຟລ໌ທີ່ຈະສ້ອມແປງໄດ້. %s"},
    {1108, 9008, u"ຂໍ້ຜິດພາດ 2: ຂໍ້ຜິດພາດທົ່ວໄປ. %s"},
    {1108, 9009, u"ຂໍ້ຜິດພາດ 3: ຂໍ້ຜິດພາດທີ່ບໍ່ຮູ້ຈັກ."},
    {1108, 9013,
     u"ຂໍ້ຜິດພາດ 5: ເກີດການລະເມີດການແບ່ງປັນ ເມື່ອເປີດໄຟລ໌ຕົ້ນສະບັບ '%s'.\r\nກະລຸນາປິດໂປຣແກຣມອື່ນທັງໝົດທີ່ກຳລັງໃຊ້ໄຟລ໌ນີ້ "
     u"ແລ້ວລອງໃໝ່ອີກຄັ້ງ.\r\nຖ້າຍັງໃຊ້ບໍ່ໄດ້ ກະລຸນາສຳເນົາໄຟລ໌ຕົ້ນສະບັບ ແລ້ວສ້ອມແປງສຳເນົານັ້ນແທນ."},
    {1108, 9014, u"ເອກະສານຖືກເຂົ້າລະຫັດ ແລະ ບໍ່ສາມາດຖອດລະຫັດໄດ້; ເນື້ອຫາທີ່ເຂົ້າລະຫັດໄວ້ຖືກເກັບໄວ້ຄືເດີມ."},
    {1108, 9015, u"'%s' ບໍ່ແມ່ນໄຟລ໌ທຳມະດາ."},
    // Luxembourgish
    {1134, 9000, u"Feeler 4: De Fichier kann net erstallt ginn. %s"},
    {1134, 9004, u"De Quellfichier gëtt gelies an analyséiert..."},
    {1134, 9005, u"De reparéierte Fichier gëtt geschriwwen."},
    {1134, 9006, u"De Quellfichier gëtt reparéiert."},
    {1134, 9007, u"Feeler 1: De Fichier, dee reparéiert soll ginn, kann net opgemaach ginn. %s"},
    {1134, 9008, u"Feeler 2: Allgemenge Feeler. %s"},
    {1134, 9009, u"Feeler 3: Onbekannte Feeler."},
    {1134, 9013,
     u"Feeler 5: Fräigabverletzung beim Opmaache vum Quellfichier „%s“.\r\nMaacht w.e.g. all aner "
     u"Applikatiounen zou, déi op de Fichier zougräifen, a probéiert nach eng Kéier.\r\nWann et dann ëmmer "
     u"nach net geet, maacht w.e.g. eng Kopie vum Quellfichier a reparéiert amplaz d'Kopie."},
    {1134, 9014,
     u"D'Dokument ass verschlësselt a konnt net entschlësselt ginn; säin verschlësselten Inhalt bleift "
     u"onverännert."},
    {1134, 9015, u"„%s“ ass keen normale Fichier."},
    // Marathi
    {1102, 9000, u"त्रुटी 4: फाइल तयार करता येत नाही. %s"},
    {1102, 9004, u"स्रोत फाइल वाचली जात आहे आणि तिचे विश्लेषण केले जात आहे..."},
    {1102, 9005, u"दुरुस्त केलेली फाइल लिहिली जात आहे."},
    {1102, 9006, u"स्रोत फाइल दुरुस्त केली जात आहे."},
    {1102, 9007, u"त्रुटी 1: दुरुस्त करायची फाइल उघडता येत नाही. %s"},
    {1102, 9008, u"त्रुटी 2: सामान्य त्रुटी. %s"},
    {1102, 9009, u"त्रुटी 3: अज्ञात त्रुटी."},
    {1102, 9013,
     u"त्रुटी 5: स्रोत फाइल '%s' उघडताना सामायिकरण उल्लंघन झाले.\r\nकृपया ही फाइल वापरत असलेले इतर सर्व अनुप्रयोग बंद करा "
     u"आणि पुन्हा प्रयत्न करा.\r\nतरीही काम होत नसल्यास, कृपया स्रोत फाइलची प्रत तयार करा आणि त्याऐवजी ती प्रत दुरुस्त "
     u"करा."},
    {1102, 9014,
     u"दस्तऐवज कूटबद्ध आहे आणि तो विकूटबद्ध करता आला नाही; त्याचा कूटबद्ध मजकूर जसा आहे तसाच ठेवला "
     u"आहे."},
    {1102, 9015, u"'%s' ही सामान्य फाइल नाही."},
    // Macedonian
    {1071, 9000, u"Грешка 4: Не може да се создаде датотеката. %s"},
    {1071, 9004, u"Читање и анализа на изворната датотека..."},
    {1071, 9005, u"Запишување на поправената датотека."},
    {1071, 9006, u"Поправање на изворната датотека."},
    {1071, 9007, u"Грешка 1: Не може да се отвори датотеката што треба да се поправи. %s"},
    {1071, 9008, u"Грешка 2: Општа грешка. %s"},
    {1071, 9009, u"Грешка 3: Непозната грешка."},
    {1071, 9013,
     u"Грешка 5: Повреда на споделувањето при отворање на изворната датотека „%s“.\r\nЗатворете ги сите "
     u"други апликации што ја користат датотеката и обидете се повторно.\r\nАко и тогаш не успее, направете "
     u"копија од изворната датотека и наместо неа поправете ја копијата."},
    {1071, 9014,
     u"Документот е шифриран и не можеше да се дешифрира; неговата шифрирана содржина се задржува "
     u"непроменета."},
    {1071, 9015, u"„%s“ не е обична датотека."},
    // Maltese
    {1082, 9000, u"Żball 4: Il-fajl ma jistax jinħoloq. %s"},
    {1082, 9004, u"Qed jinqara u jiġi analizzat il-fajl tas-sors..."},
    {1082, 9005, u"Qed jinkiteb il-fajl imsewwi."},
    {1082, 9006, u"Qed jissewwa l-fajl tas-sors."},
    {1082, 9007, u"Żball 1: Il-fajl li għandu jissewwa ma jistax jinfetaħ. %s"},
    {1082, 9008, u"Żball 2: Żball ġenerali. %s"},
    {1082, 9009, u"Żball 3: Żball mhux magħruf."},
    {1082, 9013,
     u"Żball 5: Ksur tal-qsim waqt il-ftuħ tal-fajl tas-sors '%s'.\r\nJekk jogħġbok agħlaq kull "
     u"applikazzjoni oħra li qed tuża l-fajl u erġa' pprova.\r\nJekk xorta ma jaħdimx, jekk jogħġbok agħmel "
     u"kopja tal-fajl tas-sors u minflok sewwi l-kopja."},
    {1082, 9014,
     u"Id-dokument huwa kriptat u ma setax jiġi dekriptat; il-kontenut kriptat tiegħu jinżamm kif "
     u"inhu."},
    {1082, 9015, u"'%s' mhuwiex fajl regolari."},
    // Mongolian (Cyrillic)
    {1104, 9000, u"Алдаа 4: Файл үүсгэх боломжгүй. %s"},
    {1104, 9004, u"Эх файлыг уншиж, шинжилж байна..."},
    {1104, 9005, u"Засварласан файлыг бичиж байна."},
    {1104, 9006, u"Эх файлыг засварлаж байна."},
    {1104, 9007, u"Алдаа 1: Засварлах файлыг нээх боломжгүй. %s"},
    {1104, 9008, u"Алдаа 2: Ерөнхий алдаа. %s"},
    {1104, 9009, u"Алдаа 3: Үл мэдэгдэх алдаа."},
    {1104, 9013,
     u"Алдаа 5: «%s» эх файлыг нээх үед хуваалцах зөрчил гарлаа.\r\nЭнэ файлыг ашиглаж буй бусад бүх "
     u"программыг хаагаад дахин оролдоно уу.\r\nХэрэв үүнээс хойш ч ажиллахгүй бол эх файлын хуулбарыг хийж, "
     u"оронд нь хуулбарыг засварлана уу."},
    {1104, 9014,
     u"Баримт шифрлэгдсэн бөгөөд тайлах боломжгүй байлаа; шифрлэгдсэн агуулгыг нь байгаагаар нь "
     u"хадгална."},
    {1104, 9015, u"«%s» энгийн файл биш байна."},
    // Maori
    {1153, 9000, u"Hapa 4: Kāore e taea te waihanga i te kōnae. %s"},
    {1153, 9004, u"E pānui ana, e tātari ana i te kōnae taketake..."},
    {1153, 9005, u"E tuhi ana i te kōnae kua whakatikaina."},
    {1153, 9006, u"E whakatika ana i te kōnae taketake."},
    {1153, 9007, u"Hapa 1: Kāore e taea te huaki i te kōnae hei whakatika. %s"},
    {1153, 9008, u"Hapa 2: Hapa whānui. %s"},
    {1153, 9009, u"Hapa 3: Hapa kāore i mōhiotia."},
    {1153, 9013,
     u"Hapa 5: He takahanga tiritahi i te huakitanga o te kōnae taketake '%s'.\r\nTēnā, katia ngā taupānga "
     u"kē atu e whakamahi ana i te kōnae, ka ngana anō.\r\nKi te kore tonu e taea, tēnā, hangaia he tārua o "
     u"te kōnae taketake, ā, whakatikaina te tārua hei utu."},
    {1153, 9014,
     u"Kua whakamunatia te tuhinga, ā, kāore i taea te wetemuna; ka waiho tōna ihirangi whakamuna kia "
     u"pērā tonu."},
    {1153, 9015, u"Ehara a '%s' i te kōnae noa."},
    // Malay
    {1086, 9000, u"Ralat 4: Tidak dapat mencipta fail. %s"},
    {1086, 9004, u"Membaca dan menganalisis fail sumber..."},
    {1086, 9005, u"Menulis fail yang telah dibaiki."},
    {1086, 9006, u"Membaiki fail sumber."},
    {1086, 9007, u"Ralat 1: Tidak dapat membuka fail yang hendak dibaiki. %s"},
    {1086, 9008, u"Ralat 2: Ralat umum. %s"},
    {1086, 9009, u"Ralat 3: Ralat tidak diketahui."},
    {1086, 9013,
     u"Ralat 5: Pelanggaran perkongsian semasa membuka fail sumber '%s'.\r\nSila tutup aplikasi lain yang "
     u"sedang mengakses fail ini dan cuba lagi.\r\nJika masih tidak berjaya, sila buat salinan fail sumber, "
     u"kemudian baiki salinan itu sebagai gantinya."},
    {1086, 9014,
     u"Dokumen ini disulitkan dan tidak dapat dinyahsulit; kandungannya yang disulitkan dikekalkan "
     u"seperti sedia ada."},
    {1086, 9015, u"'%s' bukan fail biasa."},
    // Malayalam
    {1100, 9000, u"പിശക് 4: ഫയൽ സൃഷ്ടിക്കാൻ കഴിയുന്നില്ല. %s"},
    {1100, 9004, u"ഉറവിട ഫയൽ വായിക്കുകയും വിശകലനം ചെയ്യുകയും ചെയ്യുന്നു..."},
    {1100, 9005, u"നന്നാക്കിയ ഫയൽ എഴുതുന്നു."},
    {1100, 9006, u"ഉറവിട ഫയൽ നന്നാക്കുന്നു."},
    {1100, 9007, u"പിശക് 1: നന്നാക്കേണ്ട ഫയൽ തുറക്കാൻ കഴിയുന്നില്ല. %s"},
    {1100, 9008, u"പിശക് 2: പൊതുവായ പിശക്. %s"},
    {1100, 9009, u"പിശക് 3: അജ്ഞാതമായ പിശക്."},
    {1100, 9013,
     u"പിശക് 5: ഉറവിട ഫയൽ '%s' തുറക്കുമ്പോൾ പങ്കിടൽ ലംഘനം സംഭവിച്ചു.\r\nഈ ഫയൽ ഉപയോഗിക്കുന്ന മറ്റെല്ലാ ആപ്ലിക്കേഷനുകളും അടച്ച "
     u"ശേഷം വീണ്ടും ശ്രമിക്കുക.\r\nഎന്നിട്ടും പ്രവർത്തിക്കുന്നില്ലെങ്കിൽ, ഉറവിട ഫയലിന്റെ ഒരു പകർപ്പ് ഉണ്ടാക്കി, പകരം ആ പകർപ്പ് "
     u"നന്നാക്കുക."},
    {1100, 9014,
     u"പ്രമാണം എൻക്രിപ്റ്റ് ചെയ്തതാണ്, അത് ഡീക്രിപ്റ്റ് ചെയ്യാൻ കഴിഞ്ഞില്ല; അതിന്റെ എൻക്രിപ്റ്റ് ചെയ്ത "
     u"ഉള്ളടക്കം അതേപടി നിലനിർത്തുന്നു."},
    {1100, 9015, u"'%s' ഒരു സാധാരണ ഫയൽ അല്ല."},
    // Nepali
    {1121, 9000, u"त्रुटि 4: फाइल सिर्जना गर्न सकिएन। %s"},
    {1121, 9004, u"स्रोत फाइल पढ्दै र विश्लेषण गर्दै..."},
    {1121, 9005, u"मर्मत गरिएको फाइल लेख्दै।"},
    {1121, 9006, u"स्रोत फाइल मर्मत गर्दै।"},
    {1121, 9007, u"त्रुटि 1: मर्मत गर्नुपर्ने फाइल खोल्न सकिएन। %s"},
    {1121, 9008, u"त्रुटि 2: सामान्य त्रुटि। %s"},
    {1121, 9009, u"त्रुटि 3: अज्ञात त्रुटि।"},
    {1121, 9013,
     u"त्रुटि 5: स्रोत फाइल '%s' खोल्दा साझेदारी उल्लङ्घन भयो।\r\nकृपया यो फाइल प्रयोग गरिरहेका अन्य सबै अनुप्रयोगहरू बन्द "
     u"गर्नुहोस् र फेरि प्रयास गर्नुहोस्।\r\nयसले पनि काम नगरेमा, कृपया स्रोत फाइलको प्रतिलिपि बनाउनुहोस् र सट्टामा त्यो "
     u"प्रतिलिपि मर्मत गर्नुहोस्।"},
    {1121, 9014,
     u"कागजात इन्क्रिप्ट गरिएको छ र यसलाई डिक्रिप्ट गर्न सकिएन; यसको इन्क्रिप्ट गरिएको सामग्री जस्ताको "
     u"तस्तै राखिएको छ।"},
    {1121, 9015, u"'%s' सामान्य फाइल होइन।"},
    // Sesotho sa Leboa
    {1132, 9000, u"Phošo 4: Ga go kgonege go hlama faele. %s"},
    {1132, 9004, u"Go bala le go sekaseka faele ya mothopo..."},
    {1132, 9005, u"Go ngwala faele ye e lokišitšwego."},
    {1132, 9006, u"Go lokiša faele ya mothopo."},
    {1132, 9007, u"Phošo 1: Ga go kgonege go bula faele ye e swanetšego go lokišwa. %s"},
    {1132, 9008, u"Phošo 2: Phošo ye kakaretšo. %s"},
    {1132, 9009, u"Phošo 3: Phošo ye e sa tsebjego."},
    {1132, 9013,
     u"Phošo 5: Tlolo ya kabelano ge go bulwa faele ya mothopo '%s'.\r\nHle tswalela ditirišo tše dingwe ka "
     u"moka tše di dirišago faele ye, ke moka o leke gape.\r\nGe e ba go sa šome, hle dira khophi ya faele "
     u"ya mothopo, ke moka o lokiše khophi yeo legatong la yona."},
    {1132, 9014,
     u"Tokumente e notlelwa gomme ga se ya kgona go notlollwa; diteng tša yona tše di notletšwego di "
     u"bolokwa ka mo di lego ka gona."},
    {1132, 9015, u"'%s' ga se faele ya tlwaelo."},
    // Odia
    {1096, 9000, u"ତ୍ରୁଟି 4: ଫାଇଲ୍ ସୃଷ୍ଟି କରିହେବ ନାହିଁ। %s"},
    {1096, 9004, u"ଉତ୍ସ ଫାଇଲ୍ ପଢ଼ାଯାଉଛି ଏବଂ ବିଶ୍ଳେଷଣ କରାଯାଉଛି..."},
    {1096, 9005, u"ମରାମତି ହୋଇଥିବା ଫାଇଲ୍ ଲେଖାଯାଉଛି।"},
    {1096, 9006, u"ଉତ୍ସ ଫାଇଲ୍ ମରାମତି କରାଯାଉଛି।"},
    {1096, 9007, u"ତ୍ରୁଟି 1: ମରାମତି କରିବାକୁ ଥିବା ଫାଇଲ୍ ଖୋଲିହେବ ନାହିଁ। %s"},
    {1096, 9008, u"ତ୍ରୁଟି 2: ସାଧାରଣ ତ୍ରୁଟି। %s"},
    {1096, 9009, u"ତ୍ରୁଟି 3: ଅଜଣା ତ୍ରୁଟି।"},
    {1096, 9013,
     u"ତ୍ରୁଟି 5: ଉତ୍ସ ଫାଇଲ୍ '%s' ଖୋଲିବା ସମୟରେ ସେୟାରିଂ ଉଲ୍ଲଂଘନ ଘଟିଲା।\r\nଦୟାକରି ଏହି ଫାଇଲ୍ ବ୍ୟବହାର କରୁଥିବା ଅନ୍ୟ ସମସ୍ତ ଆପ୍ଲିକେସନ୍ "
     u"ବନ୍ଦ କରନ୍ତୁ ଏବଂ ପୁଣି ଚେଷ୍ଟା କରନ୍ତୁ।\r\nଯଦି ତଥାପି କାମ ନକରେ, ଦୟାକରି ଉତ୍ସ ଫାଇଲ୍‌ର ଏକ କପି ତିଆରି କରନ୍ତୁ ଏବଂ ତା "
     u"ବଦଳରେ "
     u"ସେହି "
     u"କପିକୁ ମରାମତି କରନ୍ତୁ।"},
    {1096, 9014,
     u"ଡକ୍ୟୁମେଣ୍ଟଟି ଏନକ୍ରିପ୍ଟ ହୋଇଛି ଏବଂ ଏହାକୁ ଡିକ୍ରିପ୍ଟ କରାଯାଇପାରିଲା ନାହିଁ; ଏହାର ଏନକ୍ରିପ୍ଟ ହୋଇଥିବା "
     u"ବିଷୟବସ୍ତୁ ଯେପରି ଅଛି ସେପରି ରଖାଯାଇଛି।"},
    {1096, 9015, u"'%s' ଏକ ସାଧାରଣ ଫାଇଲ୍ ନୁହେଁ।"},
    // Punjabi (Gurmukhi)
    {1094, 9000, u"ਗਲਤੀ 4: ਫ਼ਾਈਲ ਬਣਾਈ ਨਹੀਂ ਜਾ ਸਕਦੀ। %s"},
    {1094, 9004, u"ਸਰੋਤ ਫ਼ਾਈਲ ਪੜ੍ਹੀ ਜਾ ਰਹੀ ਹੈ ਅਤੇ ਉਸਦਾ ਵਿਸ਼ਲੇਸ਼ਣ ਕੀਤਾ ਜਾ ਰਿਹਾ ਹੈ..."},
    {1094, 9005, u"ਮੁਰੰਮਤ ਕੀਤੀ ਫ਼ਾਈਲ ਲਿਖੀ ਜਾ ਰਹੀ ਹੈ।"},
    {1094, 9006, u"ਸਰੋਤ ਫ਼ਾਈਲ ਦੀ ਮੁਰੰਮਤ ਕੀਤੀ ਜਾ ਰਹੀ ਹੈ।"},
    {1094, 9007, u"ਗਲਤੀ 1: ਮੁਰੰਮਤ ਕੀਤੀ ਜਾਣ ਵਾਲੀ ਫ਼ਾਈਲ ਖੋਲ੍ਹੀ ਨਹੀਂ ਜਾ ਸਕਦੀ। %s"},
    {1094, 9008, u"ਗਲਤੀ 2: ਆਮ ਗਲਤੀ। %s"},
    {1094, 9009, u"ਗਲਤੀ 3: ਅਣਪਛਾਤੀ ਗਲਤੀ।"},
    {1094, 9013,
     u"ਗਲਤੀ 5: ਸਰੋਤ ਫ਼ਾਈਲ '%s' ਖੋਲ੍ਹਦੇ ਸਮੇਂ ਸਾਂਝਾਕਰਨ ਦੀ ਉਲੰਘਣਾ ਹੋਈ।\r\nਕਿਰਪਾ ਕਰਕੇ ਇਸ ਫ਼ਾਈਲ ਨੂੰ ਵਰਤ ਰਹੀਆਂ ਹੋਰ ਸਾਰੀਆਂ ਐਪਲੀਕੇਸ਼ਨਾਂ "
     u"ਬੰਦ ਕਰੋ ਅਤੇ ਦੁਬਾਰਾ ਕੋਸ਼ਿਸ਼ ਕਰੋ।\r\nਜੇ ਫਿਰ ਵੀ ਕੰਮ ਨਾ ਬਣੇ, ਤਾਂ ਕਿਰਪਾ ਕਰਕੇ ਸਰੋਤ ਫ਼ਾਈਲ ਦੀ ਇੱਕ ਕਾਪੀ ਬਣਾਓ ਅਤੇ ਉਸਦੀ ਥਾਂ ਉਸ "
     u"ਕਾਪੀ ਦੀ ਮੁਰੰਮਤ ਕਰੋ।"},
    {1094, 9014,
     u"ਦਸਤਾਵੇਜ਼ ਇਨਕ੍ਰਿਪਟ ਕੀਤਾ ਹੋਇਆ ਹੈ ਅਤੇ ਇਸਨੂੰ ਡੀਕ੍ਰਿਪਟ ਨਹੀਂ ਕੀਤਾ ਜਾ ਸਕਿਆ; ਇਸਦੀ ਇਨਕ੍ਰਿਪਟ ਕੀਤੀ ਸਮੱਗਰੀ "
     u"ਜਿਵੇਂ ਹੈ ਉਵੇਂ ਰੱਖੀ ਗਈ ਹੈ।"},
    {1094, 9015, u"'%s' ਇੱਕ ਆਮ ਫ਼ਾਈਲ ਨਹੀਂ ਹੈ।"},
    // Pashto
    {1123, 9000, u"تېروتنه ۴: دوتنه نه شي جوړېدای. %s"},
    {1123, 9004, u"سرچینه دوتنه لوستل کېږي او شننه یې کېږي..."},
    {1123, 9005, u"رغول شوې دوتنه لیکل کېږي."},
    {1123, 9006, u"سرچینه دوتنه رغول کېږي."},
    {1123, 9007, u"تېروتنه ۱: هغه دوتنه چې باید ورغول شي نه شي پرانیستل کېدای. %s"},
    {1123, 9008, u"تېروتنه ۲: عمومي تېروتنه. %s"},
    {1123, 9009, u"تېروتنه ۳: نامعلومه تېروتنه."},
    {1123, 9013,
     u"تېروتنه ۵: د سرچینې دوتنې '%s' د پرانیستلو پر مهال د شریکولو سرغړونه رامنځته شوه.\r\nمهرباني وکړئ نور "
     u"ټول هغه پروګرامونه وتړئ چې دا دوتنه کاروي، او بیا هڅه وکړئ.\r\nکه بیا هم کار ونه کړي، نو مهرباني وکړئ "
     u"د سرچینې دوتنې یوه کاپي جوړه کړئ او د هغې پر ځای دا کاپي ورغوئ."},
    {1123, 9014, u"سند کوډ شوی دی او کوډ یې نه شو خلاصېدای؛ کوډ شوې منځپانګه یې همداسې ساتل کېږي."},
    {1123, 9015, u"'%s' عادي دوتنه نه ده."},
    // Sanskrit
    {1103, 9000, u"दोषः ४: सञ्चिका रचयितुं न शक्यते। %s"},
    {1103, 9004, u"मूलसञ्चिका पठ्यते विश्लेष्यते च..."},
    {1103, 9005, u"संशोधिता सञ्चिका लिख्यते।"},
    {1103, 9006, u"मूलसञ्चिका संशोध्यते।"},
    {1103, 9007, u"दोषः १: संशोधनीया सञ्चिका उद्घाटयितुं न शक्यते। %s"},
    {1103, 9008, u"दोषः २: सामान्यदोषः। %s"},
    {1103, 9009, u"दोषः ३: अज्ञातदोषः।"},
    {1103, 9013,
     u"दोषः ५: मूलसञ्चिकायाः '%s' उद्घाटनसमये सहभागित्व-उल्लङ्घनम् अभवत्।\r\nकृपया एतां सञ्चिकाम् उपयुञ्जानानि अन्यानि "
     u"सर्वाणि तन्त्रांशानि पिधाय पुनः प्रयतताम्।\r\nयदि तथापि न सिध्यति, तर्हि मूलसञ्चिकायाः प्रतिलिपिं कृत्वा तस्याः स्थाने "
     u"प्रतिलिपिम् एव संशोधयतु।"},
    {1103, 9014, u"लेखः गूढीकृतः अस्ति, तस्य विगूढीकरणं न शक्यम्; तस्य गूढीकृतविषयः यथावत् रक्ष्यते।"},
    {1103, 9015, u"'%s' सामान्यसञ्चिका नास्ति।"},
    // Sinhala
    {1115, 9000, u"දෝෂය 4: ගොනුව සෑදිය නොහැක. %s"},
    {1115, 9004,
     u"මූලාශ්‍ර ගොනුව කියවා විශ්ලේෂණය "
     u"කරමින්..."},
    {1115, 9005, u"අලුත්වැඩියා කළ ගොනුව ලියමින් පවතී."},
    {1115, 9006,
     u"මූලාශ්‍ර ගොනුව අලුත්වැඩියා කරමින් "
     u"පවතී."},
    {1115, 9007, u"දෝෂය 1: අලුත්වැඩියා කළ යුතු ගොනුව විවෘත කළ නොහැක. %s"},
    {1115, 9008, u"දෝෂය 2: සාමාන්‍ය දෝෂයකි. %s"},
    {1115, 9009, u"දෝෂය 3: නොදන්නා දෝෂයකි."},
    {1115, 9013,
     u"දෝෂය 5: මූලාශ්‍ර ගොනුව '%s' විවෘත කිරීමේදී බෙදාගැනීමේ උල්ලංඝනයක් සිදු විය.\r\nකරුණාකර මෙම ගොනුව භාවිත කරන "
     u"අනෙකුත් "
     u"සියලු "
     u"යෙදුම් වසා නැවත උත්සාහ කරන්න.\r\nතවමත් එය ක්‍රියා නොකරන්නේ නම්, කරුණාකර මූලාශ්‍ර ගොනුවේ පිටපතක් සාදා, ඒ "
     u"වෙනුවට "
     u"එම "
     u"පිටපත අලුත්වැඩියා කරන්න."},
    {1115, 9014, u"ලේඛනය සංකේතනය කර ඇති අතර එය විකේතනය කළ නොහැකි විය; එහි සංකේතිත අන්තර්ගතය තිබූ ආකාරයෙන්ම තබා ඇත."},
    {1115, 9015, u"'%s' සාමාන්‍ය ගොනුවක් නොවේ."},
    // Albanian
    {1052, 9000, u"Gabimi 4: Skedari nuk mund të krijohet. %s"},
    {1052, 9004, u"Po lexohet dhe po analizohet skedari burim..."},
    {1052, 9005, u"Po shkruhet skedari i riparuar."},
    {1052, 9006, u"Po riparohet skedari burim."},
    {1052, 9007, u"Gabimi 1: Skedari që duhet riparuar nuk mund të hapet. %s"},
    {1052, 9008, u"Gabimi 2: Gabim i përgjithshëm. %s"},
    {1052, 9009, u"Gabimi 3: Gabim i panjohur."},
    {1052, 9013,
     u"Gabimi 5: Shkelje e ndarjes gjatë hapjes së skedarit burim „%s“.\r\nJu lutemi, mbyllni çdo aplikacion "
     u"tjetër që po përdor skedarin dhe provoni përsëri.\r\nNëse prapë nuk funksionon, bëni një kopje të "
     u"skedarit burim dhe riparoni kopjen në vend të tij."},
    {1052, 9014,
     u"Dokumenti është i enkriptuar dhe nuk mund të dekriptohej; përmbajtja e tij e enkriptuar ruhet "
     u"ashtu siç është."},
    {1052, 9015, u"„%s“ nuk është skedar i zakonshëm."},
    // Serbian (Cyrillic)
    {3098, 9000, u"Грешка 4: Није могуће направити датотеку. %s"},
    {3098, 9004, u"Читање и анализа изворне датотеке..."},
    {3098, 9005, u"Уписивање поправљене датотеке."},
    {3098, 9006, u"Поправка изворне датотеке."},
    {3098, 9007, u"Грешка 1: Није могуће отворити датотеку за поправку. %s"},
    {3098, 9008, u"Грешка 2: Општа грешка. %s"},
    {3098, 9009, u"Грешка 3: Непозната грешка."},
    {3098, 9013,
     u"Грешка 5: Повреда дељења при отварању изворне датотеке „%s“.\r\nЗатворите све друге апликације које "
     u"приступају датотеци и покушајте поново.\r\nАко ни тада не успе, направите копију изворне датотеке и "
     u"уместо ње поправите копију."},
    {3098, 9014,
     u"Документ је шифрован и није било могуће дешифровати га; његов шифровани садржај остаје "
     u"непромењен."},
    {3098, 9015, u"„%s“ није обична датотека."},
    // Kiswahili
    {1089, 9000, u"Hitilafu 4: Imeshindwa kuunda faili. %s"},
    {1089, 9004, u"Inasoma na kuchanganua faili chanzo..."},
    {1089, 9005, u"Inaandika faili iliyorekebishwa."},
    {1089, 9006, u"Inarekebisha faili chanzo."},
    {1089, 9007, u"Hitilafu 1: Imeshindwa kufungua faili inayopaswa kurekebishwa. %s"},
    {1089, 9008, u"Hitilafu 2: Hitilafu ya jumla. %s"},
    {1089, 9009, u"Hitilafu 3: Hitilafu isiyojulikana."},
    {1089, 9013,
     u"Hitilafu 5: Ukiukaji wa ushiriki wakati wa kufungua faili chanzo '%s'.\r\nTafadhali funga programu "
     u"nyingine zozote zinazotumia faili hii, kisha ujaribu tena.\r\nIkiwa bado haifanyi kazi, tafadhali "
     u"tengeneza nakala ya faili chanzo, kisha urekebishe nakala hiyo badala yake."},
    {1089, 9014,
     u"Hati imesimbwa fiche na haikuweza kusimbuliwa; maudhui yake yaliyosimbwa fiche yanahifadhiwa "
     u"kama yalivyo."},
    {1089, 9015, u"'%s' si faili ya kawaida."},
    // Tajik
    {1064, 9000, u"Хатои 4: Файл эҷод карда нашуд. %s"},
    {1064, 9004, u"Хондан ва таҳлили файли манбаъ..."},
    {1064, 9005, u"Навиштани файли таъмиршуда."},
    {1064, 9006, u"Таъмири файли манбаъ."},
    {1064, 9007, u"Хатои 1: Файли таъмиршаванда кушода нашуд. %s"},
    {1064, 9008, u"Хатои 2: Хатои умумӣ. %s"},
    {1064, 9009, u"Хатои 3: Хатои номаълум."},
    {1064, 9013,
     u"Хатои 5: Ҳангоми кушодани файли манбаъ «%s» қоидаи истифодаи муштарак вайрон шуд.\r\nЛутфан, ҳамаи "
     u"барномаҳои дигареро, ки ин файлро истифода мебаранд, пӯшед ва бори дигар кӯшиш кунед.\r\nАгар ин ҳам "
     u"кӯмак накунад, лутфан, аз файли манбаъ нусха гиред ва ба ҷои он нусхаро таъмир кунед."},
    {1064, 9014,
     u"Ҳуҷҷат рамзгузорӣ шудааст ва рамзкушоии он имконнопазир буд; мундариҷаи рамзгузоришудаи он "
     u"бетағйир нигоҳ дошта мешавад."},
    {1064, 9015, u"«%s» файли муқаррарӣ нест."},
    // Tamil
    {1097, 9000, u"பிழை 4: கோப்பை உருவாக்க முடியவில்லை. %s"},
    {1097, 9004, u"மூலக் கோப்பைப் படித்துப் பகுப்பாய்வு செய்கிறது..."},
    {1097, 9005, u"சரிசெய்யப்பட்ட கோப்பை எழுதுகிறது."},
    {1097, 9006, u"மூலக் கோப்பைச் சரிசெய்கிறது."},
    {1097, 9007, u"பிழை 1: சரிசெய்ய வேண்டிய கோப்பைத் திறக்க முடியவில்லை. %s"},
    {1097, 9008, u"பிழை 2: பொதுவான பிழை. %s"},
    {1097, 9009, u"பிழை 3: அறியப்படாத பிழை."},
    {1097, 9013,
     u"பிழை 5: மூலக் கோப்பு '%s'-ஐத் திறக்கும்போது பகிர்வு மீறல் ஏற்பட்டது.\r\nஇந்தக் கோப்பைப் பயன்படுத்தும் பிற பயன்பாடுகள் "
     u"அனைத்தையும் மூடிவிட்டு மீண்டும் முயலவும்.\r\nஅப்படியும் இயங்கவில்லை எனில், மூலக் கோப்பின் நகலை உருவாக்கி, அதற்குப் "
     u"பதிலாக அந்த நகலைச் சரிசெய்யவும்."},
    {1097, 9014,
     u"ஆவணம் மறையாக்கப்பட்டுள்ளது, அதை மறைவிலக்க முடியவில்லை; அதன் மறையாக்கப்பட்ட உள்ளடக்கம் அப்படியே "
     u"வைக்கப்படுகிறது."},
    {1097, 9015, u"'%s' ஒரு வழக்கமான கோப்பு அல்ல."},
    // Telugu
    {1098, 9000,
     u"లోపం 4: ఫైల్‌ను సృష్టించడం సాధ్యం కాదు. "
     u"%s"},
    {1098, 9004,
     u"మూల ఫైల్‌ను చదువుతోంది మరియు "
     u"విశ్లేషిస్తోంది..."},
    {1098, 9005,
     u"మరమ్మతు చేసిన ఫైల్‌ను వ్రాస్తోంది."},
    {1098, 9006, u"మూల ఫైల్‌ను మరమ్మతు చేస్తోంది."},
    {1098, 9007,
     u"లోపం 1: మరమ్మతు చేయాల్సిన ఫైల్‌ను తెరవడం "
     u"సాధ్యం "
     u"కాదు. "
     u"%s"},
    {1098, 9008, u"లోపం 2: సాధారణ లోపం. %s"},
    {1098, 9009, u"లోపం 3: తెలియని లోపం."},
    {1098, 9013,
     u"లోపం 5: మూల ఫైల్ '%s'ను తెరుస్తున్నప్పుడు భాగస్వామ్య ఉల్లంఘన జరిగింది.\r\nదయచేసి ఈ ఫైల్‌ను "
     u"ఉపయోగిస్తున్న "
     u"ఇతర "
     u"అప్లికేషన్‌లన్నింటినీ మూసివేసి, మళ్లీ ప్రయత్నించండి.\r\nఅయినా పని చేయకపోతే, దయచేసి మూల ఫైల్ యొక్క కాపీని తయారు చేసి, దానికి బదులుగా "
     u"ఆ "
     u"కాపీని "
     u"మరమ్మతు చేయండి."},
    {1098, 9014,
     u"పత్రం ఎన్‌క్రిప్ట్ చేయబడింది మరియు దానిని డీక్రిప్ట్ చేయడం సాధ్యం కాలేదు; దాని "
     u"ఎన్‌క్రిప్ట్ "
     u"చేసిన కంటెంట్ ఉన్నది ఉన్నట్లుగానే ఉంచబడుతుంది."},
    {1098, 9015, u"'%s' సాధారణ ఫైల్ కాదు."},
    // Thai
    {1054, 9000, u"ข้อผิดพลาด 4: ไม่สามารถสร้างไฟล์ได้ %s"},
    {1054, 9004, u"กำลังอ่านและวิเคราะห์ไฟล์ต้นฉบับ..."},
    {1054, 9005, u"กำลังเขียนไฟล์ที่ซ่อมแซมแล้ว"},
    {1054, 9006, u"กำลังซ่อมแซมไฟล์ต้นฉบับ"},
    {1054, 9007, u"ข้อผิดพลาด 1: ไม่สามารถเปิดไฟล์ที่จะซ่อมแซมได้ %s"},
    {1054, 9008, u"ข้อผิดพลาด 2: ข้อผิดพลาดทั่วไป %s"},
    {1054, 9009, u"ข้อผิดพลาด 3: ข้อผิดพลาดที่ไม่ทราบสาเหตุ"},
    {1054, 9013,
     u"ข้อผิดพลาด 5: เกิดการละเมิดการใช้ร่วมกันขณะเปิดไฟล์ต้นฉบับ '%s'\r\nโปรดปิดแอปพลิเคชันอื่นๆ ที่กำลังใช้งานไฟล์นี้ "
     u"แล้วลองอีกครั้ง\r\nหากยังไม่สามารถทำงานได้ โปรดทำสำเนาไฟล์ต้นฉบับ แล้วซ่อมแซมสำเนานั้นแทน"},
    {1054, 9014, u"เอกสารถูกเข้ารหัสและไม่สามารถถอดรหัสได้ เนื้อหาที่เข้ารหัสไว้จะถูกเก็บไว้ตามเดิม"},
    {1054, 9015, u"'%s' ไม่ใช่ไฟล์ปกติ"},
    // Tatar
    {1092, 9000, u"Хата 4: Файлны ясап булмый. %s"},
    {1092, 9004, u"Чыганак файлны уку һәм анализлау..."},
    {1092, 9005, u"Төзәтелгән файлны язу."},
    {1092, 9006, u"Чыганак файлны төзәтү."},
    {1092, 9007, u"Хата 1: Төзәтеләсе файлны ачып булмый. %s"},
    {1092, 9008, u"Хата 2: Гомуми хата. %s"},
    {1092, 9009, u"Хата 3: Билгесез хата."},
    {1092, 9013,
     u"Хата 5: «%s» чыганак файлын ачканда уртак куллану кагыйдәсе бозылды.\r\nЗинһар, бу файлны кулланучы "
     u"башка барлык кушымталарны ябыгыз һәм кабат тырышып карагыз.\r\nӘгәр бу да ярдәм итмәсә, зинһар, "
     u"чыганак файлның күчермәсен ясагыз һәм аның урынына күчермәне төзәтегез."},
    {1092, 9014,
     u"Документ шифрланган һәм аны шифрдан чыгарып булмады; аның шифрланган эчтәлеге үзгәрешсез "
     u"саклана."},
    {1092, 9015, u"«%s» гадәти файл түгел."},
    // Turkmen
    {1090, 9000, u"Ýalňyşlyk 4: Faýly döretmek mümkin däl. %s"},
    {1090, 9004, u"Çeşme faýl okalýar we seljerilýär..."},
    {1090, 9005, u"Düzedilen faýl ýazylýar."},
    {1090, 9006, u"Çeşme faýl düzedilýär."},
    {1090, 9007, u"Ýalňyşlyk 1: Düzedilmeli faýly açmak mümkin däl. %s"},
    {1090, 9008, u"Ýalňyşlyk 2: Umumy ýalňyşlyk. %s"},
    {1090, 9009, u"Ýalňyşlyk 3: Näbelli ýalňyşlyk."},
    {1090, 9013,
     u"Ýalňyşlyk 5: «%s» çeşme faýly açylanda bilelikde peýdalanmak düzgüni bozuldy.\r\nBu faýly ulanýan "
     u"beýleki ähli programmalary ýapyň we täzeden synanyşyň.\r\nEger bu hem kömek etmese, çeşme faýlyň "
     u"göçürmesini ediň we onuň ýerine göçürmäni düzediň."},
    {1090, 9014,
     u"Resminama şifrlenen we onuň şifrini açmak başartmady; onuň şifrlenen mazmuny bolşy ýaly "
     u"saklanýar."},
    {1090, 9015, u"«%s» adaty faýl däl."},
    // Uyghur
    {1152, 9000, u"خاتالىق 4: ھۆججەت قۇرغىلى بولمىدى. %s"},
    {1152, 9004, u"مەنبە ھۆججەتنى ئوقۇۋاتىدۇ ۋە تەھلىل قىلىۋاتىدۇ..."},
    {1152, 9005, u"ئوڭشالغان ھۆججەتنى يېزىۋاتىدۇ."},
    {1152, 9006, u"مەنبە ھۆججەتنى ئوڭشاۋاتىدۇ."},
    {1152, 9007, u"خاتالىق 1: ئوڭشىلىدىغان ھۆججەتنى ئاچقىلى بولمىدى. %s"},
    {1152, 9008, u"خاتالىق 2: ئومۇمىي خاتالىق. %s"},
    {1152, 9009, u"خاتالىق 3: نامەلۇم خاتالىق."},
    {1152, 9013,
     u"خاتالىق 5: مەنبە ھۆججەت «%s» نى ئاچقاندا ئورتاق ئىشلىتىش توقۇنۇشى كۆرۈلدى.\r\nبۇ ھۆججەتنى "
     u"ئىشلىتىۋاتقان باشقا بارلىق پروگراممىلارنى تاقاپ، قايتا سىناڭ.\r\nئەگەر يەنىلا بولمىسا، مەنبە "
     u"ھۆججەتنىڭ كۆپەيتىلمە نۇسخىسىنى ھاسىل قىلىپ، ئۇنىڭ ئورنىغا كۆپەيتىلمە نۇسخىنى ئوڭشاڭ."},
    {1152, 9014, u"ھۆججەت شىفىرلانغان، شىفىرىنى يېشىشكە بولمىدى؛ شىفىرلانغان مەزمۇنى ئەينەن ساقلىنىدۇ."},
    {1152, 9015, u"«%s» ئادەتتىكى ھۆججەت ئەمەس."},
    // Urdu
    {1056, 9000, u"خرابی ۴: فائل نہیں بنائی جا سکتی۔ %s"},
    {1056, 9004, u"ماخذ فائل پڑھی جا رہی ہے اور اس کا تجزیہ کیا جا رہا ہے..."},
    {1056, 9005, u"مرمت شدہ فائل لکھی جا رہی ہے۔"},
    {1056, 9006, u"ماخذ فائل کی مرمت کی جا رہی ہے۔"},
    {1056, 9007, u"خرابی ۱: مرمت کی جانے والی فائل نہیں کھولی جا سکتی۔ %s"},
    {1056, 9008, u"خرابی ۲: عمومی خرابی۔ %s"},
    {1056, 9009, u"خرابی ۳: نامعلوم خرابی۔"},
    {1056, 9013,
     u"خرابی ۵: ماخذ فائل '%s' کھولتے وقت اشتراک کی خلاف ورزی ہوئی۔\r\nبراہ کرم اس فائل تک رسائی حاصل کرنے "
     u"والی دیگر تمام ایپلیکیشنز بند کریں اور دوبارہ کوشش کریں۔\r\nاگر پھر بھی کام نہ بنے تو براہ کرم ماخذ "
     u"فائل کی ایک نقل بنائیں اور اس کے بجائے اس نقل کی مرمت کریں۔"},
    {1056, 9014,
     u"دستاویز خفیہ کاری شدہ ہے اور اسے ڈکرپٹ نہیں کیا جا سکا؛ اس کا خفیہ کاری شدہ مواد جوں کا توں "
     u"رکھا گیا ہے۔"},
    {1056, 9015, u"'%s' عام فائل نہیں ہے۔"},
    // Uzbek (Latin)
    {1091, 9000, u"Xato 4: Faylni yaratib boʻlmadi. %s"},
    {1091, 9004, u"Manba fayl oʻqilmoqda va tahlil qilinmoqda..."},
    {1091, 9005, u"Tuzatilgan fayl yozilmoqda."},
    {1091, 9006, u"Manba fayl tuzatilmoqda."},
    {1091, 9007, u"Xato 1: Tuzatiladigan faylni ochib boʻlmadi. %s"},
    {1091, 9008, u"Xato 2: Umumiy xato. %s"},
    {1091, 9009, u"Xato 3: Nomaʼlum xato."},
    {1091, 9013,
     u"Xato 5: «%s» manba faylini ochishda birgalikda foydalanish qoidasi buzildi.\r\nIltimos, ushbu fayldan "
     u"foydalanayotgan boshqa barcha ilovalarni yoping va qaytadan urinib koʻring.\r\nAgar bu ham yordam "
     u"bermasa, manba faylning nusxasini yarating va uning oʻrniga nusxani tuzating."},
    {1091, 9014,
     u"Hujjat shifrlangan va uni deshifrlab bo‘lmadi; uning shifrlangan tarkibi o‘zgarishsiz "
     u"saqlanadi."},
    {1091, 9015, u"«%s» oddiy fayl emas."},
    // Vietnamese
    {1066, 9000, u"Lỗi 4: Không thể tạo tệp. %s"},
    {1066, 9004, u"Đang đọc và phân tích tệp nguồn..."},
    {1066, 9005, u"Đang ghi tệp đã sửa chữa."},
    {1066, 9006, u"Đang sửa chữa tệp nguồn."},
    {1066, 9007, u"Lỗi 1: Không thể mở tệp cần sửa chữa. %s"},
    {1066, 9008, u"Lỗi 2: Lỗi chung. %s"},
    {1066, 9009, u"Lỗi 3: Lỗi không xác định."},
    {1066, 9013,
     u"Lỗi 5: Vi phạm chia sẻ khi mở tệp nguồn '%s'.\r\nVui lòng đóng mọi ứng dụng khác đang truy cập tệp "
     u"này rồi thử lại.\r\nNếu vẫn không được, vui lòng tạo một bản sao của tệp nguồn rồi sửa chữa bản sao "
     u"đó thay cho tệp gốc."},
    {1066, 9014, u"Tài liệu đã được mã hóa và không thể giải mã; nội dung đã mã hóa của nó được giữ nguyên."},
    {1066, 9015, u"'%s' không phải là tệp thông thường."},
    // isiXhosa
    {1076, 9000, u"Impazamo 4: Ifayile ayikwazi ukwenziwa. %s"},
    {1076, 9004, u"Ifundwa kwaye ihlalutywa ifayile engumthombo..."},
    {1076, 9005, u"Ibhalwa ifayile elungisiweyo."},
    {1076, 9006, u"Ilungiswa ifayile engumthombo."},
    {1076, 9007, u"Impazamo 1: Ifayile ekufuneka ilungiswe ayikwazi ukuvulwa. %s"},
    {1076, 9008, u"Impazamo 2: Impazamo ngokubanzi. %s"},
    {1076, 9009, u"Impazamo 3: Impazamo engaziwayo."},
    {1076, 9013,
     u"Impazamo 5: Ukophulwa kokwabelana xa kuvulwa ifayile engumthombo '%s'.\r\nNceda uvale nayiphi na enye "
     u"inkqubo esebenzisa le fayile, uze uzame kwakhona.\r\nUkuba akukasebenzi, nceda wenze ikopi yefayile "
     u"engumthombo, uze ulungise loo kopi endaweni yayo."},
    {1076, 9014, u"Uxwebhu lufihliwe kwaye alukwazanga ukuvulwa; umxholo walo ofihliweyo ugcinwa unjalo."},
    {1076, 9015, u"'%s' ayiyofayile eqhelekileyo."},
    // Yoruba
    {1130, 9000, u"Àṣìṣe 4: Kò ṣeé ṣe láti ṣẹ̀dá fáìlì náà. %s"},
    {1130, 9004, u"À ń ka fáìlì orísun, a sì ń ṣe àyẹ̀wò rẹ̀..."},
    {1130, 9005, u"À ń kọ fáìlì tí a tún ṣe."},
    {1130, 9006, u"À ń tún fáìlì orísun ṣe."},
    {1130, 9007, u"Àṣìṣe 1: Kò ṣeé ṣe láti ṣí fáìlì tí a fẹ́ tún ṣe. %s"},
    {1130, 9008, u"Àṣìṣe 2: Àṣìṣe gbogbogbò. %s"},
    {1130, 9009, u"Àṣìṣe 3: Àṣìṣe tí a kò mọ̀."},
    {1130, 9013,
     u"Àṣìṣe 5: Ìrúfin pínpín nígbà tí a ń ṣí fáìlì orísun '%s'.\r\nJọ̀wọ́ pa gbogbo àwọn ètò mìíràn tí ń lo "
     u"fáìlì náà, kí o sì gbìyànjú lẹ́ẹ̀kan sí i.\r\nTí kò bá ṣiṣẹ́ síbẹ̀, jọ̀wọ́ ṣe ẹ̀dà fáìlì orísun náà, kí o sì "
     u"tún ẹ̀dà náà ṣe dípò rẹ̀."},
    {1130, 9014, u"Ìwé náà ti di àṣírí, a kò sì lè ṣí i; a fi àkóónú rẹ̀ tí ó di àṣírí sílẹ̀ bí ó ṣe wà."},
    {1130, 9015, u"'%s' kì í ṣe fáìlì lásán."},
    // isiZulu
    {1077, 9000, u"Iphutha 4: Ifayela alikwazi ukwakhiwa. %s"},
    {1077, 9004, u"Kufundwa futhi kuhlaziywa ifayela lomthombo..."},
    {1077, 9005, u"Kubhalwa ifayela elilungisiwe."},
    {1077, 9006, u"Kulungiswa ifayela lomthombo."},
    {1077, 9007, u"Iphutha 1: Ifayela okufanele lilungiswe alikwazi ukuvulwa. %s"},
    {1077, 9008, u"Iphutha 2: Iphutha elijwayelekile. %s"},
    {1077, 9009, u"Iphutha 3: Iphutha elingaziwa."},
    {1077, 9013,
     u"Iphutha 5: Ukwephulwa kokwabelana ngesikhathi kuvulwa ifayela lomthombo '%s'.\r\nSicela uvale noma "
     u"yiziphi ezinye izinhlelo zokusebenza ezisebenzisa leli fayela, bese uzama futhi.\r\nUma "
     u"kusangasebenzi, sicela wenze ikhophi yefayela lomthombo, bese ulungisa leyo khophi esikhundleni "
     u"salo."},
    {1077, 9014,
     u"Idokhumenti libethelwe futhi alikwazanga ukuvulwa; okuqukethwe kwalo okubethelwe kugcinwa "
     u"njengoba kunjalo."},
    {1077, 9015, u"'%s' akulona ifayela elivamile."},
};

const size_t g_nMessageTableSize = std::size(g_messageTable);

}  // namespace quillon
