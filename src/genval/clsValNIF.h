#pragma once
// Spanish tax identifiers of nine characters: a natural person's NIF (eight
// digits and a letter, or a type letter K, L, X, T, M or W, seven digits and
// a letter) and a legal entity's CIF (an entity letter, seven digits and a
// control digit or letter).
//
// The value is trimmed and upper-cased (and, with booAutoFormato, filled
// with zeros) before it is analysed; assigning the same value again analyses
// nothing. In the automatic kind the natural-person reading comes first and
// wins whenever its format is accepted.
//
// Findings in intError: 1 more than 9 characters, 2 fewer than 9, 3 a legal
// entity beginning with a digit, 4 no type letter of the holder type, 5 a
// character that must be a digit is not. A wrong control character has no
// number of its own: booVal_Correcto reads False.

#include "genval/clsValidacion.h"

#include <QString>

#include <memory>

namespace genval {

class clsValNIF {
public:
    clsValNIF();
    ~clsValNIF();
    clsValNIF(const clsValNIF&) = delete;
    clsValNIF& operator=(const clsValNIF&) = delete;

    bool booPFNormal() const;
    bool booPFMenorDeEdad() const;
    bool booPFResidenteEnExtranjero() const;
    bool booPFExtranjeroConNie() const;
    bool booPFExtranjeroConNieNoResidente() const;
    bool booPFExtranjeroSinNie() const;
    bool booPFProvisionalKvo() const;
    bool booPJSociedadAnonima() const;
    bool booPJSociedadLimitada() const;
    bool booPJSociedadColectiva() const;
    bool booPJSociedadComanditaria() const;
    bool booPJComunidadDeBienes() const;
    bool booPJSociedadCooperativa() const;
    bool booPJAsociacion() const;
    bool booPJComunidadDePropietarios() const;
    bool booPJEntidadNoResidente() const;
    bool booPJCorporacionLocal() const;
    bool booPJOrganismoAutonomo() const;
    bool booPJOrganoDeLaAdministracion() const;
    bool booPJOrganismoEstatalLocal() const;
    bool booPJProvisionalKvo() const;
    bool booDesconocido() const;
    // Changing it on a started value analyses that value again at once, in
    // the automatic kind.
    void booDesconocido(bool p_booDesconocido);
    qint16 intError() const;
    QString strValor() const;
    bool booVal_Correcto() const;
    bool booAutoFormato() const;
    void booAutoFormato(bool p_booAutoFormato);
    bool booPJ() const;
    QString strLetra_Control() const;
    QString strDigito_Control() const;
    bool booPF() const;
    void strValor(const QString& p_strValor);
    void strValorNIF(const QString& p_strValor);
    void strValorCIF(const QString& p_strValor);

private:
    enum class Tipo { Automatico, SoloPF, SoloPJ };

    static QString strLetrasTipo(const QString& p_strTipo);
    static qint16 intPosicionTipo(const QString& p_strTipo, const QString& p_strLetra);
    bool booEsTipo(const QString& p_strTipo, const QString& p_strLetra) const;
    qint16 intMarcarTipo(const QString& p_strTipo, const QString& p_strLetra);
    void Iniciar_Resultado();
    void Asignar_Valor(const QString& p_strValor, Tipo p_tipo = Tipo::Automatico);
    bool Analizar(Tipo p_tipo = Tipo::Automatico);
    bool Validar(Tipo p_tipo = Tipo::Automatico);
    bool AnalizarComoNif();
    bool AnalizarComoCif();
    void MostrarErrorValidacion(const QString& p_strTitulo, const platform::Failure& p_Fallo);
    auto mostrar(const QString& p_strTitulo);

    std::unique_ptr<clsValidacion> m_objValidacion;
    bool m_booAutoFormato = false;
    bool m_booDesconocido = false;
    bool m_booPJ = false;
    bool m_booPF = false;
    QString m_strLetra_Control;
    QString m_strDigito_Control;
    QString m_strMascaraTipo;  // 15 characters: "X" at the type letter's place in its list
};

}  // namespace genval
